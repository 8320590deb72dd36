/*
 * Ties the general pick row to the book shop's layout: the init without arguments, which just
 * fails in the base, builds the row from kLayout here, and the recipe setters pass straight on to
 * the base's.
 */
#pragma once

#include "screens/town/MyShoppingPickCell.h"

// A row of the recipe-book shop: the book's cover, name, description and price.
class MyShoppingRecipeScrollViewCell : public MyShoppingPickCell {
public:
    static const MyShoppingPickCellLayout kLayout;
    // Must equal the size in myShoppingLongCellLayout, which init makes the cell's content size.
    static constexpr eng::Size m_backgroundSize{540, 323};

    static MyShoppingRecipeScrollViewCell* create();
    static eng::Size getCellSize() { return m_backgroundSize; }
    using MyShoppingPickCell::init;
    bool init() override { return MyShoppingPickCell::init(kLayout); }

    void setRecipeName(const char* text) { setName(text); }
    void setRecipeDescription(const char* text) { setDescription(text); }
    void setRecipeSprite(int id) { setSprite(id); }
};
