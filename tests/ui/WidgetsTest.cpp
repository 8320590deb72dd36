/*
 * Checks the small shared widgets on a running scene: the number badge, the toast, the banner
 * strip and the list. The badge and the strip are read right after a call, while the toast needs
 * frames drawn to move and the list needs taps. The list tests get their rows from Rows, which is
 * both data source and delegate, so its touched list shows which rows a tap reached.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Touch.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "ui/UiTest.h"
#include "ui/widget/MyCountIndicator.h"
#include "ui/widget/MyNotificationLayer.h"
#include "ui/widget/MyTableView.h"
#include "ui/widget/MyVornakestBannerLayer.h"

namespace {

class WidgetsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = eng::Scene::create();
        director.runWithScene(scene);
        frames(1);
    }
    eng::Scene* scene = nullptr;
};

// The badge hides at exactly zero, not below it: decrementNotLessThanZero() stops at 0 and stays
// hidden, while a plain decrement() goes on to -1 and shows it. initialize() then takes 24 back to
// 0 and hides the badge again.
TEST_F(WidgetsTest, ABadgeHiddenAtZeroShowsItsNumber) {
    MyCountIndicator* badge = MyCountIndicator::create("image/count_indicator.png", true, 0);
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->isVisible());
    badge->increment();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getLabel()->string(), "1");
    badge->decrementNotLessThanZero();
    badge->decrementNotLessThanZero();
    EXPECT_EQ(badge->getNumber(), 0);
    EXPECT_FALSE(badge->isVisible());
    badge->decrement();
    EXPECT_EQ(badge->getLabel()->string(), "-1");
    EXPECT_TRUE(badge->isVisible());
    badge->setNumber(24);
    badge->initialize();
    EXPECT_EQ(badge->getLabel()->string(), "0");
    EXPECT_FALSE(badge->isVisible());

    // The number stands nine tenths of the badge high, in the middle.
    badge->setNumber(8);
    eng::BitmapLabel* number = badge->getLabel();
    // The label's own height is multiplied by its scale, since the scale is what fits it to the
    // badge.
    EXPECT_NEAR(number->contentSize().height * number->scaleY(), 0.9f * badge->contentSize().height,
                0.01f);
    EXPECT_EQ(number->position(), badge->contentSize().centre());
}

TEST_F(WidgetsTest, ABadgeFromAFrameMayShowZero) {
    // The sheet has to be loaded first, because the badge is then made from a frame looked up by
    // name; an unknown name gives null.
    ASSERT_TRUE(eng::FrameCache::shared().addFramesFromFile("image/system_menu.plist"));
    MyCountIndicator* badge =
        MyCountIndicator::createWithSpriteFrame("system_menu_label_new.png", false, 0);
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getLabel()->string(), "0");
    EXPECT_EQ(MyCountIndicator::createWithSpriteFrame("no_such_frame.png", true, 0), nullptr);
    EXPECT_EQ(MyCountIndicator::create("image/no_such_badge.png", true, 0), nullptr);
}

TEST_F(WidgetsTest, AToastDropsInStaysAndGoesBackUp) {
    MyNotificationLayer* toast = MyNotificationLayer::create({720, 960}, 960);
    ASSERT_TRUE(toast);
    scene->addChild(toast);
    const eng::Size size = toast->contentSize();
    // Centred across the window, with its lower edge on the top edge of the window, so it lies
    // just out of sight.
    const eng::Vec2 hidden((720 - size.width) / 2, 960);
    // The upper edge ends 30 below the top of the window: a toast 100 high would stand at 960 - 30
    // - 100 = 830.
    const eng::Vec2 shown(hidden.x, 960 - 30 - size.height);
    EXPECT_FALSE(toast->isVisible());
    EXPECT_EQ(toast->position(), hidden);

    // A null message is ignored and leaves the toast hidden.
    toast->showWarning(nullptr);
    EXPECT_FALSE(toast->isVisible());
    toast->showWarning("Not enough money");
    EXPECT_TRUE(toast->isVisible());
    EXPECT_TRUE(toast->getWarningIcon()->isVisible());
    EXPECT_FALSE(toast->getInformationIcon()->isVisible());
    wait(0.5f);
    EXPECT_EQ(toast->position(), shown);
    EXPECT_EQ(toast->getText()->opacity(), 255);

    // A second note restarts it from above with its own icon: 2.3 s from the second call.
    toast->showInformation("Saved");
    EXPECT_EQ(toast->position(), hidden);
    EXPECT_EQ(toast->getText()->string(), "Saved");
    EXPECT_TRUE(toast->getInformationIcon()->isVisible());
    EXPECT_FALSE(toast->getWarningIcon()->isVisible());
    // The second call came 0.5 s after the first, so the first note's time would have run out 1.8
    // s from here. Being visible at 2.2 s shows that the time began anew, and 0.15 s later, at
    // 2.35 s, it is over.
    wait(2.2f);
    EXPECT_TRUE(toast->isVisible());
    wait(0.15f);
    EXPECT_FALSE(toast->isVisible());
    EXPECT_EQ(toast->position(), hidden);
}

TEST_F(WidgetsTest, TheBannerStripIsOpaqueBlack) {
    MyVornakestBannerLayer* strip = MyVornakestBannerLayer::create({720, 960}, 100);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->contentSize(), eng::Size(720, 100));
    EXPECT_EQ(strip->color(), eng::Color3(0, 0, 0));
    EXPECT_EQ(strip->opacity(), 255);
}

// Five rows 50 high; it writes down the rows touched.
class Rows : public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    eng::Size cellSizeForIndex(eng::TableView*, std::size_t) override { return {300, 50}; }
    eng::TableViewCell* cellAtIndex(eng::TableView* table, std::size_t) override {
        // dequeueCell() gives null when there is no cell to reuse, so a new one is made. The cells
        // carry no content, as the tests look at their index alone.
        eng::TableViewCell* cell = table->dequeueCell();
        return cell ? cell : eng::TableViewCell::create();
    }
    // Five rows make 250 units in a view 200 high, so the list is longer than what it shows.
    std::size_t numberOfCells(eng::TableView*) override { return 5; }
    void cellTouched(eng::TableView*, eng::TableViewCell* cell) override {
        touched.push_back(static_cast<int>(cell->idx()));
    }
    std::vector<int> touched;
};

TEST_F(WidgetsTest, AListKnowsWhereInARowATapEnded) {
    Rows rows;
    MyTableView* table = MyTableView::create(&rows, {300, 200});
    ASSERT_TRUE(table);
    table->setDelegate(&rows);
    table->setPosition(100, 100);
    scene->addChild(table);
    table->reloadData();
    frames(1);
    eng::Vec2 inCell(-1, -1);
    EXPECT_FALSE(table->getCellTouchedPoint(inCell)) << "no tap yet";
    // Row 0 fills the top 50 of the view (y 250 to 300); row 1 lies below it.
    tap({130, 240});
    ASSERT_EQ(rows.touched, std::vector<int>{1});
    ASSERT_TRUE(table->getCellTouchedPoint(inCell));
    // The view starts at (100, 100) and row 1 spans y 200 to 250, so the tap at (130, 240) lies at
    // (130 - 100, 240 - 200) = (30, 40), counted from the row's lower left corner.
    EXPECT_NEAR(inCell.x, 30, 0.01f);
    EXPECT_NEAR(inCell.y, 40, 0.01f);
}

TEST_F(WidgetsTest, AListInAHiddenTabTakesNoTouch) {
    Rows rows;
    eng::Node* tab = eng::Node::create();
    MyTableView* table = MyTableView::create(&rows, {300, 200});
    table->setDelegate(&rows);
    table->setPosition(100, 100);
    tab->addChild(table);
    scene->addChild(tab);
    table->reloadData();
    // Only the parent is hidden and the table's own flag is untouched, so the table has to take
    // its ancestors into account.
    tab->setVisible(false);
    frames(1);
    tap({130, 240});
    EXPECT_TRUE(rows.touched.empty());

    // A tab hidden while the finger is down drops the touch instead of touching a row.
    tab->setVisible(true);
    began({130, 240});
    tab->setVisible(false);
    ended({130, 240});
    tab->setVisible(true);
    EXPECT_TRUE(rows.touched.empty());
    // A fresh tap works again, so the dropped touch left nothing behind that blocks the next one.
    tap({130, 240});
    EXPECT_EQ(rows.touched, std::vector<int>{1});
}

}  // namespace
