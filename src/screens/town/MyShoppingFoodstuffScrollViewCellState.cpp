/*
 * Keeps the picked units between 0 and the room left in the stock; a change is tested before it is
 * made, so a refusal leaves the count as it was.
 */
#include "screens/town/MyShoppingFoodstuffScrollViewCellState.h"

bool MyShoppingFoodstuffScrollViewCellState::increaseCount() {
    // With a limit of 99, 97 owned and 2 picked refuse a third.
    if (m_item->getSize() + m_count >= MyFoodstuffItem::kStockLimit) return false;
    ++m_count;
    return true;
}

bool MyShoppingFoodstuffScrollViewCellState::decreaseCount() {
    if (m_count <= 0) return false;
    --m_count;
    return true;
}

bool MyShoppingFoodstuffScrollViewCellState::setCount(int count) {
    if (count < 0 || count + m_item->getSize() > MyFoodstuffItem::kStockLimit) return false;
    m_count = count;
    return true;
}
