#include <map>

#include "model/game/MyGameManager.h"
#include "model/save/MyDatabaseManager.h"
#include "model/visitor/MyVisitorContainer.h"
#include "model/visitor/MyVisitorTuning.h"

// Rebuilding the waiting list, the queue, the register and the table reservations from the
// loaded visitors' states. A visitor whose row can't stand (no such state, a place or table
// that doesn't exist or is taken) goes home to wait rather than stay stuck.

namespace {

bool isAtRegister(MyVisitor::State state) {
    return state >= MyVisitor::kStateWalkToRegister && state <= MyVisitor::kStateWaitToComeBackHome;
}

bool isKnown(MyVisitor::State state) {
    return state >= MyVisitor::kStateInit && state < MyVisitor::kStateCount;
}

}  // namespace

void MyVisitorContainer::restoreAsWaiting(const std::shared_ptr<MyVisitor>& visitor) {
    if (m_purchaser == visitor) m_purchaser.reset();
    visitor->restoreAsWaiting();
    m_waiting.push_back(visitor);
}

void MyVisitorContainer::rebuildLists() {
    MyFloorContainer* floor = MyGameManager::sharedManager()->getFloorContainer();
    if (m_purchaser && !isAtRegister(m_purchaser->getState())) m_purchaser.reset();
    std::map<int, std::shared_ptr<MyVisitor>> queued;
    for (const auto& [id, visitor] : m_visitors) {
        visitor->registerDatabaseUpdateInterface();
        const MyVisitor::State state = visitor->getState();
        if (!isKnown(state) || state == MyVisitor::kStateInit) {
            // A visitor saved before it was ever written back as waiting.
            restoreAsWaiting(visitor);
        } else if (state == MyVisitor::kStateWait) {
            m_waiting.push_back(visitor);
        } else if (MyVisitor::holdsTable(state)) {
            std::shared_ptr<MyTable> table = floor->getTable(visitor->getReserveTableNo());
            if (!table || !table->reserve()) restoreAsWaiting(visitor);
        } else if (MyVisitor::isQueued(state)) {
            const int place = visitor->getLineNo();
            const bool placed = place >= 0 && place < MyVisitorTuning::kQueueLength &&
                                queued.try_emplace(place, visitor).second;
            if (!placed) restoreAsWaiting(visitor);
        } else if (state == MyVisitor::kStateWalkToRegister ||
                   state == MyVisitor::kStateWaitAtRegisiter) {
            // Only the purchaser is served at the register.
            if (!m_purchaser) m_purchaser = visitor;
            if (m_purchaser != visitor) restoreAsWaiting(visitor);
        }
    }
    for (auto& [place, visitor] : queued) m_line.push_back(visitor);
}
