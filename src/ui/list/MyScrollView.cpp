/*
 * Connects a table view to the rows of a derived list. The table asks for counts, sizes and cells,
 * and the answers come from the derived class's hooks; a tap travels the other way, through
 * cellTouched to onTouchRow. Rows belong to the derived list and may change between reloads, so
 * each index is checked against the current count before it is used.
 */
#include "ui/list/MyScrollView.h"

#include <algorithm>

namespace {
constexpr float kEmptyLabelSize = 24;
// Kept off the list's edges; a message wider than that wraps onto a second line.
constexpr float kEmptyLabelMargin = 24;
}  // namespace

bool MyScrollViewBase::initWithViewSize(eng::Size viewSize, int kind) {
    if (!eng::Layer::init()) return false;
    // An empty view is refused before a table is made for it.
    if (viewSize.width <= 0 || viewSize.height <= 0) return false;
    m_viewSize = viewSize;
    m_kind = kind;
    m_tableView = MyTableView::create(this, viewSize);
    if (!m_tableView) return false;
    m_tableView->setDelegate(this);
    m_tableView->setAnchorPoint({0, 0});
    m_tableView->setPosition(0, 0);
    addChild(m_tableView);
    setContentSize(viewSize);
    return true;
}

bool MyScrollViewBase::addEmptyLabel(const std::string& text, eng::Color3 colour) {
    // A view 600 wide gives a text box of 552. One only 40 wide would give -8, so the width is
    // held at 1 or more.
    const eng::Size box{std::max(m_viewSize.width - 2 * kEmptyLabelMargin, 1.0f), 0};
    m_emptyLabel = eng::Label::create(text, "", kEmptyLabelSize, box, eng::HAlign::Centre,
                                      eng::VAlign::Centre);
    if (!m_emptyLabel) return false;
    m_emptyLabel->setColor(colour);
    m_emptyLabel->setAnchorPoint({0.5f, 0.5f});
    m_emptyLabel->setPosition(m_viewSize.width / 2, m_viewSize.height / 2);
    // Hidden until reloadData has counted the rows; an empty list that was never reloaded shows no
    // message.
    m_emptyLabel->setVisible(false);
    addChild(m_emptyLabel, 1);
    return true;
}

void MyScrollViewBase::reloadData() {
    m_tableView->reloadData();
    if (m_emptyLabel) m_emptyLabel->setVisible(rowCount() == 0);
}

void MyScrollViewBase::setTouchEnabledTableView(bool enabled) {
    m_tableView->setTouchEnabled(enabled);
    // Only locking resets the table's touch objects; unlocking leaves them as they are.
    if (!enabled) m_tableView->resetTouchObjects();
}

eng::Size MyScrollViewBase::cellSizeForIndex(eng::TableView*, std::size_t) { return cellSize(); }

std::size_t MyScrollViewBase::numberOfCells(eng::TableView*) { return rowCount(); }

eng::TableViewCell* MyScrollViewBase::cellAtIndex(eng::TableView* table, std::size_t idx) {
    if (table == nullptr) return nullptr;
    eng::TableViewCell* cell = table->dequeueCell();
    // A new cell is built only when the table has none to reuse.
    if (cell == nullptr) cell = createCell();
    if (cell == nullptr) return nullptr;
    // With 5 rows, index 5 yields a cell that is returned unfilled, so fillCell never reads past
    // the rows.
    if (idx < rowCount()) fillCell(cell, idx);
    return cell;
}

void MyScrollViewBase::cellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    if (!isVisibleOnStage() || isBusy() || cell == nullptr) return;
    MyTableView* own = dynamic_cast<MyTableView*>(table);
    if (own == nullptr) return;
    const std::size_t idx = cell->idx();
    // The cell keeps the index it was given earlier, and the rows may have shrunk since then; such
    // a tap is dropped.
    if (idx >= rowCount()) return;
    eng::Vec2 point;
    // Without a touched point there is nothing to hit-test the cell's parts against, so the tap
    // ends here.
    if (!own->getCellTouchedPoint(point)) return;
    onTouchRow(cell, idx, point);
}

void MyScrollViewBase::cellWillRecycle(eng::TableView*, eng::TableViewCell* cell) {
    if (cell) recycleCell(cell);
}
