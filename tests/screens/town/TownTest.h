#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "framework/SceneFixture.h"
#include "framework/WritableFolder.h"
#include "model/game/MyGameManager.h"
#include "model/game/MyShopRank.h"
#include "screens/GameScenesChanger.h"
#include "screens/town/SceneShopping.h"
#include "screens/town/SceneShoppingCookware.h"
#include "screens/town/SceneShoppingFoodstuff.h"
#include "screens/town/SceneShoppingFurniture.h"
#include "screens/town/SceneShoppingRecipe.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace towntest {

// A new game in a folder of its own, the town's scene factory behind the switcher, English
// texts and a sound device that records what the player hears. Touches are in design units,
// which this window shows one pixel each.
class TownTest : public fwtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        manager.setSceneChangeListener(&town);
        town.log = &log;
        // As the game's factory does between these scenes.
        town.fadeSeconds = 0.2f;
        auto device = std::make_unique<eng::NullAudioDevice>(true);
        audio = device.get();
        eng::Audio::shared().setDevice(std::move(device));
        eng::Language::set(eng::Language::kEnglish);
        eng::Clock::seed(20241229);
        ASSERT_TRUE(game().initialize(&loading));
    }
    void TearDown() override {
        manager.setSceneChangeListener(nullptr);
        eng::Audio::shared().setDevice(nullptr);
        SceneTest::TearDown();
    }

    static MyGameManager& game() { return *MyGameManager::sharedManager(); }
    static void setStep(int step) { eng::Settings::shared().setInt(MyTutorialStep::kKey, step); }
    // Raises the experience to the first point of the rank.
    static void setRank(int rank) {
        const int wanted = MyShopRank::kSteps[rank - MyShopRank::kFirst].fromPoints;
        game().addExperiencePoints(wanted - game().getTotalExperiencePoints());
    }
    static void setMoney(int money) { game().setMoney(money); }
    // The explanations of the shops seen before.
    static void explained() {
        eng::Settings& store = eng::Settings::shared();
        for (const char* key :
             {"key_score_explanation_foodstuff_wholesale", "key_score_explanation_buy_cookware",
              "key_score_explanation_buy_precipe"}) {
            store.setBool(key, true);
        }
    }

    // Changes to the scene and lets it settle after its fade.
    template <class Scene>
    Scene* open(int index) {
        manager.changeScene(index, true);
        seconds(0.5f);
        return dynamic_cast<Scene*>(manager.getCurrentScene());
    }
    int currentIndex() const { return manager.getCurrentIndex(); }

    static eng::RawTouch raw(eng::Vec2 p) { return {1, p.x, 960 - p.y}; }
    void tap(eng::Vec2 p) {
        director.touchesBegan({raw(p)});
        director.touchesEnded({raw(p)});
        frames(1);
    }
    // Taps the middle of a node as the screen shows it.
    void tapNode(const eng::Node* node) {
        ASSERT_TRUE(node);
        tap(node->convertToWorldSpace(node->contentSize().centre()));
    }
    // The visible node showing the picture, searched front to back under root; null if none.
    static const eng::Node* findPicture(const eng::Node* root, const std::string& name) {
        if (root == nullptr || !root->isVisible()) return nullptr;
        const auto& children = root->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (const eng::Node* found = findPicture(*it, name)) return found;
        }
        auto* sprite = dynamic_cast<const eng::Sprite*>(root);
        return sprite && sprite->pictureName() == name ? root : nullptr;
    }
    const eng::Node* onScreen(const std::string& name) const {
        return findPicture(manager.getCurrentScene(), name);
    }
    void tapPicture(const std::string& name) { tapNode(onScreen(name)); }
    // The cell of the row as the list shows it; null while it is off screen.
    static const eng::TableViewCell* cellOf(const MyScrollViewBase* list, std::size_t idx) {
        for (const eng::Node* child : list->getTableView()->container()->children()) {
            auto* cell = dynamic_cast<const eng::TableViewCell*>(child);
            if (cell && cell->isVisible() && cell->idx() == idx) return cell;
        }
        return nullptr;
    }
    // Taps the row at a point in the cell, its middle by default.
    void tapRow(const MyScrollViewBase* list, std::size_t idx, eng::Vec2 inCell = {-1, -1}) {
        const eng::TableViewCell* cell = cellOf(list, idx);
        ASSERT_TRUE(cell) << "row " << idx;
        if (inCell.x < 0) inCell = cell->contentSize().centre();
        tap(cell->convertToWorldSpace(inCell));
    }
    // What the shop's toast says.
    static std::string toast(SceneShoppingBase* shop) {
        return shop->getNotificationLayer()->getText()->string();
    }
    void back() {
        director.keyPressed(eng::Key::Back);
        frames(1);
    }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

    // The effects played since the last look.
    std::vector<std::string> effects() {
        std::vector<std::string> played;
        for (const eng::AudioCall& call : audio->calls()) {
            if (call.kind == eng::AudioCall::Kind::PlayEffect) played.push_back(call.path);
        }
        audio->clearCalls();
        return played;
    }
    // What the platform was told, by name.
    fwtest::Lines told(const std::string& what) {
        fwtest::Lines found;
        for (const std::string& call : host.take()) {
            if (call.rfind(what, 0) == 0) found.push_back(call);
        }
        return found;
    }

    struct : MyGameManagerLoadingEventListener {
        void onLoading(MyGameManager*, float, const char*) override {}
    } loading;
    WritableFolder folder;
    // The town's own scenes; probes for every other screen.
    screenstest::GameScenesChanger town{{kSceneShopping, kSceneShoppingFoodstuff,
                                         kSceneShoppingCookware, kSceneShoppingFurniture,
                                         kSceneShoppingRecipe}};
    eng::NullAudioDevice* audio = nullptr;
};

}  // namespace towntest
