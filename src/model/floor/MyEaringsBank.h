#pragma once

#include "model/game/MyListenerSet.h"
#include "model/save/MyDatabaseUpdateInterface.h"

class MyEaringsBank;

// Told after money enters the bank.
class MyEaringsBankReceiptOfMoneyEventListener {
public:
    virtual ~MyEaringsBankReceiptOfMoneyEventListener() = default;
    virtual void onReciptMoney(MyEaringsBank* bank) = 0;
};

// The takings made while the floor isn't on screen, and those of the catch-up sales, waiting
// for the floor to move them into the wallet. Saved lazily.
class MyEaringsBank : public MyDatabaseUpdateInterface {
public:
    MyEaringsBank();
    ~MyEaringsBank() override;
    MyEaringsBank(const MyEaringsBank&) = delete;
    MyEaringsBank& operator=(const MyEaringsBank&) = delete;

    void initialize(bool fromDatabase);
    // Ignores amounts below 1; the sum stops at the largest int rather than overflow.
    void addMoney(int n);
    // Moves everything into the wallet, which caps it; answers the amount.
    int takeMoneyOut();
    int getMoney() const { return m_money; }
    void setMoney(int money) { m_money = money; }

    long long getId() const { return m_id; }
    void setId(long long id) { m_id = id; }
    bool isValidId() const { return m_id > 0; }

    bool addReceiptOfMoenyEventListener(MyEaringsBankReceiptOfMoneyEventListener* listener);
    bool removeReceiptOfMoenyEventListener(MyEaringsBankReceiptOfMoneyEventListener* listener);

    bool updateData(MyDatabaseManager& manager, SQLite::Database& db) override;
    bool hasRow() const override { return isValidId(); }

private:
    long long m_id = -1;
    int m_money = 0;
    MyListenerSet<MyEaringsBankReceiptOfMoneyEventListener> m_listeners;
};
