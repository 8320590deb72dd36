#pragma once

#include "screens/town/MyShoppingPickCell.h"

// A row of the furniture shop: the offer's picture, name, description and price.
class MyShoppingFurnitureScrollViewCell : public MyShoppingPickCell {
public:
    static const MyShoppingPickCellLayout kLayout;
    static constexpr eng::Size m_backgroundSize{540, 323};

    static MyShoppingFurnitureScrollViewCell* create();
    static eng::Size getCellSize() { return m_backgroundSize; }
    using MyShoppingPickCell::init;
    bool init() override { return MyShoppingPickCell::init(kLayout); }
};
