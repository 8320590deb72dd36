/*
 * Owns the tables in a map ordered by number and keeps the count of reserved ones beside it.
 * Loading sets both the last number and the count from the map; afterwards addTable moves the
 * number on, and each table reports its own changes through countReservation.
 */
#include "model/floor/MyFloorContainer.h"

#include <algorithm>

#include "model/save/MyDatabaseManager.h"

void MyFloorContainer::initialize(bool fromDatabase) {
    if (!fromDatabase) return;
    MyDatabaseManager::sharedManager()->loadFloor(*this, m_tables);
    // Numbers go on from the highest, so a gap left in the saved numbers blocks nothing.
    m_lastTableNo = m_tables.empty() ? -1 : m_tables.rbegin()->first;
    m_reservedCount =
        static_cast<int>(std::count_if(m_tables.begin(), m_tables.end(), [](const auto& entry) {
            return entry.second->isReserve();
        }));
}

bool MyFloorContainer::addTable() {
    if (getTableSize() >= kTableLimit) return false;
    const int number = m_lastTableNo + 1;
    if (m_tables.count(number)) return false;
    auto table = std::make_shared<MyTable>(this);
    m_tables.emplace(number, table);
    // The number must be set before the row is written below, since the table is made with -1.
    table->setNo(number);
    m_lastTableNo = number;
    return MyDatabaseManager::sharedManager()->addTable(*table);
}

std::shared_ptr<MyTable> MyFloorContainer::getVacantTable() const {
    for (const auto& [number, table] : m_tables) {
        if (!table->isReserve()) return table;
    }
    return nullptr;
}

std::shared_ptr<MyTable> MyFloorContainer::getTable(int number) const {
    auto it = m_tables.find(number);
    return it == m_tables.end() ? nullptr : it->second;
}

bool MyFloorContainer::iterate(
    const std::function<bool(std::shared_ptr<MyTable>, int)>& visit) const {
    if (!visit) return false;
    int position = 0;
    for (const auto& [number, table] : m_tables) {
        // Positions have no gaps even where numbers do: tables 0, 1 and 3 are visited at 0, 1 and
        // 2. A visitor that answers false ends the walk.
        if (!visit(table, position++)) return false;
    }
    return true;
}

void MyFloorContainer::countReservation(int change) {
    m_reservedCount = std::clamp(m_reservedCount + change, 0, kTableLimit);
}
