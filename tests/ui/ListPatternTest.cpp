/*
 * Builds a tabbed set of scrolling lists out of the ui/list base classes and drives it with
 * touches. WordCell, WordList and WordTabs fill in the hooks those classes leave open, and the
 * fixture reads back which list shows, which tab is lit and what the cells display. Rows come from
 * each list's words, so a change there reaches the screen through a reload. The tests cover
 * switching tabs, reusing cells, routing taps, empty lists, the touch margin of a part, and badges
 * and blinking marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "ui/UiTest.h"
#include "ui/list/MyScrollViewCell.h"
#include "ui/list/MyScrollViewTab.h"
#include "ui/system/MySounds.h"

namespace {

// A row of one label, 300 x 100, that a fill may leave empty.
class WordCell : public MyScrollViewCellBase {
public:
    static WordCell* create() { return eng::create<WordCell>(); }
    static eng::Size getCellSize() { return {300, 100}; }
    // Counts cells built, not rows filled, so it stays put when a cell is reused.
    static inline int made = 0;
    bool init() override {
        if (!MyScrollViewCellBase::init()) return false;
        ++made;
        word = eng::Label::create("", "", 20);
        word->setPosition(150, 50);
        addChild(word);
        // Has to follow the creation of the label, which initialize() uses without a check.
        initialize();
        return true;
    }
    // Brings the cell back to its blank state. The old text stays in the label and is merely
    // hidden, so whether a word shows depends on visibility, not on the string.
    void initialize() override { word->setVisible(false); }
    // Shows the label again, since initialize() leaves it hidden.
    void setWord(const std::string& text) {
        word->setString(text);
        word->setVisible(true);
    }
    eng::Ref<eng::Label> word;
};

struct Tap {
    std::size_t row;
    eng::Vec2 point;
};

class WordList : public MyScrollViewOf<WordCell> {
public:
    static WordList* create(eng::Size size, int kind) { return eng::create<WordList>(size, kind); }
    std::vector<std::string> words;  // an empty word is a row without one
    std::vector<Tap> taps;
    // Set by a test to make the list refuse taps through isBusy().
    bool busy = false;
    bool addEmpty() { return addEmptyLabel("nothing yet", {87, 56, 67}); }

protected:
    std::size_t rowCount() const override { return words.size(); }
    // Does nothing for an empty word and relies on the cell having been blanked by initialize();
    // otherwise the word of an earlier row would show.
    void fillRow(WordCell& cell, std::size_t idx) override {
        if (!words[idx].empty()) cell.setWord(words[idx]);
    }
    // Records the row and the point, which is measured from the lower left corner of the cell, not
    // of the screen.
    void onTouchCell(WordCell&, std::size_t idx, eng::Vec2 point) override {
        taps.push_back({idx, point});
    }
    bool isBusy() const override { return busy; }
};

// Three kinds, two lists of rows and one empty, tabs along a 540 row.
class WordTabs : public MyScrollViewTabBase {
public:
    static WordTabs* create() { return eng::create<WordTabs>(); }
    // The atlas is loaded before the tabs that take their pictures from it, and the row is placed
    // last, once its three buttons exist. A failure in loading the atlas or adding a list or tab
    // makes the whole init fail.
    bool init() override {
        if (!MyScrollViewTabBase::init() || !loadTabAtlas("image/cooking_scene_textures")) {
            return false;
        }
        for (int kind = 0; kind < 3; ++kind) {
            WordList* list = WordList::create({300, 250}, kind);
            // Only the last list gets an empty label; the others answer null for theirs.
            if (kind == 2) list->addEmpty();
            if (!addList(kind, list, {0, 100})) return false;
        }
        showList(0);
        // Twenty rows of 100 make 2000 of content behind a view 250 high, so this list has to
        // scroll and reuse cells.
        for (int i = 0; i < 20; ++i) words(0).push_back("zero " + std::to_string(i));
        words(1) = {"one", "", "three"};
        // The lists were added while their words were still empty, so they must read their rows
        // again.
        reloadLists();
        const char* frames[][2] = {{"cooking_tab_simple_on.png", "cooking_tab_simple_off.png"},
                                   {"cooking_tab_pork_on.png", "cooking_tab_pork_off.png"},
                                   {"cooking_tab_soup_on.png", "cooking_tab_soup_off.png"}};
        for (int kind = 0; kind < 3; ++kind) {
            if (!addTab(kind, frames[kind][0], frames[kind][1])) return false;
        }
        placeTabRow(400, 540);
        return true;
    }
    // The cast holds because init() adds nothing but WordList objects.
    WordList* list(int kind) { return static_cast<WordList*>(getList(kind)); }
    std::vector<std::string>& words(int kind) { return list(kind)->words; }
};

class ListPatternTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = eng::Scene::create();
        director.runWithScene(scene);
        tabs = WordTabs::create();
        ASSERT_TRUE(tabs);
        scene->addChild(tabs);
        frames(1);
        // Reading the sounds also clears them, so whatever setting up played can't turn up in a
        // test's first check.
        effects();
    }
    // Uses the button's position in its parent as the screen point, which fits as long as the tabs
    // and the scene stand at the origin.
    void pressTab(int kind) {
        const eng::Vec2 centre = tabs->getTab(kind)->position();
        tap(centre);
        frames(1);
    }
    std::vector<bool> shown() {
        std::vector<bool> out;
        for (int kind = 0; kind < 3; ++kind) out.push_back(tabs->getList(kind)->isVisible());
        return out;
    }
    std::vector<bool> lit() {
        std::vector<bool> out;
        for (int kind = 0; kind < 3; ++kind) out.push_back(tabs->getTab(kind)->isOn());
        return out;
    }
    // The words the visible cells of a list show, top row first, "-" for a hidden word.
    static std::vector<std::string> visibleWords(WordList* list) {
        std::vector<std::string> out;
        MyTableView* table = list->getTableView();
        for (std::size_t idx = 0; idx < list->words.size(); ++idx) {
            // A row out of view has no cell, and the cast of a null pointer is null again, so such
            // rows are left out of the result.
            auto* cell = dynamic_cast<WordCell*>(table->cellAtIndex(idx));
            if (cell) out.push_back(cell->word->isVisible() ? cell->word->string() : "-");
        }
        return out;
    }

    eng::Scene* scene = nullptr;
    WordTabs* tabs = nullptr;
};

TEST_F(ListPatternTest, OneListShowsAtATimeAndTheLitTabStaysLit) {
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    // The buttons stand in one row, 3 in from both ends.
    EXPECT_NEAR(tabs->getTab(0)->boundingBox().minX(), 3, 0.01f);
    EXPECT_NEAR(tabs->getTab(2)->boundingBox().maxX(), 537, 0.01f);

    // Pressing the tab that is already lit must change nothing, neither the list nor the lights.
    pressTab(0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(effects().empty()) << "the lit tab makes no sound";

    pressTab(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
    EXPECT_EQ(tabs->getShownKind(), 2);

    pressTab(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});

    // Switched off, the tabs take no press.
    tabs->setTouchEnabledTableView(false);
    pressTab(0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(effects().empty());
}

TEST_F(ListPatternTest, RowsComeFromAFewReusedCellsThatNeverShowAnEarlierRow) {
    WordList* list = tabs->list(0);
    // This counts the rows of the table, not the cells built for them.
    EXPECT_EQ(list->getTableView()->numberOfCells(), 20u);
    // A view 250 high shows two whole rows of 100 and half of the third, and the half row counts
    // as visible.
    EXPECT_EQ(visibleWords(list), (std::vector<std::string>{"zero 0", "zero 1", "zero 2"}));
    // Scroll to the end in steps: only the rows in view have cells.
    for (int step = 0; step < 40; ++step) {
        // Each drag moves the list up by 50. The end lies 2000 - 250 = 1750 away, or 35 drags, so
        // 40 are enough.
        began({150, 150});
        moved({150, 200});
        ended({150, 200});
        frames(2);
    }
    // Leaves time for any remaining movement to settle before the cells are read.
    wait(2);
    const std::vector<std::string> atEnd = visibleWords(list);
    ASSERT_FALSE(atEnd.empty());
    EXPECT_EQ(atEnd.back(), "zero 19");
    // A view 250 high can touch four rows of 100 at once, for example 25 + 100 + 100 + 25, which
    // gives 2 * 4 = 8 for the two lists with rows.
    EXPECT_LE(WordCell::made, 8) << "cells for the rows in view of two lists, and no more";

    // A reused cell filled from a row without a word shows none, not the word it had.
    WordList* other = tabs->list(1);
    pressTab(1);
    EXPECT_EQ(visibleWords(other), (std::vector<std::string>{"one", "-", "three"}));
    other->words = {"", "", ""};
    // Changing words alone leaves the cells as they are; the reload makes them go through blanking
    // and filling again.
    other->reloadData();
    EXPECT_EQ(visibleWords(other), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(ListPatternTest, ATapReachesTheRowUnderItOnlyWhileItsListShowsAndIsIdle) {
    WordList* first = tabs->list(0);
    // Row 1 fills y 150 to 250 of the view, which stands at y 100.
    tap({130, 200});
    ASSERT_EQ(first->taps.size(), 1u);
    EXPECT_EQ(first->taps[0].row, 1u);
    EXPECT_NEAR(first->taps[0].point.x, 130, 0.01f);
    // Row 1 starts at 150 on the screen, so a tap at 200 lies 50 above its lower edge.
    EXPECT_NEAR(first->taps[0].point.y, 50, 0.01f);

    first->busy = true;
    tap({130, 200});
    EXPECT_EQ(first->taps.size(), 1u) << "busy";
    first->busy = false;

    pressTab(1);
    tap({130, 200});
    EXPECT_EQ(first->taps.size(), 1u) << "a hidden tab's list";
    // The same point now belongs to the list of the pressed tab, even though its middle row has no
    // word.
    EXPECT_EQ(tabs->list(1)->taps.size(), 1u);
}

TEST_F(ListPatternTest, AListWithoutRowsShowsItsEmptyLabel) {
    WordList* empty = tabs->list(2);
    ASSERT_TRUE(empty->getEmptyLabel());
    EXPECT_EQ(empty->getTableView()->numberOfCells(), 0u);
    EXPECT_TRUE(empty->getEmptyLabel()->isVisible());
    empty->words = {"now one"};
    empty->reloadData();
    // The label follows the row count at each reload, so one row is enough to hide it.
    EXPECT_FALSE(empty->getEmptyLabel()->isVisible());
    EXPECT_EQ(tabs->list(0)->getEmptyLabel(), nullptr);
}

TEST_F(ListPatternTest, APartAnswersTwentyBeyondItsPicture) {
    eng::Node* part = eng::Node::create();
    part->setContentSize({40, 30});
    part->setAnchorPoint({0, 0});
    part->setPosition(100, 100);
    // The part covers x 100 to 140 and y 100 to 130, so with the margin it answers from 80 to 160
    // and from 80 to 150. Each side is tried 5 inside and 5 outside that edge.
    const struct {
        eng::Vec2 point;
        bool touched;
    } cases[] = {
        {{120, 115}, true}, {{85, 115}, true},   {{155, 115}, true}, {{120, 145}, true},
        {{75, 115}, false}, {{165, 115}, false}, {{120, 75}, false}, {{120, 155}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MyScrollViewCellBase::isTouched(part, c.point), c.touched)
            << c.point.x << ", " << c.point.y;
    }
    // A part that doesn't exist counts as not touched, so a caller may ask without checking first.
    EXPECT_FALSE(MyScrollViewCellBase::isTouched(nullptr, {120, 115}));
}

TEST_F(ListPatternTest, BadgesCountAndNewMarksBlinkOnTheirTabs) {
    struct Marked : WordTabs {
        // Needed because the inherited create() would build a plain WordTabs without badge or
        // mark.
        static Marked* create() { return eng::create<Marked>(); }
        bool init() override {
            // The base init must run first, since the badge and the mark are attached to tabs it
            // creates.
            return WordTabs::init() && addBadge(1, "cooking_tab_selected_count_background.png") &&
                   addNewMark(2, "cooking_tab_label_new.png");
        }
    };
    Marked* marked = Marked::create();
    ASSERT_TRUE(marked);
    scene->addChild(marked);
    MyCountIndicator* badge = marked->getBadge(1);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->parent(), marked->getTab(1));
    // A badge at zero stays hidden and appears with the first count.
    EXPECT_FALSE(badge->isVisible());
    badge->increment();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(marked->getBadge(0), nullptr);

    eng::Sprite* mark = marked->getNewMark(2);
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->isVisible());
    mark->setVisible(true);
    // No frame has run since the mark was created, so the two readings fall 0.4 and 0.8 seconds
    // after that: nearly clear, then nearly solid again.
    wait(0.4f);
    EXPECT_LT(mark->opacity(), 20);
    wait(0.4f);
    EXPECT_GT(mark->opacity(), 235);
}

}  // namespace
