#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace eng {

class TableView;

// One row of a table view. Cells are reused: a cell that scrolls out is handed back to the
// table, which gives it to the next row the data source fills.
class TableViewCell : public Node {
public:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    static TableViewCell* create() { return eng::create<TableViewCell>(); }

    std::size_t idx() const { return m_idx; }
    void setIdx(std::size_t idx) { m_idx = idx; }
    // Called when the cell leaves its row, after the delegate's cellWillRecycle.
    virtual void reset() { m_idx = kNoIndex; }

private:
    std::size_t m_idx = kNoIndex;
};

// What a table view shows. cellAtIndex may answer a dequeued cell, a new one, or null (the row
// then stays empty).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForIndex(TableView* table, std::size_t idx) = 0;
    virtual TableViewCell* cellAtIndex(TableView* table, std::size_t idx) = 0;
    virtual std::size_t numberOfCells(TableView* table) = 0;
};

// What a table view tells. A cell is touched when a touch that began on it ends without having
// dragged the table.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void cellTouched(TableView* table, TableViewCell* cell) {}
    virtual void cellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void cellUnhighlight(TableView* table, TableViewCell* cell) {}
    virtual void cellWillRecycle(TableView* table, TableViewCell* cell) {}
    virtual void scrollViewDidScroll(TableView* table) {}
};

// A vertical list, row 0 at the top, clipped to its view size, that the finger drags (with
// inertia, and a bounce at the ends). Content shorter than the view sits at the top. Only
// visible rows have cells. Placed by its lower left corner; its content size is the view size.
// Data source and delegate are not retained.
class TableView : public Layer {
public:
    static TableView* create(TableViewDataSource* source, Size viewSize) {
        return eng::create<TableView>(source, viewSize);
    }
    bool init() override { return init(nullptr, Director::shared().winSize()); }
    bool init(TableViewDataSource* source, Size viewSize);

    void setDataSource(TableViewDataSource* source) { m_source = source; }
    TableViewDataSource* dataSource() const { return m_source; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }
    TableViewDelegate* delegate() const { return m_delegate; }

    void setViewSize(Size size);
    Size viewSize() const { return contentSize(); }
    // The node that holds the cells and moves as the table scrolls.
    Node* container() const { return m_container; }

    // Asks the data source anew: every cell is recycled, the visible rows are built at once and
    // the distance scrolled from the top is kept (within the new content).
    void reloadData();
    // Rebuilds one row's cell if the row is visible; recycles it otherwise.
    void updateCellAtIndex(std::size_t idx);
    // A cell handed back by the table for reuse, or null.
    TableViewCell* dequeueCell();
    // The cell showing row idx, or null when that row isn't visible.
    TableViewCell* cellAtIndex(std::size_t idx) const;
    std::size_t numberOfCells() const { return m_count; }

    // The container's position. Scrolling down the list raises it.
    Vec2 contentOffset() const { return m_container->position(); }
    void setContentOffset(Vec2 offset);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // The row under a point in the container's space, or kNoIndex.
    std::size_t indexFromOffset(Vec2 pointInContainer) const;
    // The lower left corner of row idx in the container's space.
    Vec2 offsetFromIndex(std::size_t idx) const;

    // Forgets the finger on the table (and its highlight) without firing anything.
    void forgetTouches();
    bool isDragging() const { return m_dragging; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void update(float dt) override;
    void visit(DrawList& out, const Affine& parentToWorld, bool parentDirty) override;

private:
    void measure();
    void updateVisibleCells();
    void recycle(std::size_t idx);
    void fill(std::size_t idx);
    void placeContainer(float y);
    float clampedY(float y) const;
    float contentHeight() const { return m_tops.back(); }
    void unhighlight();
    bool containsTouch(Touch* touch) const;
    float releaseSpeed() const;

    TableViewDataSource* m_source = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    Ref<Node> m_container;
    std::size_t m_count = 0;
    std::vector<float> m_tops;  // the distance of each row's top from the content's top; n + 1
    std::map<std::size_t, Ref<TableViewCell>> m_cells;
    std::vector<Ref<TableViewCell>> m_reusable;

    // The finger.
    bool m_tracking = false;
    int m_touchId = 0;
    bool m_dragging = false;
    Ref<TableViewCell> m_touchedCell;
    // Motion: the clock, the finger's recent heights for the release speed, and the speed.
    float m_clock = 0;
    std::vector<std::pair<float, float>> m_samples;  // (time, finger y)
    float m_velocity = 0;
};

}  // namespace eng
