#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/farm/MyFarmItem.h"
#include "model/game/MyTimeObjectUpdateEventListener.h"

class MyDatabaseManager;

// The farm's plots in creation order, how many of each area are bought, what the shop rank
// allows and what the next plot costs. Second listener of the game clock: it grows every plot
// once a second. Every plot saves its own row.
class MyFarmContainer : public MyTimeObjectUpdateEventListener {
public:
    MyFarmContainer() = default;
    ~MyFarmContainer() override = default;
    MyFarmContainer(const MyFarmContainer&) = delete;
    MyFarmContainer& operator=(const MyFarmContainer&) = delete;

    // Null for an area outside 0 to 5.
    std::shared_ptr<MyFarmItem> addItem(MyFarmItem::Area area, bool purchased);
    bool addItemFromDB(long long id, MyFarmItem::Area area, MyFarmItem::ObjectId object,
                       MyFoodstuffItem::StuffId stuff, long startTime, long endTime, bool sprouted,
                       bool purchased);
    bool loadItem(MyDatabaseManager* database);
    // A new game's farm, each bought plot ready with its foodstuff.
    void createStartingFarm();

    void onUpdate(long elapsed, long now, long previous) override;
    bool iterate(const std::function<bool(MyFarmContainer&, std::shared_ptr<MyFarmItem>)>& visit);

    int getPurchasedCount(MyFarmItem::Area area) const;
    bool isLimitTree() const { return isLimit(MyFarmItem::kAreaTree); }
    bool isLimitWindMill() const { return isLimit(MyFarmItem::kAreaWindmill); }
    bool isLimitField() const { return isLimit(MyFarmItem::kAreaField); }
    bool isLimitFarm() const { return isLimit(MyFarmItem::kAreaFarm); }
    bool isLimitSea() const { return isLimit(MyFarmItem::kAreaSea); }
    int getPriceTree() const { return getPrice(MyFarmItem::kAreaTree); }
    int getPriceWindMill() const { return getPrice(MyFarmItem::kAreaWindmill); }
    int getPriceField() const { return getPrice(MyFarmItem::kAreaField); }
    int getPriceFarm() const { return getPrice(MyFarmItem::kAreaFarm); }
    int getPriceSea() const { return getPrice(MyFarmItem::kAreaSea); }
    // Buys the first plot of the area not bought yet; money and limits are the caller's.
    bool purchase(MyFarmItem::Area area);

private:
    bool isLimit(MyFarmItem::Area area) const;
    int getPrice(MyFarmItem::Area area) const;

    std::vector<std::shared_ptr<MyFarmItem>> m_items;
    std::map<MyFarmItem::Area, int> m_purchasedCounts;
};
