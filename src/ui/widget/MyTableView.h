#pragma once

#include "engine/scene/TableView.h"

// The lists' table view: it takes touches only while it and every ancestor are visible (a list
// in a hidden tab ignores the finger on it), and it can tell where in a cell the last tap ended.
class MyTableView : public eng::TableView {
public:
    // Rows are measured at once; the caller sets the delegate.
    static MyTableView* create(eng::TableViewDataSource* source, eng::Size viewSize);
    using eng::TableView::init;

    // The last touch's end relative to the lower left of the cell it ended on; false, leaving
    // out as it was, when it ended on no cell.
    bool getCellTouchedPoint(eng::Vec2& out) const;
    // Forgets the finger on the view.
    void resetTouchObjects() { forgetTouches(); }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

private:
    eng::Vec2 m_touchEndPoint;  // world coordinates
};
