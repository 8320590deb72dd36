#pragma once

#include "model/stock/MyCookwareItem.h"

// One row of the cookware picker: the cookware and whether it is the marked one.
class MyMenuCreateCookwareScrollViewCellState {
public:
    explicit MyMenuCreateCookwareScrollViewCellState(MyCookwareItem* item) : m_item(item) {}
    virtual ~MyMenuCreateCookwareScrollViewCellState() = default;

    MyCookwareItem* getCookwareItem() const { return m_item; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

private:
    MyCookwareItem* m_item;  // the model's
    bool m_selected = false;
};
