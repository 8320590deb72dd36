#pragma once

#include "model/stock/MyCookwareItem.h"

// One row of the cookware shop: the piece (the model's) and whether it is picked.
class MyShoppingCookwareScrollViewCellState {
public:
    explicit MyShoppingCookwareScrollViewCellState(MyCookwareItem* item) : m_item(item) {}
    virtual ~MyShoppingCookwareScrollViewCellState() = default;

    MyCookwareItem* getCookwareItem() const { return m_item; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    int getPrice() const { return m_item->getPrice(); }

private:
    MyCookwareItem* m_item;
    bool m_selected = false;
};
