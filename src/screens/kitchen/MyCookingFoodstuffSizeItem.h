#pragma once

#include <set>

#include "model/stock/MyFoodstuffItem.h"

class MyCookingFoodstuffSizeItem;
class MyTableView;

// Told of every change of a foodstuff in the cooking screen's working stock, with the row that
// made it, so that this row can skip its own refresh.
class MyCookingFoodstuffSizeItemUpdateEventListener {
public:
    virtual ~MyCookingFoodstuffSizeItemUpdateEventListener() = default;
    virtual void onUpdate(MyCookingFoodstuffSizeItem& item, const MyTableView* tableView,
                          int row) = 0;
};

// One foodstuff of the working stock: what the rows chosen so far leave of it, never below 0
// and never above what the screen started with.
class MyCookingFoodstuffSizeItem {
public:
    MyCookingFoodstuffSizeItem(MyFoodstuffItem::StuffId id, int amount);
    virtual ~MyCookingFoodstuffSizeItem() = default;

    int getSize() const { return m_amount; }
    MyFoodstuffItem::StuffId getFoodstuffId() const { return m_stuffId; }

    // Takes one unit and tells every listener; false, telling no one, at 0.
    bool decrease(const MyTableView* tableView, int row);
    // Gives one unit back and tells every listener; false, telling no one, at the start amount.
    bool increase(const MyTableView* tableView, int row);

    // False for null or for a listener already held.
    bool addUpdateEventListener(MyCookingFoodstuffSizeItemUpdateEventListener* listener);
    // False for null or for a listener not held.
    bool removeUpdateEventListener(MyCookingFoodstuffSizeItemUpdateEventListener* listener);

private:
    void tell(const MyTableView* tableView, int row);

    int m_amount;
    int m_initialAmount;
    MyFoodstuffItem::StuffId m_stuffId;
    std::set<MyCookingFoodstuffSizeItemUpdateEventListener*> m_listeners;  // not owned
};
