#pragma once

#include "model/menu/MyRecipeItem.h"

// One row of the recipe-book shop: the book (the model's) and whether it is picked.
class MyShoppingRecipeScrollViewCellState {
public:
    explicit MyShoppingRecipeScrollViewCellState(MyRecipeItem* item) : m_item(item) {}
    virtual ~MyShoppingRecipeScrollViewCellState() = default;

    MyRecipeItem* getRecipeItem() const { return m_item; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    int getPrice() const { return m_item->getPrice(); }

private:
    MyRecipeItem* m_item;
    bool m_selected = false;
};
