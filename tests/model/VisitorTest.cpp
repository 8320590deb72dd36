/*
 * Checks the visitors one behaviour at a time: their way from waiting to the register, the table
 * and home, the sales made up for after a gap in time, and what a saved game brings back. Most
 * tests open a new game, put dishes on display and move the clock on, then read the model or the
 * rows it saved. FakeScenes decides whether the floor is shown, hidden or changing, which changes
 * who moves the visitors and where the money goes. Tests of loading first play an earlier run,
 * some then edit its database, and start the game again on that save.
 */
#include <fstream>
#include <limits>

#include "ModelStory.h"
#include "model/menu/MyMenuTable.h"

namespace {

using modeltest::FakeScenes;
using modeltest::ModelStory;
using State = MyVisitor::State;

// Counts what the wallet is told.
class WalletLog : public MyGameManagerMoneyUpdateEventListener {
public:
    int added = 0;
    void onAddMoney(MyGameManager*, int, int n) override { added += n; }
};

// The helpers are static and look the game up on each call, so lambdas without captures can use
// them as conditions.
class Visitors : public ModelStory {
protected:
    static MyVisitorContainer& visitors() { return *game().getVisittorContainer(); }
    // The copies share ownership and keep the container's order, so index i here matches index i
    // of states().
    static std::vector<std::shared_ptr<MyVisitor>> all() {
        std::vector<std::shared_ptr<MyVisitor>> out;
        visitors().iterate([&](const std::shared_ptr<MyVisitor>& v, int) {
            out.push_back(v);
            return true;
        });
        return out;
    }
    static std::shared_ptr<MyVisitor> anyIn(State state) {
        for (auto& v : all()) {
            if (v->getState() == state) return v;
        }
        return nullptr;
    }
    static std::vector<int> states() {
        std::vector<int> out;
        for (auto& v : all()) out.push_back(v->getState());
        return out;
    }
    static int bank() { return game().getEarningsBank()->getMoney(); }
    // Each true adds 1, which gives the number of tables that should be reserved.
    static int holdingTables() {
        int holding = 0;
        for (auto& v : all()) holding += MyVisitor::holdsTable(v->getState());
        return holding;
    }
    // What n more sales of a dish bring in bonus time, each at the rarity it reaches.
    static int bonusTakings(MenuId id, int soldBefore, int n) {
        // Every sale is priced by itself because the rarity can rise partway. For 3 sales after
        // none, the prices are those of sales 1, 2 and 3.
        int total = 0;
        for (int sale = soldBefore + 1; sale <= soldBefore + n; ++sale) {
            total += 2 * MyMenuTable::find(id)->profits[MyMenuItem::rarityFromSales(sale)];
        }
        return total;
    }
    static int sold(MenuId id) { return game().getMenu()->getItem(id)->getCountOfSales(); }
    // A new game with its clock running from now.
    void openTheDiner() {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(startGame());
        visitors().initTime();
        game().startTime(true);
    }
    static void fillTheCounter(MenuId id) {
        // The work is done in the condition: cook() is repeated until it refuses.
        while (cook(id)) {
        }
    }
};

TEST_F(Visitors, ANewGameHasThreeWaitingVisitors) {
    ASSERT_TRUE(startGame());
    EXPECT_EQ(states(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(visitors().getWaitingCount(), 3);
    // The rows are already in the save when startGame() returns, which the tests that leave right
    // after the start depend on.
    EXPECT_EQ(save().rows("SELECT visitor_id,visitor_no,visitor_state FROM visitors"),
              (std::vector<std::string>{"1|1|1", "2|2|1", "3|3|1"}));
}

TEST_F(Visitors, OneSaleFromTheStreetToTheBank) {
    openTheDiner();
    cook(1);
    ASSERT_TRUE(playUntil([] { return bank() > 0; }, 600));
    EXPECT_EQ(bank(), 170);
    // No floor is shown, so the payment goes to the bank and the wallet stays empty.
    EXPECT_EQ(game().getMoney(), 0);
    EXPECT_EQ(game().getNumberOfVisitors(), 1);
    EXPECT_EQ(sold(1), 1);
    // One cooking puts three portions on display, and one of them is sold.
    EXPECT_EQ(portionsOnDisplay(), 2);
    std::shared_ptr<MyVisitor> buyer = anyIn(MyVisitor::kStateWaitToWalkTable);
    ASSERT_TRUE(buyer);
    EXPECT_EQ(buyer->getFoodMenuId(), 1);
    EXPECT_EQ(game().getFloorContainer()->getReservedCount(), 1);
    // The frame of the sale wrote the bank, the dish, the manager and the buyer together.
    EXPECT_EQ(save().one("SELECT earnings_bank_money FROM earnings_bank"), "170");
    EXPECT_EQ(save().one("SELECT menu_container_count_of_sales FROM menu_container WHERE "
                         "menu_container_menu_id=1"),
              "1");
    EXPECT_EQ(save().one("SELECT game_manager_number_of_visitors FROM game_manager"), "1");
    // Read as state, table and dish: 7 is the wait to walk to the table, in which the buyer was
    // just found, 0 the table's number and 1 the dish cooked above.
    EXPECT_EQ(save().one("SELECT visitor_state,visitor_reserve_table_no,visitor_food_menu_id "
                         "FROM visitors WHERE visitor_id=" +
                         std::to_string(buyer->getId())),
              "7|0|1");
    EXPECT_EQ(save().one("SELECT showcase_item_size FROM showcase_item_container"), "2");

    // The guest eats and goes home; the table is free again.
    ASSERT_TRUE(playUntil([&] { return buyer->getState() == MyVisitor::kStateEat; }, 30));
    ASSERT_TRUE(playUntil([&] { return buyer->getState() == MyVisitor::kStateWait; }, 60));
    EXPECT_FALSE(buyer->isReserveTable());
    EXPECT_FALSE(buyer->hasMenu());
    // Compared with the visitors' own states rather than with 0, since other guests may have
    // bought and sat down in the meantime.
    EXPECT_EQ(game().getFloorContainer()->getReservedCount(), holdingTables());
}

TEST_F(Visitors, AGameLeftRightAfterItsStartKeepsItsGuestsAndFirstHint) {
    // The earlier run ends straight after the start, so only what the start itself wrote can be
    // found below.
    ASSERT_TRUE(inEarlierRun([this] { ASSERT_TRUE(startGame()); }));
    EXPECT_EQ(save().rows("SELECT visitor_state FROM visitors"),
              (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(save().one("SELECT menu_container_purchase_hint FROM menu_container WHERE "
                         "menu_container_menu_id=2"),
              "1");
    EXPECT_EQ(save().one("SELECT foodstuff_item_size FROM foodstuff_container WHERE "
                         "foodstuff_item_id=1"),
              "10");
    ASSERT_TRUE(startGame());
    // Still three: loading brings the saved visitors back and doesn't add the new game's three on
    // top.
    EXPECT_EQ(visitors().getWaitingCount(), 3);
    EXPECT_TRUE(game().getMenu()->getItem(2)->isPurchaseHint());
}

TEST_F(Visitors, VisitorsSavedBeforeTheirFirstWriteBackComeBackWaiting) {
    ASSERT_TRUE(inEarlierRun([this] { ASSERT_TRUE(startGame()); }));
    {
        // The block closes this connection before the game opens the same file.
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE visitors SET visitor_state=0");  // as an older save may hold them
    }
    ASSERT_TRUE(startGame());
    EXPECT_EQ(states(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(visitors().getWaitingCount(), 3);
}

TEST_F(Visitors, CatchUpSalesComeInWholeRoundsOf45Seconds) {
    FakeScenes scenes;
    scenes.transitioning = true;  // nobody walks, so only the catch-up sells
    openTheDiner();
    longBonusTime();  // every offer is bought, without a draw
    struct Case {
        double gap;
        int sales;
    };
    // Each of the three visitors buys once a round, so 89.9 seconds hold one whole round and 3
    // sales, and 135 hold three rounds and 9. What is left of a gap isn't carried over: the first
    // three gaps make 179.8 seconds, more than three rounds, yet bring 6 sales and not 9.
    const Case cases[] = {{44.9, 0}, {45, 3}, {89.9, 3}, {90, 6}, {135, 9}};
    for (const Case& c : cases) {
        fillTheCounter(1);
        // Sales and bank run on from case to case, so both are noted first and only the difference
        // is judged. The rarity also depends on the sales made before.
        const int before = sold(1);
        const int banked = bank();
        advance(c.gap);
        EXPECT_EQ(sold(1) - before, c.sales) << c.gap;
        EXPECT_EQ(game().getNumberOfVisitors(), sold(1));
        EXPECT_EQ(bank() - banked, bonusTakings(1, before, c.sales)) << c.gap;
    }
}

TEST_F(Visitors, CatchUpStopsWhenTheCounterIsEmptyAndSellsSoupsWithoutATable) {
    FakeScenes scenes;
    scenes.transitioning = true;
    openTheDiner();
    longBonusTime();
    // The table is taken beforehand, so the sales below don't depend on getting it.
    game().getFloorContainer()->getTable(0)->reserve();
    cook(52);
    // Three rounds would allow 9 sales, but only 3 portions are on display.
    advance(3 * 45);
    EXPECT_EQ(sold(52), 3);
    EXPECT_EQ(game().getShowcaseContainer()->getShowcaseItemSize(), 0);
    // Nothing on display: no pass at all.
    advance(450);
    // The 450 seconds would be ten rounds, yet no visitor is counted, because a visitor counts
    // only with a sale.
    EXPECT_EQ(game().getNumberOfVisitors(), 3);
}

TEST_F(Visitors, CatchUpPaysIntoTheBankEvenOnTheFloor) {
    FakeScenes scenes;
    scenes.index = MySceneQuery::kSceneRestaurant;
    openTheDiner();
    longBonusTime();
    WalletLog wallet;
    game().addMoenyUpdateEventListener(&wallet);
    cook(1);
    advance(45);
    EXPECT_EQ(bank(), bonusTakings(1, 0, 3));
    // The floor is shown, where a sale at the register would pay the wallet, but catch-up money
    // mustn't be reported there.
    EXPECT_EQ(wallet.added, 0);
}

TEST_F(Visitors, OnTheFloorTheFiguresWalkAndTheWalletIsPaid) {
    FakeScenes scenes;
    scenes.index = MySceneQuery::kSceneRestaurant;
    openTheDiner();
    longBonusTime();
    cook(2);
    // At most one visitor sets out a second, and none arrives without a figure.
    int out = 0;
    for (int second = 0; second < 20; ++second) {
        advance(1);
        const int now = 3 - visitors().getWaitingCount();
        // The number of visitors under way may grow by one a second at most, so this compares with
        // the second before.
        EXPECT_LE(now - out, 1);
        out = now;
    }
    EXPECT_EQ(out, 3);
    // All three stay in the walk to the entrance, since no listener is there to report an arrival.
    EXPECT_EQ(states(), (std::vector<int>{2, 2, 2}));

    std::shared_ptr<MyVisitor> guest = all()[1];
    EXPECT_FALSE(guest->arrivalAtLine());  // a late call in the wrong state changes nothing
    ASSERT_TRUE(guest->arrivalAtEntrance());
    EXPECT_EQ(guest->getState(), MyVisitor::kStateWalkToLine);
    play(5);
    EXPECT_FALSE(visitors().getPurchaser());  // still walking to its place
    // From here the test does the figures' work: each arrival is reported by hand, and the model
    // gets a second to act on it.
    ASSERT_TRUE(guest->arrivalAtLine());
    advance(1);
    EXPECT_EQ(visitors().getPurchaser(), guest);
    ASSERT_TRUE(guest->arrivalAtCashier());
    advance(1);
    EXPECT_EQ(guest->getState(), MyVisitor::kStateWaitToWalkTable);
    // The first sale of the dish at 170, doubled by bonus time, goes to the wallet while the bank
    // stays at 0.
    EXPECT_EQ(game().getMoney(), 2 * 170);
    EXPECT_EQ(bank(), 0);
    // The register stays taken after the payment, until the end of the purchase is reported.
    ASSERT_TRUE(guest->finishPurchaseEvent());
    EXPECT_FALSE(visitors().getPurchaser());
}

TEST_F(Visitors, DuringASceneChangeOnlyTheRegisterIsServed) {
    FakeScenes scenes;
    openTheDiner();
    longBonusTime();
    fillTheCounter(3);
    ASSERT_TRUE(playUntil(
        [] {
            auto buyer = visitors().getPurchaser();
            return buyer && buyer->getState() == MyVisitor::kStateWaitAtRegisiter;
        },
        600));
    // Held here because the container may have let go of its purchaser by the time the result is
    // checked.
    std::shared_ptr<MyVisitor> buyer = visitors().getPurchaser();
    scenes.transitioning = true;
    const std::vector<int> before = states();
    play(30);
    // Either end will do: the buyer may be bound for a table or for home. What counts is that it
    // was served.
    EXPECT_TRUE(buyer->getState() == MyVisitor::kStateWaitToWalkTable ||
                buyer->getState() == MyVisitor::kStateWaitToComeBackHome);
    std::vector<int> after = states();
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Everyone but the buyer must be in the same state after 30 seconds of scene change.
        if (all()[i] != buyer) {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    }
}

TEST_F(Visitors, OffTheFloorOnlyTheFirstWaitingVisitorTriesWithOneSecond) {
    openTheDiner();
    advance(1);
    // The first visitor isn't checked, as whether it sets out may depend on a draw. The other two
    // mustn't have moved in any case.
    EXPECT_EQ(all()[1]->getState(), MyVisitor::kStateWait);
    EXPECT_EQ(all()[2]->getState(), MyVisitor::kStateWait);
}

TEST_F(Visitors, BonusTimeThirdsTheMeal) {
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus);
        // Both passes share one game. The plain one comes first, because bonus time once started
        // would shorten its meal too.
        if (!game().isInitialized()) openTheDiner();
        if (bonus) longBonusTime();
        fillTheCounter(5);
        std::shared_ptr<MyVisitor> eater;
        // The condition also stores the guest it finds, so the count starts with the guest seen to
        // begin eating.
        ASSERT_TRUE(
            playUntil([&] { return (eater = anyIn(MyVisitor::kStateEat)) != nullptr; }, 3600));
        int seconds = 0;
        // The limit of 20 ends the loop if the meal never does, and the comparison below then
        // fails.
        while (eater->getState() == MyVisitor::kStateEat && seconds < 20) {
            advance(1);
            ++seconds;
        }
        // Only whole seconds are seen. A meal that ends in its 11th second lasts between 10 and
        // 11, a third of that lies between 3.3 and 3.7, and so it is seen to end in the 4th.
        EXPECT_EQ(seconds, bonus ? 4 : 11);
    }
}

TEST_F(Visitors, ALoadedGameIsToppedUpToItsRanksVisitors) {
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(startGame());
        game().addExperiencePoints(156);  // straight to rank 6, which adds nobody itself
        game().startTime(true);
        advance(1);
        EXPECT_EQ(visitors().getSize(), 3);
    }));
    ASSERT_TRUE(startGame());
    EXPECT_EQ(game().getRank(), 6);
    // The visitors missing for rank 6 are added by loading, and the count of rows shows that they
    // are saved as well.
    EXPECT_EQ(visitors().getSize(), 6);
    EXPECT_EQ(save().count("visitors"), 6);
}

TEST_F(Visitors, DamagedVisitorRowsComeBackAsWaitingGuests) {
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(startGame());
        // Three more visitors give six rows, one for each kind of damage below.
        for (int i = 0; i < 3; ++i) visitors().addVisitor();
    }));
    {
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE visitors SET visitor_state=4, visitor_line_no=0 WHERE visitor_id=1");
        // Claims the same place in the line as visitor 1. The first keeps it and this one goes
        // back to waiting.
        db.exec("UPDATE visitors SET visitor_state=3, visitor_line_no=0 WHERE visitor_id=2");
        db.exec("UPDATE visitors SET visitor_state=42 WHERE visitor_id=3");
        // Table 5 isn't there for this guest, so it must come back waiting and without a
        // reservation.
        db.exec(
            "UPDATE visitors SET visitor_state=12, visitor_reserve_table_no=5 "
            "WHERE visitor_id=4");
        // Place 9 lies beyond the line, so this visitor goes back to waiting too.
        db.exec("UPDATE visitors SET visitor_state=4, visitor_line_no=9 WHERE visitor_id=5");
        db.exec("UPDATE visitors SET visitor_state=6 WHERE visitor_id=6");
        // Names visitor 1 as the buyer although its row puts it in the line. Visitor 6, whose own
        // state is at the register, has to win.
        db.exec("UPDATE visitor_container SET visitor_container_purchase_visitor_id=1");
    }
    ASSERT_TRUE(startGame());
    EXPECT_EQ(states(), (std::vector<int>{4, 1, 1, 1, 1, 6}));
    EXPECT_EQ(visitors().getLineCount(), 1);
    EXPECT_EQ(visitors().getPurchaser(), all()[5]);  // the saved one wasn't at the register
    EXPECT_EQ(game().getFloorContainer()->getReservedCount(), 0);
    // Everyone gets going again.
    visitors().initTime();
    game().startTime(true);
    cook(1);
    ASSERT_TRUE(playUntil([] { return !visitors().getPurchaser(); }, 30));
    // Once the register is free the first in the line must get its turn, which shows that the
    // repaired line still moves.
    ASSERT_TRUE(playUntil([&] { return visitors().getPurchaser() == all()[0]; }, 30));
}

