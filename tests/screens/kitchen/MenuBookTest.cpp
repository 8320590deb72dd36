/*
 * Checks the menu book: its five tabs of dishes, what a row shows for a dish that is found or not,
 * and the workbench choice the book carries back to the screen it came from. The fixture opens the
 * book from a probe scene and reads rows through the table view, which gives a cell just for rows
 * in view. Dishes are marked as found and given sales before the book opens. On leaving, the probe
 * scene that follows holds the parameters it was given, and handedBack turns them into numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/kitchen/KitchenTest.h"
#include "screens/kitchen/MyMenuScrollViewCell.h"
#include "ui/system/MySounds.h"

namespace {

using kitchentest::KitchenTest;

class MenuBookTest : public KitchenTest {
protected:
    // Opens from the workbench's scene unless told otherwise, as the book treats its parameters
    // differently when it comes from elsewhere. A failed opening is reported here, but null is
    // still returned.
    SceneMenu* book(int from = kSceneMenuCreate) {
        SceneMenu* scene = open<SceneMenu>(kSceneMenu, from);
        EXPECT_TRUE(scene);
        return scene;
    }
    static MyMenuScrollView* list(SceneMenu* scene, MenuKind kind) {
        return scene->getTabLayer()->getMenuList(kind);
    }
    // The cell that shows row idx of a kind's list, or null when the row is out of view.
    static MyMenuScrollViewCell* cell(SceneMenu* scene, MenuKind kind, std::size_t idx) {
        return dynamic_cast<MyMenuScrollViewCell*>(
            list(scene, kind)->getTableView()->cellAtIndex(idx));
    }
    // Counts visible slots rather than checking which ones, so it can be compared with the number
    // of foodstuffs in a recipe.
    static int shownIcons(const MyDishCardCell* row) {
        int shown = 0;
        for (int slot = 0; slot < MyDishCardCell::kIconSlots; ++slot) {
            shown += row->getIcon(slot)->isVisible() ? 1 : 0;
        }
        return shown;
    }
    // The workbench's choice as the book hands it on, keys 0 to 4; -2 for a missing key.
    std::vector<int> handedBack() {
        std::vector<int> values;
        fwtest::ProbeScene* next = current();
        // With no probe scene the result stays empty, which differs from any five expected values
        // and so fails the comparison.
        if (next == nullptr) return values;
        for (int key = 0; key < SceneMenu::kWorkbenchKeys; ++key) {
            const auto found = next->parameterSeen.find(key);
            // A missing key needs a mark of its own, since -1 is a value the book does hand on.
            values.push_back(found == next->parameterSeen.end() ? -2 : std::stoi(found->second));
        }
        return values;
    }
};

TEST_F(MenuBookTest, EveryDishIsListedInItsKindsTabNumberedAmongAllDishes) {
    SceneMenu* scene = book();
    // The counts add up to 60. The four tabs before the last hold 11 + 14 + 12 + 14 = 51 dishes,
    // so the soups begin at No.52 and row 8 of that tab is No.60.
    const std::size_t perKind[] = {11, 14, 12, 14, 9};
    for (MenuKind kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(list(scene, kind)->getTableView()->numberOfCells(), perKind[kind]) << kind;
        EXPECT_EQ(list(scene, kind)->getEmptyLabel(), nullptr);
    }
    // The first soup is the 52nd dish.
    tap(scene->getTabLayer()->getTab(4));
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
    ASSERT_TRUE(list(scene, 4)->isVisible());
    MyMenuScrollViewCell* first = cell(scene, 4, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getNoLabel()->string(), "No.52");
    EXPECT_EQ(list(scene, 4)->getRow(8)->getNo(), 60);
}

TEST_F(MenuBookTest, ADishNotFoundShowsOnlyQuestionMarks) {
    SceneMenu* scene = book();
    // Rows count from 0 and dishes from 1, so row 1 of the first tab is dish 2.
    MyMenuScrollViewCell* row = cell(scene, 0, 1);
    ASSERT_TRUE(row);
    // Guards the precondition: were dish 2 found in a new game, the question marks below would be
    // wrongly expected.
    ASSERT_FALSE(game().getMenu()->getItem(2)->isDiscovered());
    EXPECT_EQ(row->getNameLabel()->string(), "??????");
    EXPECT_EQ(row->getDescriptionLabel()->string(), "??????");
    EXPECT_EQ(row->getProfitLabel()->string(), "$???");
    EXPECT_EQ(row->getNextRarityLabel()->string(), "???");
    EXPECT_TRUE(row->getUnitSprite()->isVisible());
    EXPECT_EQ(row->getLitStars(), 0);
    // An unfound dish uses the first square of its picture sheet. Found dishes lie to the right of
    // it, 128 apart: dish 1 starts at x = 128 and dish 2 at x = 256.
    EXPECT_EQ(row->getMenuSprite()->textureRect(), eng::Rect(0, 0, 128, 128));
    // All four icon slots stay visible with the first square of the icon sheet, so the row doesn't
    // give away how many foodstuffs the recipe has.
    EXPECT_EQ(shownIcons(row), 4);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(row->getIcon(slot)->textureRect(), eng::Rect(0, 0, 64, 64)) << slot;
    }
}

TEST_F(MenuBookTest, AFoundDishShowsItsRecipeRarityAndTheSalesToGo) {
    discover(1);
    discover(2);
    game().getMenu()->getItem(1)->setCountOfSales(800, true);
    // One sale short of the 800 that bring top rarity: dish 1 shows MAX, five stars and no unit,
    // while dish 2 shows 1 to go, four stars and the unit.
    game().getMenu()->getItem(2)->setCountOfSales(799, true);
    SceneMenu* scene = book();
    MyMenuScrollViewCell* top = cell(scene, 0, 0);
    MyMenuScrollViewCell* second = cell(scene, 0, 1);
    ASSERT_TRUE(top && second);
    EXPECT_EQ(top->getNameLabel()->string(), "Beaten egg on the rice");
    EXPECT_EQ(top->getNextRarityLabel()->string(), "MAX");
    EXPECT_FALSE(top->getUnitSprite()->isVisible());
    EXPECT_EQ(top->getLitStars(), 5);
    EXPECT_EQ(top->getMenuSprite()->textureRect(), eng::Rect(128, 0, 128, 128));
    EXPECT_EQ(second->getNextRarityLabel()->string(), "1");
    EXPECT_TRUE(second->getUnitSprite()->isVisible());
    EXPECT_EQ(second->getLitStars(), 4);
    EXPECT_EQ(second->getMenuSprite()->textureRect(), eng::Rect(256, 0, 128, 128));

    // The icons follow the recipe, one a foodstuff.
    const auto& recipe = list(scene, 0)->getRow(0)->getFoodstuffArray();
    // A recipe marks its empty places with kNone, so these are left out of the count.
    int foodstuffs = 0;
    for (int id : recipe) foodstuffs += id == MyFoodstuffItem::kNone ? 0 : 1;
    EXPECT_EQ(shownIcons(top), foodstuffs);
}

TEST_F(MenuBookTest, AScrolledListShowsNoIconOfTheRowItsCellShowedBefore) {
    // Every dish of the seafood tab found: each row shows exactly its recipe's icons.
    for (MenuId id = 12; id <= 25; ++id) discover(id);
    SceneMenu* scene = book();
    tap(scene->getTabLayer()->getTab(1));
    MyMenuScrollView* seafood = list(scene, 1);
    // The drag works in world coordinates, so a point inside the list is converted once and used
    // for every page.
    const eng::Vec2 inList = seafood->convertToWorldSpace({270, 200});
    std::size_t checked = 0;
    for (int page = 0; page < 12; ++page) {
        for (std::size_t idx = 0; idx < 14; ++idx) {
            const MyMenuScrollViewCell* row = cell(scene, 1, idx);
            // Rows out of view have no cell and are passed over; they get their turn once the list
            // has been dragged to them.
            if (row == nullptr) continue;
            int expected = 0;
            for (int id : seafood->getRow(idx)->getFoodstuffArray()) {
                expected += id == MyFoodstuffItem::kNone ? 0 : 1;
            }
            EXPECT_EQ(shownIcons(row), expected) << "row " << idx;
            EXPECT_EQ(row->getNoLabel()->string(), "No." + std::to_string(12 + idx));
            ++checked;
        }
        // Scrolling makes the table view hand cells on to other rows, so the next round finds any
        // icon left over from an earlier row.
        drag(inList, 250);
    }
    // Without this the loop could pass on the first rows alone: the last row must have come into
    // view, and more than 14 checks mean that some rows were looked at again after scrolling.
    EXPECT_NE(cell(scene, 1, 13), nullptr) << "scrolled to the end";
    EXPECT_GT(checked, 14u);
}

TEST_F(MenuBookTest, TheBackButtonHandsTheWorkbenchBackAndTheBackKeyDoesNot) {
    // Takes the steps of open() apart, because the parameters have to be added after the probe
    // scene is entered and before the change to the book.
    const auto openWith = [&](std::vector<int> choice) {
        enter(kSceneMenuCreate);
        KSceneParameter& parameter = manager.getSceneParameter();
        for (int key = 0; key < 5; ++key) parameter.add(key, choice[key]);
        manager.changeScene(kSceneMenu, false);
        frames(30);
        return dynamic_cast<SceneMenu*>(manager.getCurrentScene());
    };
    SceneMenu* scene = openWith({3, 7, -1, -1, 2});
    ASSERT_TRUE(scene);
    // The button passes on all five values under their own keys, the -1 entries included.
    scene->onMenuBack(nullptr);
    frames(30);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreate);
    EXPECT_EQ(handedBack(), (std::vector<int>{3, 7, -1, -1, 2}));

    scene = openWith({3, 7, -1, -1, 2});
    ASSERT_TRUE(scene);
    // Clears the sounds of the opening and of the first visit, so the cursor sound below belongs
    // to the back key.
    effects();
    scene->onBackPressed(SceneMenu::kModeShowing);
    frames(30);
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreate);
    // The back key returns to the same scene but passes no keys at all, which is different from
    // passing five times -1.
    EXPECT_EQ(handedBack(), (std::vector<int>{-2, -2, -2, -2, -2}));

    // From any other screen the book has no choice to keep.
    scene = book(kSceneMain);
    // Here the button still hands on all five keys, each with -1, since the book was opened
    // without a choice.
    scene->onMenuBack(nullptr);
    frames(30);
    EXPECT_EQ(handedBack(), (std::vector<int>{-1, -1, -1, -1, -1}));
}

// A book without its tabs would be an empty page: it is not opened.
TEST_F(MenuBookTest, WithoutATabTheBookIsNotOpened) {
    enter(kSceneMenuCreate);
    {
        kitchentest::AssetsWithoutFrame missing("cooking_tab_soup_on.png");
        // Asks the tab layer directly first, which shows that the refusal starts there; the scene
        // change after it shows that the manager then stays where it was. Both must run while the
        // frame is missing.
        EXPECT_EQ(MyMenuScrollViewTab::create({720, 960}, 56, 141), nullptr);
        manager.changeScene(kSceneMenu, false);
        frames(30);
    }
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreate);
}

}  // namespace
