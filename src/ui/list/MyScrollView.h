#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "ui/widget/MyTableView.h"

// The list of a list screen: one layer that is the data source and the delegate of its table
// view, row 0 at the top. It recycles cells, fills only rows that exist, routes a tap to the
// cell under it (never while the list, or a tab that holds it, is hidden or the screen is busy)
// and shows an optional empty label when it has no rows.
//
// A screen derives its list from MyScrollViewOf<ItsCell>, keeps its own rows and supplies
// rowCount() and fillRow(); a list with touchable rows also supplies onTouchCell(), in which
// the cell hit-tests its parts and the list turns the result into a message.
class MyScrollViewBase : public eng::Layer,
                         public eng::TableViewDataSource,
                         public eng::TableViewDelegate {
public:
    bool init() override { return false; }
    bool init(eng::Size viewSize, int kind) { return initWithViewSize(viewSize, kind); }
    // False when a side of the view is 0 or less.
    virtual bool initWithViewSize(eng::Size viewSize, int kind);

    // Asks the rows anew; the empty label, where there is one, shows exactly when there are none.
    virtual void reloadData();
    void setTouchEnabledTableView(bool enabled);

    int getKind() const { return m_kind; }
    MyTableView* getTableView() const { return m_tableView; }
    // Null for a list without one.
    eng::Label* getEmptyLabel() const { return m_emptyLabel; }

    eng::Size cellSizeForIndex(eng::TableView* table, std::size_t idx) override;
    eng::TableViewCell* cellAtIndex(eng::TableView* table, std::size_t idx) override;
    std::size_t numberOfCells(eng::TableView* table) override;
    void cellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    void cellWillRecycle(eng::TableView* table, eng::TableViewCell* cell) override;

protected:
    virtual std::size_t rowCount() const = 0;
    virtual eng::Size cellSize() const = 0;
    // A new cell, or null when one can't be built.
    virtual eng::TableViewCell* createCell() = 0;
    // False, leaving the cell unfilled, when it is not the list's kind of cell.
    virtual bool fillCell(eng::TableViewCell* cell, std::size_t idx) = 0;
    virtual void recycleCell(eng::TableViewCell* cell) = 0;
    // A tap ended on row idx, at point in the cell's own space.
    virtual void onTouchRow(eng::TableViewCell* cell, std::size_t idx, eng::Vec2 point) {}
    // While true, rows take no tap.
    virtual bool isBusy() const { return false; }

    // The label a list without rows shows at its centre, in the system font at size 24.
    bool addEmptyLabel(const std::string& text, eng::Color3 colour);

private:
    int m_kind = -1;
    eng::Size m_viewSize;
    eng::Ref<MyTableView> m_tableView;
    eng::Ref<eng::Label> m_emptyLabel;
};

// A list whose rows are drawn by Cell, which offers create(), getCellSize() and initialize().
template <class Cell>
class MyScrollViewOf : public MyScrollViewBase {
protected:
    // Fills the cell from row idx, which exists.
    virtual void fillRow(Cell& cell, std::size_t idx) = 0;
    virtual void onTouchCell(Cell& cell, std::size_t idx, eng::Vec2 point) {}

    eng::Size cellSize() const override { return Cell::getCellSize(); }
    eng::TableViewCell* createCell() override { return Cell::create(); }
    bool fillCell(eng::TableViewCell* cell, std::size_t idx) override {
        Cell* own = dynamic_cast<Cell*>(cell);
        if (own == nullptr) return false;
        fillRow(*own, idx);
        return true;
    }
    void recycleCell(eng::TableViewCell* cell) override {
        if (Cell* own = dynamic_cast<Cell*>(cell)) own->initialize();
    }
    void onTouchRow(eng::TableViewCell* cell, std::size_t idx, eng::Vec2 point) override {
        if (Cell* own = dynamic_cast<Cell*>(cell)) onTouchCell(*own, idx, point);
    }
};