TEST_F(Visitors, AGuestSavedWhileEatingFinishesOnTime) {
    ASSERT_TRUE(inEarlierRun([this] {
        openTheDiner();
        fillTheCounter(1);
        long played = 0;
        while (!anyIn(MyVisitor::kStateEat) && played < 3600) {
            advance(1);
            ++played;
        }
        const std::shared_ptr<MyVisitor> eater = anyIn(MyVisitor::kStateEat);
        ASSERT_TRUE(eater);
        play(8);
        ASSERT_EQ(eater->getState(), MyVisitor::kStateEat);
        // The later run takes the guest's id and the seconds played from this file. The temporary
        // stream closes at the end of the statement, so everything is written by then.
        std::ofstream(folder.file("eater").string()) << eater->getId() << " " << played + 8;
    }));
    long long id = 0;
    long played = 0;
    std::ifstream(folder.file("eater").string()) >> id >> played;
    // The wall clock is set to the moment of saving plus one second. If the meal began after 100
    // seconds, the file says 108 and the clock stands at 109, 9 seconds into the meal.
    clock.setWall(eng::VirtualClock::kDefaultWall + played + 1);  // loaded a second later
    ASSERT_TRUE(startGame());
    std::shared_ptr<MyVisitor> eater = visitors().visitors().at(id);
    ASSERT_EQ(eater->getState(), MyVisitor::kStateEat);
    game().startTime(false);
    frame();
    // Eight seconds eaten before saving and one while the game was closed: the meal goes on
    // instead of starting again.
    EXPECT_FLOAT_EQ(eater->getElapsedTime(), 9.0f);
    advance(1);
    // At 10 seconds the guest still eats and at 11 it leaves, just as in a game that was never
    // closed.
    EXPECT_EQ(eater->getState(), MyVisitor::kStateEat);
    advance(1);
    EXPECT_EQ(eater->getState(), MyVisitor::kStateComeBackFromTable);
}

