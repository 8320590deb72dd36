/*
 * Runs the purchase rule through the real shop scenes: a purchase happens only if the money covers
 * the total and the save accepts it. Each shop is described by a Shop row, so one loop can prepare
 * the game, open the scene, pick, press OK and compare money, sounds and model. Further tests
 * cover the payment panel's labels, OK without a pick and a table insert that fails in the
 * database. The order of prepare, open and pick matters, as the list depends on the rank set
 * beforehand.
 */
#include <SQLiteCpp/Database.h>

#include <functional>
#include <string>

#include "engine/system/Files.h"
#include "model/save/MyDatabaseManager.h"
#include "screens/town/TownTest.h"

namespace {

using towntest::TownTest;

constexpr const char* kNotEnough = "Purchased amount exceeds a possession amount of money.";

// One shop as the purchase rule sees it: how the game stands, what the player picks, what it
// costs and whether it was bought.
struct Shop {
    const char* name;
    int scene;
    const char* ok;
    // Runs before the scene is opened, once for each amount of money, so it must bear being
    // repeated.
    std::function<void()> prepare;
    std::function<void(KScene*)> pick;
    // The cost of everything pick selects, not of one unit: two eggs count twice.
    int price;
    // Reads the model anew on each call, so the same function serves before and after OK.
    std::function<bool()> bought;
};

class ShopPaymentTest : public TownTest {
protected:
    static MyCookwareItem* cookware(int id) { return game().getCookwareContainer()->getItem(id); }
    static MyRecipeItem* book(int id) { return game().getReceipeContainer()->getRecipeItem(id); }

    // Written by the furniture row's prepare and read by its bought, which tells a purchase by one
    // table more than this.
    int tablesBefore = 0;

