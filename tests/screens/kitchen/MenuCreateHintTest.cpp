/*
 * Opens the hint window from the workbench and checks its two lists, its tabs and its back button.
 * withHints() builds the screen, which fills the fixture's bench, and then stores the window, so
 * it has to run before cell() or any use of window. Dish and setting changes come before that
 * call, so the screen starts from them. Sounds are read through effects(), which hands over what
 * has played since the last look, so a bare call discards earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/Settings.h"
#include "screens/kitchen/MenuCreateTest.h"
#include "screens/kitchen/MyMenuCreateHintScrollViewTab.h"
#include "ui/system/MySounds.h"

namespace {

using kitchentest::MenuCreateTest;

class MenuCreateHintTest : public MenuCreateTest {
protected:
    SceneMenuCreate* withHints() {
        SceneMenuCreate* scene = workbench();
        if (scene == nullptr) return nullptr;
        window = scene->getHintWindow();
        return scene;
    }
    // Null when the list has no cell at idx, so callers assert the result first. Tab 0 is the list
    // of all dishes, tab 1 the undeveloped ones.
    MyMenuCreateHintScrollViewCell* cell(int tab, std::size_t idx) const {
        return dynamic_cast<MyMenuCreateHintScrollViewCell*>(
            window->getHintList(tab)->getTableView()->cellAtIndex(idx));
    }
    static MyMenuItem* dish(MenuId id) { return game().getMenu()->getItem(id); }

    MyMenuCreateHintScrollViewTab* window = nullptr;
};

TEST_F(MenuCreateHintTest, TheWindowOpensOnTheBoughtHintsAndListsEveryDishInTheOther) {
    // A new game already has dish 2's hint, as the next test finds it in row 0 without buying it.
    // Taking it away leaves the undeveloped list empty and brings up the empty label.
    dish(2)->setPurchaseHint(false, true);
    eng::Settings::shared().setBool(MySceneMenu::kNewMenuKey, true);
    SceneMenuCreate* scene = withHints();
    ASSERT_EQ(bench->getSeeHintButton()->childCount(), 3u) << "its two looks and the NEW mark";
    effects();
    tap(bench->getSeeHintButton());
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
    EXPECT_EQ(window->getShownKind(), MyMenuCreateHintScrollViewTab::kTabUndeveloped);
    MyMenuCreateHintScrollView* undeveloped =
        window->getHintList(MyMenuCreateHintScrollViewTab::kTabUndeveloped);
    EXPECT_EQ(undeveloped->getTableView()->numberOfCells(), 0u);
    EXPECT_TRUE(undeveloped->getEmptyLabel()->isVisible());
    EXPECT_FALSE(bench->getCommandMenu()->isEnabled());

    // The lit tab pressed again changes nothing; the other shows every dish.
    tap(window->getTab(MyMenuCreateHintScrollViewTab::kTabUndeveloped));
    // Silence shows that the press on the lit tab was ignored, not handled as a second switch to
    // the same list.
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(window->getTab(MyMenuCreateHintScrollViewTab::kTabUndeveloped)->isOn());
    tap(window->getTab(MyMenuCreateHintScrollViewTab::kTabAll));
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
    EXPECT_FALSE(undeveloped->isVisible());
    MyMenuCreateHintScrollView* all = window->getHintList(MyMenuCreateHintScrollViewTab::kTabAll);
    EXPECT_EQ(all->getTableView()->numberOfCells(), 60u);
    EXPECT_FALSE(all->getEmptyLabel()->isVisible());
    // Rows count from 0, so row 1 of the full list is dish 2, whose hint was taken away above and
    // is masked.
    const MyMenuCreateHintScrollViewCell* second = cell(0, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getNoLabel()->string(), "No.2");
    EXPECT_EQ(second->getHintLabel()->string(), "??????");
    EXPECT_FALSE(second->getDevelopedMark()->isVisible());

    // The back button closes the window, and the NEW mark is gone for good.
    tap(window->getBackMenu()->children().front());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(bench->getCommandMenu()->isEnabled());
    // The default passed here is true, so false can come back only if closing or opening the
    // window stored it; a missing key would fail.
    EXPECT_FALSE(eng::Settings::shared().getBool(MySceneMenu::kNewMenuKey, true));
    // It opens again on the tab it was left on.
    scene->getWorkbench()->showHintScrollView();
    EXPECT_EQ(window->getShownKind(), MyMenuCreateHintScrollViewTab::kTabAll);
}

TEST_F(MenuCreateHintTest, ABoughtHintStaysListedForTheVisitOnceItsDishIsMade) {
    dish(7)->setPurchaseHint(true, true);
    // The one unit of foodstuff 2 is spent on dish 2 further down, and makes it the first row of
    // the picker's first tab.
    stock(2, 1);
    SceneMenuCreate* scene = withHints();
    bench->showHintScrollView();
    MyMenuCreateHintScrollView* undeveloped =
        window->getHintList(MyMenuCreateHintScrollViewTab::kTabUndeveloped);
    ASSERT_EQ(undeveloped->getTableView()->numberOfCells(), 2u);
    // Rows follow the dish numbers: dish 2 in row 0, dish 7 in row 1.
    EXPECT_EQ(undeveloped->getRow(0)->getMenuId(), 2);
    const MyMenuCreateHintScrollViewCell* seventh = cell(1, 1);
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->getNoLabel()->string(), "No.7");
    EXPECT_EQ(seventh->getHintLabel()->string(), dish(7)->getHint());
    // Guards the line above, which would also hold if the dish's own hint were the mask.
    EXPECT_NE(seventh->getHintLabel()->string(), "??????");
    const MyMenuCreateHintScrollView* all =
        window->getHintList(MyMenuCreateHintScrollViewTab::kTabAll);
    // The full list has a row for each dish, so dish 7 sits at index 6.
    EXPECT_EQ(all->getRow(6)->getHint(), dish(7)->getHint());
    window->onPressedMenuBack(nullptr);

    // Dish 2 made: still a row of the undeveloped tab, now stamped.
    pickFoodstuffs({{0, 0}});
    pickCookware(0);
    // createMenu() fills these. Starting made at -1 means that the 2 checked below was written by
    // the call.
    std::vector<int> ids;
    int cookware = -1;
    MenuId made = -1;
    bool before = true;
    ASSERT_TRUE(bench->createMenu(ids, cookware, made, before));
    EXPECT_EQ(made, 2);
    bench->showHintScrollView();
    // Redraws the rows from the dishes' present state. The count must stay at 2 although dish 2 is
    // no longer undeveloped.
    undeveloped->reloadData();
    EXPECT_EQ(undeveloped->getTableView()->numberOfCells(), 2u);
    ASSERT_TRUE(cell(1, 0));
    EXPECT_TRUE(cell(1, 0)->getDevelopedMark()->isVisible());
    EXPECT_FALSE(cell(1, 1)->getDevelopedMark()->isVisible());

    // While the back button is off it does nothing.
    window->setEnableBackButton(false);
    window->onPressedMenuBack(nullptr);
    EXPECT_TRUE(scene->isVisibleHintScrollView());
}

}  // namespace