TEST_F(Visitors, StateNamesArePrintable) {
    EXPECT_STREQ(MyVisitor::getVisitorStateName(MyVisitor::kStateWaitAtRegisiter),
                 "kStateWaitAtRegisiter");
    // Numbers outside the states, above and below, must give a name as well instead of reading
    // beyond the table.
    EXPECT_STREQ(MyVisitor::getVisitorStateName(static_cast<State>(19)), "Unknown");
    EXPECT_STREQ(MyVisitor::getVisitorStateName(static_cast<State>(-1)), "Unknown");
}

}  // namespace

namespace {

// A saved container time that no clock of ours gave reads as now, instead of overflowing the
// microseconds the visitors' timers count in.
TEST(VisitorContainerRow, ATimeNoClockGaveReadsAsNow) {
    eng::VirtualClock clock(1704067200);
    eng::Clock::install(&clock);
    const long now = 1704067200;
    // The first case is an ordinary time, 30 seconds ago, and must come through unchanged; the
    // others are replaced by now.
    const struct {
        long saved, restored;
    } cases[] = {{now - 30, now - 30},
                 {-1, now},
                 {std::numeric_limits<long>::min(), now},
                 {std::numeric_limits<long>::max(), now}};
    for (const auto& c : cases) {
        MyVisitorContainer container;
        container.setNowTime(c.saved);
        EXPECT_EQ(container.getNowTime(), c.restored) << c.saved;
        // A visitor's saved start in the same state, on the container's clock.
        container.setNowTime(now);
        // The container has a good time again, so a bad start must be caught by the visitor
        // itself.
        MyVisitor visitor(&container, 1, 1, MyVisitor::kNoPlace, MyVisitor::kNoTable, c.saved,
                          MyVisitor::kStateWait, 0, 0);
        EXPECT_EQ(visitor.getStartTimeT(), c.restored) << c.saved;
    }
    // The clock lives on this test's stack, so it has to be taken out before it goes, or later
    // tests would read a dead object.
    eng::Clock::install(nullptr);
}

}  // namespace
