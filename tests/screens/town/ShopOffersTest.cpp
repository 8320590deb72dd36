/*
 * Checks what each town shop lists for a given shop rank and set of owned cookware, and how the
 * foodstuff shop counts units. The fixture starts with the tutorial finished, and its helpers open
 * a shop and return the ids in its pick list. Rank, purchases and stock live in the shared game
 * model, so within a test each step builds on the ones before it.
 */
#include <string>
#include <vector>

#include "screens/town/TownTest.h"

namespace {

using towntest::TownTest;

class ShopOffersTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        explained();
        setStep(MyTutorialStep::kAllFinish);
    }
    // Ownership only grows within a test: ids from earlier calls stay purchased, so a later
    // expectation depends on all the calls above it.
    static void own(std::initializer_list<int> cookware) {
        for (int id : cookware) game().getCookwareContainer()->getItem(id)->setPurchased(true);
    }
    // Opens the shop anew on each call, so the ids reflect the rank and purchases of that moment.
    // The shop stays the current scene afterwards.
    std::vector<int> cookwareOnSale() {
        std::vector<int> ids;
        auto* shop = open<SceneShoppingCookware>(kSceneShoppingCookware);
        for (const auto& [n, row] : shop->getScrollView()->getPickList()->rows()) {
            ids.push_back(row.getCookwareItem()->getCookwareId());
        }
        return ids;
    }
    std::vector<int> booksOnSale() {
        std::vector<int> ids;
        auto* shop = open<SceneShoppingRecipe>(kSceneShoppingRecipe);
        for (const auto& [n, row] : shop->getScrollView()->getPickList()->rows()) {
            ids.push_back(row.getRecipeItem()->getBookId());
        }
        return ids;
    }
};

TEST_F(ShopOffersTest, CookwareByShopRank) {
    setRank(1);
    EXPECT_EQ(cookwareOnSale(), std::vector<int>{});
    setRank(2);
    EXPECT_EQ(cookwareOnSale(), std::vector<int>{1});
    own({1});
    EXPECT_EQ(cookwareOnSale(), std::vector<int>{});
    // The cast holds because the last cookwareOnSale() left the cookware shop open.
    auto* shop = static_cast<SceneShoppingCookware*>(manager.getCurrentScene());
    const eng::Label* empty = shop->getScrollView()->getList()->getEmptyLabel();
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->string(), "There is no cookware which you can buy now.");
    setRank(10);
    // Cookware 1 is still owned from above, so the list starts at 2.
    EXPECT_EQ(cookwareOnSale(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(ShopOffersTest, BooksByRankAndCookware) {
    setRank(2);
    EXPECT_EQ(booksOnSale(), std::vector<int>{1});
    setRank(3);
    own({2});
    EXPECT_EQ(booksOnSale(), (std::vector<int>{1, 3, 4}));
    // The rank stays at 3, so books 9 and 10 come from owning cookware 4 alone.
    own({4});
    EXPECT_EQ(booksOnSale(), (std::vector<int>{1, 3, 4, 9, 10}));
    setRank(10);
    // Together with 2 and 4 from above, all seven pieces are now owned.
    own({1, 3, 5, 6, 7});
    std::vector<int> all;
    for (int id = 1; id <= 18; ++id) all.push_back(id);
    EXPECT_EQ(booksOnSale(), all);
}

TEST_F(ShopOffersTest, FurnitureAndFoodstuffs) {
    setRank(1);
    auto* furniture = open<SceneShoppingFurniture>(kSceneShoppingFurniture);
    ASSERT_EQ(furniture->getScrollView()->getPickList()->rows().size(), 1u);
    EXPECT_EQ(furniture->getScrollView()->getPickList()->rows().at(0).getFurnitureId(),
              MyFurniturePurchaseCondition::kTableSet);

    setRank(3);
    auto* food = open<SceneShoppingFoodstuff>(kSceneShoppingFoodstuff);
    std::vector<std::size_t> rows;
    for (int kind = 0; kind < 4; ++kind) {
        rows.push_back(food->getTabLayer()->getFoodstuffList(kind)->rows().size());
    }
    EXPECT_EQ(rows, (std::vector<std::size_t>{21, 20, 15, 17}));
}

TEST_F(ShopOffersTest, TheFoodstuffShopCountsUnitsUpToAFullStock) {
    setRank(3);
    game().setMoney(999999);
    MyFoodstuffContainer* stock = game().getFoodstuffContainer();
    stock->getItem(1)->setSize(95);
    stock->getItem(2)->setSize(99);
    auto* food = open<SceneShoppingFoodstuff>(kSceneShoppingFoodstuff);
    MyShoppingFoodstuffScrollViewTab* tabs = food->getTabLayer();
    const MyScrollViewBase* basic = tabs->getList(0);
    const eng::Vec2 plus{489, 44};
    const eng::Vec2 minus{273, 44};
    // Picks stop where stock plus count reaches 99: with 95 in stock, six taps count 4. The second
    // row already holds 99, so its count stays 0.
    for (int i = 0; i < 6; ++i) tapRow(basic, 0, plus);
    for (int i = 0; i < 2; ++i) tapRow(basic, 1, plus);
    EXPECT_EQ(tabs->getFoodstuffList(0)->rows().at(0).getCount(), 4);
    EXPECT_EQ(tabs->getFoodstuffList(0)->rows().at(1).getCount(), 0);
    EXPECT_EQ(tabs->getBadge(0)->getNumber(), 4);

    // Picks in another tab add to the same total and badge of their own.
    tapPicture("foodstore_tab_seafood_and_meat_off.png");
    const MyScrollViewBase* fish = tabs->getList(1);
    tapRow(fish, 0, plus);
    EXPECT_EQ(tabs->getBadge(1)->getNumber(), 1);
    const int total = 4 * stock->getItem(1)->getPrice() + stock->getItem(22)->getPrice();
    EXPECT_EQ(tabs->getTotal(), total);
    // The count is 1, so the second minus tap has nothing left to take away. It must not go below
    // zero, and the badge disappears.
    tapRow(fish, 0, minus);
    tapRow(fish, 0, minus);
    EXPECT_FALSE(tabs->getBadge(1)->isVisible());

    // Picks the fish again, so that the purchase matches the total worked out earlier.
    tapRow(fish, 0, plus);
    tapPicture("foodstore_button_ok_off.png");
    EXPECT_EQ(stock->getItem(1)->getSize(), 99);
    EXPECT_EQ(stock->getItem(22)->getSize(), 1);
    EXPECT_EQ(game().getMoney(), 999999 - total);
}

}  // namespace
