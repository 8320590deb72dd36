/*
 * Keeps the scene tree: ownership of children, placement, inherited colour and opacity, stage life
 * and drawing order. A parent holds one counted reference to each child, while the child points
 * back without counting. Entering and leaving the stage resume and pause a node's actions and
 * timers, then pass down the tree. Setters mark transforms dirty and addChild marks the order
 * dirty; the work is put off until a transform or the sorted order is needed. Walks that run
 * callbacks go over a counted copy of the child list, because callbacks may change the tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace eng {

namespace {

// Arrival order across every parent: equal z draws in the order added.
std::uint64_t g_nextArrival = 0;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// The children as counted references, so that a callback that adds or removes siblings (or the
// node itself) leaves the walk valid.
std::vector<Ref<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}

}  // namespace

Node::Node() = default;

// The scheduled closures hold a bare pointer to the node, so its entries must go before the memory
// does. The managers are released last because the removals above still use them.
Node::~Node() {
    // Only the node's own entries: a child still counted elsewhere keeps its actions.
    actionManager()->removeAllActionsFromTarget(this);
    scheduler()->unscheduleAllForTarget(this);
    for (Node* child : m_children) {
        // A child that outlives its parent must not keep a pointer to it.
        child->m_parent = nullptr;
        child->release();
    }
    if (m_actionManager) m_actionManager->release();
    if (m_scheduler) m_scheduler->release();
}

// Hierarchy

void Node::addChild(Node* child, int z, int tag) {
    if (child == nullptr || child == this) {
        log("Node::addChild: no child given");
        return;
    }
    if (child->m_parent != nullptr) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    // This is the reference that removeChild or the destructor gives back.
    child->retain();
    child->m_parent = this;
    child->m_z = z;
    // Without a tag argument the child keeps the tag it already had.
    if (tag != kNoTag) child->m_tag = tag;
    child->m_orderOfArrival = ++g_nextArrival;
    m_children.push_back(child);
    m_childrenNeedSort = true;
    // The child's displayed values are worked out again from this parent; one that doesn't cascade
    // counts as opaque and white, which leaves the child's own values unchanged.
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3::white());
    child->markTransformDirty();
    if (m_running) {
        // onEnter may remove the child again, which would release the parent's reference; the
        // check below then skips the second callback.
        Ref<Node> keep(child);
        child->onEnter();
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto found = std::find(m_children.begin(), m_children.end(), child);
    if (child == nullptr || found == m_children.end()) return;
    // Keeps the child valid through its callbacks and the final release, even if a callback has
    // already removed it.
    Ref<Node> keep(child);
    if (m_running && child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's actions and timers stay, paused by onExit, and resume if it
    // enters the stage again.
    if (cleanup) child->cleanup();
    // The exit callbacks may have changed the children: look again.
    found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) return;
    m_children.erase(found);
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // If the parent held the last reference, the node is gone when this returns, so a caller that
    // goes on using it needs a reference of its own.
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // A child that a callback has already removed is ignored by removeChild.
    for (const Ref<Node>& child : snapshot(m_children)) removeChild(child, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    if (child == nullptr || child->m_parent != this) return;
    if (child->m_z == z) return;
    // The arrival number stays as it was: of A and B added in that order at the same z, B still
    // draws after A if it is moved to another z and back.
    child->m_z = z;
    m_childrenNeedSort = true;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == kNoTag) return nullptr;
    for (Node* child : m_children) {
        // With duplicate tags the first in the present list order wins, and sorting can change
        // which one that is.
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    if (m_parent) {
        m_parent->reorderChild(this, z);
    } else {
        m_z = z;
    }
}

void Node::sortChildrenIfNeeded() {
    if (!m_childrenNeedSort) return;
    // std::sort doesn't keep equal elements in order, so the arrival number settles ties; no two
    // children compare equal.
    std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_z != b->m_z) return a->m_z < b->m_z;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_childrenNeedSort = false;
}

bool Node::isVisibleOnStage() const {
    // Looks at the visible flags alone: neither opacity nor being on stage counts.
    for (const Node* node = this; node != nullptr; node = node->m_parent) {
        if (!node->m_visible) return false;
    }
    return true;
}

// Placement

void Node::setPosition(Vec2 p) {
    m_position = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchor = anchor;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    m_size = size;
    markTransformDirty();
}

void Node::setPlacedByCorner(bool byCorner) {
    m_placedByCorner = byCorner;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    m_scaleX = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    m_scaleY = s;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    m_skewY = degrees;
    markTransformDirty();
}

// Transforms: scale, then skew, then a clockwise rotation, all about the anchor, which then lands
// on the position (or, placed by corner, the unscaled lower left corner does).

Affine Node::nodeToParentTransform() const {
    // The matrix is rebuilt only after a change, so any setter that affects it must mark it dirty.
    if (!m_transformDirty) return m_transform;
    const Vec2 pivot = anchorInPoints();
    const float angle = radians(m_rotation);
    const float cosA = std::cos(angle), sinA = std::sin(angle);
    // The angle is negated relative to the usual matrix because y points up: 90 degrees takes (1,
    // 0) to (0, -1).
    const Affine rotate{cosA, -sinA, sinA, cosA, 0, 0};
    const Affine skew{1, std::tan(radians(m_skewY)), std::tan(radians(m_skewX)), 1, 0, 0};
    const Affine scale{m_scaleX, 0, 0, m_scaleY, 0, 0};
    // With the pivot at (50, 20), position (100, 100) and scale 2, the drawn lower left corner
    // lands on (0, 60). Placed by corner, the pivot goes to (150, 120) and the drawn corner to
    // (50, 80); unscaled, it would be at (100, 100).
    const Vec2 placed = m_placedByCorner ? m_position + pivot : m_position;
    m_transform = Affine::translation(placed.x, placed.y) * rotate * skew * scale *
                  Affine::translation(-pivot.x, -pivot.y);
    m_transformDirty = false;
    return m_transform;
}

Affine Node::nodeToWorldTransform() const {
    Affine transform = nodeToParentTransform();
    for (const Node* node = m_parent; node != nullptr; node = node->m_parent) {
        // Each ancestor multiplies from the left, since the node's own transform has to apply
        // first.
        transform = node->nodeToParentTransform() * transform;
    }
    return transform;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, m_size.width, m_size.height});
}

// Colour and opacity

void Node::setOpacity(std::uint8_t opacity) {
    m_opacity = opacity;
    // The node's own opacity is stored apart from the displayed one, so a parent's fade never
    // overwrites it.
    const bool inherit = m_parent && m_parent->m_cascadeOpacity;
    updateDisplayedOpacity(inherit ? m_parent->m_displayedOpacity : 255);
}

void Node::setColor(Color3 color) {
    m_color = color;
    const bool inherit = m_parent && m_parent->m_cascadeColor;
    updateDisplayedColor(inherit ? m_parent->m_displayedColor : Color3::white());
}

void Node::setCascadeOpacity(bool on) {
    m_cascadeOpacity = on;
    for (Node* child : m_children) child->updateDisplayedOpacity(on ? m_displayedOpacity : 255);
}

void Node::setCascadeColor(bool on) {
    m_cascadeColor = on;
    for (Node* child : m_children) {
        child->updateDisplayedColor(on ? m_displayedColor : Color3::white());
    }
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // Multiplied as int and rounded down: 200 under a parent at 128 displays as 100. Two full
    // values give 255 again.
    m_displayedOpacity = static_cast<std::uint8_t>(m_opacity * parentOpacity / 255);
    // Children of a node that doesn't cascade don't depend on its value, so the walk ends here.
    if (!m_cascadeOpacity) return;
    for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::updateDisplayedColor(Color3 parent) {
    m_displayedColor = {static_cast<std::uint8_t>(m_color.r * parent.r / 255),
                        static_cast<std::uint8_t>(m_color.g * parent.g / 255),
                        static_cast<std::uint8_t>(m_color.b * parent.b / 255)};
    if (!m_cascadeColor) return;
    for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

// Actions

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        log("Node::runAction: no action given");
        return nullptr;
    }
    // Off stage the action is added paused, and onEnter resumes it.
    actionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::runningActionCount() const {
    return actionManager()->runningActionCount(const_cast<Node*>(this));
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == m_actionManager) return;
    // Has to come before the switch, while actionManager() still returns the old manager;
    // otherwise the node's actions would stay behind where its destructor no longer looks.
    stopAllActions();
    // Retained before the old one is released, in case the old one holds the last reference to the
    // new. A null manager goes back to the Director's.
    if (manager) manager->retain();
    if (m_actionManager) m_actionManager->release();
    m_actionManager = manager;
}

ActionManager* Node::actionManager() const {
    return m_actionManager ? m_actionManager : &Director::shared().actionManager();
}

// Scheduling. Each call keeps the node alive until it returns, so that an update may remove the
// node that runs it.

void Node::scheduleUpdate(int priority) {
    scheduler()->scheduleUpdate(
        this,
        [this](float dt) {
            Ref<Node> keep(this);
            update(dt);
        },
        priority, !m_running);
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval,
                    int repeat, float delay) {
    if (!fn) return;
    // Any negative count means for ever; it is tested before the cast, which would turn it into a
    // huge number.
    const std::uint32_t times =
        repeat < 0 ? Scheduler::kRepeatForever : static_cast<std::uint32_t>(repeat);
    scheduler()->schedule(
        this, key,
        [this, fn = std::move(fn)](float dt) {
            Ref<Node> keep(this);
            fn(dt);
        },
        interval, times, delay, !m_running);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay) {
    schedule(key, std::move(fn), 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(this, key); }

void Node::unscheduleAll() { scheduler()->unscheduleAllForTarget(this); }

void Node::setScheduler(Scheduler* scheduler) {
    if (scheduler == m_scheduler) return;
    // As with the action manager, the old scheduler is emptied of this node's entries before it is
    // let go.
    unscheduleAll();
    if (scheduler) scheduler->retain();
    if (m_scheduler) m_scheduler->release();
    m_scheduler = scheduler;
}

Scheduler* Node::scheduler() const {
    return m_scheduler ? m_scheduler : &Director::shared().scheduler();
}

// Stage life

void Node::onEnter() {
    // Set before the walk, so that a child added by a callback is entered by addChild itself; the
    // copy below doesn't contain it.
    m_running = true;
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    for (const Ref<Node>& child : snapshot(m_children)) {
        // A callback may have moved a child to another parent or already brought it on stage,
        // hence both tests.
        if (child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (const Ref<Node>& child : snapshot(m_children)) {
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (const Ref<Node>& child : snapshot(m_children)) {
        if (child->m_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Cleared first, so a child added by an exit callback isn't entered into a node that is
    // leaving.
    m_running = false;
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    for (const Ref<Node>& child : snapshot(m_children)) {
        if (child->m_parent == this && child->m_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    // Goes through the whole subtree, whether or not the nodes are on stage.
    for (const Ref<Node>& child : snapshot(m_children)) child->cleanup();
}

// Drawing

void Node::visit(DrawList& out, const Affine& parentToWorld, bool parentDirty) {
    // A hidden node takes its whole subtree with it, and keeps its dirty flag until it is next
    // visited while shown.
    if (!m_visible) return;
    const bool dirty = parentDirty || m_worldDirty;
    m_worldDirty = false;
    const Affine toWorld = parentToWorld * nodeToParentTransform();
    sortChildrenIfNeeded();
    // A frame meets most nodes in a cold cache: ask for every child's visited fields at once,
    // rather than one miss after another as the children are visited.
    for (const Node* child : m_children) {
        __builtin_prefetch(child);
        __builtin_prefetch(reinterpret_cast<const char*>(child) + 64);
    }
    std::size_t i = 0;
    // Children with negative z draw behind the node and the rest in front, so z values -1, 0 and 2
    // give -1, the node itself, 0, 2. The single pass with a shared index needs the sorted order
    // from above.
    for (; i < m_children.size() && m_children[i]->m_z < 0; ++i) {
        m_children[i]->visit(out, toWorld, dirty);
    }
    draw(out, toWorld);
    for (; i < m_children.size(); ++i) m_children[i]->visit(out, toWorld, dirty);
}

}  // namespace eng
