/*
 * Works the menu-creation bench as a player would: picks foodstuffs and cookware, develops dishes,
 * visits the menu book and leaves. workbench() opens the screen and sets bench, through which the
 * pickers are reached, so bench must be renewed whenever the screen is made again. A picker edits
 * its own copy of the choice; OK passes it to the bench and back drops it. Developing then spends
 * the stock and hands the attempt to the result scene, a probe here, whose parameters are compared
 * by key.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/TempFolder.h"
#include "engine/system/Files.h"
#include "engine/system/Settings.h"
#include "screens/kitchen/MenuCreateTest.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySounds.h"

namespace {

using kitchentest::MenuCreateTest;
using Keys = std::map<int, std::string>;

// Comparing with this one-element list checks that the cursor sound played exactly once and that
// nothing else did.
const std::vector<std::string> kCursor{MySounds::kCursor};

TEST_F(MenuCreateTest, UpToFourFoodstuffsArePickedOverAllTabsAndHandedOverByKind) {
    // Two of the pantry, two greens, a fish and an avocado; the kimchi is out of stock.
    for (int id : {1, 2, 43, 45, 25, 57}) stock(id, 5);
    // Found but with no units, so it still has a row: the third of the pantry tab, after
    // foodstuffs 1 and 2.
    stock(3, 0);
    SceneMenuCreate* scene = workbench();
    tap(bench->getFoodstuffPanel());
    MyMenuCreateFoodstuffScrollViewTab* picker = foodstuffPicker();
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(effects(), kCursor);
    EXPECT_FALSE(scene->getSceneMenu()->isVisible());
    frames(1);
    EXPECT_EQ(scene->getNextMode(), SceneMenuCreate::kModePicker);
    // Rows expected per tab: 1, 2 and 3 in the pantry, 25 in the second, 43 and 45 in the third,
    // 57 in the last.
    const std::size_t rows[] = {3, 1, 2, 1};
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(picker->getList(kind)->getTableView()->numberOfCells(), rows[kind]) << kind;
    }

    // A foodstuff out of stock can't be picked.
    tapRow(picker->getList(0), 2);
    EXPECT_EQ(toast(), "You don't owned this ingredient.");
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(picker->getCountLabel()->string(), "0/4");

    // Picked in the order spinach, egg, dried bonito, salmon: the fifth is refused.
    tap(picker->getTab(2));
    // Row 1 of this tab is foodstuff 45, as 43 comes before it.
    tapRow(picker->getList(2), 1);
    tap(picker->getTab(0));
    tapRow(picker->getList(0), 0);
    tapRow(picker->getList(0), 1);
    tap(picker->getTab(1));
    tapRow(picker->getList(1), 0);
    // Clears the sounds of the four picks, so the check after the refused fifth holds just the
    // tab's sound.
    effects();
    EXPECT_EQ(picker->getCountLabel()->string(), "4/4");
    // A badge counts the picks in its own tab: two from the pantry, one spinach, and none yet in
    // the last tab, whose badge is hidden.
    EXPECT_EQ(picker->getBadge(0)->getNumber(), 2);
    EXPECT_EQ(picker->getBadge(2)->getNumber(), 1);
    EXPECT_FALSE(picker->getBadge(3)->isVisible());
    tap(picker->getTab(3));
    tapRow(picker->getList(3), 0);
    EXPECT_EQ(toast(), "You can not select any more.");
    EXPECT_EQ(effects(), kCursor) << "only the tab";
    // Unpicking any row frees a place.
    tap(picker->getTab(0));
    // Tapping a picked row takes it off again. Foodstuff 2 goes, the count drops to 3, and the
    // avocado brings it back to 4 while the pantry badge falls to 1.
    tapRow(picker->getList(0), 1);
    tap(picker->getTab(3));
    tapRow(picker->getList(3), 0);
    EXPECT_EQ(picker->getCountLabel()->string(), "4/4");
    EXPECT_EQ(picker->getBadge(0)->getNumber(), 1);

    picker->onPressedMenuOk(nullptr);
    frames(1);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(scene->getSceneMenu()->isVisible());
    // The order is not that of picking, which was 45, 1, 25 and 57 once foodstuff 2 was taken off.
    // A recipe thus doesn't depend on the order of taps.
    EXPECT_EQ(bench->getFoodstuffIdArray(), (std::vector<int>{1, 25, 45, 57}));
    const MyMenuCreateFoodstuffItemLayer* panel = bench->getFoodstuffPanel();
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(panel->getSlotSprite(slot)->isVisible());
    // Slot 1 holds foodstuff 25, whose picture is the 128 square at column 5, row 2 of the sheet.
    EXPECT_EQ(panel->getSlotSprite(1)->textureRect(), eng::Rect(5 * 128, 2 * 128, 128, 128));
    EXPECT_FALSE(panel->getTouchLabel()->isVisible());

    // Opening again marks the workbench's choice; back keeps it whatever was changed.
    tap(bench->getFoodstuffPanel());
    EXPECT_EQ(picker->getCountLabel()->string(), "4/4");
    tap(picker->getTab(0));
    tapRow(picker->getList(0), 0);
    EXPECT_EQ(picker->getCountLabel()->string(), "3/4");
    picker->onPressedMenuBack(nullptr);
    frames(1);
    EXPECT_EQ(bench->getFoodstuffIdArray(), (std::vector<int>{1, 25, 45, 57}));
    tap(bench->getFoodstuffPanel());
    // Opening reads the bench's choice afresh, so the row unpicked before going back is marked
    // again.
    EXPECT_EQ(picker->getCountLabel()->string(), "4/4");
    picker->onPressedMenuBack(nullptr);

    // The reset empties the panel and the picks, and keeps the cookware.
    pickCookware(0);
    bench->getFoodstuffPanel()->onPressedMenuReset(nullptr);
    EXPECT_TRUE(bench->getFoodstuffIdArray().empty());
    EXPECT_TRUE(panel->getTouchLabel()->isVisible());
    EXPECT_FALSE(panel->getSlotSprite(0)->isVisible());
    EXPECT_EQ(picker->getCountLabel()->string(), "0/4");
    EXPECT_EQ(bench->getCookwareId(), 0);
    // With a foodstuff and a cookware chosen the button pulses; the reset must also put its size
    // back, not leave it mid-pulse.
    EXPECT_EQ(bench->getDevelopButton()->scaleX(), 1);
}

TEST_F(MenuCreateTest, TheCookwarePickerMarksOneOwnedPieceAtATime) {
    own(2);
    own(5);
    workbench();
    tap(bench->getCookwarePanel());
    MyMenuCreateCookwareScrollView* picker = cookwarePicker();
    ASSERT_TRUE(picker->isVisible());
    // Two pieces were given and three are listed, since a new game already owns cookware 0, which
    // takes row 0.
    ASSERT_EQ(picker->getTableView()->numberOfCells(), 3u);
    EXPECT_EQ(picker->getRow(1)->getCookwareItem()->getCookwareId(), 2);
    EXPECT_EQ(picker->getRow(2)->getCookwareItem()->getCookwareId(), 5);
    EXPECT_EQ(picker->getSelectedIndex(), -1);

    // The mark moves, and the row it left is drawn unmarked again.
    tapRow(picker, 0);
    tapRow(picker, 2);
    EXPECT_EQ(picker->getSelectedIndex(), 2);
    // Asks the table for the cell after the mark has moved, so it is the row as drawn now that is
    // checked.
    const auto* left =
        dynamic_cast<MyMenuCreateCookwareScrollViewCell*>(picker->getTableView()->cellAtIndex(0));
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->getMarkedSign()->isVisible());
    EXPECT_TRUE(left->getUnmarkedSign()->isVisible());
    picker->onPressedMenuOk(nullptr);
    frames(1);
    // The row's index is not the cookware's number: row 2 is cookware 5.
    EXPECT_EQ(bench->getCookwareId(), 5);
    EXPECT_EQ(bench->getCookwarePanel()->getNameLabel()->string(), "Charcoal Cookstove");
    EXPECT_TRUE(bench->getCookwarePanel()->getPicture()->isVisible());
    EXPECT_FALSE(bench->getCookwarePanel()->getTouchLabel()->isVisible());

    // Opening marks the workbench's piece; back leaves it; OK with the mark taken off clears it.
    tap(bench->getCookwarePanel());
    EXPECT_EQ(picker->getSelectedIndex(), 2);
    tapRow(picker, 2);
    picker->onPressedMenuBack(nullptr);
    frames(1);
    EXPECT_EQ(bench->getCookwareId(), 5);
    tap(bench->getCookwarePanel());
    // A tap on the marked row takes its mark off, so OK passes on no cookware, which the bench
    // holds as -1.
    tapRow(picker, 2);
    picker->onPressedMenuOk(nullptr);
    frames(1);
    EXPECT_EQ(bench->getCookwareId(), -1);
    EXPECT_FALSE(bench->getCookwarePanel()->getNameLabel()->isVisible());
    EXPECT_TRUE(bench->getCookwarePanel()->getTouchLabel()->isVisible());
}

TEST_F(MenuCreateTest, EveryAttemptSpendsOneUnitOfEachFoodstuffAndHandsTheResultOn) {
    for (int id : {1, 2, 44}) stock(id, 3);
    SceneMenuCreate* scene = workbench();

    // Nothing chosen: only the cookware is asked for; no foodstuff: that is asked for.
    effects();
    scene->onMenuDevelop(nullptr);
    // Both are missing here, yet only one message can show: the cookware is checked before the
    // foodstuffs.
    EXPECT_EQ(toast(), "Not selected cookware.");
    pickCookware(0);
    scene->onMenuDevelop(nullptr);
    EXPECT_EQ(toast(), "Not selected foodstuff.");
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreate);
    // A refused attempt costs nothing; the stock is still what was set above.
    EXPECT_EQ(units(1), 3);

    // Leek then egg, no recipe: both spent, no dish.
    pickFoodstuffs({{2, 0}, {0, 0}});
    // Picked as leek and then egg, kept as 1 and 44.
    EXPECT_EQ(bench->getFoodstuffIdArray(), (std::vector<int>{1, 44}));
    scene->onMenuDevelop(nullptr);
    frames(30);
    EXPECT_EQ(units(1), 2);
    EXPECT_EQ(units(44), 2);
    // Keys 0 to 3 are the foodstuff slots, with -1 for an empty one. Key 4 is the cookware, 5 the
    // dish (-1 for none) and 6 whether the dish was known.
    EXPECT_EQ(handedOn(),
              (Keys{{0, "1"}, {1, "44"}, {2, "-1"}, {3, "-1"}, {4, "0"}, {5, "-1"}, {6, "0"}}));

    // Dish 2, new and then made again.
    for (bool again : {false, true}) {
        // The last attempt ended on the result scene, so each pass opens the bench anew, which
        // also renews bench.
        scene = workbench();
        pickFoodstuffs({{0, 1}});
        pickCookware(0);
        scene->onMenuDevelop(nullptr);
        frames(30);
        EXPECT_EQ(handedOn(), (Keys{{0, "2"},
                                    {1, "-1"},
                                    {2, "-1"},
                                    {3, "-1"},
                                    {4, "0"},
                                    {5, "2"},
                                    {6, again ? "1" : "0"}}));
        EXPECT_TRUE(game().getMenu()->getItem(2)->isDiscovered());
    }
    // Two attempts took two of the three units: making a known dish costs as much as finding it.
    EXPECT_EQ(units(2), 1);
}

TEST_F(MenuCreateTest, TheMenuBookKeepsTheChoiceAndHandsItBack) {
    for (int id : {44, 2}) stock(id, 3);
    // Listed after cookware 0, so cookware 3 is row 1 when it is picked below.
    own(3);
    SceneMenuCreate* scene = workbench();
    pickFoodstuffs({{2, 0}, {0, 0}});
    pickCookware(1);
    // A copy, because the bench it came from goes away with the screen when the menu book opens.
    const std::vector<int> chosen = bench->getFoodstuffIdArray();
    ASSERT_EQ(chosen, (std::vector<int>{2, 44}));
    // Started by hand so that the test knows what is playing. The same path after the change shows
    // that going to the menu book didn't stop it.
    AudioEngineManager::getInstance()->playBackgroundMusic(SceneMenuCreate::kMusic, true);

    scene->onPressedMenu(nullptr);
    frames(30);
    SceneMenu* book = dynamic_cast<SceneMenu*>(manager.getCurrentScene());
    ASSERT_TRUE(book);
    EXPECT_EQ(AudioEngineManager::getInstance()->getBackgroundMusicFilePath(),
              SceneMenuCreate::kMusic);
    book->onMenuBack(nullptr);
    frames(30);
    scene = dynamic_cast<SceneMenuCreate*>(manager.getCurrentScene());
    ASSERT_TRUE(scene);
    // The old bench belonged to the screen that was left. Without this line the checks below would
    // read a dead object.
    bench = scene->getWorkbench();
    EXPECT_EQ(bench->getFoodstuffIdArray(), chosen);
    EXPECT_TRUE(bench->getFoodstuffPanel()->getSlotSprite(1)->isVisible());
    EXPECT_EQ(bench->getCookwareId(), 3);
    EXPECT_EQ(bench->getCookwarePanel()->getNameLabel()->string(), "Wok");
    EXPECT_EQ(bench->getDevelopButton()->runningActionCount(), 0u) << "no pulse on return";

    // Any other screen stops the music.
    scene->onChangeScene(kSceneFarm);
    frames(30);
    EXPECT_TRUE(AudioEngineManager::getInstance()->getBackgroundMusicFilePath().empty());
}

TEST_F(MenuCreateTest, ClosingAPickerAgainAndAgainKeepsOnePulse) {
    stock(2, 3);
    workbench();
    pickFoodstuffs({{0, 0}});
    // The pulse needs both choices, so foodstuffs alone leave the button still.
    EXPECT_EQ(bench->getDevelopButton()->runningActionCount(), 0u) << "no cookware yet";
    pickCookware(0);
    for (int i = 0; i < 3; ++i) {
        tap(bench->getFoodstuffPanel());
        foodstuffPicker()->onPressedMenuBack(nullptr);
        frames(1);
    }
    // Each closing may start the pulse again but must replace the one running. If they piled up,
    // three closings would leave more than one action here.
    EXPECT_EQ(bench->getDevelopButton()->runningActionCount(), 1u);
    frames(12);
    // The scale is checked as well as the count, so the button must stay close to its normal size
    // partway through the pulse.
    EXPECT_LT(bench->getDevelopButton()->scaleX(), 1.05f);
    EXPECT_GT(bench->getDevelopButton()->scaleY(), 0.95f);
}

TEST_F(MenuCreateTest, NoPickerOpensUnderTheHintWindow) {
    SceneMenuCreate* scene = workbench();
    // A finger lands on the foodstuff panel; another presses the hint button before it lifts.
    const eng::Node* panel = bench->getFoodstuffPanel();
    // A node's bounding box is given in its parent's space, so the parent does the conversion to
    // world space.
    const eng::Vec2 onPanel = panel->parent()->convertToWorldSpace(panel->boundingBox().centre());
    began(onPanel);
    // Pressed between touch and release, so the window is already open when the panel receives the
    // release that would otherwise open the picker.
    bench->onPressedMenuHint(nullptr);
    ended(onPanel);
    frames(1);
    EXPECT_TRUE(scene->isVisibleHintScrollView());
    EXPECT_FALSE(foodstuffPicker()->isVisible());
    // While the window shows, the panels take no touch at all.
    tap(onPanel);
    EXPECT_FALSE(foodstuffPicker()->isVisible());
}

TEST_F(MenuCreateTest, WithoutItsPicturesTheScreenIsNotMade) {
    enter(kSceneMain);
    // Kept so that the root can be put back before the check; otherwise the tests after this one
    // would look for their files in the empty folder.
    const std::string assets = eng::Files::assetsRoot();
    testutil::TempFolder empty;
    eng::Files::setAssetsRoot(empty.path());
    manager.changeScene(kSceneMenuCreate, false);
    frames(30);
    eng::Files::setAssetsRoot(assets);
    // A screen that can't be made leaves the player on the one before it.
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMain);
}

TEST_F(MenuCreateTest, TheBackKeyAsksToLeaveOnlyFromTheIdleWorkbench) {
    SceneMenuCreate* scene = workbench();
    tap(bench->getCookwarePanel());
    frames(1);
    host.take();
    // The key is handed the mode the scene is in, here that of the open picker, where it must not
    // ask the host to leave.
    scene->onBackPressed(scene->getNextMode());
    EXPECT_TRUE(host.take().empty());
    cookwarePicker()->onPressedMenuBack(nullptr);
    frames(1);
    // Clears anything sent while the picker closed, so the list below holds just the back key's
    // call.
    host.take();
    scene->onBackPressed(scene->getNextMode());
    EXPECT_EQ(host.take(), std::vector<std::string>{"onRequestExit()"});
    EXPECT_EQ(scene->getNextMode(), SceneMenuCreate::kModeExitQuestion);
    // The player declined to leave, so the scene must return to idle; staying in the question mode
    // would leave it waiting.
    scene->exitProcessed(false);
    EXPECT_EQ(scene->getNextMode(), SceneMenuCreate::kModeIdle);
}

}  // namespace
