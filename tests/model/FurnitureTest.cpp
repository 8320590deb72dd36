/*
 * Follows the furniture shop's offers through rank, showcase grade, tutorial and language. A
 * purchase condition map builds the offers from the running game, and the tests buy through an
 * offer, then look at the floor, the counter or the save. Most checks build a fresh map, so they
 * see the state left by the previous step. Offers are identified by number: 0 is a table, 1 a new
 * showcase, and an upgrade is the showcase's grade plus 2.
 */
#include "ModelStory.h"
#include "model/shop/MyFurniturePurchaseConditionMap.h"

namespace {

using modeltest::ModelStory;
using Offer = std::shared_ptr<MyFurniturePurchaseCondition>;

class Furniture : public ModelStory {
protected:
    Furniture() { EXPECT_TRUE(startGame()); }
    static void reachRank(ShopRank rank) {
        game().addExperiencePoints(MyShopRank::kSteps[rank - 1].fromPoints -
                                   game().getTotalExperiencePoints());
    }
    // Each offer that isn't locked, as "id:price".
    static std::vector<std::string> onSale() {
        std::vector<std::string> out;
        // Built anew at each call, since the set of upgrades depends on the grades present at that
        // moment.
        MyFurniturePurchaseConditionMap offers;
        offers.iterate([&](int id, const Offer& offer) {
            if (!offer->isLimit())
                out.push_back(std::to_string(id) + ":" + std::to_string(offer->getPrice()));
            return true;
        });
        return out;
    }
    // The map is a temporary and is gone when this returns; the shared pointer keeps the offer
    // alive.
    static Offer offer(int id) { return MyFurniturePurchaseConditionMap().getCondition(id); }
    static MyFloorContainer& floor() { return *game().getFloorContainer(); }
    static MyShowCaseContainer& counter() { return *game().getShowcaseContainer(); }
};

TEST_F(Furniture, TheTutorialsOffersAreAFreeTableAndASecondShowcase) {
    EXPECT_EQ(onSale(), std::vector<std::string>{"0:0"});  // the showcase waits for the tutorial
    game().setFinishTutorial(true);
    EXPECT_EQ(onSale(), (std::vector<std::string>{"0:0", "1:2000"}));
    EXPECT_STREQ(offer(0)->getName(), "Table");
    EXPECT_STREQ(offer(1)->getName(), "Wood Showcase");
    ASSERT_TRUE(offer(0)->purchase());
    EXPECT_EQ(floor().getTableSize(), 2);
    // Two tables are as many as rank 1 allows, so the table offer leaves the list once it is
    // bought.
    EXPECT_EQ(onSale(), std::vector<std::string>{"1:2000"});
}

TEST_F(Furniture, EachRankAllowsOneTableMoreThanItsLimit) {
    floor().addTable();
    EXPECT_TRUE(offer(0)->isLimit());
    reachRank(2);
    EXPECT_FALSE(offer(0)->isLimit());
    EXPECT_EQ(offer(0)->getPrice(), 30000);
    floor().addTable();
    EXPECT_TRUE(offer(0)->isLimit());
    // Rank 1 allows two tables and rank 2 three. Rank 3 adds none, so the offer stays locked until
    // rank 4.
    reachRank(3);
    EXPECT_TRUE(offer(0)->isLimit());
    reachRank(4);
    EXPECT_FALSE(offer(0)->isLimit());
}

TEST_F(Furniture, UpgradesNeedTheirRankAndRaiseEveryShowcaseOfTheGrade) {
    game().setFinishTutorial(true);
    reachRank(3);
    EXPECT_TRUE(offer(2)->isLimit());  // one showcase only
    EXPECT_FALSE(offer(1)->isLimit());
    ASSERT_TRUE(offer(1)->purchase());
    EXPECT_TRUE(offer(1)->isLimit());
    // Fetched after the second showcase was bought, so that it counts both. At the same rank but
    // with one showcase, this offer was still locked.
    const Offer upgrade = offer(2);
    EXPECT_FALSE(upgrade->isLimit());
    EXPECT_EQ(upgrade->getCount(), 2);
    EXPECT_EQ(upgrade->getPrice(), 25000);
    // One purchase lifts both showcases from grade 0 to 1, in memory and in their rows.
    ASSERT_TRUE(upgrade->purchase());
    EXPECT_EQ(counter().showcases()[0]->getGrade(), 1);
    EXPECT_EQ(counter().showcases()[1]->getGrade(), 1);
    EXPECT_EQ(save().rows("SELECT showcase_container_showcase_grade FROM showcase_container"),
              (std::vector<std::string>{"1", "1"}));
    EXPECT_TRUE(offer(3)->isLimit());  // grade 1 waits for rank 5

    // Two grades on the floor make two offers, each with its own price and rank.
    counter().showcases()[0]->updateNextGrade();
    reachRank(7);
    // The showcases now have grades 2 and 1, which gives offers 4 and 3. The table is free again
    // in this list because the floor still has its first table alone.
    EXPECT_EQ(onSale(), (std::vector<std::string>{"0:0", "3:150000", "4:300000"}));
    for (int i = 0; i < 3; ++i) counter().showcases()[0]->updateNextGrade();
    EXPECT_EQ(counter().showcases()[0]->getGrade(), 5);
    reachRank(10);
    // Grade 5 is the last one. Its offer, 5 + 2 = 7, exists but stays locked even at rank 10 and
    // has no description.
    ASSERT_TRUE(offer(7));
    EXPECT_TRUE(offer(7)->isLimit());
    EXPECT_STREQ(offer(7)->getDescription(), "");
}

TEST_F(Furniture, AnOfferOutlivesItsList) {
    game().setFinishTutorial(true);
    Offer kept;
    {
        MyFurniturePurchaseConditionMap offers;
        kept = offers.getCondition(MyFurniturePurchaseCondition::kNewShowcase);
    }
    EXPECT_FALSE(kept->isLimit());
    EXPECT_EQ(kept->getPrice(), 2000);
    EXPECT_TRUE(kept->purchase());
    EXPECT_EQ(counter().getShowcaseSize(), 2);
    // The kept offer checks the limit again on purchase, so it can't sell a third showcase.
    EXPECT_FALSE(kept->purchase());
}

TEST_F(Furniture, TextsFollowTheLanguageOfTheMomentTheOfferWasMade) {
    eng::Language::set(eng::Language::kJapanese);
    const Offer table = offer(0);
    eng::Language::set(eng::Language::kEnglish);
    // The texts are fixed when the offer is made: this one keeps its Japanese name after the
    // switch, while a new offer reads English.
    EXPECT_STREQ(table->getName(), "テーブルセット");
    EXPECT_STREQ(offer(0)->getDescription(),
                 "You can add one set a table and a chair on the floor.");
    // Grade 6 is past the last grade and table 1 has no offer, so both conversions give -1 instead
    // of an offer number.
    EXPECT_EQ(MyFurniturePurchaseCondition::convertFromShowcaseGrade(6), -1);
    EXPECT_EQ(MyFurniturePurchaseCondition::convertFromTableId(1), -1);
}

}  // namespace
