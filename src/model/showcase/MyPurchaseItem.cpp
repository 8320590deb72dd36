/*
 * Holds one dish on offer through a weak pointer to its batch. Questions about the batch are
 * answered with 0 or false once it is gone, while the dish pointer stays, so rarity and profit can
 * still be read after the last portion is sold.
 */
#include "model/showcase/MyPurchaseItem.h"

#include "model/game/MyGameManager.h"

MyPurchaseItem::MyPurchaseItem(std::shared_ptr<MyShowCase> showcase,
                               const std::shared_ptr<MyShowCaseItem>& item) {
    setItem(std::move(showcase), item);
}

bool MyPurchaseItem::setItem(std::shared_ptr<MyShowCase> showcase,
                             const std::shared_ptr<MyShowCaseItem>& item) {
    if (!showcase || !item) return false;
    m_menuItem = MyGameManager::sharedManager()->getMenu()->getItem(item->getMenuId());
    m_showcase = std::move(showcase);
    m_item = item;
    return true;
}

void MyPurchaseItem::initialize() {
    m_showcase.reset();
    m_menuItem = nullptr;
}

bool MyPurchaseItem::hasItem() const { return m_showcase && !m_item.expired(); }

MyMenuItem::Rarity MyPurchaseItem::getRarity() const {
    // -1 is below every valid rarity, so without a dish the chance of a sale gets no base.
    return m_menuItem ? m_menuItem->getRarity() : -1;
}

int MyPurchaseItem::getSize() const {
    const std::shared_ptr<MyShowCaseItem> item = m_item.lock();
    return item ? item->getSize() : 0;
}

long MyPurchaseItem::getBeginningSalesTime() const {
    const std::shared_ptr<MyShowCaseItem> item = m_item.lock();
    return item ? item->getStartTime() : 0;
}

bool MyPurchaseItem::purchase() {
    // Keeps the batch alive through the sale, in which the showcase may drop it.
    const std::shared_ptr<MyShowCaseItem> item = m_item.lock();
    return item && m_showcase && m_showcase->purchaseItem(item);
}
