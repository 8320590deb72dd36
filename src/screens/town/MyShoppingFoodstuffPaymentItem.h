#pragma once

#include "model/stock/MyFoodstuffItem.h"

// One purchase line of the foodstuff shop's OK: so many units of one foodstuff.
class MyShoppingFoodstuffPaymentItem {
public:
    MyShoppingFoodstuffPaymentItem(int count, MyFoodstuffItem* item)
        : m_count(count), m_item(item) {}
    virtual ~MyShoppingFoodstuffPaymentItem() = default;

    int getCount() const { return m_count; }
    MyFoodstuffItem* getFoodstuffItem() const { return m_item; }
    int getAmount() const { return m_count * m_item->getPrice(); }
    // True when the stock took them.
    bool purchase() { return m_item->purchase(m_count) > 0; }

private:
    int m_count;
    MyFoodstuffItem* m_item;
};
