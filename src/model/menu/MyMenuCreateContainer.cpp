/*
 * Fills an ordered set of combinations from the recipe table and answers lookups both ways: from
 * ingredients to dish through the set, and from dish to combination through an index into it.
 */
#include "model/menu/MyMenuCreateContainer.h"

#include "model/menu/MyRecipeTable.h"

void MyMenuCreateContainer::initialize() {
    for (const MyRecipeTable::Row& row : MyRecipeTable::kRows) {
        const auto& s = row.stuffIds;
        addItem(row.menuId, s[0], s[1], s[2], s[3], row.cookwareId);
    }
}

void MyMenuCreateContainer::addItem(MenuId menuId, MyFoodstuffItem::StuffId a,
                                    MyFoodstuffItem::StuffId b, MyFoodstuffItem::StuffId c,
                                    MyFoodstuffItem::StuffId d,
                                    MyCookwareItem::CookwareId cookware) {
    auto [it, inserted] = m_items.emplace(menuId, a, b, c, d, cookware);
    // The index points at the set's own element, which stays in place as others are added. A
    // combination that is already present is dropped and gets no index entry.
    if (inserted) m_index.try_emplace(menuId, &*it);
}

MenuId MyMenuCreateContainer::createMenu(MyFoodstuffItem::StuffId a, MyFoodstuffItem::StuffId b,
                                         MyFoodstuffItem::StuffId c, MyFoodstuffItem::StuffId d,
                                         MyCookwareItem::CookwareId cookware) const {
    // A key without a dish finds the full entry because the order ignores the dish.
    auto it = m_items.find(MyMenuCreateItem(a, b, c, d, cookware));
    return it == m_items.end() ? MyMenuItem::kNone : it->getMenuId();
}

const MyMenuCreateItem* MyMenuCreateContainer::getItem(MenuId menuId) const {
    auto it = m_index.find(menuId);
    return it == m_index.end() ? nullptr : it->second;
}
