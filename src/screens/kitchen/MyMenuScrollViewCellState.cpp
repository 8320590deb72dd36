/*
 * Looks the recipe up by the dish's MenuId as the row is built and copies its ids; the dish itself
 * must not be null.
 */
#include "screens/kitchen/MyMenuScrollViewCellState.h"

#include "model/game/MyGameManager.h"
#include "model/menu/MyMenuCreateContainer.h"

MyMenuScrollViewCellState::MyMenuScrollViewCellState(int no, MyMenuItem* item)
    : m_no(no), m_item(item) {
    const MyMenuCreateItem* recipe =
        MyGameManager::sharedManager()->getMenuCreateContainer()->getItem(item->getMenuId());
    if (recipe == nullptr) return;
    const auto& ids = recipe->getFoodstuffIdArray();
    m_foodstuffs.assign(ids.begin(), ids.end());
}
