/*
 * Checks how a visitor's basket turns into sales: which dishes are bought, how many random draws
 * that takes and what is paid. The fixture starts a game and puts one batch of food and one of
 * soup on the counter; the basket tests then collect both, call purchase and compare the results.
 * Counting draws shows whether a decision was left to chance or was certain.
 */
#include "ModelStory.h"
#include "model/showcase/MyPurchasePeople.h"
#include "model/showcase/MyPurchaseTuning.h"

namespace {

using modeltest::ModelStory;

// How many draws the shared generator made since it was marked.
class DrawCounter {
public:
    DrawCounter() : m_mark(eng::Clock::random()) {}
    int draws() const {
        std::mt19937 probe = m_mark;
        // Steps a copy of the marked generator forward until its state equals the live one; equal
        // at once means 0 draws. After 1000 comparisons without a match the answer is -1, so a
        // test must not reseed between marking and counting.
        for (int n = 0; n < 1000; ++n, probe.discard(1)) {
            if (probe == eng::Clock::random()) return n;
        }
        return -1;
    }

private:
    std::mt19937 m_mark;
};

class Purchases : public ModelStory {
protected:
    static constexpr MenuId kFood = 3;
    static constexpr MenuId kSoup = 52;

    Purchases() {
        // EXPECT rather than ASSERT, since ASSERT returns from the function and can't stand in a
        // constructor.
        EXPECT_TRUE(startGame());
        cook(kFood);
        cook(kSoup);
    }
    MyPurchaseItemContainer basketOfBoth() {
        MyPurchaseItemContainer basket;
        EXPECT_TRUE(game().getShowcaseContainer()->collectItems(basket));
        EXPECT_EQ(basket.getSize(), 2);
        return basket;
    }
    static void takeTheOnlyTable() { game().getFloorContainer()->getTable(0)->reserve(); }
    static int profit(MenuId id) { return game().getMenu()->getItem(id)->getProfit(); }
};

TEST_F(Purchases, ASoupNeedsAFreeTableExceptInCatchUpSales) {
    takeTheOnlyTable();
    MyPurchaseItemContainer basket = basketOfBoth();
    DrawCounter atRegister;
    basket.purchase(false);
    EXPECT_EQ(atRegister.draws(), 1);  // the food's draw only
    EXPECT_EQ(basket.getPurchaseItem(MyMenuItem::kKindSoup), nullptr);

    basket = basketOfBoth();
    DrawCounter catchingUp;
    // In catch-up sales the taken table doesn't matter, so food and soup each get a draw.
    basket.purchase(true);
    EXPECT_EQ(catchingUp.draws(), 2);
}

TEST_F(Purchases, BonusTimeBuysWithoutADrawAndPaysDouble) {
    longBonusTime();
    MyPurchaseItemContainer basket = basketOfBoth();
    DrawCounter draws;
    EXPECT_EQ(basket.purchase(false), 2);
    EXPECT_EQ(draws.draws(), 0);
    // The single profits of 200 and 190, doubled, make 780.
    EXPECT_EQ(basket.getTotalPayment(), 2 * (200 + 190));
    EXPECT_EQ(portionsOnDisplay(), 2 * 3 - 2);

    takeTheOnlyTable();
    basket = basketOfBoth();
    EXPECT_EQ(basket.purchase(false), 1);
    EXPECT_EQ(basket.getPurchaseItem(MyMenuItem::kKindSoup), nullptr);
}

TEST_F(Purchases, ATopRarityDishFromRankSevenIsBoughtWithoutADraw) {
    EXPECT_EQ(MyPurchaseTuning::probability(5, 7), 1.0f);
    EXPECT_LT(MyPurchaseTuning::probability(5, 6), 1.0f);
    EXPECT_EQ(MyPurchaseTuning::probability(0, 1), 0.62f + 0.07f);
    EXPECT_EQ(MyPurchaseTuning::probability(-1, 11), 0.0f);
    game().getMenu()->getItem(kFood)->setCountOfSales(800, true);
    game().getMenu()->getItem(kSoup)->setCountOfSales(800, true);
    game().addExperiencePoints(156);  // rank 6
    MyPurchaseItemContainer basket = basketOfBoth();
    DrawCounter atSix;
    basket.purchase(false);
    // At rank 6 the chance is still below 1, so both dishes need a draw. The 60 points added next
    // reach rank 7, where the chance is exactly 1.
    EXPECT_EQ(atSix.draws(), 2);

    game().addExperiencePoints(216 - 156);  // rank 7
    basket = basketOfBoth();
    DrawCounter atSeven;
    EXPECT_EQ(basket.purchase(false), 2);
    EXPECT_EQ(atSeven.draws(), 0);
}

TEST_F(Purchases, AFailedSoupDrawKeepsTheBoughtFood) {
    // A dish is bought when its draw is below the chance of 0.69: draws of 0.5 and 0.8 would buy
    // the food and refuse the soup.
    const float chance = MyPurchaseTuning::probability(0, 1);
    std::uint32_t seed = 1;
    for (;; ++seed) {  // a seed whose first draw buys and whose second doesn't
        eng::Clock::seed(seed);
        const double food = eng::Clock::randomReal();
        const double soup = eng::Clock::randomReal();
        if (food < chance && soup >= chance) break;
    }
    MyPurchaseItemContainer basket = basketOfBoth();
    // Seeded again right before the purchase, so that its two draws are the ones found above, food
    // first.
    eng::Clock::seed(seed);
    EXPECT_EQ(basket.purchase(false), 1);
    EXPECT_EQ(basket.getSize(), 1);
    EXPECT_EQ(basket.getTotalPayment(), profit(kFood));
    EXPECT_EQ(game().getMenu()->getItem(kFood)->getCountOfSales(), 1);
    EXPECT_EQ(game().getMenu()->getItem(kSoup)->getCountOfSales(), 0);
}

TEST_F(Purchases, PeopleAreDrawnDistinctAndNeverBeyondThePool) {
    MyPurchasePeople people;
    people.update(50);
    std::set<int> drawn;
    // A set drops duplicates, so five members prove five different indices.
    for (int i = 0; i < 5; ++i) drawn.insert(people.getPeopleIndex(i));
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(people.getPeopleIndex(5), 0);
    EXPECT_EQ(people.getPeopleIndex(-1), 0);
    EXPECT_EQ(MyPurchasePeople::poolSize(6), 10);
    EXPECT_EQ(MyPurchasePeople::poolSize(9), 15);
}

}  // namespace
