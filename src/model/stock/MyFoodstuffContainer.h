#pragma once

#include <map>

#include "model/stock/MyFoodstuffItem.h"

class MyFoodstuffContainer;

// Walks the foodstuffs; false stops the walk.
class MyFoodstuffIterateHandler {
public:
    virtual ~MyFoodstuffIterateHandler() = default;
    virtual bool onIterate(MyFoodstuffContainer* container, MyFoodstuffItem& item,
                           void* context) = 0;
};

// The 73 foodstuffs of the kitchen, in StuffId order, overlaid with the save's rows.
class MyFoodstuffContainer {
public:
    MyFoodstuffContainer() = default;
    virtual ~MyFoodstuffContainer() = default;
    MyFoodstuffContainer(const MyFoodstuffContainer&) = delete;
    MyFoodstuffContainer& operator=(const MyFoodstuffContainer&) = delete;

    void initialize(bool fromDatabase);
    void construct();

    // Null for an id the kitchen doesn't hold.
    MyFoodstuffItem* getItem(MyFoodstuffItem::StuffId id);
    bool iterate(MyFoodstuffIterateHandler* handler, void* context);

    std::map<MyFoodstuffItem::StuffId, MyFoodstuffItem>& items() { return m_items; }

private:
    std::map<MyFoodstuffItem::StuffId, MyFoodstuffItem> m_items;
};
