/*
 * Carries one visitor's state, place in line, table and chosen dishes, along with the moment the
 * state began. That moment is kept on the steady clock, which changes to the device's time don't
 * disturb, and is turned into epoch seconds for saving and back again on loading. enter() changes
 * the state and marks the visitor as changed; the database manager later writes it through
 * updateData().
 */
#include "model/visitor/MyVisitor.h"

#include "model/menu/MyMenuTable.h"
#include "model/save/MyDatabaseManager.h"
#include "model/visitor/MyVisitorContainer.h"

namespace {

// Indexed by the state's value, so the order must match the State enum. A missing entry would
// leave a null pointer at the end.
constexpr const char* kStateNames[MyVisitor::kStateCount] = {
    "kStateInit",
    "kStateWait",
    "kStateWalkToEntrance",
    "kStateWalkToLine",
    "kStateWaitAtLine",
    "kStateWalkToRegister",
    "kStateWaitAtRegisiter",
    "kStateWaitToWalkTable",
    "kStateWaitToComeBackHome",
    "kStateWalkToTableAtP1",
    "kStateWalkToTableAtP2",
    "kStateWalkToTable",
    "kStateSitDown",
    "kStateEat",
    "kStateComeBackFromTable",
    "kStateComeBackToLineAtP2",
    "kStateComeBackEntranceFromRegister",
    "kStateComeBackEntranceFromTable",
    "kStateGoHome",
};

// A dish id from a damaged row names no dish.
MenuId dishOrNone(MenuId id) { return MyMenuTable::find(id) ? id : MyMenuItem::kNone; }

}  // namespace

MyVisitor::MyVisitor(MyVisitorContainer* container, int no)
    : m_no(no), m_container(container), m_startTime(MyModelClock::steadyNow()) {}

MyVisitor::MyVisitor(MyVisitorContainer* container, long long id, int no, int lineNo,
                     int reserveTableNo, long startTime, State state, MenuId food, MenuId drink)
    : m_id(id),
      m_no(no),
      m_reserveTableNo(reserveTableNo),
      m_lineNo(lineNo),
      m_container(container),
      m_state(state),
      m_drinkMenuId(dishOrNone(drink)),
      m_foodMenuId(dishOrNone(food)) {
    // A place or a table kept in a row whose state has none is left over from damage.
    if (!isQueued(state)) m_lineNo = kNoPlace;
    if (!holdsTable(state)) m_reserveTableNo = kNoTable;
    // The time the game was closed counts as time spent in the state; a start no clock gave
    // reads as now rather than overflow the sum.
    const MyModelClock::System away =
        MyModelClock::systemNow() -
        MyModelClock::fromEpochSeconds(MyModelClock::restoredEpochSeconds(startTime));
    // A state saved as begun 600 seconds ago gets a steady start 600 seconds before now, so its
    // elapsed time goes on from 600.
    m_startTime =
        MyModelClock::steadyNow() - std::chrono::duration_cast<MyModelClock::Steady>(away);
}

MyVisitor::~MyVisitor() { MyDatabaseManager::sharedManager()->removeUpdateInterface(this); }

bool MyVisitor::setId(long long id) {
    if (id <= 0) return false;
    m_id = id;
    return true;
}

// Takes the time spent in the state off the wall clock: 90 seconds in the state at epoch second
// 1000090 gives 1000000. Both current times come from the container.
long MyVisitor::getStartTimeT() const {
    const MyModelClock::Steady inState = m_container->getSteadyTimeNow() - m_startTime;
    return MyModelClock::toEpochSeconds(m_container->getSystemTimeNow() -
                                        std::chrono::duration_cast<MyModelClock::System>(inState));
}

float MyVisitor::getElapsedTime() const {
    return std::chrono::duration<float>(m_container->getSteadyTimeNow() - m_startTime).count();
}

const char* MyVisitor::getVisitorStateName(State state) {
    // The range check keeps a damaged state value from reading outside the name table.
    return state >= 0 && state < kStateCount ? kStateNames[state] : "Unknown";
}

// Relies on the order of the enum: a state inserted between kStateWalkToTableAtP1 and
// kStateComeBackToLineAtP2 counts as holding a table. The restoring constructor uses the answer to
// decide whether a saved table number is kept.
bool MyVisitor::holdsTable(State state) {
    return state == kStateWaitToWalkTable ||
           (state >= kStateWalkToTableAtP1 && state <= kStateComeBackToLineAtP2) ||
           state == kStateComeBackEntranceFromTable;
}

void MyVisitor::registerDatabaseUpdateInterface() {
    MyDatabaseManager::sharedManager()->addUpdateInterface(this);
}

// Without restart the old start time stays, so elapsed time runs on across the change of state.
void MyVisitor::enter(State state, bool restart) {
    m_state = state;
    if (restart) m_startTime = MyModelClock::steadyNow();
    markChanged();
}

// Clears only the visitor's own record; no table or line is told here. enter() comes last and
// marks the cleared fields for saving along with the state.
void MyVisitor::restoreAsWaiting() {
    m_lineNo = kNoPlace;
    m_reserveTableNo = kNoTable;
    m_foodMenuId = MyMenuItem::kNone;
    m_drinkMenuId = MyMenuItem::kNone;
    enter(kStateWait);
}

bool MyVisitor::updateData(MyDatabaseManager& manager, SQLite::Database& db) {
    return manager.updateVisitor(*this, db) > 0;
}
