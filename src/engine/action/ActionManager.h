#pragma once

#include <cstddef>
#include <memory>

#include "engine/base/Object.h"

namespace eng {

class Action;
class Node;

// Runs the actions of many nodes. The director has one, updated by its scheduler every frame;
// a node may be given a private one (driven by a scheduler of its own, with a time scale).
// Actions that end in the same frame finish in the order they were started, and every
// operation may be called from inside an action's own callback.
class ActionManager : public Object {
public:
    static ActionManager* create() { return eng::create<ActionManager>(); }
    ActionManager();
    ~ActionManager() override;
    bool init() { return true; }

    // Starts action on target; a paused target's actions wait until it is resumed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    std::size_t runningActionCount(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace eng
