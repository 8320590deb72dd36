#include "engine/scene/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scheduler.h"

namespace eng {

struct Director::State {
    Ref<Scheduler> scheduler;
    Ref<ActionManager> actionManager;
    DrawList lastFrame;

    State() { makeClock(); }
    void makeClock() {
        scheduler = Scheduler::create();
        actionManager = ActionManager::create();
        ActionManager* manager = actionManager;
        scheduler->scheduleUpdate(
            manager, [manager](float dt) { manager->update(dt); }, Scheduler::kSystemPriority,
            false);
    }
};

// Never destroyed: nodes that die during static destruction still reach their scheduler.
Director& Director::shared() {
    static Director* director = new Director();
    return *director;
}

Director::Director() : m_state(std::make_unique<State>()) {}

Scheduler& Director::scheduler() { return *m_state->scheduler; }

ActionManager& Director::actionManager() { return *m_state->actionManager; }

const DrawList& Director::lastFrame() const { return m_state->lastFrame; }

}  // namespace eng
