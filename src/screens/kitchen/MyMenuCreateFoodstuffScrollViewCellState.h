#pragma once

#include "model/stock/MyFoodstuffItem.h"

// One row of the foodstuff picker: the foodstuff and whether the player has picked it.
class MyMenuCreateFoodstuffScrollViewCellState {
public:
    explicit MyMenuCreateFoodstuffScrollViewCellState(MyFoodstuffItem* item) : m_item(item) {}
    virtual ~MyMenuCreateFoodstuffScrollViewCellState() = default;

    MyFoodstuffItem* getFoodstuffItem() const { return m_item; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

private:
    MyFoodstuffItem* m_item;  // the model's
    bool m_selected = false;
};
