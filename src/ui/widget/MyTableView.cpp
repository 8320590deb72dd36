/*
 * Puts a visibility check in front of the base table's touch handling. A view that becomes hidden
 * during a touch drops the finger at the next event instead of passing it on.
 */
#include "ui/widget/MyTableView.h"

#include "engine/input/Touch.h"

MyTableView* MyTableView::create(eng::TableViewDataSource* source, eng::Size viewSize) {
    return eng::create<MyTableView>(source, viewSize);
}

bool MyTableView::getCellTouchedPoint(eng::Vec2& out) const {
    const eng::Vec2 inContent = container()->convertToNodeSpace(m_touchEndPoint);
    const std::size_t idx = indexFromOffset(inContent);
    if (idx == eng::TableViewCell::kNoIndex) return false;
    // A tap at (120, 250) in the content, on a cell at (0, 200), gives (120, 50).
    out = inContent - offsetFromIndex(idx);
    return true;
}

bool MyTableView::onTouchBegan(eng::Touch* touch) {
    if (!isVisibleOnStage()) return false;
    return eng::TableView::onTouchBegan(touch);
}

void MyTableView::onTouchMoved(eng::Touch* touch) {
    if (!isVisibleOnStage()) return forgetTouches();
    eng::TableView::onTouchMoved(touch);
}

void MyTableView::onTouchEnded(eng::Touch* touch) {
    if (!isVisibleOnStage()) return forgetTouches();
    // Stored before the base class handles the touch, so code it calls can already ask for the
    // point.
    m_touchEndPoint = touch->location();
    eng::TableView::onTouchEnded(touch);
}

void MyTableView::onTouchCancelled(eng::Touch* touch) {
    if (!isVisibleOnStage()) return forgetTouches();
    eng::TableView::onTouchCancelled(touch);
}
