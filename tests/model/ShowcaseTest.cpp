/*
 * Checks the counter: its showcases, their slots and grades, and the batches of dishes placed in
 * them. Tests cook dishes onto the counter, sell portions through purchase entries as a visitor
 * would, and then compare three views of the result: the model, the rows in the save and the
 * events noted by CounterLog. That log can listen to the counter, a showcase and a batch at once,
 * so one list shows the order of events across them.
 */
#include "ModelStory.h"

namespace {

using modeltest::ModelStory;

// Writes down what one showcase, its dishes and the counter tell.
class CounterLog : public MyShowcaseNoticeEventListener,
                   public MyShowCaseChangeEventListener,
                   public MyShowCaseItemUpdateSizeListener {
public:
    std::vector<std::string> events;

    // Both numbers cover the whole counter: "add 5/8" means five batches in eight slots over two
    // showcases.
    void onAddShowcaseItem(MyShowCaseContainer*, int items, int slots) override {
        add("add " + std::to_string(items) + "/" + std::to_string(slots));
    }
    void onRemoveShowcaseItem(MyShowCaseContainer*, int items, int slots) override {
        add("remove " + std::to_string(items) + "/" + std::to_string(slots));
    }
    void onShowCaseItemAdd(const MyShowCase*, std::shared_ptr<MyShowCaseItem> item) override {
        add("placed " + std::to_string(item->getMenuId()));
    }
    void onShowCaseItemRemove(const MyShowCase*, std::shared_ptr<MyShowCaseItem> item) override {
        add("sold out " + std::to_string(item->getMenuId()));
    }
    // The new values come before the old ones in the parameters, but the text is written old to
    // new.
    void onChangeGrade(const MyShowCase*, ShowcaseGrade to, ShowcaseGrade from, int slots,
                       int oldSlots) override {
        add("grade " + std::to_string(from) + "->" + std::to_string(to) + " " +
            std::to_string(oldSlots) + "->" + std::to_string(slots));
    }
    void onUpdateSize(MyShowCaseItem*, int from, int to) override {
        add("portions " + std::to_string(from) + "->" + std::to_string(to));
    }
    // Empties the list as it returns it, so the next call gives only what happened in between.
    std::vector<std::string> take() { return std::exchange(events, {}); }

private:
    void add(std::string event) { events.push_back(std::move(event)); }
};

class Showcases : public ModelStory {
protected:
    MyShowCaseContainer& counter() { return *game().getShowcaseContainer(); }
    // The position isn't checked; the showcase must already exist.
    std::shared_ptr<MyShowCase> showcase(int position) { return counter().showcases()[position]; }
    std::vector<std::shared_ptr<MyShowCaseItem>> items(int position) {
        std::vector<std::shared_ptr<MyShowCaseItem>> out;
        // Returning true keeps the iteration going. The batches come in slot order.
        showcase(position)->iterate([&](MyShowCase*, const std::shared_ptr<MyShowCaseItem>& item) {
            out.push_back(item);
            return true;
        });
        return out;
    }
    // Sells one portion of the batch the way a visitor does.
    static void sell(const std::shared_ptr<MyShowCase>& showcase,
                     const std::shared_ptr<MyShowCaseItem>& item) {
        // An entry made straight from the batch skips the visitor's choice and draw, so exactly
        // this batch loses a portion.
        MyPurchaseItem entry(showcase, item);
        ASSERT_TRUE(entry.purchase());
    }

