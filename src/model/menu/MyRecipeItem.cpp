/*
 * Holds a book's purchase state and texts; buying marks the hint of each of its dishes and then
 * stores the book's own row through the database manager.
 */
#include "model/menu/MyRecipeItem.h"

#include <algorithm>

#include "model/game/MyGameManager.h"
#include "model/menu/MyRecipeBookTable.h"
#include "model/save/MyDatabaseManager.h"

MyRecipeItem::MyRecipeItem(BookId id, int price) : m_bookId(id), m_price(price) {}

void MyRecipeItem::addMenuId(MenuId id) {
    // upper_bound puts an equal id behind those already there, so duplicates are kept.
    m_menuIds.insert(std::upper_bound(m_menuIds.begin(), m_menuIds.end(), id), id);
}

void MyRecipeItem::setPurchased(bool purchased, bool fromDatabase) {
    if (m_purchased == purchased) return;
    m_purchased = purchased;
    // A state that was just read from the save needs no write back to it.
    if (!fromDatabase) MyDatabaseManager::sharedManager()->updateRecipeItem(*this);
}

void MyRecipeItem::purchase() {
    if (m_purchased) return;
    MyMenu* menu = MyGameManager::sharedManager()->getMenu();
    for (MenuId id : m_menuIds) menu->getItem(id)->setPurchaseHint(true, false);
    setPurchased(true, false);
}

const char* MyRecipeItem::getName(BookId id) {
    const MyRecipeBookTable::Row* row = MyRecipeBookTable::find(id);
    return row ? eng::Language::pick(row->name) : "";
}

const char* MyRecipeItem::getDescription() {
    if (!m_description.empty()) return m_description.c_str();
    std::string ids;
    // Ids 3 and 12 give "3,12": the comma is left out only while the text is empty.
    for (MenuId id : m_menuIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    m_description = eng::Language::isJapanese() ? "No." + ids + "のヒントを手に入れることができる。"
                                                : "You can display a hint of No." + ids + ".";
    return m_description.c_str();
}
