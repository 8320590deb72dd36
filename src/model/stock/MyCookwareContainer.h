#pragma once

#include <functional>
#include <map>

#include "model/stock/MyCookwareItem.h"

class MyCookwareContainer;

// Walks the cookware; false stops the walk.
class MyCookwareIterateHandler {
public:
    virtual ~MyCookwareIterateHandler() = default;
    virtual bool onIterate(MyCookwareContainer* container, MyCookwareItem& item, void* context) = 0;
};

// The eight pieces of cookware, in id order, overlaid with the save's rows.
class MyCookwareContainer {
public:
    MyCookwareContainer() = default;
    virtual ~MyCookwareContainer() = default;
    MyCookwareContainer(const MyCookwareContainer&) = delete;
    MyCookwareContainer& operator=(const MyCookwareContainer&) = delete;

    void initialize(bool fromDatabase);
    void construct();

    bool isPurchasedItem(MyCookwareItem::CookwareId id) const;
    MyCookwareItem* getItem(MyCookwareItem::CookwareId id);
    bool iterate(MyCookwareIterateHandler* handler, void* context);
    // With each piece and its position in id order.
    bool iterate(const std::function<bool(MyCookwareItem&, int)>& visit);

    std::map<MyCookwareItem::CookwareId, MyCookwareItem>& items() { return m_items; }

private:
    std::map<MyCookwareItem::CookwareId, MyCookwareItem> m_items;
};
