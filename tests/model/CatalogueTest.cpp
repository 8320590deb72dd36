/*
 * Tests the game's catalogue of dishes, foodstuffs, cookware, recipe books and combinations
 * against a started game. Each test gets its objects from game(), changes them as play or loading
 * would, and then checks their getters, the notification queue or the rows in the save. Several
 * tests pin exact numbers and texts from the tables, so a change to the table data shows up here
 * too. Dish ids run from 1 to 60, and -1 marks an empty ingredient slot or a combination that
 * makes nothing.
 */
#include <cstring>

#include "ModelStory.h"
#include "model/menu/MyMenuTable.h"
#include "model/menu/MyRecipeTable.h"
#include "model/stock/MyCookwareTable.h"
#include "model/stock/MyFoodstuffTable.h"

namespace {

using modeltest::ModelStory;

// Counts the rarity rises the catalogue tells of.
class RarityLog : public MyMenuItemRarityUpEventListener {
public:
    // Id and rarity are copied at the moment of the call, so later changes to the item do not
    // alter the record.
    std::vector<std::pair<MenuId, int>> rises;
    void onRarityUpMenuItem(MyMenu&, MyMenuItem& item) override {
        rises.emplace_back(item.getMenuId(), item.getRarity());
    }
};

// Starts the game in the constructor, so each test body begins with a running one. dish() may be
// given an id out of range, since the menu then answers with its shared invalid item; stuff() may
// not, because the foodstuff container answers null there.
class Catalogue : public ModelStory {
protected:
    Catalogue() { EXPECT_TRUE(startGame()); }
    MyMenu& menu() { return *game().getMenu(); }
    MyMenuItem& dish(MenuId id) { return *menu().getItem(id); }
    MyFoodstuffItem& stuff(MyFoodstuffItem::StuffId id) {
        return *game().getFoodstuffContainer()->getItem(id);
    }
    int queued() { return game().getNotificationContainer()->getSize(); }
};

TEST_F(Catalogue, RarityFollowsTheSalesThresholds) {
    struct Case {
        int sales, rarity, stillNeeded;
    };
    // Rarity steps up at 3, 30, 60, 200 and 800 sales, and each step is tested on both sides. The
    // third number is the distance to the next step: 3 sales need 30 - 3 = 27 more, 60 need 200 -
    // 60 = 140, and 800 need 0 because 5 is the top.
    const Case cases[] = {{0, 0, 3},     {2, 0, 1},   {3, 1, 27},   {29, 1, 1},
                          {30, 2, 30},   {59, 2, 1},  {60, 3, 140}, {199, 3, 1},
                          {200, 4, 600}, {799, 4, 1}, {800, 5, 0}};
    for (const Case& c : cases) {
        MyMenuItem& item = dish(1);
        // The same dish is used throughout, so the rarity must be worked out afresh from each
        // count. Passing true keeps the rises out of the notification queue, as the last check
        // shows.
        item.setCountOfSales(c.sales, true);
        EXPECT_EQ(item.getRarity(), c.rarity) << c.sales;
        EXPECT_EQ(item.getNextRankExperiencePoints(), c.stillNeeded) << c.sales;
    }
    EXPECT_EQ(dish(2).getNextRankExperiencePoints(), -1);  // not found yet
    EXPECT_EQ(queued(), 0);
}

TEST_F(Catalogue, ARarityRiseIsQueuedAndToldOnce) {
    RarityLog log;
    ASSERT_TRUE(menu().addMenuItemRarityUpEventListener(&log));
    EXPECT_FALSE(menu().addMenuItemRarityUpEventListener(&log));
    // Starts one sale short of the first step. The 27 increments end at 2 + 27 = 29: the first one
    // crosses 3 and the rest stay below 30, so exactly one rise is told.
    dish(12).setCountOfSales(2, true);
    for (int i = 0; i < 27; ++i) dish(12).incrementCountOfSales();
    EXPECT_EQ(log.rises, (std::vector<std::pair<MenuId, int>>{{12, 1}}));
    ASSERT_EQ(queued(), 1);
    auto notice = std::dynamic_pointer_cast<MyNotificationMenuItemRarityUpItem>(
        game().getNotificationContainer()->peekItem());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getMenuId(), 12);
    EXPECT_EQ(notice->getRarity(), 1);
    // The queue is in the save without a further call: the dish's id, then its new rarity.
    EXPECT_EQ(save().one("SELECT notification_container_data FROM notification_container"), "12 1");
    // Loading a high count rises silently.
    dish(13).setCountOfSales(850, true);
    EXPECT_EQ(dish(13).getRarity(), 5);
    EXPECT_EQ(log.rises.size(), 1u);
    EXPECT_EQ(queued(), 1);
    // log is a local object and the game outlives it, so it must be taken off the menu before the
    // test ends.
    EXPECT_TRUE(menu().removeMenuItemRarityUpEventListener(&log));
    EXPECT_FALSE(menu().removeMenuItemRarityUpEventListener(&log));
}

