/*
 * Checks the sort popup of the cooking screen: the order each of its buttons gives the list, how a
 * finger chooses one, and how the choice is kept in the settings for the next visit. The fixture
 * finds eleven dishes and gives three of them sales before a case opens the screen; a case then
 * presses sort, taps a button and compares the list's rows, the stored type and the lit button.
 * The helpers reach the popup through the scene member, so a case must assign it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/Settings.h"
#include "screens/kitchen/CookingTest.h"
#include "screens/kitchen/MyCookingSounds.h"
#include "ui/system/MySounds.h"

namespace {

using kitchentest::CookingTest;

// The eleven rice dishes, found, with profits and sales to go that order them differently.
class CookingSortTest : public CookingTest {
protected:
    void SetUp() override {
        CookingTest::SetUp();
        for (MenuId id = 1; id <= 11; ++id) discover(id);
        MyMenu* menu = game().getMenu();
        // Sales are set before the screen opens. The three counts pull profit and sales to go
        // apart, so no two types give the same order.
        menu->getItem(1)->setCountOfSales(800, true);  // top rarity, $220
        menu->getItem(3)->setCountOfSales(10, true);   // 20 to go, $210
        menu->getItem(4)->setCountOfSales(2, true);    // 1 to go, $190
    }
    SceneCooking* scene = nullptr;
    MyCookingSortLayer* popup() const { return scene->getSortLayer(); }
    const eng::Sprite* button(int type) const {
        return popup()->getButtons().at(type).getOffSprite();
    }
    void pressSort() { scene->onMenuSort(nullptr); }
    // The default of -1 is no valid type, so a choice that was never stored can't pass for type 0.
    static int stored() {
        return eng::Settings::shared().getInt(MyCookingSortLayer::kSortTypeKey, -1);
    }
    // A bounding box is measured in the parent's space, so the parent, not the sprite itself, has
    // to convert its centre.
    eng::Vec2 world(const eng::Sprite* part) const {
        return part->parent()->convertToWorldSpace(part->boundingBox().centre());
    }
};

TEST_F(CookingSortTest, FiveOrdersEachEndingInMenuId) {
    scene = cooking();
    ASSERT_EQ(order(0), (std::vector<MenuId>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Type 4 runs by sales to go: dish 4 with 1, the unsold dishes, dish 3 with 20, then dish 1 at
    // top rarity. Type 3 runs the other way, yet 2, 5, 6 and so on keep rising in both, because
    // ties fall back to the menu id. Types 1 and 2 do the same with profit, where 6, 7, 8 and 9,
    // 10, 11 are the ties.
    const struct {
        int type;
        std::vector<MenuId> order;
    } cases[] = {
        {1, {9, 10, 11, 6, 7, 8, 1, 3, 5, 4, 2}}, {2, {2, 4, 5, 3, 1, 6, 7, 8, 9, 10, 11}},
        {3, {1, 3, 2, 5, 6, 7, 8, 9, 10, 11, 4}}, {4, {4, 2, 5, 6, 7, 8, 9, 10, 11, 3, 1}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    // Each order is applied on top of the one before. Type 0 comes last to show that the menu
    // order can be restored from a sorted list.
    for (const auto& c : cases) {
        pressSort();
        ASSERT_TRUE(popup()->isVisible());
        // Drops the sounds heard so far, so the check after the tap hears the button alone.
        effects();
        tap(button(c.type));
        EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
        EXPECT_FALSE(popup()->isVisible());
        EXPECT_EQ(stored(), c.type);
        EXPECT_EQ(order(0), c.order) << c.type;
        // The rows know their new places: the top cell shows the first dish.
        EXPECT_EQ(cell(0, 0)->getNoLabel()->string(), "No." + std::to_string(c.order[0]));
        EXPECT_EQ(row(0, 1).getIndex(), 1);
    }
}

TEST_F(CookingSortTest, TheFingerChoosesWhereItIsLetGo) {
    scene = cooking();
    pressSort();
    effects();
    began(world(button(1)));
    EXPECT_TRUE(popup()->getButtons()[1].isOn());
    // Sliding from button 1 to button 3 plays a sound but chooses nothing yet; type 3 is stored
    // after the finger is lifted there.
    moved(world(button(3)));
    EXPECT_EQ(effects(), std::vector<std::string>{MyCookingSounds::kRefused});
    ended(world(button(3)));
    frames(1);
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(list(0)->getSortType(), 3);

    // Let go on the popup's background: it stays open, the button lit, nothing stored.
    pressSort();
    began(world(button(2)));
    const eng::Rect box = popup()->boundingBox();
    // Twelve units above the popup's lower edge, in the middle, lies background and no button.
    ended({box.midX(), box.minY() + 12});
    frames(1);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_TRUE(popup()->getButtons()[2].isOn());
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(list(0)->getSortType(), 3);
}

TEST_F(CookingSortTest, RowsTakeNoTouchWhileThePopupIsOpen) {
    // Enough stock for a portion, so a count of 0 below is due to the popup and not to a lack of
    // food.
    stock(1, 5);
    scene = cooking();
    pressSort();
    ASSERT_TRUE(popup()->isVisible());
    popup()->setVisible(false);  // out of the finger's way, still counted as open by the lists
    plus(0, 0);
    EXPECT_EQ(row(0, 0).getCount(), 0);
    popup()->setVisible(true);
    // Choosing a type is what closes the popup for the lists as well, and the same tap on plus
    // then counts.
    tap(button(0));
    plus(0, 0);
    EXPECT_EQ(row(0, 0).getCount(), 1);
}

TEST_F(CookingSortTest, TheNextVisitOpensInTheStoredOrder) {
    eng::Settings::shared().setInt(MyCookingSortLayer::kSortTypeKey, 2);
    scene = cooking();
    EXPECT_EQ(order(0), (std::vector<MenuId>{2, 4, 5, 3, 1, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(popup()->getButtons()[2].isOn());
}

TEST_F(CookingSortTest, AStoredOrderOutsideTheFiveCountsAsTheFirst) {
    // One value above the range 0 to 4 and one below it: both must fall back to type 0 in the
    // list, the popup and its lit button alike.
    for (int strange : {9, -3}) {
        eng::Settings::shared().setInt(MyCookingSortLayer::kSortTypeKey, strange);
        scene = cooking();
        EXPECT_EQ(order(0), (std::vector<MenuId>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << strange;
        EXPECT_EQ(popup()->getChosenType(), 0);
        EXPECT_TRUE(popup()->getButtons()[0].isOn());
        for (int type = 1; type < 5; ++type) EXPECT_FALSE(popup()->getButtons()[type].isOn());
        EXPECT_EQ(list(0)->getSortType(), 0);
    }
}

}  // namespace
