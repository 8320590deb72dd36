/*
 * Scrolls a column of rows by moving one container node inside a clipped view. measure takes the
 * row count and heights from the data source into m_tops, and offsets, hit tests and the visible
 * band are worked out from that copy, so changed data shows only after reloadData. Scrolling goes
 * through placeContainer, which moves the container, recycles and fills cells, then tells the
 * delegate. Touches drag the content and leave a release speed, which update turns into gliding
 * and spring-back once the finger is gone.
 */
#include "engine/scene/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/render/DrawList.h"

namespace eng {

namespace {

// How far a finger moves before a touch becomes a drag (and no longer touches a cell).
constexpr float kDragThreshold = 8;
// Beyond either end the content follows the finger at this fraction of its movement.
constexpr float kRubberBand = 0.5f;
// What is left of the speed after one second of gliding, inside and beyond the ends.
constexpr float kGlideFriction = 0.046f;
constexpr float kOverscrollFriction = 1e-4f;
constexpr float kStopSpeed = 10;
// How quickly content beyond an end springs back (per second), and when it is home.
constexpr float kBounceRate = 12;
constexpr float kBounceSnap = 0.5f;
// The finger's speed at release is measured over its last moves within this time.
constexpr float kSpeedWindow = 0.1f;
// Keeps the release speed finite when the whole drag falls within one tick of the clock.
constexpr float kShortestSpan = 1.0f / 60;
// The clip is the whole view rectangle: every fragment of its shape counts.
constexpr float kWholeShape = 1;

}  // namespace

bool TableView::init(TableViewDataSource* source, Size viewSize) {
    if (!Layer::init()) return false;
    setContentSize(viewSize);
    setTouchEnabled(true);
    m_source = source;
    m_container = Node::create();
    addChild(m_container);
    // Needs the view size and container set above, and already calls the source for its count and
    // row sizes, so the source must be able to answer during creation.
    measure();
    // Opens at row 0; the cells come with the first reload.
    m_container->setPosition(0, minContainerOffset().y);
    scheduleUpdate();
    return true;
}

void TableView::setViewSize(Size size) {
    // Taken before the size changes, because minContainerOffset depends on the view size. It is
    // the distance scrolled from the top, which the new size then keeps as far as its range
    // allows.
    const float scrolled = contentOffset().y - minContainerOffset().y;
    setContentSize(size);
    m_container->setContentSize({size.width, contentHeight()});
    placeContainer(clampedY(minContainerOffset().y + scrolled));
}

// Rows

void TableView::measure() {
    m_count = m_source ? m_source->numberOfCells(this) : 0;
    // Starts with the top of row 0, so m_tops is never empty after this and contentHeight can read
    // its last entry. Heights of 100, 50 and 100 give 0, 100, 150, 250. The binary searches need
    // this order to ascend, so heights must not be negative.
    m_tops.assign(1, 0);
    for (std::size_t i = 0; i < m_count; ++i) {
        m_tops.push_back(m_tops.back() + m_source->cellSizeForIndex(this, i).height);
    }
    m_container->setContentSize({viewSize().width, contentHeight()});
}

void TableView::reloadData() {
    const float scrolled = contentOffset().y - minContainerOffset().y;
    while (!m_cells.empty()) recycle(m_cells.begin()->first);
    measure();
    placeContainer(clampedY(minContainerOffset().y + scrolled));
}

void TableView::updateCellAtIndex(std::size_t idx) {
    if (idx >= m_count) return;
    // The old cell goes to the reuse list first, so the source can dequeue it for the same row.
    // The row's measured height stays as it was.
    if (m_cells.count(idx)) recycle(idx);
    updateVisibleCells();
}

TableViewCell* TableView::dequeueCell() {
    if (m_reusable.empty()) return nullptr;
    Ref<TableViewCell> cell = std::move(m_reusable.back());
    m_reusable.pop_back();
    // Handed out uncounted, like a new cell: it lives until the frame ends or it is used.
    cell->retain();
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(std::size_t idx) const {
    auto found = m_cells.find(idx);
    return found == m_cells.end() ? nullptr : found->second.get();
}

void TableView::updateVisibleCells() {
    const float height = contentHeight();
    const float y = contentOffset().y;
    // The visible band as distances from the content's top.
    const float top = height + y - viewSize().height;
    const float bottom = height + y;
    // Rows end where the next begins: the first visible row ends below the band's top, the
    // last begins above its bottom.
    const auto rowEnds = m_tops.begin() + 1;
    // With three rows of 100 in a view of 150, an offset of -150 gives a band from 0 to 150: first
    // is 0 and last is 1. A band wholly above the content makes last wrap to a huge number, which
    // the test below catches.
    const std::size_t first = std::upper_bound(rowEnds, m_tops.end(), top) - rowEnds;
    const std::size_t last =
        std::lower_bound(m_tops.begin(), m_tops.end() - 1, bottom) - m_tops.begin() - 1;
    const bool none = m_count == 0 || first >= m_count || last >= m_count || first > last;
    // Indices are gathered first because recycle erases from m_cells, which would break the loop
    // over it. Recycling before filling lets incoming rows reuse the cells just freed.
    std::vector<std::size_t> gone;
    for (const auto& [idx, cell] : m_cells) {
        if (none || idx < first || idx > last) gone.push_back(idx);
    }
    for (std::size_t idx : gone) recycle(idx);
    if (none) return;
    for (std::size_t idx = first; idx <= last; ++idx) {
        if (!m_cells.count(idx)) fill(idx);
    }
}

void TableView::recycle(std::size_t idx) {
    auto found = m_cells.find(idx);
    if (found == m_cells.end()) return;
    // Keeps the cell alive once the map and the container let go of it.
    Ref<TableViewCell> cell = found->second;
    m_cells.erase(found);
    if (m_touchedCell == cell) unhighlight();
    if (m_delegate) m_delegate->cellWillRecycle(this, cell);
    cell->reset();
    // The delegate has just been called and may have moved the cell elsewhere.
    if (cell->parent() == m_container) m_container->removeChild(cell);
    m_reusable.push_back(cell);
}

void TableView::fill(std::size_t idx) {
    if (m_source == nullptr) return;
    Ref<TableViewCell> cell = m_source->cellAtIndex(this, idx);
    // The row stays without an entry in m_cells, so the source is asked again at the next update
    // of the visible cells.
    if (!cell) return;
    // A cell the source took back without dequeuing it leaves its old place.
    std::erase(m_reusable, cell);
    // One cell can stand in only one row: if the source answers a cell that is already showing,
    // its former row loses it.
    std::erase_if(m_cells, [&](const auto& entry) { return entry.second == cell; });
    if (cell->parent() != m_container) {
        cell->removeFromParent();
        m_container->addChild(cell);
    }
    cell->setIdx(idx);
    cell->setPosition(offsetFromIndex(idx));
    m_cells[idx] = cell;
}

// Offsets

Vec2 TableView::minContainerOffset() const { return {0, viewSize().height - contentHeight()}; }

// A view of 150 over content of 250 scrolls between -100 and 0. Over content of 100 both limits
// are 50, which pins short content to the top.
Vec2 TableView::maxContainerOffset() const {
    return {0, std::max(0.0f, viewSize().height - contentHeight())};
}

float TableView::clampedY(float y) const {
    return std::clamp(y, minContainerOffset().y, maxContainerOffset().y);
}

// Not clamped: an offset beyond the ends is shown, and update then springs it back.
void TableView::setContentOffset(Vec2 offset) { placeContainer(offset.y); }

void TableView::placeContainer(float y) {
    m_container->setPosition(0, y);
    updateVisibleCells();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

std::size_t TableView::indexFromOffset(Vec2 point) const {
    const float fromTop = contentHeight() - point.y;
    if (fromTop < 0 || fromTop >= contentHeight()) return TableViewCell::kNoIndex;
    // Finds the first top below the point; the row before it holds the point. With tops 0, 100,
    // 150, 250, a distance of 120 finds 150 and so gives row 1, and exactly 100 also belongs to
    // row 1.
    auto above = std::upper_bound(m_tops.begin(), m_tops.end(), fromTop);
    return static_cast<std::size_t>(above - m_tops.begin()) - 1;
}

Vec2 TableView::offsetFromIndex(std::size_t idx) const {
    if (idx >= m_count) return {};
    // y points up, so a row's lower edge is the content height less the top of the next row; the
    // extra last entry serves the last row.
    return {0, contentHeight() - m_tops[idx + 1]};
}

// Touches

bool TableView::containsTouch(Touch* touch) const {
    const Vec2 p = touch->locationInNode(this);
    const Size size = viewSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

void TableView::unhighlight() {
    Ref<TableViewCell> cell = std::move(m_touchedCell);
    // Cleared before the delegate is told, so a call back into the table from there finds nothing
    // left to unhighlight.
    m_touchedCell = nullptr;
    if (cell && m_delegate) m_delegate->cellUnhighlight(this, cell);
}

void TableView::forgetTouches() {
    m_tracking = false;
    m_dragging = false;
    m_samples.clear();
    unhighlight();
}

bool TableView::onTouchBegan(Touch* touch) {
    // One finger at a time: a second touch is refused while the first is tracked.
    if (m_tracking || !isVisibleOnStage() || !containsTouch(touch)) return false;
    m_tracking = true;
    m_touchId = touch->id();
    m_dragging = false;
    // Touching the table stops a glide.
    m_velocity = 0;
    m_samples.assign(1, {m_clock, touch->locationInNode(this).y});
    const std::size_t idx = indexFromOffset(touch->locationInNode(m_container));
    if (TableViewCell* cell = cellAtIndex(idx)) {
        m_touchedCell = cell;
        if (m_delegate) m_delegate->cellHighlight(this, cell);
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    if (!m_tracking || touch->id() != m_touchId) return;
    const Vec2 now = touch->locationInNode(this);
    if (!m_dragging) {
        if (now.distance(convertToNodeSpace(touch->startLocation())) < kDragThreshold) return;
        m_dragging = true;
        unhighlight();
    }
    // Measured from the previous location, not the start, so the content doesn't jump by the
    // threshold when the drag begins.
    float dy = now.y - convertToNodeSpace(touch->previousLocation()).y;
    const float y = contentOffset().y;
    if (y != clampedY(y)) dy *= kRubberBand;
    placeContainer(y + dy);
    m_samples.emplace_back(m_clock, now.y);
    // Drops the oldest sample only while the next one is also out of the window, so the rest still
    // spans the window and at least two samples remain.
    while (m_samples.size() > 2 && m_clock - m_samples[1].first > kSpeedWindow) {
        m_samples.erase(m_samples.begin());
    }
}

float TableView::releaseSpeed() const {
    // A finger that rested before lifting leaves no glide.
    if (m_samples.size() < 2 || m_clock - m_samples.back().first > kSpeedWindow) return 0;
    const auto& [fromTime, fromY] = m_samples.front();
    const float span = std::max(m_clock - fromTime, kShortestSpan);
    return (m_samples.back().second - fromY) / span;
}

void TableView::onTouchEnded(Touch* touch) {
    if (!m_tracking || touch->id() != m_touchId) return;
    m_tracking = false;
    if (m_dragging) {
        m_dragging = false;
        m_velocity = releaseSpeed();
        return;
    }
    // Held here because unhighlight clears m_touchedCell. The delegate may reload the table while
    // being told, hence the parent test before cellTouched.
    Ref<TableViewCell> cell = m_touchedCell;
    unhighlight();
    if (cell && cell->parent() == m_container && m_delegate) m_delegate->cellTouched(this, cell);
}

void TableView::onTouchCancelled(Touch* touch) {
    if (!m_tracking || touch->id() != m_touchId) return;
    forgetTouches();
}

// Motion and drawing

void TableView::update(float dt) {
    // Runs on while a finger is down, since the samples are timed by it.
    m_clock += dt;
    if (m_tracking || dt <= 0) return;
    float y = contentOffset().y;
    const float start = y;
    if (m_velocity != 0) {
        y += m_velocity * dt;
        const bool beyond = y != clampedY(y);
        // The power of dt makes the slowdown independent of the frame rate: after half a second a
        // speed of 1000 is about 214 inside the ends.
        m_velocity *= std::pow(beyond ? kOverscrollFriction : kGlideFriction, dt);
        if (std::abs(m_velocity) < kStopSpeed) m_velocity = 0;
    }
    const float home = clampedY(y);
    if (home != y) {
        // Covers a share of the remaining way: at dt 1/60 about 18%, so content 100 beyond an end
        // comes back by about 18. The snap below ends what would otherwise only creep closer.
        y += (home - y) * (1 - std::exp(-kBounceRate * dt));
        if (std::abs(home - y) < kBounceSnap) y = home;
    }
    // A table at rest places nothing, so the delegate hears no scrolling on idle frames.
    if (y != start) placeContainer(y);
}

void TableView::visit(DrawList& out, const Affine& parentToWorld, bool parentDirty) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * nodeToParentTransform();
    const Size size = viewSize();
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    Vertex shape[4];
    for (int i = 0; i < 4; ++i) {
        // Transformed by hand because the clip shape goes straight into the draw list, in world
        // space like other quads.
        const Vec2 p = toWorld.apply(corners[i]);
        shape[i] = {p.x, p.y, 0, 0, Color4{255, 255, 255, 255}};
    }
    out.beginClip();
    out.addQuad(nullptr, Blend::Normal, shape);
    out.endClipShape(kWholeShape);
    Layer::visit(out, parentToWorld, parentDirty);
    out.endClip();
}

}  // namespace eng
