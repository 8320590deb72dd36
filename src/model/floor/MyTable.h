#pragma once

#include "model/save/MyDatabaseUpdateInterface.h"

class MyFloorContainer;

// The kind of a table set; every table in play is of kind 0.
using TableId = int;

// One table set on the floor, numbered in purchase order, and whether a visitor holds it.
// Reservations aren't saved: the visitors take theirs again after a load.
class MyTable {
public:
    explicit MyTable(MyFloorContainer* container);
    MyTable(MyFloorContainer* container, long long id, int number, TableId tableId);
    virtual ~MyTable() = default;

    bool reserve();
    bool leave();
    bool isReserve() const { return m_reserved; }

    int getNo() const { return m_number; }
    void setNo(int number) { m_number = number; }
    long long getId() const { return m_id; }
    void setId(long long id) { m_id = id; }
    bool isValidId() const { return m_id > 0; }
    TableId getTableSetId() const { return m_tableId; }

private:
    long long m_id = 0;
    int m_number = -1;
    TableId m_tableId = 0;
    bool m_reserved = false;
    MyFloorContainer* m_container;
};
