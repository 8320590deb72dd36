/*
 * Fills the kitchen from the fixed foodstuff table, overlays the saved rows, and signs each
 * foodstuff up for lazy saving.
 */
#include "model/stock/MyFoodstuffContainer.h"

#include "model/save/MyDatabaseManager.h"
#include "model/stock/MyFoodstuffTable.h"

void MyFoodstuffContainer::initialize(bool fromDatabase) {
    construct();
    if (fromDatabase) MyDatabaseManager::sharedManager()->loadFoodstuffItem(m_items);
}

void MyFoodstuffContainer::construct() {
    MyFoodstuffItem::StuffId id = MyFoodstuffTable::kFirstId;
    for (const MyFoodstuffTable::Row& row : MyFoodstuffTable::kRows) {
        // A new foodstuff starts undiscovered, open for purchase and with no stock.
        auto [it, inserted] = m_items.try_emplace(id, row.kind, id, false, true, row.basePrice);
        // Registered only once it sits in the map, whose entries don't move, because the manager
        // is given its address; a repeated construct() doesn't register it again.
        if (inserted) it->second.registerDatabaseUpdateInterface();
        ++id;
    }
}

MyFoodstuffItem* MyFoodstuffContainer::getItem(MyFoodstuffItem::StuffId id) {
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : &it->second;
}

bool MyFoodstuffContainer::iterate(MyFoodstuffIterateHandler* handler, void* context) {
    if (!handler) return false;
    for (auto& [id, item] : m_items) {
        if (!handler->onIterate(this, item, context)) return false;
    }
    return true;
}
