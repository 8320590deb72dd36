#pragma once

#include <vector>

#include "model/menu/MyMenuItem.h"
#include "screens/kitchen/MyCookingFoodstuffSizeItem.h"

class MyCookingScrollViewTab;

// One row of the cooking list: a found dish, the portions chosen of it, and the dish's values
// as they were when the screen opened (the row shows and sorts by them). It takes its
// foodstuffs from the working stock and listens to them, so that it is redrawn when another
// row takes or gives back one of them.
class MyCookingScrollViewCellState : public MyCookingFoodstuffSizeItemUpdateEventListener {
public:
    MyCookingScrollViewCellState(MyCookingScrollViewTab* tab, MyTableView* tableView, int index,
                                 MyMenuItem* dish);
    ~MyCookingScrollViewCellState() override;
    MyCookingScrollViewCellState(const MyCookingScrollViewCellState&) = delete;
    MyCookingScrollViewCellState& operator=(const MyCookingScrollViewCellState&) = delete;

    // One portion more: a unit of each foodstuff; false, changing nothing, when one is at 0.
    bool increaseCount();
    // One portion fewer, the units given back; false at 0.
    bool decreaseCount();

    void onUpdate(MyCookingFoodstuffSizeItem& item, const MyTableView* tableView, int row) override;

    MyMenuItem* getMenuItem() const { return m_dish; }
    int getCount() const { return m_count; }
    int getProfit() const { return m_profit; }
    int getNextRarityExperiencePoints() const { return m_nextRarity; }
    const char* getProfitFormattedString() const { return m_profitText; }
    int getRarity() const { return m_rarity; }
    const std::vector<MyCookingFoodstuffSizeItem*>& getFoodstuffSizeItemPtrArray() const {
        return m_stockItems;
    }
    int getIndex() const { return m_index; }
    // False for a negative index.
    bool setIndex(int index);

private:
    MyCookingScrollViewTab* m_tab;
    MyTableView* m_tableView;
    int m_index;
    MyMenuItem* m_dish;
    int m_count = 0;
    int m_profit;
    int m_nextRarity;
    const char* m_profitText;
    int m_rarity;
    std::vector<MyCookingFoodstuffSizeItem*> m_stockItems;  // the working stock's
};
