/*
 * Brings a combination into one canonical form when it is built, so that a set finds it whatever
 * order its foodstuffs were given in.
 */
#include "model/menu/MyMenuCreateItem.h"

#include <algorithm>

MyMenuCreateItem::MyMenuCreateItem(MyFoodstuffItem::StuffId a, MyFoodstuffItem::StuffId b,
                                   MyFoodstuffItem::StuffId c, MyFoodstuffItem::StuffId d,
                                   MyCookwareItem::CookwareId cookware)
    : MyMenuCreateItem(MyMenuItem::kNone, a, b, c, d, cookware) {}

MyMenuCreateItem::MyMenuCreateItem(MenuId menuId, MyFoodstuffItem::StuffId a,
                                   MyFoodstuffItem::StuffId b, MyFoodstuffItem::StuffId c,
                                   MyFoodstuffItem::StuffId d, MyCookwareItem::CookwareId cookware)
    : m_menuId(menuId), m_stuffIds{a, b, c, d}, m_cookwareId(cookware) {
    // Foodstuffs 5, -1, 2, -1 become -1, -1, 2, 5; without this, the same ingredients in another
    // order would be a different key.
    sortFoodstuffId();
}

void MyMenuCreateItem::sortFoodstuffId() { std::sort(m_stuffIds.begin(), m_stuffIds.end()); }

bool MyMenuCreateItem::operator<(const MyMenuCreateItem& other) const {
    if (m_cookwareId != other.m_cookwareId) return m_cookwareId < other.m_cookwareId;
    // Reading backwards compares the largest ids first: with equal cookware, {-1, -1, 2, 5} comes
    // before {-1, -1, 3, 5}, since 5 ties and 2 < 3.
    return std::lexicographical_compare(m_stuffIds.rbegin(), m_stuffIds.rend(),
                                        other.m_stuffIds.rbegin(), other.m_stuffIds.rend());
}
