#pragma once

#include <vector>

#include "screens/kitchen/MyDishCardCell.h"

// A row of the menu book: the dish card, with the recipe's foodstuffs once the dish is found.
class MyMenuScrollViewCell : public MyDishCardCell {
public:
    static MyMenuScrollViewCell* create() { return eng::create<MyMenuScrollViewCell>(); }

    // A found dish shows its recipe's foodstuffs in order, at most four; one not found yet
    // shows the unknown icon in every place.
    void setFoodstuffSprite(const std::vector<MyFoodstuffItem::StuffId>& ids, bool discovered);
};
