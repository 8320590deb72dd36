/*
 * Tracks ownership of one piece of cookware and saves it on change; names come from the fixed
 * table.
 */
#include "model/stock/MyCookwareItem.h"

#include "model/save/MyDatabaseManager.h"
#include "model/stock/MyCookwareTable.h"

MyCookwareItem::MyCookwareItem(CookwareId id, bool purchased, int price)
    : m_id(id), m_purchased(purchased), m_price(price) {}

void MyCookwareItem::setPurchased(bool purchased) {
    // Setting the same value again costs no database write.
    if (m_purchased == purchased) return;
    m_purchased = purchased;
    MyDatabaseManager::sharedManager()->updateCookwareItem(*this);
}

void MyCookwareItem::purchase() { setPurchased(true); }

const char* MyCookwareItem::getName(CookwareId id) {
    const MyCookwareTable::Row* row = MyCookwareTable::find(id);
    // An id outside the table gives an empty string, not null.
    return row ? eng::Language::pick(row->name) : "";
}
