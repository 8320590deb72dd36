#pragma once

#include <span>

#include "model/farm/MyFarmItem.h"
#include "model/game/MyShopRank.h"

// A plot of a new game's farm; the bought ones start ready with their foodstuff.
struct MyFarmStartingPlot {
    MyFarmItem::Area area;
    bool bought;
    MyFarmItem::ObjectId object = MyFarmItem::kObjectNone;
    MyFoodstuffItem::StuffId stuff = MyFoodstuffItem::kNone;
};

// How many plots each area may own at each shop rank, what the next one costs, and the farm a
// new game starts with.
struct MyFarmTuning {
    // An area is at its limit while it owns more plots than its value for the rank; ranks
    // outside 1 to 10 take the last column.
    struct Limit {
        MyFarmItem::Area area;
        int byRank[MyShopRank::kCount];
        int otherwise;
    };
    static constexpr Limit kLimits[] = {
        {MyFarmItem::kAreaTree, {0, 0, 1, 1, 1, 1, 2, 2, 3, 3}, 0},
        {MyFarmItem::kAreaWindmill, {0, 1, 1, 1, 1, 2, 2, 2, 3, 3}, 0},
        {MyFarmItem::kAreaField, {0, 0, 0, 1, 1, 2, 2, 2, 2, 2}, 0},
        {MyFarmItem::kAreaFarm, {1, 2, 3, 4, 5, 6, 6, 7, 7, 7}, 1},
        {MyFarmItem::kAreaSea, {1, 2, 3, 3, 3, 4, 4, 4, 4, 4}, 1},
    };

    // The next plot's price by the plots already bought.
    struct Price {
        int bought;
        int price;
    };
    static constexpr Price kTreePrices[] = {{2, 16000}, {3, 18000}, {4, 24000}};
    static constexpr Price kWindmillPrices[] = {{2, 16000}, {3, 20000}, {4, 40000}};
    static constexpr Price kFieldPrices[] = {{3, 22000}};
    static constexpr Price kFarmPrices[] = {{2, 4000},  {3, 5000},  {4, 7000}, {5, 9000},
                                            {6, 11000}, {7, 15000}, {8, 20000}};
    static constexpr Price kSeaPrices[] = {{2, 8000}, {3, 12000}, {4, 16000}, {5, 20000}};
    struct PriceList {
        MyFarmItem::Area area;
        std::span<const Price> prices;
        int otherwise;
    };
    static constexpr PriceList kPrices[] = {
        {MyFarmItem::kAreaTree, kTreePrices, 14000},
        {MyFarmItem::kAreaWindmill, kWindmillPrices, 7000},
        {MyFarmItem::kAreaField, kFieldPrices, 20000},
        {MyFarmItem::kAreaFarm, kFarmPrices, 3000},
        {MyFarmItem::kAreaSea, kSeaPrices, 6000},
    };

    // In the order they are made.
    using StartingPlot = MyFarmStartingPlot;
    static constexpr StartingPlot kStartingFarm[] = {
        {MyFarmItem::kAreaTree, true, MyFarmItem::kObjectTree, 57},
        {MyFarmItem::kAreaTree, false},
        {MyFarmItem::kAreaTree, false},
        {MyFarmItem::kAreaTree, false},
        {MyFarmItem::kAreaWindmill, true, MyFarmItem::kObjectWindmill, 2},
        {MyFarmItem::kAreaWindmill, false},
        {MyFarmItem::kAreaWindmill, false},
        {MyFarmItem::kAreaWindmill, false},
        {MyFarmItem::kAreaField, true, MyFarmItem::kObjectHen, 1},
        {MyFarmItem::kAreaField, false},
        {MyFarmItem::kAreaField, false},
        {MyFarmItem::kAreaFarm, true, MyFarmItem::kObjectVegetableBed, 42},
        {MyFarmItem::kAreaFarm, false},
        {MyFarmItem::kAreaFarm, false},
        {MyFarmItem::kAreaFarm, false},
        {MyFarmItem::kAreaFarm, false},
        {MyFarmItem::kAreaFarm, false},
        {MyFarmItem::kAreaFarm, false},
        {MyFarmItem::kAreaFarm, false},
        {MyFarmItem::kAreaSea, true, MyFarmItem::kObjectSea, 22},
        {MyFarmItem::kAreaSea, true, MyFarmItem::kObjectSea, 24},
        {MyFarmItem::kAreaSea, false},
        {MyFarmItem::kAreaSea, false},
        {MyFarmItem::kAreaSea, false},
        {MyFarmItem::kAreaGrandpa, true, MyFarmItem::kObjectGrandpa},
    };
};