TEST_F(Catalogue, ProfitDoublesInBonusTimeButItsTextDoesNot) {
    MyMenuItem& item = dish(37);
    item.setDiscovered(true, false);
    item.setCountOfSales(800, true);
    EXPECT_EQ(item.getProfit(), 460);
    // The clock is read once, so the three times passed below stay consistent with each other.
    const long now = static_cast<long>(eng::Clock::now());
    game().setBonusTimeFromDB(true, now, now + 30, now + 3600);
    // 460 doubled is 920, while the formatted text keeps the plain profit.
    EXPECT_EQ(item.getProfit(), 920);
    EXPECT_STREQ(item.getProfitFormattedString(), "$460");
}

TEST_F(Catalogue, UnknownDishesShowOnlyWhatThePlayerMayKnow) {
    // Neither dish has been found, so names, texts and profit are masked. Dish 2 already shows its
    // hint, while dish 3 hides that too: the hint is unlocked apart from the discovery.
    EXPECT_STREQ(dish(2).getName(), "??????");
    EXPECT_STREQ(dish(2).getHint(), "Ingredients:Dried bonito, Cookware:Raw Ingredietns");
    EXPECT_STREQ(dish(2).getDescription(), "??????");
    EXPECT_STREQ(dish(2).getProfitFormattedString(), "$???");
    EXPECT_EQ(dish(2).getDiscoveredRarity(), -1);
    EXPECT_EQ(dish(2).getDiscoveredMenuId(), 0);
    EXPECT_STREQ(dish(3).getHint(), "??????");
    // 0 and 61 lie just outside the valid ids. Both give the one shared invalid item, whose
    // increment answers true but must leave the count at 0, or a stray sale would carry over to
    // every later lookup.
    for (MenuId outside : {0, 61}) {
        EXPECT_EQ(menu().getItem(outside), &MyMenu::INVALID_MENU_ITEM);
        EXPECT_EQ(menu().getItem(outside)->getMenuId(), -1);
        EXPECT_STREQ(MyMenuItem::getName(outside), "");
        EXPECT_TRUE(menu().getItem(outside)->incrementCountOfSales());
        EXPECT_EQ(menu().getItem(outside)->getCountOfSales(), 0);
    }
}

TEST_F(Catalogue, EnglishHintsAndDescriptionsComeFromTheTables) {
    // The static getters take an id and do not ask whether the dish was found, so they give full
    // texts even for dish 2, which its own item masks.
    EXPECT_STREQ(MyMenuItem::getHint(1), "Ingredients:Egg, Cookware:Raw Ingredietns");
    EXPECT_STREQ(MyMenuItem::getHint(6),
                 "Ingredients:Green tea, Sea urchin eggs, Mitsuba, Toasted laver, Cookware:Teapot");
    EXPECT_STREQ(MyMenuItem::getHint(24),
                 "Ingredients:Sea eel, Japanese pepper, Cookware:Charcoal Cookstove");
    EXPECT_STREQ(MyMenuItem::getDescription(1),
                 "Japanese name:Tamago kake gohan\npopular Japanese breakfast food.");
    EXPECT_STREQ(MyMenuItem::getDescription(2), "Japanese name:Neko manma\nDried bonito");
    EXPECT_STREQ(MyMenuItem::getDescription(60),
                 "Japanese Name:Hamaguri no osuimono\nKelp, Clam, Mitsuba");
    EXPECT_STREQ(MyMenuItem::getName(45), "Panko fried beef rice bowl");
}