    // Prices are read while the rows are built, but the functions run later. Some of them capture
    // this, so the rows must not outlive the fixture.
    std::vector<Shop> shops() {
        return {
            {"cookware", kSceneShoppingCookware, "cookware_button_ok_off.png", [] { setRank(2); },
             [this](KScene* s) {
                 tapRow(static_cast<SceneShoppingCookware*>(s)->getScrollView()->getList(), 0);
             },
             cookware(1)->getPrice(), [] { return cookware(1)->isPurchased(); }},
            {"recipe books", kSceneShoppingRecipe, "bookstore_button_ok_off.png",
             [] { setRank(2); },
             [this](KScene* s) {
                 tapRow(static_cast<SceneShoppingRecipe*>(s)->getScrollView()->getList(), 0);
             },
             book(1)->getPrice(), [] { return book(1)->isPurchased(); }},
            {"furniture", kSceneShoppingFurniture, "furniture_button_ok_off.png",
             [this] {
                 setRank(10);
                 // The second table, so that the next one is paid for.
                 MyFloorContainer* floor = game().getFloorContainer();
                 // Adds a table only when there are fewer than two, so repeated runs don't pile up
                 // extra ones.
                 if (floor->getTableSize() < 2) floor->addTable();
                 // Bought tables are not taken back between cases. Counting again here makes
                 // bought() false at the start: after the first purchase the floor holds 3, and
                 // the next case waits for 4.
                 tablesBefore = floor->getTableSize();
             },
             [this](KScene* s) {
                 tapRow(static_cast<SceneShoppingFurniture*>(s)->getScrollView()->getList(), 0);
             },
             30000,
             [this] { return game().getFloorContainer()->getTableSize() == tablesBefore + 1; }},
            {"foodstuffs", kSceneShoppingFoodstuff, "foodstore_button_ok_off.png",
             [] { setRank(3); },
             [this](KScene* s) {
                 const MyScrollViewBase* basic =
                     static_cast<SceneShoppingFoodstuff*>(s)->getTabLayer()->getList(0);
                 tapRow(basic, 0, {489, 44});
                 tapRow(basic, 0, {489, 44});
             },
             2 * game().getFoodstuffContainer()->getItem(1)->getPrice(),
             [] { return game().getFoodstuffContainer()->getItem(1)->getSize() == 2; }},
        };
    }
};

// Enough, exactly enough and too little money, in each of the four shops.
TEST_F(ShopPaymentTest, EveryShopBuysWhatTheMoneyCoversAndNothingElse) {
    explained();
    setStep(MyTutorialStep::kAllFinish);
    // The foodstuff row counts as bought at a stock of exactly 2, so its two units must start from
    // none.
    game().getFoodstuffContainer()->getItem(1)->setSize(0);
    game().getFoodstuffContainer()->getItem(1)->setDiscoverd(false, false);
    struct Money {
        const char* name;
        // Money beyond the price, negative when short. For the table at 30000 the cases give
        // 30001, 30000 and 29999.
        int over;
    };
    for (const Shop& shop : shops()) {
        for (Money money : {Money{"enough", 1}, Money{"exactly", 0}, Money{"too little", -1}}) {
            SCOPED_TRACE(std::string(shop.name) + ", " + money.name);
            shop.prepare();
            const bool before = shop.bought();
            // Catches a purchase left over from an earlier case, which would make the check after
            // OK pass without a sale.
            ASSERT_FALSE(before);
            setMoney(shop.price + money.over);
            auto* scene = open<SceneShoppingBase>(shop.scene);
            ASSERT_TRUE(scene);
            shop.pick(scene);
            // Drops the sounds made by opening and picking, so that the comparison below sees
            // those of OK alone.
            effects();
            take();
            tapPicture(shop.ok);
            seconds(0.5f);
            if (money.over < 0) {
                EXPECT_EQ(effects(), std::vector<std::string>{"sound/cursor7.ogg"});
                EXPECT_EQ(toast(scene), kNotEnough);
                EXPECT_EQ(game().getMoney(), shop.price - 1);
                EXPECT_FALSE(shop.bought());
                // A refused purchase keeps the player in the shop.
                EXPECT_EQ(currentIndex(), shop.scene);
            } else {
                EXPECT_EQ(effects(), std::vector<std::string>{"sound/coin06.ogg"});
                // What is left is exactly the surplus: 30001 less 30000 leaves 1, and the exact
                // amount leaves 0.
                EXPECT_EQ(game().getMoney(), money.over);
                EXPECT_TRUE(shop.bought());
                // Undo the purchase for the next case.
                cookware(1)->setPurchased(false);
                book(1)->setPurchased(false, false);
                MyFoodstuffItem* egg = game().getFoodstuffContainer()->getItem(1);
                egg->setSize(0);
                egg->setDiscoverd(false, false);
            }
        }
    }
}

TEST_F(ShopPaymentTest, TheMoneyFollowsAdditionsButNotThePurchase) {
    explained();
    setRank(2);
    setMoney(100000);
    auto* shop = open<SceneShoppingCookware>(kSceneShoppingCookware);
    MyShoppingPaymentLayer* panel = shop->getScrollView()->getPaymentLayer();
    EXPECT_EQ(panel->getMoneyLabel()->string(), "$ 100,000");
    EXPECT_EQ(panel->getTotalLabel()->string(), "$ 0");
    game().addMoney(999999999);
    // The sum of 100,000 and 999,999,999 is held at 999,999,999.
    EXPECT_EQ(panel->getMoneyLabel()->string(), "$ 999,999,999");
    tapRow(shop->getScrollView()->getList(), 0);
    EXPECT_EQ(panel->getTotalLabel()->string(), "$ 7,000");
    // A second tap on the same row takes the pick back, so the third tap below is needed to select
    // it again.
    tapRow(shop->getScrollView()->getList(), 0);
    EXPECT_EQ(panel->getTotalLabel()->string(), "$ 0");
    tapRow(shop->getScrollView()->getList(), 0);
    tapPicture("cookware_button_ok_off.png");
    // The label keeps the amount shown before OK. This is read at once, without letting further
    // time pass.
    EXPECT_EQ(panel->getMoneyLabel()->string(), "$ 999,999,999");
}

TEST_F(ShopPaymentTest, OkWithNothingPickedGoesBackWithoutPaying) {
    explained();
    setStep(MyTutorialStep::kAllFinish);
    setRank(3);
    setMoney(5000);
    // Compared with its own earlier value instead of false, so the test holds whatever the setting
    // was at the start.
    const bool wasNew = eng::Settings::shared().getBool(MySceneMenu::kNewMenuKey);
    // Only name, scene and ok are used here. prepare is never called, so the rank set above
    // applies to all the shops.
    for (const Shop& shop : shops()) {
        SCOPED_TRACE(shop.name);
        ASSERT_TRUE(open<SceneShoppingBase>(shop.scene));
        effects();
        tapPicture(shop.ok);
        // The sound of leaving, not the coin of a sale.
        EXPECT_EQ(effects(), std::vector<std::string>{"sound/cursor33.ogg"});
        seconds(0.5f);
        EXPECT_EQ(currentIndex(), kSceneShopping);
        EXPECT_EQ(game().getMoney(), 5000);
    }
    EXPECT_EQ(eng::Settings::shared().getBool(MySceneMenu::kNewMenuKey), wasNew);
}

// A table the save refuses is not paid for (the model keeps it on the floor all the same).
TEST_F(ShopPaymentTest, ATableTheSaveRefusesCostsNothing) {
    setStep(MyTutorialStep::kAllFinish);
    setRank(10);
    // Must come before the trigger below, which would refuse this insert too. With two tables on
    // the floor, the next one has a price.
    game().getFloorContainer()->addTable();
    game().setMoney(100000);
    {
        // A second connection to the game's own save file. The block closes it before the shop
        // opens, while the trigger stays in the file and so also applies to inserts made by the
        // game.
        SQLite::Database save(eng::Files::writableFile(MyDatabaseManager::kFileName),
                              SQLite::OPEN_READWRITE);
        save.exec(
            "CREATE TRIGGER full BEFORE INSERT ON floor_container BEGIN SELECT RAISE(FAIL, "
            "'full'); END");
    }
    auto* shop = open<SceneShoppingFurniture>(kSceneShoppingFurniture);
    tapRow(shop->getScrollView()->getList(), 0);
    // Shows that the table really was picked, so the untouched money below is due to the refused
    // save and not to an empty selection.
    EXPECT_EQ(shop->getScrollView()->getTotal(), 30000);
    effects();
    tapPicture("furniture_button_ok_off.png");
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/cursor33.ogg"});
    EXPECT_EQ(game().getMoney(), 100000);
    seconds(0.5f);
    EXPECT_EQ(currentIndex(), kSceneShopping);
}

}  // namespace
