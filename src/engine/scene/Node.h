#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace eng {

class Action;
class ActionManager;
class Scheduler;
class DrawList;

// The scene graph's element. Children are placed from the parent's lower left corner; equal z
// draws in the order added and negative z behind the parent. Rotation is in degrees, clockwise,
// about the anchor. A node does nothing on its own until it is on stage (part of the running
// scene): then its actions and scheduled functions run.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return eng::create<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Hierarchy. Adding retains the child; removing releases it, and with cleanup also stops
    // its actions and scheduled functions. A node may be removed from inside its own callback.
    virtual void addChild(Node* child, int z = 0, int tag = kNoTag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& children() const { return m_children; }
    std::size_t childCount() const { return m_children.size(); }
    Node* parent() const { return m_parent; }

    // Placement.
    virtual void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 position() const { return m_position; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPoint() const { return m_anchor; }
    // The anchor in points: anchorPoint scaled by the content size.
    Vec2 anchorInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    virtual void setContentSize(Size size);
    Size contentSize() const { return m_size; }
    // Layers, menus and table views are placed by their lower left corner whatever the anchor,
    // which stays the pivot of scale and skew.
    void setPlacedByCorner(bool byCorner);
    bool isPlacedByCorner() const { return m_placedByCorner; }

    void setScale(float s) { setScaleX(s), setScaleY(s); }
    void setScale(float sx, float sy) { setScaleX(sx), setScaleY(sy); }
    virtual void setScaleX(float s);
    virtual void setScaleY(float s);
    float scale() const { return m_scaleX; }  // the x scale, as callers that set one value expect
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees);
    float rotation() const { return m_rotation; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float skewX() const { return m_skewX; }
    float skewY() const { return m_skewY; }

    void setZOrder(int z);
    int zOrder() const { return m_z; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // True when this node and every ancestor is visible.
    bool isVisibleOnStage() const;
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& name() const { return m_name; }

    // Transforms. Node space has its origin at the node's lower left corner.
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The upright box of the transformed node in its parent's space.
    Rect boundingBox() const;

    // Colour multiplies and opacity fades. Both reach children only where cascading is on.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t opacity() const { return m_opacity; }
    std::uint8_t displayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(Color3 color);
    Color3 color() const { return m_color; }
    Color3 displayedColor() const { return m_displayedColor; }
    void setCascadeOpacity(bool on);
    void setCascadeColor(bool on);
    bool isCascadeOpacity() const { return m_cascadeOpacity; }
    bool isCascadeColor() const { return m_cascadeColor; }

    // Actions. Starting one runs nothing at once; actions started off stage wait for it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t runningActionCount() const;
    // A private action manager (for example one driven by a scheduler with a time scale).
    // Children don't inherit it.
    void setActionManager(ActionManager* manager);
    ActionManager* actionManager() const;

    // Scheduling: update(dt) every frame, or keyed functions at an interval.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Calls fn every interval seconds (0: every frame), repeat + 1 times in all (repeat < 0:
    // for ever), first after delay. Scheduling the same key again replaces it.
    void schedule(const std::string& key, std::function<void(float)> fn, float interval = 0,
                  int repeat = -1, float delay = 0);
    void scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay);
    void unschedule(const std::string& key);
    void unscheduleAll();
    void setScheduler(Scheduler* scheduler);
    Scheduler* scheduler() const;

    // Stage life. Entering runs parents before children.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and scheduled functions here and below.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Drawing: visit places the node and its children into the frame's draw list; draw emits
    // this node's own quads in world space.
    virtual void visit(DrawList& out, const Affine& parentToWorld, bool parentDirty);
    virtual void draw(DrawList& out, const Affine& toWorld) {}

protected:
    // Called when a property that the drawn quads depend on changes.
    void markTransformDirty() { m_transformDirty = m_worldDirty = true; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3 parentColor);
    void sortChildrenIfNeeded();

private:
    friend class Director;

    // What a frame's visit and draw read come first, together: a frame meets most nodes in a
    // cold cache, and each line of a node it reads costs a miss.
    std::vector<Node*> m_children;
    mutable Affine m_transform;
    int m_z = 0;
    bool m_visible = true;
    mutable bool m_transformDirty = true;
    bool m_worldDirty = true;  // since the last visit: handed on as visit's parentDirty
    bool m_childrenNeedSort = false;
    std::uint8_t m_displayedOpacity = 255;
    Color3 m_displayedColor;

    Node* m_parent = nullptr;
    std::uint64_t m_orderOfArrival = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    bool m_placedByCorner = false;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0, m_skewY = 0;
    int m_tag = kNoTag;
    std::string m_name;
    bool m_running = false;

    std::uint8_t m_opacity = 255;
    Color3 m_color;
    bool m_cascadeOpacity = false, m_cascadeColor = false;

    ActionManager* m_actionManager = nullptr;  // retained
    Scheduler* m_scheduler = nullptr;          // retained
};

}  // namespace eng
