/*
 * Keeps one sum that grows through addMoney and leaves whole through takeMoneyOut into the game
 * manager's wallet. Both only mark the bank changed; updateData writes the row, and the bank stays
 * registered with the database manager from construction to destruction.
 */
#include "model/floor/MyEaringsBank.h"

#include "model/game/MyGameManager.h"
#include "model/game/MySaturating.h"
#include "model/save/MyDatabaseManager.h"

MyEaringsBank::MyEaringsBank() { MyDatabaseManager::sharedManager()->addUpdateInterface(this); }

MyEaringsBank::~MyEaringsBank() { MyDatabaseManager::sharedManager()->removeUpdateInterface(this); }

void MyEaringsBank::initialize(bool fromDatabase) {
    if (fromDatabase) {
        MyDatabaseManager::sharedManager()->loadEarningsBank(*this);
    } else {
        // Zeroed before the row is added, so a new game's row starts empty.
        m_money = 0;
        MyDatabaseManager::sharedManager()->addEarningsBank(*this);
    }
}

void MyEaringsBank::addMoney(int n) {
    if (n < 1) return;
    m_money = addCapped(m_money, n);
    markChanged();
    m_listeners.notify([&](auto& listener) { listener.onReciptMoney(this); });
}

int MyEaringsBank::takeMoneyOut() {
    const int amount = m_money;
    // Emptied before the wallet is paid, so a money listener that reads the bank during that call
    // already finds 0.
    m_money = 0;
    markChanged();
    MyGameManager::sharedManager()->addMoney(amount);
    return amount;
}

bool MyEaringsBank::addReceiptOfMoenyEventListener(
    MyEaringsBankReceiptOfMoneyEventListener* listener) {
    return m_listeners.add(listener);
}

bool MyEaringsBank::removeReceiptOfMoenyEventListener(
    MyEaringsBankReceiptOfMoneyEventListener* listener) {
    return m_listeners.remove(listener);
}

bool MyEaringsBank::updateData(MyDatabaseManager& manager, SQLite::Database& db) {
    return manager.updateEarningsBank(*this, db) > 0;
}
