/*
 * Plays days of trade second by second under fixed random seeds and checks that no visitor gets
 * stuck and that the money agrees with the portions sold. FloorFigures takes the place of the
 * view: the model's events make it plan when a step ends, and walk() then completes that step on
 * the visitor. Ledger hears of portions and payments through listeners and keeps its own sums,
 * which checkTheBooks() sets against the model's counters. Each session runs off the floor, then
 * on it, then as one long absence, and the figures are attached for the middle part.
 */
#include <map>

#include "ModelStory.h"
#include "model/menu/MyMenuTable.h"
#include "model/visitor/MyVisitorTuning.h"

namespace {

using modeltest::FakeScenes;
using modeltest::ModelStory;

// The floor's figures as far as the model sees them: each walk or meal ends after its time and
// calls the visitor's arrival.
class FloorFigures : public MyVisitorEventListener {
public:
    void show() {
        shown = true;
        attachNewcomers();
    }
    // Forgetting the attached visitors matters as much as removing the listener: the next show()
    // then attaches and plans everyone afresh, from the state each has reached by then.
    void hide() {
        shown = false;
        due.clear();
        attached.clear();
        MyGameManager::sharedManager()->getVisittorContainer()->iterate(
            [](const std::shared_ptr<MyVisitor>& v, int) {
                v->setEventListener(nullptr);
                return true;
            });
    }
    // Ends every walk whose time has come.
    void walk() {
        if (!shown) return;
        attachNewcomers();  // visitors who joined at a rank rise get figures too
        const double now = eng::Clock::monotonic();
        for (auto it = due.begin(); it != due.end();) {
            MyVisitor* v = it->first;
            if (it->second > now) {
                ++it;
                continue;
            }
            // The entry goes before the step is completed, because completing it may raise an
            // event that plans the same visitor's next step. Erasing afterwards would throw that
            // new plan away.
            it = due.erase(it);
            // The step is looked up by the state the visitor has now, not the one it was planned
            // in. A state without such a step just loses its entry.
            if (const auto* step = MyVisitorTuning::offFloorStep(v->getState()))
                (v->*step->complete)();
        }
    }

    // The events' arguments aren't needed, since plan() reads the visitor's state itself. An
    // override that didn't plan would leave its visitor without an arrival while the floor is
    // shown.
    void onGoShop(MyVisitor& v, bool) override { plan(v); }
    void onGoLine(MyVisitor& v, int) override { plan(v); }
    void onUpdateLine(MyVisitor& v, int) override { plan(v); }
    void onGoCashier(MyVisitor& v) override { plan(v); }
    void onPurchase(MyVisitor& v, PurchaseEvent, int, int) override { plan(v); }
    void onGoTableP1(MyVisitor& v, int) override { plan(v); }
    void onGoTableP2(MyVisitor& v, int) override { plan(v); }
    void onGoTable(MyVisitor& v, int) override { plan(v); }
    void onSitSeat(MyVisitor& v, int) override { plan(v); }
    void onEatFood(MyVisitor& v, int) override { plan(v); }
    void onGoHomeFromTable(MyVisitor& v, int) override { plan(v); }
    void onGoHomeFromTableP2(MyVisitor& v, int) override { plan(v); }
    void onComeBackEntranceFromRegister(MyVisitor& v) override { plan(v); }
    void onGoHome(MyVisitor& v, bool) override { plan(v); }

private:
    void attachNewcomers() {
        MyGameManager::sharedManager()->getVisittorContainer()->iterate(
            [this](const std::shared_ptr<MyVisitor>& v, int) {
                // walk() comes here every second, so only the first insertion attaches and plans.
                // Visitors already known keep their plan.
                if (attached.insert(v.get()).second) {
                    v->setEventListener(this);
                    plan(*v);
                }
                return true;
            });
    }
    void plan(MyVisitor& v) {
        if (const auto* step = MyVisitorTuning::offFloorStep(v.getState())) {
            // Time already spent in the state is taken off: a 5 second step that is 2 seconds old
            // falls due 3 seconds from now. A new plan replaces the visitor's older one.
            due[&v] = eng::Clock::monotonic() + step->seconds - v.getElapsedTime();
        }
    }

