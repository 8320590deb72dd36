/*
 * Keeps one item per id and hands out pointers into the map, which stay valid until clear() or the
 * container's end.
 */
#include "screens/kitchen/MyCookingFoodstuffSizeContainer.h"

bool MyCookingFoodstuffSizeContainer::addItem(MyFoodstuffItem::StuffId id, int amount) {
    if (amount < 0) return false;
    // The first id is the key, the second goes to the item; an amount of 0 is accepted.
    return m_items.try_emplace(id, id, amount).second;
}

MyCookingFoodstuffSizeItem* MyCookingFoodstuffSizeContainer::getItem(MyFoodstuffItem::StuffId id) {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : &found->second;
}

const MyCookingFoodstuffSizeItem* MyCookingFoodstuffSizeContainer::getItem(
    MyFoodstuffItem::StuffId id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : &found->second;
}

bool MyCookingFoodstuffSizeContainer::iterate(
    MyCookingFoodstuffSizeContainerIterateHandler* handler, void* context) {
    if (handler == nullptr) return false;
    for (auto& entry : m_items) {
        if (!handler->onIterate(this, entry.second, context)) return false;
    }
    // An empty map gets here too and counts as fully walked.
    return true;
}
