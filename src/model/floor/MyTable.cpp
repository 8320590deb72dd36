/*
 * Switches one table's reservation and keeps the container's count in step. Only a real change is
 * counted: reserving a held table or leaving a free one answers false and changes nothing.
 */
#include "model/floor/MyTable.h"

#include "model/floor/MyFloorContainer.h"

MyTable::MyTable(MyFloorContainer* container) : m_container(container) {}

MyTable::MyTable(MyFloorContainer* container, long long id, int number, TableId tableId)
    : m_id(id), m_number(number), m_tableId(tableId), m_container(container) {}

bool MyTable::reserve() {
    if (m_reserved) return false;
    m_reserved = true;
    if (m_container) m_container->countReservation(+1);
    return true;
}

bool MyTable::leave() {
    if (!m_reserved) return false;
    if (m_container) m_container->countReservation(-1);
    m_reserved = false;
    return true;
}
