#pragma once

#include <functional>
#include <map>
#include <memory>

#include "model/shop/MyFurniturePurchaseCondition.h"

// The furniture shop's offers, made from the floor's tables and the showcases as they are when
// the shop opens: one table offer, one upgrade offer for each grade on the floor, and the
// second showcase.
class MyFurniturePurchaseConditionMap {
public:
    using FurnitureId = MyFurniturePurchaseCondition::FurnitureId;

    MyFurniturePurchaseConditionMap();
    virtual ~MyFurniturePurchaseConditionMap() = default;

    // Null when there is no such offer.
    std::shared_ptr<MyFurniturePurchaseCondition> getCondition(FurnitureId id) const;
    bool iterate(
        const std::function<bool(FurnitureId, std::shared_ptr<MyFurniturePurchaseCondition>)>&
            visit) const;

private:
    void collect();

    std::map<FurnitureId, std::shared_ptr<MyFurniturePurchaseCondition>> m_conditions;
};
