#pragma once

#include <vector>

#include "model/menu/MyMenuItem.h"
#include "model/stock/MyFoodstuffItem.h"

// One row of the menu book: the dish, its "No." (its place among all dishes) and the
// foodstuffs of its recipe, -1 for an empty place; none for a dish without a recipe.
class MyMenuScrollViewCellState {
public:
    MyMenuScrollViewCellState(int no, MyMenuItem* item);

    MyMenuItem* getMenuItem() const { return m_item; }
    int getNo() const { return m_no; }
    const std::vector<MyFoodstuffItem::StuffId>& getFoodstuffArray() const { return m_foodstuffs; }
    const char* getDescription() const { return m_item->getDescription(); }
    bool isDiscovered() const { return m_item->isDiscovered(); }

private:
    int m_no;
    MyMenuItem* m_item;  // the model's
    std::vector<MyFoodstuffItem::StuffId> m_foodstuffs;
};