    CounterLog log;
};

TEST_F(Showcases, ANewCounterHasOneShowcaseOfFourSlots) {
    ASSERT_TRUE(startGame());
    EXPECT_EQ(counter().getShowcaseSize(), 1);
    EXPECT_EQ(counter().getShowcaseItemLimitSize(), 4);
    EXPECT_EQ(counter().getShowcaseItemSize(), 0);
    EXPECT_EQ(counter().getEmptySize(), 4);
    // The last column is the grade, which starts at 0.
    EXPECT_EQ(save().rows("SELECT * FROM showcase_container"), std::vector<std::string>{"1|1|0"});
}

TEST_F(Showcases, ASecondShowcaseFillsOnlyOnceTheFirstIsFull) {
    ASSERT_TRUE(startGame());
    counter().addShowcaseNoticeEventListener(&log);
    for (MenuId id : {1, 2, 3, 4}) EXPECT_TRUE(cook(id));
    // All four slots are taken, so the fifth dish is refused, and the log compared below shows no
    // event for it.
    EXPECT_FALSE(cook(5));
    EXPECT_EQ(portionsOnDisplay(), 4 * 3);
    EXPECT_TRUE(counter().addShowcase());
    // A second showcase is granted but a third is not.
    EXPECT_FALSE(counter().addShowcase());
    EXPECT_TRUE(cook(5));
    EXPECT_EQ(items(1).size(), 1u);
    EXPECT_EQ(log.take(),
              (std::vector<std::string>{"add 1/4", "add 2/4", "add 3/4", "add 4/4", "add 5/8"}));
    EXPECT_EQ(save().count("showcase_item_container"), 5);
}

TEST_F(Showcases, AnUpgradeAddsFreeSlotsAndLeavesPlacedDishesAlone) {
    ASSERT_TRUE(startGame());
    showcase(0)->addChangeEventListener(&log);
    ASSERT_TRUE(showcase(0)->updateNextGrade());
    ASSERT_TRUE(showcase(0)->updateNextGrade());
    // The showcase has grade 2 by now, where a batch has 5 portions instead of the 3 of a new
    // counter.
    for (MenuId id : {1, 2, 3, 4}) cook(id);
    // Throws away the events of the first two upgrades and the four dishes, leaving the third
    // upgrade alone in the log.
    log.take();
    ASSERT_TRUE(showcase(0)->updateNextGrade());
    EXPECT_EQ(log.take(), std::vector<std::string>{"grade 2->3 4->8"});
    EXPECT_EQ(counter().getShowcaseItemLimitSize(), 8);
    EXPECT_EQ(portionsOnDisplay(), 4 * 5);
    cook(5);
    EXPECT_EQ(items(0).back()->getSize(), 5);
    EXPECT_EQ(save().one("SELECT * FROM showcase_container"), "1|1|3");
    // From grade 3 these two reach 5, the highest, and a further upgrade is refused.
    for (int i = 0; i < 2; ++i) showcase(0)->updateNextGrade();
    EXPECT_FALSE(showcase(0)->updateNextGrade());
    EXPECT_EQ(showcase(0)->getGrade(), 5);
}

TEST_F(Showcases, TheOlderBatchSellsFirstThenTheSmallerOne) {
    ASSERT_TRUE(startGame());
    cook(7);
    // Sets the two batches ten seconds apart, so that their start times can tell them apart.
    advance(10);
    cook(7);
    const std::shared_ptr<MyShowCaseItem> older = items(0)[0];
    MyPurchaseItemContainer basket;
    for (int portion = 0; portion < 3; ++portion) {
        ASSERT_TRUE(counter().collectItems(basket));
        // Two batches of the same dish give one entry, and collecting again replaces the last
        // entry instead of adding to it.
        ASSERT_EQ(basket.getSize(), 1);
        EXPECT_EQ(basket.getPurchaseItem(0)->getBeginningSalesTime(), older->getStartTime());
        EXPECT_TRUE(basket.getPurchaseItem(0)->purchase());
    }
    ASSERT_TRUE(counter().collectItems(basket));
    EXPECT_EQ(basket.getPurchaseItem(0)->getSize(), 3);  // now the younger batch
    while (counter().getShowcaseItemSize() > 0) sell(showcase(0), items(0)[0]);

    // Two batches placed in the same second: the one with fewer portions left goes first.
    cook(8);
    cook(8);
    // Leaves 2 portions in the second batch against 3 in the first, so slot order alone would pick
    // the wrong one.
    sell(showcase(0), items(0)[1]);
    ASSERT_TRUE(counter().collectItems(basket));
    EXPECT_EQ(basket.getPurchaseItem(0)->getSize(), 2);
}

TEST_F(Showcases, SellingTheLastPortionFreesTheSlot) {
    ASSERT_TRUE(startGame());
    cook(1);
    CounterLog notices;
    counter().addShowcaseNoticeEventListener(&notices);
    showcase(0)->addChangeEventListener(&log);
    // This pointer keeps the batch alive after it has left the showcase, for the stale entry
    // below.
    std::shared_ptr<MyShowCaseItem> item = items(0)[0];
    item->addUpdateSizeListener(&log);
    const std::string row = std::to_string(item->getId());
    sell(showcase(0), item);
    // No frame has run since the sale: the row is updated by the purchase itself and doesn't wait
    // for the write-back.
    EXPECT_EQ(save().one("SELECT showcase_item_size FROM showcase_item_container"), "2");
    sell(showcase(0), item);
    sell(showcase(0), item);
    // The count reaches 0 before the showcase reports the batch as sold out.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"portions 3->2", "portions 2->1",
                                                    "portions 1->0", "sold out 1"}));
    EXPECT_EQ(notices.take(), std::vector<std::string>{"remove 0/4"});
    EXPECT_EQ(save().count("showcase_item_container"), 0);
    EXPECT_EQ(game().getMenu()->getItem(1)->getCountOfSales(), 3);
    MyPurchaseItem stale(showcase(0), item);
    // A batch without portions can't be sold again, even through a new entry.
    EXPECT_FALSE(stale.purchase());
    EXPECT_TRUE(cook(2));
    // The new dish takes the slot that was freed.
    EXPECT_EQ(items(0)[0]->getIndex(), 0);
}

