/*
 * Drives a menu bar with simulated touches and checks which of its five buttons show, which
 * presses reach the listener and which pictures are drawn. The fixture is itself the bar's
 * listener: an accepted press adds a scene index to asked, and a finished reveal adds a button id
 * to added. The tutorial step lives in the shared settings, so it has to be stored before a bar is
 * built from it. Touches that the bar does not take fall through to the node underneath, whose
 * counter shows that they got past.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/system/Settings.h"
#include "ui/UiTest.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

// The game strip is centred in the wider bar: (720 - 540) / 2 = 90. With this origin centreOf puts
// button 1 at x 146, button 2 at 253 and button 5 at 574.
constexpr eng::Vec2 kOrigin{90, 0};
constexpr eng::Size kGameStrip{540, 960};
constexpr eng::Size kBarSize{720, 960};

// Where a button's picture stands, in the scene.
eng::Vec2 centreOf(int id) { return {kOrigin.x + 3.5f + 52.5f + 107 * (id - 1), 40}; }

class SceneMenuTest : public uitest::UiTest, public MySceneMenuEventListener {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = eng::Scene::create();
        under = eng::create<uitest::Underneath>();
        // Joins the scene before any bar does, so that it lies below the bar and counts only what
        // the bar lets through.
        scene->addChild(under);
        director.runWithScene(scene);
    }

    void onChangeScene(int sceneIndex) override { asked.push_back(sceneIndex); }
    void onCompleteAddMenu(int id) override { added.push_back(id); }

    // Builds a bar for a tutorial step and puts it on stage. The step is written first because
    // create decides from it which buttons are active. The scene owns the bar through addChild, so
    // the returned pointer is good only while the bar has a parent or is retained.
    MySceneMenu* barAt(int step, int current = MySceneMenu::kFloor) {
        eng::Settings::shared().setInt(MyTutorialStep::kKey, step);
        MySceneMenu* bar = MySceneMenu::create(this, current, kOrigin, kGameStrip, kBarSize);
        EXPECT_TRUE(bar);
        scene->addChild(bar);
        frames(1);
        return bar;
    }
    // Names of the visible pictures on the bar.
    static std::multiset<std::string> seen(MySceneMenu* bar) {
        // The sprites sit two levels down, as children of the bar's own children. A multiset keeps
        // repeats, so two marks with the same picture count as 2.
        std::multiset<std::string> names;
        for (eng::Node* batch : bar->children()) {
            for (eng::Node* child : batch->children()) {
                auto* sprite = dynamic_cast<eng::Sprite*>(child);
                if (sprite && sprite->isVisible()) names.insert(sprite->pictureName());
            }
        }
        return names;
    }

    eng::Scene* scene = nullptr;
    uitest::Underneath* under = nullptr;
    std::vector<int> asked;
    std::vector<int> added;
};

// Walks the steps on both sides of each threshold. Buttons 2 to 5 ask for scenes 7, 9, 11 and 16.
// At step 13, for example, buttons 1 to 4 are active, so tapping 2 to 5 yields 7, 9, 11 and the
// tap on button 5 adds nothing.
TEST_F(SceneMenuTest, ButtonsAreShownAndAcceptedByTutorialStep) {
    const struct {
        int step;
        std::set<int> shown;     // the active buttons
        std::vector<int> asked;  // tapping ids 2 to 5 in turn
    } cases[] = {
        {-1, {}, {}},
        {5, {}, {}},
        {6, {1, 2}, {7}},
        {8, {1, 2}, {7}},
        {9, {1, 2, 3}, {7, 9}},
        {12, {1, 2, 3}, {7, 9}},
        {13, {1, 2, 3, 4}, {7, 9, 11}},
        {15, {1, 2, 3, 4}, {7, 9, 11}},
        {16, {1, 2, 3, 4, 5}, {7, 9, 11, 16}},
    };
    for (const auto& c : cases) {
        MySceneMenu* bar = barAt(c.step);
        for (int id = 1; id <= 5; ++id) {
            EXPECT_EQ(bar->button(id)->isActive(), c.shown.count(id) == 1)
                << "step " << c.step << " button " << id;
        }
        // The cases share one list, so the presses of the case before must go first.
        asked.clear();
        for (int id = 2; id <= 5; ++id) tap(centreOf(id));
        tap(centreOf(MySceneMenu::kFloor));  // the current screen's button does nothing
        EXPECT_EQ(asked, c.asked) << "step " << c.step;
        // Otherwise the old bar would stay on stage and could take the taps meant for the next
        // case.
        bar->removeFromParent();
    }
}

TEST_F(SceneMenuTest, LooksShowTheCurrentScreenAndTheFingersButton) {
    MySceneMenu* bar = barAt(16, MySceneMenu::kFarm);
    EXPECT_EQ(seen(bar), (std::multiset<std::string>{
                             "system_menu_floor_off.png", "system_menu_farm_on.png",
                             "system_menu_menu_off.png", "system_menu_shopping_off.png",
                             "system_menu_apps_off.png"}));
    // The finger goes down on one button, slides to another and lifts there. The lit picture
    // follows it, and nothing is asked until the release.
    began(centreOf(MySceneMenu::kMenuCreate));
    EXPECT_EQ(seen(bar).count("system_menu_menu_on.png"), 1u);
    moved(centreOf(MySceneMenu::kShopping));
    EXPECT_EQ(seen(bar).count("system_menu_menu_off.png"), 1u);
    EXPECT_EQ(seen(bar).count("system_menu_shopping_on.png"), 1u);
    // The place of the release decides: the press began on the button for scene 9 but ends on the
    // one for 11, so only 11 is asked, with a single sound.
    ended(centreOf(MySceneMenu::kShopping));
    EXPECT_EQ(asked, std::vector<int>{11});
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/cursor33.ogg"});
}

TEST_F(SceneMenuTest, APressBeforeItsStepIsRefusedAndStaysLit) {
    // Step 8: the farm reveals the menu-creation button before it may be pressed.
    MySceneMenu* bar = barAt(8, MySceneMenu::kFarm);
    // At step 8 only buttons 1 and 2 start out active, so the third has to be revealed by hand.
    // Being active is not enough for a press to count: the step is checked again at the tap, and 8
    // is below the 9 this button needs.
    ASSERT_TRUE(bar->addButton(MySceneMenu::kMenuCreate));
    wait(2.0f);
    EXPECT_EQ(added, std::vector<int>{MySceneMenu::kMenuCreate});
    ASSERT_TRUE(bar->button(MySceneMenu::kMenuCreate)->isActive());
    tap(centreOf(MySceneMenu::kMenuCreate));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(seen(bar).count("system_menu_menu_on.png"), 1u);
    // Once the step is reached the same bar takes the press.
    eng::Settings::shared().setInt(MyTutorialStep::kKey, 9);
    tap(centreOf(MySceneMenu::kMenuCreate));
    EXPECT_EQ(asked, std::vector<int>{9});
}

TEST_F(SceneMenuTest, ARevealedButtonFliesInBeforeItCounts) {
    MySceneMenu* bar = barAt(15);
    ASSERT_FALSE(bar->button(MySceneMenu::kApps)->isActive());
    // Ids run from 1 to 5, so the neighbours on both sides are refused.
    EXPECT_FALSE(bar->addButton(0));
    EXPECT_FALSE(bar->addButton(6));
    ASSERT_TRUE(bar->addButton(MySceneMenu::kApps));
    // The flight takes more than 1.5 s but is over by 2.0 s, the sum of the two waits. Until then
    // the button neither takes a press nor is reported to the listener.
    wait(1.5f);
    tap(centreOf(MySceneMenu::kApps));
    EXPECT_TRUE(asked.empty()) << "still flying";
    EXPECT_TRUE(added.empty());
    wait(0.5f);
    EXPECT_EQ(added, std::vector<int>{MySceneMenu::kApps});
    tap(centreOf(MySceneMenu::kApps));
    EXPECT_EQ(asked, std::vector<int>{16});
}

TEST_F(SceneMenuTest, AHiddenOrSwitchedOffBarTakesNoTouch) {
    MySceneMenu* bar = barAt(16);
    bar->setVisible(false);
    tap(centreOf(MySceneMenu::kFarm));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(under->touches, 1);

    bar->setVisible(true);
    eng::Node* holder = eng::Node::create();
    // The scene's reference ends with removeFromParent, so this extra one keeps the bar alive
    // until the holder has taken it. The release then gives it back.
    bar->retain();
    bar->removeFromParent();
    holder->addChild(bar);
    bar->release();
    scene->addChild(holder);
    // The bar's own flag still says visible here, so it has to look at its parents too before it
    // takes a touch.
    holder->setVisible(false);
    frames(1);
    tap(centreOf(MySceneMenu::kFarm));
    EXPECT_TRUE(asked.empty()) << "inside a hidden parent";
    EXPECT_EQ(under->touches, 2);

    holder->setVisible(true);
    bar->setTouchEnabledMenu(false);
    tap(centreOf(MySceneMenu::kFarm));
    EXPECT_TRUE(asked.empty());
    bar->setTouchEnabledMenu(true);
    tap(centreOf(MySceneMenu::kFarm));
    EXPECT_EQ(asked, std::vector<int>{7});
}

TEST_F(SceneMenuTest, OneFingerAtATimeAndOnlyOnTheButtons) {
    barAt(16);
    began(centreOf(MySceneMenu::kFarm), 1);
    // A second finger lands while the first still holds the farm button. The bar leaves it alone,
    // so it becomes the first of the three touches counted underneath.
    tap(centreOf(MySceneMenu::kShopping), 2);
    ended(centreOf(MySceneMenu::kFarm), 1);
    EXPECT_EQ(asked, std::vector<int>{7});
    tap({360, 500});  // above the bar
    // Button 1 is centred at 146, and 52.5 to its left is 93.5, so x 92 just misses it.
    tap({92, 40});    // left of the first button
    EXPECT_EQ(asked, std::vector<int>{7});
    EXPECT_EQ(under->touches, 3);
}

TEST_F(SceneMenuTest, NewMarksBlinkOnButtonsWithNews) {
    eng::Settings& store = eng::Settings::shared();
    for (const char* key :
         {MySceneMenu::kNewMenuKey, MySceneMenu::kNewShopKey, MySceneMenu::kNewAppsKey}) {
        store.setBool(key, true);
    }
    // Three keys are set, but the button of the current screen gets no mark, which leaves two.
    MySceneMenu* bar = barAt(16, MySceneMenu::kMenuCreate);
    EXPECT_EQ(seen(bar).count("system_menu_label_new.png"), 2u);
    // The current screen's button counts as new without a mark, so it gets none later.
    EXPECT_TRUE(bar->button(MySceneMenu::kMenuCreate)->isNew());
    EXPECT_TRUE(bar->addNewLabel(MySceneMenu::kMenuCreate));
    // A second mark on a button with one draws nothing.
    EXPECT_TRUE(bar->addNewLabel(MySceneMenu::kShopping));
    EXPECT_TRUE(bar->addNewLabel(MySceneMenu::kFarm));
    EXPECT_TRUE(bar->addNewLabel(MySceneMenu::kFarm));
    EXPECT_FALSE(bar->addNewLabel(7));
    // Counts the marks whether they are visible or not, unlike seen(). Two came with the bar and
    // the first call for the farm adds one, which makes 3; the repeated calls add none.
    std::size_t marks = 0;
    for (eng::Node* child : bar->children().front()->children()) {
        auto* sprite = static_cast<eng::Sprite*>(child);
        if (sprite->pictureName() == "system_menu_label_new.png") ++marks;
    }
    EXPECT_EQ(marks, 3u);
}

TEST_F(SceneMenuTest, NothingWithoutAListener) {
    EXPECT_EQ(MySceneMenu::create(nullptr, 1, kOrigin, kGameStrip, kBarSize), nullptr);
}

}  // namespace
