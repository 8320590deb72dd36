#include "engine/action/ActionManager.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

// Actions are kept in one list in the order they were started, whatever their target, so that
// they step (and finish) in that order. Removal during an update only marks a slot; the list is
// compacted once nothing iterates it. The manager holds every target it has actions for.
struct ActionManager::State {
    struct Slot {
        Ref<Action> action;
        Ref<Node> target;
        bool removed = false;
    };
    struct Target {
        std::size_t actions = 0;
        bool paused = false;
    };

    std::vector<Slot> slots;
    std::unordered_map<Node*, Target> targets;
    int updating = 0;
    std::size_t removedCount = 0;  // slots marked but not yet dropped

    bool isPaused(Node* target) const {
        auto it = targets.find(target);
        return it != targets.end() && it->second.paused;
    }

    void markRemoved(Slot& slot) {
        if (slot.removed) return;
        slot.removed = true;
        ++removedCount;
        auto it = targets.find(slot.target.get());
        if (it != targets.end() && --it->second.actions == 0) targets.erase(it);
        slot.action->stop();
    }

    // Drops removed slots. Releasing them may destroy a node whose destructor calls back in, so
    // the list is put in order first and the dead slots go last.
    void compact() {
        if (updating > 0 || removedCount == 0) return;
        removedCount = 0;
        std::vector<Slot> kept, dead;
        kept.reserve(slots.size());
        for (Slot& slot : slots) (slot.removed ? dead : kept).push_back(std::move(slot));
        slots.swap(kept);
    }

    template <class Match>
    void removeWhere(Match match, bool firstOnly) {
        // By index: stopping an action may start others, which grows the list.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].removed || !match(slots[i])) continue;
            markRemoved(slots[i]);
            if (firstOnly) break;
        }
        compact();
    }
};

ActionManager::ActionManager() : m_state(std::make_unique<State>()) {}

ActionManager::~ActionManager() {
    // Releasing the targets may destroy nodes that call back in: the state stays whole and empty
    // until they are gone.
    std::vector<State::Slot> slots = std::move(m_state->slots);
    m_state->slots.clear();
    m_state->targets.clear();
    for (State::Slot& slot : slots) {
        if (!slot.removed) slot.action->stop();
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) return;
    if (action->target() != nullptr) {
        log("an action already running was started again: ignored (run a clone)");
        return;
    }
    Ref<Action> keep = action;
    // A target that already has actions keeps its paused state.
    auto [it, added] = m_state->targets.try_emplace(target);
    if (added) it->second.paused = paused;
    ++it->second.actions;
    m_state->slots.push_back({action, target, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) return;
    m_state->removeWhere([action](const State::Slot& s) { return s.action.get() == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    m_state->removeWhere(
        [=](const State::Slot& s) { return s.target.get() == target && s.action->tag() == tag; },
        false);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!m_state->targets.contains(target)) return;
    m_state->removeWhere([target](const State::Slot& s) { return s.target.get() == target; },
                         false);
}

void ActionManager::removeAllActions() {
    m_state->removeWhere([](const State::Slot&) { return true; }, false);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    for (const State::Slot& slot : m_state->slots) {
        if (!slot.removed && slot.target.get() == target && slot.action->tag() == tag) {
            return slot.action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::runningActionCount(Node* target) const {
    auto it = m_state->targets.find(target);
    return it == m_state->targets.end() ? 0 : it->second.actions;
}

void ActionManager::pauseTarget(Node* target) {
    auto it = m_state->targets.find(target);
    if (it != m_state->targets.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = m_state->targets.find(target);
    if (it != m_state->targets.end()) it->second.paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const { return m_state->isPaused(target); }

void ActionManager::update(float dt) {
    Ref<ActionManager> self = keepAlive(this);
    State& state = *m_state;
    ++state.updating;
    // Actions started during this update wait for the next one.
    const std::size_t count = state.slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (state.slots[i].removed || state.isPaused(state.slots[i].target.get())) continue;
        // Held here: the step may remove the action, its target, or both.
        Ref<Action> action = state.slots[i].action;
        Ref<Node> target = state.slots[i].target;
        action->step(dt);
        // The list may have grown meanwhile: look the slot up again.
        State::Slot& slot = state.slots[i];
        if (!slot.removed && action->isDone()) state.markRemoved(slot);
    }
    --state.updating;
    state.compact();
}

}  // namespace eng
