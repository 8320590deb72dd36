/*
 * Holds the portions chosen of one dish and moves their foodstuffs out of and back into the
 * working stock that all rows share. The constructor finds the stock items of the dish's recipe
 * and registers as a listener on each; the destructor must undo this while the items still exist.
 * When another row changes a shared item, onUpdate asks the table to redraw this row.
 */
#include "screens/kitchen/MyCookingScrollViewCellState.h"

#include "model/game/MyGameManager.h"
#include "model/menu/MyMenuCreateContainer.h"
#include "screens/kitchen/MyCookingScrollViewTab.h"
#include "ui/widget/MyTableView.h"

MyCookingScrollViewCellState::MyCookingScrollViewCellState(MyCookingScrollViewTab* tab,
                                                           MyTableView* tableView, int index,
                                                           MyMenuItem* dish)
    : m_tab(tab),
      m_tableView(tableView),
      m_index(index),
      m_dish(dish),
      m_profit(dish->getProfit()),
      m_nextRarity(dish->getNextRankExperiencePoints()),
      m_profitText(dish->getProfitFormattedString()),
      m_rarity(dish->getRarity()) {
    const MyMenuCreateItem* recipe =
        MyGameManager::sharedManager()->getMenuCreateContainer()->getItem(dish->getMenuId());
    // Without a recipe or a tab the row still shows its dish, but has no stock items.
    if (recipe == nullptr || tab == nullptr) return;
    MyCookingFoodstuffSizeContainer& stock = tab->getFoodstuffSizeContainer();
    for (MyFoodstuffItem::StuffId id : recipe->getFoodstuffIdArray()) {
        if (id == MyFoodstuffItem::kNone) continue;
        MyCookingFoodstuffSizeItem* item = stock.getItem(id);
        if (item == nullptr) continue;
        item->addUpdateEventListener(this);
        m_stockItems.push_back(item);
    }
}

MyCookingScrollViewCellState::~MyCookingScrollViewCellState() {
    for (MyCookingFoodstuffSizeItem* item : m_stockItems) item->removeUpdateEventListener(this);
}

bool MyCookingScrollViewCellState::increaseCount() {
    // All items are checked before any is taken, so a refusal needs no undoing: with amounts 2 and
    // 0 the first stays at 2.
    for (const MyCookingFoodstuffSizeItem* item : m_stockItems) {
        if (item->getSize() == 0) return false;
    }
    // The table and index travel with the change to tell listeners which row made it.
    for (MyCookingFoodstuffSizeItem* item : m_stockItems) item->decrease(m_tableView, m_index);
    ++m_count;
    return true;
}

bool MyCookingScrollViewCellState::decreaseCount() {
    if (m_count <= 0) {
        m_count = 0;
        return false;
    }
    for (MyCookingFoodstuffSizeItem* item : m_stockItems) item->increase(m_tableView, m_index);
    --m_count;
    return true;
}

void MyCookingScrollViewCellState::onUpdate(MyCookingFoodstuffSizeItem&,
                                            const MyTableView* tableView, int row) {
    // The row that made the change is redrawn by its own cell, so only the other rows ask for a
    // refresh. Both table and index are compared, because lists on other tabs use the same
    // indexes.
    if (tableView == m_tableView && row == m_index) return;
    if (m_tableView) m_tableView->updateCellAtIndex(static_cast<std::size_t>(m_index));
}

bool MyCookingScrollViewCellState::setIndex(int index) {
    if (index < 0) return false;
    m_index = index;
    return true;
}
