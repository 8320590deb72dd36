/*
 * Drives a table of 100 unit rows in a 300 unit high view and checks which rows have cells, where
 * they lie and how touches reach them. Rows acts as both data source and delegate and counts what
 * the table asks of it and tells it. The Table fixture puts such a table on a stage; tests change
 * rows, call reloadData and then scroll, touch or run frames. Scrolling is measured from the top
 * of the content, since container offsets start from a negative value there.
 */
#include <functional>
#include <set>

#include "EngineTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/scene/TableView.h"

namespace {

using namespace enginetest;
using eng::TableView;
using eng::TableViewCell;

// The view holds exactly three rows when aligned, and touches four when scrolled to a place
// between.
constexpr float kRow = 100;
constexpr eng::Size kView{540, 300};

// Rows of 100 units; notes every cell it builds and everything the table tells it.
struct Rows : eng::TableViewDataSource, eng::TableViewDelegate {
    std::size_t count = 20;
    std::set<std::size_t> nullRows;
    // built counts cells handed out and created those newly made, so built minus recycled is the
    // number in use now.
    int built = 0, created = 0, recycled = 0, scrolled = 0;
    std::vector<std::size_t> touched;
    std::function<void(TableView*, TableViewCell*)> onTouched;

    eng::Size cellSizeForIndex(TableView*, std::size_t) override { return {kView.width, kRow}; }
    std::size_t numberOfCells(TableView*) override { return count; }
    TableViewCell* cellAtIndex(TableView* table, std::size_t idx) override {
        // Comes before the count: a row without a cell is not a built one.
        if (nullRows.count(idx)) return nullptr;
        ++built;
        // Spare cells are used first; a new one is made when the table has none to give.
        TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = TableViewCell::create();
            ++created;
        }
        cell->setContentSize({kView.width, kRow});
        return cell;
    }
    void cellTouched(TableView* table, TableViewCell* cell) override {
        touched.push_back(cell->idx());
        // An empty std::function throws when called, and most tests set none.
        if (onTouched) onTouched(table, cell);
    }
    void cellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
    void scrollViewDidScroll(TableView*) override { ++scrolled; }
};

struct Table : EngineTest {
    Rows rows;
    eng::Scene* scene = nullptr;
    TableView* table = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        scene = stage();
        // The table gets a pointer, so a later change to rows is seen at the next reloadData.
        table = TableView::create(&rows, kView);
        table->setDelegate(&rows);
        scene->addChild(table);
    }
    std::vector<std::size_t> visibleRows() const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < rows.count; ++i) {
            // Asking the table builds nothing: a row off screen, or one without a cell, gives
            // null.
            if (table->cellAtIndex(i)) out.push_back(i);
        }
        return out;
    }
    // Where row idx's cell lies in the scene: its lower left corner.
    float cellY(std::size_t idx) const {
        // The row must have a cell at this moment, since the result is used unchecked.
        return table->cellAtIndex(idx)->convertToWorldSpace({0, 0}).y;
    }
    float scrolledFromTop() const {
        // The least offset is the one that shows the top. With 20 rows it is 300 - 2000 = -1700,
        // so an offset of -1550 means 150 scrolled.
        return table->contentOffset().y - table->minContainerOffset().y;
    }
    void scrollTo(float fromTop) {
        table->setContentOffset({0, table->minContainerOffset().y + fromTop});
    }
};

using Indices = std::vector<std::size_t>;

TEST_F(Table, OnlyVisibleRowsHaveCellsAndCellsAreReused) {
    table->reloadData();
    EXPECT_EQ(visibleRows(), (Indices{0, 1, 2}));
    EXPECT_FLOAT_EQ(cellY(0), 200);  // row 0 at the top
    EXPECT_FLOAT_EQ(cellY(2), 0);
    scrollTo(150);
    // The view now spans 150 to 450 from the top: row 0 has left, rows 3 and 4 have come in.
    EXPECT_EQ(visibleRows(), (Indices{1, 2, 3, 4}));
    EXPECT_EQ(rows.recycled, 1);
    // Small steps make cells leave and return gradually, up to the end at 2000 - 300 = 1700.
    for (float at = 150; at <= 1700; at += 50) scrollTo(at);
    EXPECT_EQ(visibleRows(), (Indices{17, 18, 19}));
    EXPECT_LE(rows.created, 5);  // a handful of cells served all twenty rows
    // Recycled cells leave the container instead of staying in it hidden.
    EXPECT_EQ(table->container()->childCount(), 3u);
    EXPECT_EQ(rows.built - rows.recycled, 3);
}

