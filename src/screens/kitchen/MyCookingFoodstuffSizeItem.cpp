/*
 * Counts one foodstuff down and up between 0 and its starting amount, and tells the registered
 * listeners of each change once the new count is in place.
 */
#include "screens/kitchen/MyCookingFoodstuffSizeItem.h"

#include <vector>

MyCookingFoodstuffSizeItem::MyCookingFoodstuffSizeItem(MyFoodstuffItem::StuffId id, int amount)
    : m_amount(amount), m_initialAmount(amount), m_stuffId(id) {}

bool MyCookingFoodstuffSizeItem::decrease(const MyTableView* tableView, int row) {
    if (m_amount < 1) return false;
    --m_amount;
    tell(tableView, row);
    return true;
}

bool MyCookingFoodstuffSizeItem::increase(const MyTableView* tableView, int row) {
    // Only units taken before can come back: from a start of 3, two decreases leave 1, two
    // increases restore 3, and another is refused.
    if (m_amount >= m_initialAmount) return false;
    ++m_amount;
    tell(tableView, row);
    return true;
}

bool MyCookingFoodstuffSizeItem::addUpdateEventListener(
    MyCookingFoodstuffSizeItemUpdateEventListener* listener) {
    return listener != nullptr && m_listeners.insert(listener).second;
}

bool MyCookingFoodstuffSizeItem::removeUpdateEventListener(
    MyCookingFoodstuffSizeItemUpdateEventListener* listener) {
    return listener != nullptr && m_listeners.erase(listener) == 1;
}

void MyCookingFoodstuffSizeItem::tell(const MyTableView* tableView, int row) {
    // A listener may rebuild a cell while it is told; the walk runs over a copy.
    const std::vector<MyCookingFoodstuffSizeItemUpdateEventListener*> listeners(m_listeners.begin(),
                                                                                m_listeners.end());
    // A listener removed during this walk is still in the copy, so it must stay alive until the
    // walk ends.
    for (auto* listener : listeners) listener->onUpdate(*this, tableView, row);
}
