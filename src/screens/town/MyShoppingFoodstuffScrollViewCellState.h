#pragma once

#include "model/stock/MyFoodstuffItem.h"

// One row of the foodstuff shop: the foodstuff (the model's) and the units picked, which with
// the units owned never pass 99.
class MyShoppingFoodstuffScrollViewCellState {
public:
    explicit MyShoppingFoodstuffScrollViewCellState(MyFoodstuffItem* item) : m_item(item) {}
    virtual ~MyShoppingFoodstuffScrollViewCellState() = default;

    MyFoodstuffItem* getFoodstuffItem() const { return m_item; }
    int getCount() const { return m_count; }
    // False, changing nothing, when one more would pass the stock limit.
    bool increaseCount();
    // False at 0.
    bool decreaseCount();
    // False, changing nothing, below 0 or past the stock limit.
    bool setCount(int count);

private:
    MyFoodstuffItem* m_item;
    int m_count = 0;
};
