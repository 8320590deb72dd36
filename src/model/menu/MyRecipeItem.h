#pragma once

#include <string>
#include <vector>

#include "model/menu/MyMenuItem.h"

// One recipe book: buying it makes the hints of its dishes readable. Its row is written at
// once whenever the game changes whether it is bought.
class MyRecipeItem {
public:
    using BookId = int;

    MyRecipeItem(BookId id, int price);
    virtual ~MyRecipeItem() = default;

    BookId getBookId() const { return m_bookId; }
    int getPrice() const { return m_price; }
    bool isPurchased() const { return m_purchased; }
    const std::vector<MenuId>& getMenuIds() const { return m_menuIds; }
    // Keeps the ids ascending.
    void addMenuId(MenuId id);

    void setPurchased(bool purchased, bool fromDatabase);
    // Takes no money: the shop checks and takes it first.
    void purchase();

    const char* getName() const { return getName(m_bookId); }
    static const char* getName(BookId id);
    // Made in the language of the first request and kept.
    const char* getDescription();

private:
    BookId m_bookId;
    bool m_purchased = false;
    int m_price;
    std::vector<MenuId> m_menuIds;
    std::string m_description;
};