TEST_F(Catalogue, EveryJapaneseHintNamesItsFoodstuffsAndCookware) {
    eng::Language::set(eng::Language::kJapanese);
    EXPECT_STREQ(MyMenuItem::getHint(24),
                 "炭火焼きコンロでうなぎを焼いて 山椒をかければ出来上がり");
    EXPECT_STREQ(MyMenuItem::getDescription(2),
                 "注文がはいってから削るので鰹節の香りがたまらない 特製醤油とともに召し上がれ");
    EXPECT_STREQ(MyMenuItem::getName(60), "はまぐりのお吸い物");
    // Sets drop duplicates, so two dishes sharing a text would leave fewer than the 60 entries
    // expected at the end.
    std::set<std::string> hints, descriptions;
    for (const MyRecipeTable::Row& recipe : MyRecipeTable::kRows) {
        const std::string hint = MyMenuItem::getHint(recipe.menuId);
        hints.insert(hint);
        descriptions.insert(MyMenuItem::getDescription(recipe.menuId));
        for (int stuffId : recipe.stuffIds) {
            // A negative id is an unused slot of the row and has no foodstuff to look up.
            if (stuffId < 0) continue;
            EXPECT_NE(hint.find(MyFoodstuffTable::find(stuffId)->name.ja), std::string::npos)
                << recipe.menuId << " lacks " << MyFoodstuffTable::find(stuffId)->name.ja;
        }
        // Hints for raw dishes use a phrase of their own in place of a cookware name from the
        // table.
        const char* cookware = recipe.cookwareId == MyCookwareItem::kRaw
                                   ? "素材のまま"
                                   : MyCookwareTable::find(recipe.cookwareId)->name.ja;
        EXPECT_NE(hint.find(cookware), std::string::npos) << recipe.menuId;
    }
    EXPECT_EQ(hints.size(), 60u);
    EXPECT_EQ(descriptions.size(), 60u);
}

TEST_F(Catalogue, DiscoveringCountsEachDishOnce) {
    // A new game already has one dish found; the two calls for dish 7 may raise the count only to
    // 2.
    EXPECT_EQ(menu().getFoundMenuSize(), 1);
    dish(7).setDiscovered(true, false);
    dish(7).setDiscovered(true, false);
    EXPECT_EQ(menu().getFoundMenuSize(), 2);
    EXPECT_STREQ(dish(7).getName(), "Ochazuke with salmon flakes");
    EXPECT_TRUE(dish(7).isChanged());
}

