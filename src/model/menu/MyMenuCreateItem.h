#pragma once

#include <array>

#include "model/menu/MyMenuItem.h"
#include "model/stock/MyCookwareItem.h"
#include "model/stock/MyFoodstuffItem.h"

// One combination: up to four different foodstuffs, kept sorted with the empty places (-1)
// first, and a piece of cookware; the dish it makes, or -1 in a lookup key. Combinations are
// ordered by cookware, then by their foodstuffs from the largest id down; the dish takes no
// part in the order.
class MyMenuCreateItem {
public:
    using StuffIds = std::array<MyFoodstuffItem::StuffId, 4>;

    MyMenuCreateItem(MyFoodstuffItem::StuffId a, MyFoodstuffItem::StuffId b,
                     MyFoodstuffItem::StuffId c, MyFoodstuffItem::StuffId d,
                     MyCookwareItem::CookwareId cookware);
    MyMenuCreateItem(MenuId menuId, MyFoodstuffItem::StuffId a, MyFoodstuffItem::StuffId b,
                     MyFoodstuffItem::StuffId c, MyFoodstuffItem::StuffId d,
                     MyCookwareItem::CookwareId cookware);
    virtual ~MyMenuCreateItem() = default;

    void sortFoodstuffId();
    MenuId getMenuId() const { return m_menuId; }
    MyCookwareItem::CookwareId getCookwareId() const { return m_cookwareId; }
    const StuffIds& getFoodstuffIdArray() const { return m_stuffIds; }

    bool operator<(const MyMenuCreateItem& other) const;

private:
    MenuId m_menuId;
    StuffIds m_stuffIds;
    MyCookwareItem::CookwareId m_cookwareId;
};
