/*
 * Owns the visitors in a map keyed by id and shares them with the waiting list, the queue and the
 * register. A visitor reports its moves back through addLine, finishPurchase and goneHome; it
 * passes itself as a plain reference, so the list calls first look up the shared pointer by id.
 * The two time stamps set here are the base from which catch-up sales measure an absence.
 */
#include "model/visitor/MyVisitorContainer.h"

#include <algorithm>

#include "engine/system/Clock.h"
#include "model/game/MyGameManager.h"
#include "model/save/MyDatabaseManager.h"
#include "model/visitor/MyVisitorTuning.h"

MyVisitorContainer::MyVisitorContainer() {
    MyDatabaseManager::sharedManager()->addUpdateInterface(this);
}

MyVisitorContainer::~MyVisitorContainer() {
    MyDatabaseManager::sharedManager()->removeUpdateInterface(this);
}

void MyVisitorContainer::initialize(bool fromDatabase) {
    m_visitors.clear();
    m_waiting.clear();
    m_line.clear();
    m_purchaser.reset();
    MyDatabaseManager* database = MyDatabaseManager::sharedManager();
    if (fromDatabase) {
        // The order matters: setPurchaseVisitorId searches m_visitors, and rebuildLists reads both
        // the visitors' states and m_purchaser, so the visitors load first and the lists come
        // last.
        database->loadVisitor(*this, m_visitors);
        database->loadVisitorContainer(*this);
        rebuildLists();
        return;
    }
    initTime();
    database->addVisitorContainer(*this);
    for (int i = 0; i < MyVisitorTuning::kNewGameVisitors; ++i) addVisitor();
}

bool MyVisitorContainer::addVisitor() {
    auto visitor = std::make_shared<MyVisitor>(this, getSize() + 1);
    // The database call comes before the insertion below because the map key is the visitor's id,
    // which is 0 until it is set.
    MyDatabaseManager::sharedManager()->addVisitor(*visitor);
    visitor->registerDatabaseUpdateInterface();
    // An id already in the map drops the new visitor, and the false return ends the loop in
    // validVisitors.
    if (!m_visitors.try_emplace(visitor->getId(), visitor).second) return false;
    visitor->idle();
    m_waiting.push_back(visitor);
    return true;
}

bool MyVisitorContainer::validVisitors() {
    // A rank without an entry gives 0 and adds nobody. Visitors are added but not removed: 3
    // present and 5 wanted adds two, 5 present and 4 wanted changes nothing.
    const int wanted =
        MyShopRank::at(MyVisitorTuning::kVisitorsByRank, MyGameManager::sharedManager()->getRank())
            .value_or(0);
    bool added = false;
    while (getSize() < wanted && addVisitor()) added = true;
    return added;
}

void MyVisitorContainer::initTime() {
    m_systemTime = MyModelClock::systemNow();
    m_steadyTime = MyModelClock::steadyNow();
}

bool MyVisitorContainer::iterate(
    const std::function<bool(std::shared_ptr<MyVisitor>, int)>& visit) const {
    if (!visit) return false;
    int index = 0;
    for (const auto& [id, visitor] : m_visitors) {
        if (!visit(visitor, index++)) return false;
    }
    return true;
}

bool MyVisitorContainer::isAddShop() const {
    const auto chance = MyShopRank::at(MyVisitorTuning::kShopChanceByRank,
                                       MyGameManager::sharedManager()->getRank());
    // A rank without an entry passes without a draw; with a chance of 0.6, draws below 0.6 pass.
    return !chance || eng::Clock::randomReal() < *chance;
}

bool MyVisitorContainer::isAddLine() const {
    const auto chance = MyShopRank::at(MyVisitorTuning::kLineChanceByRank,
                                       MyGameManager::sharedManager()->getRank());
    return !chance || eng::Clock::randomReal() < *chance;
}

bool MyVisitorContainer::isFullLine() const {
    return getLineCount() >= MyVisitorTuning::kQueueLength;
}

std::shared_ptr<MyVisitor> MyVisitorContainer::find(const MyVisitor& visitor) const {
    auto it = m_visitors.find(visitor.getId());
    return it == m_visitors.end() ? nullptr : it->second;
}

bool MyVisitorContainer::addLine(MyVisitor& visitor) {
    std::shared_ptr<MyVisitor> found = find(visitor);
    if (!found) return false;
    // The visitor lands at the index getLineCount gave before the call, which arrivalAtEntrance
    // stores as its place.
    m_line.push_back(found);
    return true;
}

// Renumbers the queue from 0 after the front has left: places 1 and 2 become 0 and 1.
bool MyVisitorContainer::updateLine() {
    int place = 0;
    for (const auto& visitor : m_line) {
        if (!visitor) continue;
        visitor->updateLine(place++);
    }
    return true;
}

bool MyVisitorContainer::finishPurchase(MyVisitor& visitor) {
    // Only the visitor at the register can free it. Until then serveRegister calls nobody else.
    if (!m_purchaser || m_purchaser->getNo() != visitor.getNo()) return false;
    m_purchaser.reset();
    markChanged();
    return true;
}

bool MyVisitorContainer::goneHome(MyVisitor& visitor) {
    std::shared_ptr<MyVisitor> found = find(visitor);
    if (!found) return false;
    m_waiting.push_back(found);
    return true;
}

// If the restored second lies 100 s back, the monotonic stamp is set 100 s before now, and the
// next catchUpSales sees two whole periods of 45 s.
void MyVisitorContainer::setNowTime(long seconds) {
    m_systemTime = MyModelClock::fromEpochSeconds(MyModelClock::restoredEpochSeconds(seconds));
    const MyModelClock::System away = MyModelClock::systemNow() - m_systemTime;
    m_steadyTime =
        MyModelClock::steadyNow() - std::chrono::duration_cast<MyModelClock::Steady>(away);
}

bool MyVisitorContainer::setId(long long id) {
    if (id <= 0) return false;
    m_id = id;
    return true;
}

bool MyVisitorContainer::setPurchaseVisitorId(long long id) {
    // Cleared first, so an id that is not in the map leaves the register free.
    m_purchaser.reset();
    auto it = m_visitors.find(id);
    if (it == m_visitors.end()) return false;
    m_purchaser = it->second;
    return true;
}

bool MyVisitorContainer::updateData(MyDatabaseManager& manager, SQLite::Database& db) {
    return manager.updateVisitorContainer(*this, db) > 0;
}