TEST_F(Catalogue, FoodstuffStockStaysWithinItsBounds) {
    MyFoodstuffItem& item = stuff(3);
    // The first purchase costs 9000 and brings the price down to a tenth, 900.
    EXPECT_EQ(item.getPrice(), 9000);
    EXPECT_EQ(item.purchase(1), 1);
    EXPECT_EQ(item.getPrice(), 900);
    ASSERT_TRUE(item.setSize(95));
    // Only 4 of the 10 fit between 95 and the limit of 99; the purchase still counts, but the
    // stock stops there.
    EXPECT_GT(item.purchase(10), 0);
    EXPECT_EQ(item.getSize(), 99);
    // Clearing the flag first shows that the refused calls below do not mark the item as changed.
    item.clearChanged();
    EXPECT_EQ(item.purchase(1), 0);
    EXPECT_FALSE(item.increase());
    EXPECT_FALSE(item.increase(5));
    EXPECT_FALSE(item.isChanged());

    MyFoodstuffItem& other = stuff(40);
    ASSERT_TRUE(other.setSize(3));
    // Taking 4 out of 3 is refused as a whole; the stock is not run down to 0.
    EXPECT_FALSE(other.decrease(4));
    EXPECT_EQ(other.getSize(), 3);
    EXPECT_TRUE(other.decrease(3));
    EXPECT_FALSE(other.decrease());
    // Stock put in by setSize and used up again does not make the foodstuff discovered.
    EXPECT_FALSE(other.isDiscoverd());
    // A negative amount is no amount, and a huge one stops at 99.
    EXPECT_FALSE(other.increase(-5));
    EXPECT_FALSE(other.decrease(-5));
    EXPECT_EQ(other.purchase(-5), 0);
    EXPECT_EQ(other.getSize(), 0);
    EXPECT_TRUE(other.increase(2'147'483'647));
    EXPECT_EQ(other.getSize(), 99);
    EXPECT_FALSE(other.setSize(-1));
    EXPECT_TRUE(other.setSize(120));
    // Unlike the menu, this container answers null for an id it does not have.
    EXPECT_EQ(game().getFoodstuffContainer()->getItem(0), nullptr);
    EXPECT_EQ(game().getFoodstuffContainer()->getItem(74), nullptr);
}

TEST_F(Catalogue, CookwareIsWrittenAtOnceWhenBought) {
    MyCookwareContainer& cookware = *game().getCookwareContainer();
    EXPECT_TRUE(cookware.isPurchasedItem(0));
    // Only cookware 0 is owned from the start; an id without an item, such as -1, counts as not
    // purchased.
    for (int id : {1, 7, 8, -1}) EXPECT_FALSE(cookware.isPurchasedItem(id)) << id;
    // Buying what is already owned writes no row, while buying cookware 5 stores one at once.
    cookware.getItem(0)->purchase();
    EXPECT_EQ(save().count("cookware_container"), 0);
    cookware.getItem(5)->purchase();
    EXPECT_EQ(save().rows("SELECT * FROM cookware_container"), std::vector<std::string>{"5|1"});
    EXPECT_STREQ(MyCookwareItem::getName(5), "Charcoal Cookstove");
    EXPECT_STREQ(MyCookwareItem::getName(8), "");
}

TEST_F(Catalogue, CombinationsMatchExactly) {
    const MyMenuCreateContainer& recipes = *game().getMenuCreateContainer();
    struct Case {
        int a, b, c, d, cookware;
        MenuId dish;
    };
    // The first two rows hold the same ingredients in another order and give dish 3, so order and
    // empty slots do not matter. Other cookware, a doubled ingredient or one too many gives -1.
    // Swapping 66 for 64 in the recipe of dish 31 also gives -1, so near matches do not count.
    const Case cases[] = {
        {44, 25, 58, -1, 0, 3},  {-1, 58, 44, 25, 0, 3},  {44, 25, 58, -1, 2, -1},
        {1, -1, -1, -1, 0, 1},   {1, 1, -1, -1, 0, -1},   {58, 25, 44, 1, 0, -1},
        {28, 11, 4, 44, 3, 29},  {44, 64, 11, 28, 3, 30}, {28, 11, 49, 66, 3, 31},
        {28, 11, 49, 64, 3, -1}, {38, 46, 41, -1, 1, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recipes.createMenu(c.a, c.b, c.c, c.d, c.cookware), c.dish)
            << c.a << " " << c.b << " " << c.c << " " << c.d << " " << c.cookware;
    }
    // The stored ids are sorted upwards, which puts the empty slot's -1 first.
    ASSERT_TRUE(recipes.getItem(3));
    EXPECT_EQ(recipes.getItem(3)->getFoodstuffIdArray(),
              (MyMenuCreateItem::StuffIds{-1, 25, 44, 58}));
    EXPECT_EQ(recipes.getItem(0), nullptr);
    EXPECT_EQ(recipes.getItem(61), nullptr);
    // Every dish is made by its own row.
    for (const MyRecipeTable::Row& row : MyRecipeTable::kRows) {
        // The ids are passed in reverse to show again that their order is free. It also proves
        // that no two rows collide, since each must give its own dish.
        const auto& s = row.stuffIds;
        EXPECT_EQ(recipes.createMenu(s[3], s[2], s[1], s[0], row.cookwareId), row.menuId);
    }
}

TEST_F(Catalogue, ABookRevealsItsDishesHintsAndIsWrittenAtOnce) {
    MyRecipeContainer& books = *game().getReceipeContainer();
    // Clears the flags so that the change seen below comes from the purchase.
    for (MenuId id : {37, 51}) dish(id).clearChanged();
    books.getRecipeItem(15)->purchase();
    EXPECT_TRUE(dish(37).isPurchaseHint());
    EXPECT_TRUE(dish(51).isPurchaseHint());
    EXPECT_TRUE(dish(37).isChanged());
    // Dish 36 is not in book 15 and keeps its hint locked, so the book unlocks its own dishes and
    // not a range of ids.
    EXPECT_FALSE(dish(36).isPurchaseHint());
    EXPECT_EQ(save().rows("SELECT * FROM recipe_container"), std::vector<std::string>{"15|1"});
    // A second purchase of the same book must not add a second row.
    books.getRecipeItem(15)->purchase();
    EXPECT_EQ(save().count("recipe_container"), 1);
    EXPECT_STREQ(books.getRecipeItem(12)->getDescription(),
                 "You can display a hint of No.24,41,49.");
    EXPECT_EQ(books.getRecipeItem(19), nullptr);
    eng::Language::set(eng::Language::kJapanese);
    EXPECT_STREQ(books.getRecipeItem(0)->getDescription(),
                 "No.12,13,14のヒントを手に入れることができる。");
    EXPECT_STREQ(MyRecipeItem::getName(2), "みそ汁の作り方 -基本編-");
}

TEST_F(Catalogue, ReachingRankNineFindsTheBeefCutletBowl) {
    const int visitors = game().getVisittorContainer()->getSize();
    game().addExperiencePoints(30);  // rank 3 adds nobody
    EXPECT_EQ(game().getVisittorContainer()->getSize(), visitors);
    // Tops the experience up to 354 in all, which is rank 9. By then one visitor has joined and
    // dish 45 is found with its hint, which makes two dishes with the one known from the start.
    game().addExperiencePoints(354 - 30);
    EXPECT_EQ(game().getRank(), 9);
    EXPECT_EQ(game().getVisittorContainer()->getSize(), visitors + 1);
    EXPECT_TRUE(dish(45).isDiscovered());
    EXPECT_TRUE(dish(45).isPurchaseHint());
    EXPECT_EQ(menu().getFoundMenuSize(), 2);
}

}  // namespace
