/*
 * Manages the stock, discovery and price of one foodstuff. Changes made in play only mark the
 * object as changed; the database manager, where it is registered, later writes it through
 * updateData().
 */
#include "model/stock/MyFoodstuffItem.h"

#include <algorithm>

#include "model/game/MySaturating.h"
#include "model/save/MyDatabaseManager.h"
#include "model/stock/MyFoodstuffTable.h"

MyFoodstuffItem::MyFoodstuffItem(Kind kind, StuffId id, bool discovered, bool canPurchase,
                                 int basePrice)
    : m_kind(kind),
      m_stuffId(id),
      m_discovered(discovered),
      m_canPurchase(canPurchase),
      m_basePrice(basePrice) {}

// The manager was given this object's address, so it has to be taken off before the memory goes.
MyFoodstuffItem::~MyFoodstuffItem() {
    MyDatabaseManager::sharedManager()->removeUpdateInterface(this);
}

// Egg has a base price of 400, so it costs 4000 until discovered and 400 afterwards.
int MyFoodstuffItem::getPrice() const {
    return m_discovered ? m_basePrice : m_basePrice * kUndiscoveredPriceFactor;
}

void MyFoodstuffItem::setDiscoverd(bool discovered, bool fromDatabase) {
    if (m_discovered == discovered) return;
    m_discovered = discovered;
    // A value that has just come from the save needs no writing back.
    if (!fromDatabase) markChanged();
}

bool MyFoodstuffItem::setSize(int size) {
    if (size < 0) return false;
    m_size = size;
    return true;
}

bool MyFoodstuffItem::purchase() { return purchase(1) > 0; }

int MyFoodstuffItem::purchase(int n) {
    if (n < 1 || m_size >= kStockLimit) return 0;
    // Discovery also ends the tenfold price, so the next unit costs the base price.
    m_discovered = true;
    m_canPurchase = true;
    // The excess is dropped: 10 units bought with 95 in stock leave 99, and 99 is returned.
    m_size = addCapped(m_size, n, kStockLimit);
    markChanged();
    return m_size;
}

bool MyFoodstuffItem::increase() { return increase(1); }

bool MyFoodstuffItem::increase(int n) {
    if (n < 0 || m_size >= kStockLimit) return false;
    const int size = addCapped(m_size, n, kStockLimit);
    // Catches a request for 0 units, which passes the check above but changes nothing.
    if (size == m_size) return false;
    m_size = size;
    markChanged();
    return true;
}

bool MyFoodstuffItem::decrease() { return decrease(1); }

bool MyFoodstuffItem::decrease(int n) {
    // All or nothing: asking for 3 with 2 in stock takes none.
    if (n < 0 || m_size < n) return false;
    m_size -= n;
    markChanged();
    return true;
}

const char* MyFoodstuffItem::getName(StuffId id) {
    const MyFoodstuffTable::Row* row = MyFoodstuffTable::find(id);
    return row ? eng::Language::pick(row->name) : "";
}

void MyFoodstuffItem::registerDatabaseUpdateInterface() {
    MyDatabaseManager::sharedManager()->addUpdateInterface(this);
}

bool MyFoodstuffItem::updateData(MyDatabaseManager& manager, SQLite::Database& db) {
    return manager.updateFoodstuffItem(*this, db) > 0;
}
