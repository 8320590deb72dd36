#pragma once

#include <functional>
#include <map>
#include <memory>

#include "model/floor/MyTable.h"

// The diner's one to eight table sets, by number, and how many of them are reserved. Each table
// is one row, written when it is added and never again.
class MyFloorContainer {
public:
    static constexpr int kTableLimit = 8;

    MyFloorContainer() = default;
    virtual ~MyFloorContainer() = default;
    MyFloorContainer(const MyFloorContainer&) = delete;
    MyFloorContainer& operator=(const MyFloorContainer&) = delete;

    void initialize(bool fromDatabase);
    // A new table numbered after the highest; false when there are eight or its row wasn't
    // written (the table then serves until the program ends).
    bool addTable();
    int getTableSize() const { return static_cast<int>(m_tables.size()); }
    // The free table with the lowest number, or null.
    std::shared_ptr<MyTable> getVacantTable() const;
    bool isVacantTable() const { return m_reservedCount < getTableSize(); }
    std::shared_ptr<MyTable> getTable(int number) const;
    int getReservedCount() const { return m_reservedCount; }
    // With each table and its position, in number order.
    bool iterate(const std::function<bool(std::shared_ptr<MyTable>, int)>& visit) const;

    // Kept between 0 and 8 whatever the callers do.
    void countReservation(int change);
    std::map<int, std::shared_ptr<MyTable>>& tables() { return m_tables; }

private:
    std::map<int, std::shared_ptr<MyTable>> m_tables;
    int m_lastTableNo = -1;
    int m_reservedCount = 0;
};
