#pragma once

#include <map>

#include "model/stock/MyFoodstuffContainer.h"
#include "screens/town/MyShoppingFoodstuffScrollViewCell.h"
#include "screens/town/MyShoppingFoodstuffScrollViewCellState.h"
#include "ui/list/MyScrollView.h"

class MyShoppingFoodstuffScrollViewTab;

// The foodstuffs of one kind, in id order, each with the units to buy.
class MyShoppingFoodstuffScrollView : public MyScrollViewOf<MyShoppingFoodstuffScrollViewCell> {
public:
    // Null without a tab layer or for an empty view.
    static MyShoppingFoodstuffScrollView* create(MyShoppingFoodstuffScrollViewTab* tab,
                                                 eng::Size viewSize, MyFoodstuffItem::Kind kind);
    using MyScrollViewBase::init;
    bool init(MyShoppingFoodstuffScrollViewTab* tab, eng::Size viewSize,
              MyFoodstuffItem::Kind kind);

    // Adds the row numbered by the counter, which goes up.
    void onIterate(MyFoodstuffContainer* container, MyFoodstuffItem& item, unsigned& counter);

    std::map<unsigned, MyShoppingFoodstuffScrollViewCellState>& rows() { return m_rows; }

protected:
    std::size_t rowCount() const override { return m_rows.size(); }
    void fillRow(MyShoppingFoodstuffScrollViewCell& cell, std::size_t idx) override;
    void onTouchCell(MyShoppingFoodstuffScrollViewCell& cell, std::size_t idx,
                     eng::Vec2 point) override;

private:
    MyShoppingFoodstuffScrollViewTab* m_tab = nullptr;
    std::map<unsigned, MyShoppingFoodstuffScrollViewCellState> m_rows;
};