    bool shown = false;
    // The pointers serve as identities and own nothing; the container keeps the visitors alive.
    std::set<MyVisitor*> attached;
    std::map<MyVisitor*, double> due;
};

// Keeps the books of the diner from the outside: portions cooked, portions sold and what they
// must have brought, and every payment received.
class Ledger : public MyShowCaseChangeEventListener,
               public MyShowCaseItemUpdateSizeListener,
               public MyEaringsBankReceiptOfMoneyEventListener,
               public MyGameManagerMoneyUpdateEventListener {
public:
    long portionsPlaced = 0;
    long portionsSold = 0;
    long expectedTakings = 0;
    long takings = 0;
    long payments = 0;
    int lastBank = 0;

    void watch(MyShowCase& showcase) { showcase.addChangeEventListener(this); }

    void onShowCaseItemAdd(const MyShowCase*, std::shared_ptr<MyShowCaseItem> item) override {
        portionsPlaced += item->getSize();
        item->addUpdateSizeListener(this);
    }
    // Sales are counted portion by portion in onUpdateSize(), so counting here as well would book
    // the last one twice.
    void onShowCaseItemRemove(const MyShowCase*, std::shared_ptr<MyShowCaseItem>) override {}
    void onChangeGrade(const MyShowCase*, ShowcaseGrade, ShowcaseGrade, int, int) override {}
    // Takes each change of size as one portion sold, whatever the sizes say.
    void onUpdateSize(MyShowCaseItem* item, int, int) override {
        ++portionsSold;
        MyGameManager& game = *MyGameManager::sharedManager();
        // The sale is counted right after the portion is taken; it is paid at its new rarity.
        const int rarity = MyMenuItem::rarityFromSales(
            game.getMenu()->getItem(item->getMenuId())->getCountOfSales() + 1);
        const int profit = MyMenuTable::find(item->getMenuId())->profits[rarity];
        // Bonus time is read at the moment of sale and doubles the price, so a profit of 170 is
        // expected as 340.
        expectedTakings += game.isBonusTime() ? 2 * profit : profit;
    }
    // The bank reports its balance, not the amount, so the payment is the difference: from 170 to
    // 340 is 170 more. This holds as long as nothing is taken out between two receipts.
    void onReciptMoney(MyEaringsBank* bank) override {
        takings += bank->getMoney() - lastBank;
        lastBank = bank->getMoney();
        ++payments;
    }
    void onAddMoney(MyGameManager*, int, int added) override {
        takings += added;
        ++payments;
    }
};

// Each seed gets its own fixture, and with it a new game and an empty ledger.
class Simulation : public ModelStory, public testing::WithParamInterface<std::uint32_t> {
protected:
    static constexpr MenuId kDishes[] = {1, 2, 3, 4, 12, 13, 24, 33, 52, 53, 55};
    // No state but waiting at home lasts this long in a diner that works.
    static constexpr double kLongestStep = 300;

    Simulation() {
        // Seeded before the game starts, so that draws made during the start repeat too.
        eng::Clock::seed(GetParam());
        // A fatal assertion can't be used in a constructor, so a failed start is only recorded
        // here.
        EXPECT_TRUE(startGame());
        game().setFinishTutorial(true);
        game().initBonusTimeNext();
        game().getVisittorContainer()->initTime();
        game().startTime(true);
        for (MenuId id : kDishes) game().getMenu()->getItem(id)->setDiscovered(true, false);
        watchShowcases();
        game().getEarningsBank()->addReceiptOfMoenyEventListener(&ledger);
        game().addMoenyUpdateEventListener(&ledger);
    }

