/*
 * Builds the recipe books from the built-in table, lets the save overlay them once, and then
 * serves them by id or in a walk that the handler can stop.
 */
#include "model/menu/MyRecipeContainer.h"

#include "model/menu/MyRecipeBookTable.h"
#include "model/save/MyDatabaseManager.h"

void MyRecipeContainer::initialzie(bool fromDatabase) {
    if (m_initialized) return;
    MyRecipeItem::BookId id = 0;
    for (const MyRecipeBookTable::Row& row : MyRecipeBookTable::kRows) {
        // Ids count up from 0 in table order, so a book's id equals its index, which
        // loadRecipeContainer relies on.
        MyRecipeItem& book = m_items.emplace_back(id++, row.price);
        for (MenuId menuId : row.menuIds) book.addMenuId(menuId);
    }
    if (fromDatabase) MyDatabaseManager::sharedManager()->loadRecipeContainer(m_items);
    m_initialized = true;
}

MyRecipeItem* MyRecipeContainer::getRecipeItem(MyRecipeItem::BookId id) {
    for (MyRecipeItem& book : m_items) {
        if (book.getBookId() == id) return &book;
    }
    return nullptr;
}

bool MyRecipeContainer::iterate(MyRecipeContainerIterateHandler* handler, void* context) {
    if (!handler) return false;
    for (MyRecipeItem& book : m_items) {
        if (!handler->onIterate(this, book, context)) return false;
    }
    return true;
}
