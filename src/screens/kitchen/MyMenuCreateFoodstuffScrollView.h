#pragma once

#include <map>

#include "model/stock/MyFoodstuffContainer.h"
#include "screens/kitchen/MyMenuCreateFoodstuffScrollViewCell.h"
#include "screens/kitchen/MyMenuCreateFoodstuffScrollViewCellState.h"
#include "ui/list/MyScrollView.h"

class MyMenuCreateFoodstuffScrollViewTab;

// One tab of the foodstuff picker: the found foodstuffs of one kind in StuffId order, also
// those out of stock. A tap on a row picks or unpicks it, within the four picks the tabs share
// and only while a unit is in stock.
class MyMenuCreateFoodstuffScrollView : public MyScrollViewOf<MyMenuCreateFoodstuffScrollViewCell> {
public:
    // Null without a tab layer or for an empty view.
    static MyMenuCreateFoodstuffScrollView* create(MyMenuCreateFoodstuffScrollViewTab* tab,
                                                   eng::Size viewSize, int kind) {
        return eng::create<MyMenuCreateFoodstuffScrollView>(tab, viewSize, kind);
    }
    using MyScrollViewBase::init;
    bool init(MyMenuCreateFoodstuffScrollViewTab* tab, eng::Size viewSize, int kind);

    // Unpicks every row.
    void initialize();
    // Marks the row of the foodstuff, when the list has one; false when it hasn't.
    bool updateCellState(MyFoodstuffItem::StuffId id, bool picked);
    // Adds the foodstuff as row *counter unless that row is taken, and counts it.
    void onIterate(MyFoodstuffContainer* container, MyFoodstuffItem& item, int* counter);

    // Null for a row it doesn't have.
    const MyMenuCreateFoodstuffScrollViewCellState* getRow(std::size_t idx) const;
    // In row order.
    const std::map<int, MyMenuCreateFoodstuffScrollViewCellState>& getRows() const {
        return m_rows;
    }

protected:
    std::size_t rowCount() const override { return m_rows.size(); }
    void fillRow(MyMenuCreateFoodstuffScrollViewCell& cell, std::size_t idx) override;
    void onTouchCell(MyMenuCreateFoodstuffScrollViewCell& cell, std::size_t idx,
                     eng::Vec2 point) override;

private:
    MyMenuCreateFoodstuffScrollViewTab* m_tab = nullptr;  // the tab layer holds this list
    std::map<int, MyMenuCreateFoodstuffScrollViewCellState> m_rows;
    std::map<MyFoodstuffItem::StuffId, int> m_rowOfStuff;
};
