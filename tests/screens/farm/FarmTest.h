#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Menu.h"
#include "engine/system/Settings.h"
#include "screens/NewGameTest.h"
#include "screens/farm/MyDispalyFarmObject.h"
#include "screens/farm/MyFarmLayer.h"
#include "screens/farm/SceneFarm.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace farmtest {

// The real farm for scene 7 and a probe scene for every other screen, installed with a cut.
class FarmChanger : public ISceneChangeListener {
public:
    explicit FarmChanger(fwtest::Lines& log) : m_log(log) {}

    KScene* onCreateScene(int index) override {
        m_log.push_back("create " + std::to_string(index));
        if (index == 7) return SceneFarm::scene();
        return eng::create<fwtest::ProbeScene>("Scene" + std::to_string(index), fwtest::ProbeSpec{},
                                               &m_log);
    }
    void onChangeSecne(KScene* scene, int, int) override { KSceneManager::replaceScene(scene); }
    const char* getSceneName(int) override { return "Scene"; }

private:
    fwtest::Lines& m_log;
};

// A new game in English, the farm entered at a tutorial step. Touches are in design units, y up.
class FarmTest : public screenstest::NewGameTest {
protected:
    FarmTest() : NewGameTest(eng::Language::kEnglish) {}
    ISceneChangeListener& screens() override { return farmChanger; }

    static void setMoney(int money) {
        if (money > game().getMoney()) game().addMoney(money - game().getMoney());
        if (money < game().getMoney()) game().decreaseMoeny(game().getMoney() - money);
    }

    // The farm entered from the floor with the step stored; 16 also ends the model's tutorial.
    SceneFarm* enterFarm(int step) {
        eng::Settings::shared().setInt(MyTutorialStep::kKey, step);
        if (step == MyTutorialStep::kAllFinish) game().setFinishTutorial(true);
        manager.changeScene(7, false);
        frames(1);
        return farm();
    }
    SceneFarm* farm() { return dynamic_cast<SceneFarm*>(manager.getCurrentScene()); }
    MyFarmLayer* layer() { return farm()->getFarmLayer(); }
    // The plot sprites of an area, in the model's order.
    std::vector<MyDispalyFarmObject*> plots(int area) {
        std::vector<MyDispalyFarmObject*> found;
        for (MyDispalyFarmObject* object : layer()->getFarmObjects()) {
            if (object->getArea() == area) found.push_back(object);
        }
        return found;
    }
    // Where a node's middle is on the screen.
    static eng::Vec2 middleOf(const eng::Node* node) {
        const eng::Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // A window narrower than the design shows its middle: its left edge lies at frameLeft.
    eng::RawTouch raw(int id, eng::Vec2 p) const { return {id, p.x - frameLeft, 960 - p.y}; }
    void began(eng::Vec2 p, int id = 1) { director.touchesBegan({raw(id, p)}); }
    void moved(eng::Vec2 p, int id = 1) { director.touchesMoved({raw(id, p)}); }
    void ended(eng::Vec2 p, int id = 1) { director.touchesEnded({raw(id, p)}); }
    void tap(eng::Vec2 p, int id = 1) {
        began(p, id);
        ended(p, id);
    }
    void tap(const eng::Node* node) { tap(middleOf(node)); }
    void backKey() { director.keyPressed(eng::Key::Back); }

    // Taps through the talk that is shown until it closes; false when it doesn't.
    bool readTalk() {
        for (int line = 0; line < 40; ++line) {
            MyTutorialSpeakLayer* talk = farm()->getTutorialLayer();
            if (!talk || !talk->isVisible()) return true;
            seconds(1);
            tap(talk->getSpeakLayer()->getBackground());
        }
        return false;
    }
    // Taps the first visible, enabled button below a node.
    bool tapButtonIn(eng::Node* node) {
        if (auto* item = dynamic_cast<eng::MenuItem*>(node)) {
            if (item->isVisibleOnStage() && item->isEnabled()) {
                tap(item);
                return true;
            }
        }
        for (eng::Node* child : node->children()) {
            if (tapButtonIn(child)) return true;
        }
        return false;
    }

    float frameLeft = 0;
    FarmChanger farmChanger{log};
};

}  // namespace farmtest
