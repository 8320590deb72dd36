#pragma once

#include <map>

#include "screens/kitchen/MyCookingFoodstuffSizeItem.h"

class MyCookingFoodstuffSizeContainer;

// Walks the working stock; false stops the walk.
class MyCookingFoodstuffSizeContainerIterateHandler {
public:
    virtual ~MyCookingFoodstuffSizeContainerIterateHandler() = default;
    virtual bool onIterate(MyCookingFoodstuffSizeContainer* container,
                           MyCookingFoodstuffSizeItem& item, void* context) = 0;
};

// The cooking screen's working copy of the whole foodstuff stock, in StuffId order: the rows
// take from it and give back to it while the player chooses, and the real stock changes only
// when cooking starts.
class MyCookingFoodstuffSizeContainer {
public:
    using ItemMap = std::map<MyFoodstuffItem::StuffId, MyCookingFoodstuffSizeItem>;

    MyCookingFoodstuffSizeContainer() = default;
    virtual ~MyCookingFoodstuffSizeContainer() = default;
    MyCookingFoodstuffSizeContainer(const MyCookingFoodstuffSizeContainer&) = delete;
    MyCookingFoodstuffSizeContainer& operator=(const MyCookingFoodstuffSizeContainer&) = delete;

    void clear() { m_items.clear(); }
    // False for a negative amount, or when the id is held already (that item stays).
    bool addItem(MyFoodstuffItem::StuffId id, int amount);
    // Null for an id not held.
    MyCookingFoodstuffSizeItem* getItem(MyFoodstuffItem::StuffId id);
    const MyCookingFoodstuffSizeItem* getItem(MyFoodstuffItem::StuffId id) const;
    const ItemMap& getItemMap() const { return m_items; }
    // False for a null handler or when the handler stopped the walk.
    bool iterate(MyCookingFoodstuffSizeContainerIterateHandler* handler, void* context);

private:
    ItemMap m_items;
};
