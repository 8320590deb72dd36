/*
 * Builds the full set of cookware from the fixed table, then lets the save overwrite what the
 * player has changed. Lookups and both walks work on that one map, whose key order is the table's
 * order.
 */
#include "model/stock/MyCookwareContainer.h"

#include "model/save/MyDatabaseManager.h"
#include "model/stock/MyCookwareTable.h"

void MyCookwareContainer::initialize(bool fromDatabase) {
    // Comes before loading, so that every piece exists even if the save has no row for it.
    construct();
    if (fromDatabase) MyDatabaseManager::sharedManager()->loadCookwareItem(m_items);
}

void MyCookwareContainer::construct() {
    MyCookwareItem::CookwareId id = 0;
    for (const MyCookwareTable::Row& row : MyCookwareTable::kRows) {
        // An id already in the map is left as it is, so a repeated call doesn't undo a purchase.
        m_items.try_emplace(id, id, row.ownedAtStart, row.price);
        ++id;
    }
}

bool MyCookwareContainer::isPurchasedItem(MyCookwareItem::CookwareId id) const {
    auto it = m_items.find(id);
    return it != m_items.end() && it->second.isPurchased();
}

MyCookwareItem* MyCookwareContainer::getItem(MyCookwareItem::CookwareId id) {
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : &it->second;
}

bool MyCookwareContainer::iterate(MyCookwareIterateHandler* handler, void* context) {
    if (!handler) return false;
    for (auto& [id, item] : m_items) {
        if (!handler->onIterate(this, item, context)) return false;
    }
    return true;
}

bool MyCookwareContainer::iterate(const std::function<bool(MyCookwareItem&, int)>& visit) {
    if (!visit) return false;
    int position = 0;
    for (auto& [id, item] : m_items) {
        if (!visit(item, position++)) return false;
    }
    return true;
}
