#pragma once

#include "model/menu/MyMenuItem.h"

// One row of the hint window: a dish, read afresh each time its row is drawn.
class MyMenuCreateHintScrollViewCellState {
public:
    explicit MyMenuCreateHintScrollViewCellState(MyMenuItem* item) : m_item(item) {}
    virtual ~MyMenuCreateHintScrollViewCellState() = default;

    MyMenuItem* getMenuItem() const { return m_item; }
    bool isDeveloped() const { return m_item->isDiscovered(); }
    MenuId getMenuId() const { return m_item->getMenuId(); }
    // The recipe once the dish is made or its hint bought, else "??????".
    const char* getHint() const { return m_item->getHint(); }

private:
    MyMenuItem* m_item;  // the model's
};
