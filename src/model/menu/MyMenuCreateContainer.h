#pragma once

#include <map>
#include <set>

#include "model/menu/MyMenuCreateItem.h"

// Which dish which foodstuffs and cookware make: the 60 combinations, built once and never
// saved.
class MyMenuCreateContainer {
public:
    MyMenuCreateContainer() = default;
    virtual ~MyMenuCreateContainer() = default;
    MyMenuCreateContainer(const MyMenuCreateContainer&) = delete;
    MyMenuCreateContainer& operator=(const MyMenuCreateContainer&) = delete;

    void initialize();
    void addItem(MenuId menuId, MyFoodstuffItem::StuffId a, MyFoodstuffItem::StuffId b,
                 MyFoodstuffItem::StuffId c, MyFoodstuffItem::StuffId d,
                 MyCookwareItem::CookwareId cookware);
    // The dish of exactly these foodstuffs (any order, -1 for empty places) and cookware, or -1.
    MenuId createMenu(MyFoodstuffItem::StuffId a, MyFoodstuffItem::StuffId b,
                      MyFoodstuffItem::StuffId c, MyFoodstuffItem::StuffId d,
                      MyCookwareItem::CookwareId cookware) const;
    // Null for a dish without a combination.
    const MyMenuCreateItem* getItem(MenuId menuId) const;

private:
    std::set<MyMenuCreateItem> m_items;
    std::map<MenuId, const MyMenuCreateItem*> m_index;
};
