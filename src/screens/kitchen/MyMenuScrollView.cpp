/*
 * Stores its rows in a map keyed by row index, with the count held by the caller, and fillRow
 * copies a stored row's dish into a cell.
 */
#include "screens/kitchen/MyMenuScrollView.h"

void MyMenuScrollView::onIterate(int number, const MyMenu*, MenuId, MyMenuItem& item,
                                 int* counter) {
    if (counter == nullptr) return;
    // The counter's old value is the key, so dishes become rows 0, 1, 2; a taken key keeps its
    // first dish, yet the counter still moves on.
    m_rows.try_emplace(*counter, number, &item);
    ++*counter;
}

const MyMenuScrollViewCellState* MyMenuScrollView::getRow(std::size_t idx) const {
    const auto found = m_rows.find(static_cast<int>(idx));
    return found == m_rows.end() ? nullptr : &found->second;
}

void MyMenuScrollView::fillRow(MyMenuScrollViewCell& cell, std::size_t idx) {
    const MyMenuScrollViewCellState* row = getRow(idx);
    if (row == nullptr) return;
    const MyMenuItem& dish = *row->getMenuItem();
    cell.setMenuName(dish.getName());
    cell.setNextRankExperiencePoints(dish.getNextRankExperiencePoints());
    cell.setProfit(dish.getProfitFormattedString());
    cell.setRarity(dish.getDiscoveredRarity());
    cell.setMenuSprite(dish.getDiscoveredMenuId());
    cell.setFoodstuffSprite(row->getFoodstuffArray(), dish.isDiscovered());
    cell.setNo(row->getNo());
    cell.setDescription(dish.getDescription());
}