TEST_F(Table, ShortContentSitsAtTheTopAndEmptyRowsAreLegal) {
    rows.count = 2;
    rows.nullRows = {1};
    table->reloadData();
    EXPECT_EQ(visibleRows(), (Indices{0}));
    EXPECT_FLOAT_EQ(cellY(0), 200);
    // 200 units of content in a 300 unit view leave nothing to scroll, so both limits meet.
    EXPECT_EQ(table->minContainerOffset(), table->maxContainerOffset());
    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(visibleRows().empty());
    tap({100, 250});
    frames(5);
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(Table, OpensAtRowZeroWhenFilledAfterCreationAndBuildsWhileHidden) {
    Rows later;
    later.count = 0;
    TableView* hidden = TableView::create(&later, kView);
    hidden->setVisible(false);
    scene->addChild(hidden);
    // The content grows from nothing to 2000 units, and the reload must still open at the top,
    // with row 0 at 300 - 100 = 200.
    later.count = 20;
    hidden->reloadData();
    ASSERT_NE(hidden->cellAtIndex(0), nullptr);
    EXPECT_FLOAT_EQ(hidden->cellAtIndex(0)->convertToWorldSpace({0, 0}).y, 200);
    EXPECT_EQ(hidden->cellAtIndex(3), nullptr);
}

TEST_F(Table, ReloadRecyclesEveryCellAndKeepsTheScrolledDistance) {
    table->reloadData();
    scrollTo(450);
    // Scrolling has already recycled some cells, so the reload is judged by the difference.
    const int recycledBefore = rows.recycled;
    const auto shown = visibleRows();
    table->reloadData();
    EXPECT_EQ(rows.recycled - recycledBefore, static_cast<int>(shown.size()));
    EXPECT_FLOAT_EQ(scrolledFromTop(), 450);
    EXPECT_EQ(visibleRows(), shown);
    rows.count = 5;  // fewer rows: the distance is kept within the new content
    table->reloadData();
    // Five rows are 500 tall, so 500 - 300 = 200 is the farthest and the 450 is cut to that.
    EXPECT_FLOAT_EQ(scrolledFromTop(), 200);
    EXPECT_EQ(visibleRows(), (Indices{2, 3, 4}));
}

TEST_F(Table, ATapTouchesItsCellAndADragDoesNot) {
    table->reloadData();
    // y counts upwards: 150 is 300 - 150 = 150 below the top, inside row 1.
    tap({100, 150});  // row 1
    began({100, 150});
    moved({100, 170});
    moved({100, 200});
    ended({100, 200});
    // The drag began over the same row and ended inside the view, yet adds no second touch.
    EXPECT_EQ(rows.touched, (Indices{1}));
    tap({100, 400});  // outside the view
    EXPECT_EQ(rows.touched, (Indices{1}));
}

TEST_F(Table, UpdatingRowsIsSafeOffScreenAndFromTheTouchCallback) {
    table->reloadData();
    rows.onTouched = [](TableView* t, TableViewCell* cell) {
        const std::size_t idx = cell->idx();
        t->updateCellAtIndex(idx);  // recycles the touched cell and builds the row anew
        t->updateCellAtIndex(15);   // off screen: nothing to build
        t->updateCellAtIndex(99);   // no such row
        // Still valid after the row was rebuilt: the touched cell has to survive until the
        // callback returns.
        cell->setTag(7);            // the old cell is still alive here
    };
    tap({100, 250});
    EXPECT_EQ(rows.touched, (Indices{0}));
    EXPECT_EQ(visibleRows(), (Indices{0, 1, 2}));
    EXPECT_EQ(table->cellAtIndex(15), nullptr);
}

TEST_F(Table, FindsRowsByOffset) {
    table->reloadData();
    const eng::Vec2 row3 = table->offsetFromIndex(3);
    EXPECT_FLOAT_EQ(row3.y, 1600);  // 2000 tall: row 3 begins 400 below the top
    // Offsets count from the bottom of the content: row 3 covers 1600 to 1700, so 1601 is inside
    // it.
    EXPECT_EQ(table->indexFromOffset({10, row3.y + 1}), 3u);
    EXPECT_EQ(table->indexFromOffset({10, 1999}), 0u);
    EXPECT_EQ(table->indexFromOffset({10, 2001}), TableViewCell::kNoIndex);
    // Just below the content, as 2001 is just above it; neither is drawn to the nearest row.
    EXPECT_EQ(table->indexFromOffset({10, -1}), TableViewCell::kNoIndex);
}

TEST_F(Table, DragGlidesOnAndBouncesBackFromTheEnds) {
    table->reloadData();
    began({100, 100});
    for (int i = 1; i <= 6; ++i) {
        // Six steps of 20 upwards, with a frame after each, make the 120 expected at release.
        moved({100, 100 + 20.0f * i});
        frames(1);
    }
    ended({100, 220});
    const float released = scrolledFromTop();
    EXPECT_FLOAT_EQ(released, 120);  // the content followed the finger
    frames(60);
    EXPECT_GT(scrolledFromTop(), released + 50);  // inertia carried it further
    // 1700 is the end of the content, which the glide may reach but not pass.
    EXPECT_LE(scrolledFromTop(), 1700);

    // Pulled beyond the top, it springs back there and stays.
    scrollTo(0);
    began({100, 200});
    moved({100, 150});
    // The finger goes down 150 in all while the list is already at its top, so the distance turns
    // negative.
    moved({100, 50});
    frames(1);
    EXPECT_LT(scrolledFromTop(), 0);
    ended({100, 50});
    frames(60);
    EXPECT_FLOAT_EQ(scrolledFromTop(), 0);
}

TEST_F(Table, ForgettingTheFingerTouchesNothing) {
    table->reloadData();
    began({100, 250});
    table->forgetTouches();
    ended({100, 250});
    EXPECT_TRUE(rows.touched.empty());
    // The table is not left waiting for the forgotten finger: the next tap works as usual.
    tap({100, 250});
    EXPECT_EQ(rows.touched, (Indices{0}));
}

TEST_F(Table, IsClippedToItsView) {
    table->reloadData();
    // The commands come from the director's last frame, so one has to run first.
    frames(1);
    using K = eng::DrawList::CommandKind;
    const auto& commands = director.lastFrame().commands();
    // Guards the index below: clip start, shape, shape end and clip end make four even if the
    // cells draw nothing.
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(commands.front().kind, K::BeginClip);
    EXPECT_EQ(commands[2].kind, K::EndClipShape);
    EXPECT_EQ(commands.back().kind, K::EndClip);
}

}  // namespace