    // Reaches just the showcases that exist now, which is why grow() calls it again after adding
    // one.
    void watchShowcases() {
        for (auto& showcase : game().getShowcaseContainer()->showcases()) ledger.watch(*showcase);
    }
    // Makes one pass and offers each dish at most once, so room may be left over. When places are
    // few, the dishes late in kDishes go without.
    void cookUntilFull() {
        for (MenuId id : kDishes) {
            if (game().getShowcaseContainer()->getEmptySize() == 0) return;
            game().getShowcaseContainer()->addItem(game().getMenu()->getItem(id));
        }
    }
    // The floor presents rarity rises, each worth its rarity in experience.
    void presentNotifications() {
        MyNotificationContainer& queue = *game().getNotificationContainer();
        // An item is removed only after its reward is given, and the loop runs until the queue is
        // empty. Other kinds of notification are dropped without effect.
        while (auto item = queue.peekItem()) {
            if (auto rise = std::dynamic_pointer_cast<MyNotificationMenuItemRarityUpItem>(item)) {
                game().addExperiencePoints(rise->getRarity());
            }
            queue.popItem();
        }
    }
    // Day 0 is played with the diner as it starts; the two later days each widen it once.
    void grow(int day) {
        if (day == 1) {
            game().getShowcaseContainer()->addShowcase();
            watchShowcases();
            game().getFloorContainer()->addTable();
        }
        if (day == 2) {
            for (auto& showcase : game().getShowcaseContainer()->showcases()) {
                showcase->updateNextGrade();
                showcase->updateNextGrade();
                showcase->updateNextGrade();
            }
            game().getFloorContainer()->addTable();
        }
    }
    // One played second, checking that nothing is stuck and the books agree.
    void second(bool onFloor) {
        // The model moves first and the figures arrive after it, so the checks below see both
        // halves of the second done.
        advance(1);
        figures.walk();
        std::map<int, int> holding;
        int reservedByVisitors = 0;
        game().getVisittorContainer()->iterate([&](const std::shared_ptr<MyVisitor>& v, int) {
            const bool atRest = v->getState() == MyVisitor::kStateWait;
            if (!atRest) {
                EXPECT_LT(v->getElapsedTime(), kLongestStep) << v->getVisitorStateName();
            }
            if (MyVisitor::holdsTable(v->getState())) {
                ++reservedByVisitors;
                // Counted up before comparing: the first guest at a table makes 1, a second one
                // makes 2 and fails.
                EXPECT_EQ(++holding[v->getReserveTableNo()], 1) << "two guests at one table";
            }
            return true;
        });
        // A table left reserved after its guest has gone, or freed too early, shows up here.
        EXPECT_EQ(game().getFloorContainer()->getReservedCount(), reservedByVisitors);
        EXPECT_LE(game().getVisittorContainer()->getLineCount(), 5);
        if (auto buyer = game().getVisittorContainer()->getPurchaser()) {
            // The comparison relies on the numeric order of the states, from the walk to the
            // register up to the wait to go home.
            EXPECT_GE(buyer->getState(), MyVisitor::kStateWalkToRegister);
            EXPECT_LE(buyer->getState(), MyVisitor::kStateWaitToComeBackHome);
        }
        // Started whenever it is offered, so that the books cover doubled prices as well as plain
        // ones.
        if (onFloor && game().canStartBonustTime()) game().startBonusTime();
    }
    // Run before and after each absence, so a failure tells which of the two stretches upset the
    // sums. With 3 portions placed and 2 still on display, 1 must have been sold.
    void checkTheBooks() {
        long sold = 0;
        game().getMenu()->iterate([&](MyMenu&, MyMenuItem& dish) {
            sold += dish.getCountOfSales();
            return true;
        });
        EXPECT_EQ(ledger.portionsPlaced - portionsOnDisplay(), ledger.portionsSold);
        EXPECT_EQ(sold, ledger.portionsSold);
        EXPECT_EQ(ledger.takings, ledger.expectedTakings);
        EXPECT_EQ(game().getNumberOfVisitors(), ledger.payments);
    }

    FakeScenes scenes;
    FloorFigures figures;
    Ledger ledger;
};

TEST_P(Simulation, DaysOfTradeKeepTheBooksAndLeaveNobodyStuck) {
    constexpr int kDays = 3;
    constexpr int kSessionsADay = 3;
    constexpr long kSession = 40 * 60;
    for (int day = 0; day < kDays; ++day) {
        grow(day);
        for (int session = 0; session < kSessionsADay; ++session) {
            for (long s = 0; s < kSession; ++s) {
                // The first 1200 seconds of a session pass off the floor, the other 1200 on it.
                const bool onFloor = s >= kSession / 2;
                if (onFloor && scenes.index != MySceneQuery::kSceneRestaurant) {
                    scenes.index = MySceneQuery::kSceneRestaurant;
                    figures.show();
                }
                if (s % 60 == 0) {
                    cookUntilFull();
                    presentNotifications();
                }
                second(onFloor);
            }
            scenes.index = MySceneQuery::kSceneNone;
            figures.hide();
            checkTheBooks();
            // Without portions on display the absence would have nothing to sell.
            cookUntilFull();
            // Whole hours are whole catch-up rounds, as 3600 is 80 times 45, and the 17 seconds
            // add an unfinished one.
            advance((3 + session) * 3600 + 17);  // away: the catch-up sells what is left
            checkTheBooks();
            // The checks inside the helpers don't stop the test; this ends it after the first bad
            // session instead of repeating the failure for days.
            ASSERT_FALSE(testing::Test::HasFailure()) << "day " << day << " session " << session;
        }
    }
    // A diner that sold nothing would pass every comparison with zeros, so these ask for real
    // trade, paid both to the wallet and to the bank.
    EXPECT_GT(ledger.portionsSold, 1000);
    EXPECT_GT(game().getRank(), 1);
    EXPECT_GT(game().getMoney(), 0);
    EXPECT_GT(game().getEarningsBank()->getMoney(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Simulation, testing::Values(7u, 2024u, 90210u));

}  // namespace
