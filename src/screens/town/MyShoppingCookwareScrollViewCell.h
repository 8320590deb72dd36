#pragma once

#include "screens/town/MyShoppingPickCell.h"

// A row of the cookware shop: the piece's picture, name and price and its buy mark.
class MyShoppingCookwareScrollViewCell : public MyShoppingPickCell {
public:
    static const MyShoppingPickCellLayout kLayout;
    static constexpr eng::Size m_backgroundSize{540, 197};

    static MyShoppingCookwareScrollViewCell* create();
    static eng::Size getCellSize() { return m_backgroundSize; }
    using MyShoppingPickCell::init;
    bool init() override { return MyShoppingPickCell::init(kLayout); }

    void setCookwareName(const char* text) { setName(text); }
    void setCookwareSprite(int id) { setSprite(id); }
};