TEST_F(Showcases, DamagedRowsAreSkippedOrClampedOnLoad) {
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(startGame());
        cook(1);
        cook(2);
    }));
    {
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE);
        // Grade 9 is above the highest and is lowered to 5 on loading, which gives eight slots, 0
        // to 7.
        db.exec("UPDATE showcase_container SET showcase_container_showcase_grade=9");
        // The values are row id, showcase, dish, slot, start time and portions.
        db.exec("INSERT INTO showcase_item_container VALUES(20, 1, 3, 0, 0, 5)");   // slot taken
        db.exec("INSERT INTO showcase_item_container VALUES(21, 1, 3, 12, 0, 5)");  // no such slot
        db.exec("INSERT INTO showcase_item_container VALUES(22, 1, 99, 5, 0, 5)");  // no such dish
        db.exec("INSERT INTO showcase_item_container VALUES(23, 1, 3, 6, 0, 0)");   // sold out
        db.exec("INSERT INTO showcase_item_container VALUES(24, 7, 3, 2, 0, 5)");   // no such case
        db.exec("INSERT INTO showcase_item_container VALUES(25, 1, 4, 7, 0, 5)");   // fine
    }
    ASSERT_TRUE(startGame());
    EXPECT_EQ(showcase(0)->getGrade(), 5);
    EXPECT_EQ(counter().getShowcaseItemLimitSize(), 8);
    // The two dishes cooked in slots 0 and 1 and the row for slot 7 remain.
    EXPECT_EQ(counter().getShowcaseItemSize(), 3);
    std::vector<int> slots;
    for (const auto& item : items(0)) slots.push_back(item->getIndex());
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 7}));
    // Three portions in each of the cooked batches and five in the added one make 11.
    EXPECT_EQ(portionsOnDisplay(), 3 + 3 + 5);
}

TEST_F(Showcases, ADishWhoseRowCanNotBeWrittenStillFreesItsSlotWhenRefused) {
    {
        SQLite::Database db(savePath(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The view takes the name of a table the game needs, so creating the save fails.
        db.exec("CREATE VIEW game_manager AS SELECT 1");
    }
    EXPECT_FALSE(startGame());  // the game runs on, writing nothing
    counter().addShowcaseNoticeEventListener(&log);
    EXPECT_TRUE(cook(1));   // kept under row id 0
    EXPECT_FALSE(cook(2));  // a second row id 0 can't be told apart: refused, unannounced
    EXPECT_EQ(log.take(), std::vector<std::string>{"add 1/4"});
    // The refused dish must give back its slot; otherwise 2 would be left here, with a slot that
    // nothing could fill.
    EXPECT_EQ(counter().getEmptySize(), 3);
    EXPECT_EQ(items(0).size(), 1u);
}

}  // namespace
