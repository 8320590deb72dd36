#pragma once

#include <span>

#include "model/farm/MyFarmItem.h"
#include "model/game/MyShopRank.h"

// One foodstuff a kind of plot may give from a shop rank on, favoured while the kitchen holds
// fewer units than its cap.
struct MyFarmProduceEntry {
    ShopRank fromRank;
    MyFoodstuffItem::StuffId stuffId;
    int cap = 30;
};

// What each kind of plot may give and how long it grows. Each rank adds its foodstuffs to
// those of the ranks before it.
struct MyFarmProduce {
    using Entry = MyFarmProduceEntry;

    static constexpr Entry kTree[] = {{1, 57}, {2, 43}, {3, 47}, {4, 62},
                                      {7, 54}, {8, 70}, {10, 56}};
    static constexpr Entry kWindmill[] = {
        {1, 2},  {2, 3},  {2, 4},  {2, 5},  {2, 6, 40}, {2, 7},  {3, 8},  {3, 9},  {4, 11},
        {6, 12}, {6, 13}, {6, 14}, {6, 15}, {8, 16},    {9, 18}, {9, 19}, {9, 20}, {10, 21},
    };
    static constexpr Entry kFarm[] = {
        {1, 42}, {2, 44}, {2, 45}, {2, 46}, {2, 58},     {3, 48}, {3, 59},    {3, 60},  {3, 61},
        {4, 49}, {4, 50}, {4, 51}, {4, 63}, {4, 64},     {4, 65}, {4, 66},    {5, 67},  {6, 52},
        {6, 68}, {7, 53}, {7, 55}, {7, 69}, {8, 71, 10}, {9, 17}, {9, 72, 5}, {10, 73},
    };
    static constexpr Entry kSea[] = {
        {1, 22}, {1, 23, 20}, {1, 24},     {1, 25}, {2, 26}, {3, 27},  {5, 30},  {5, 31},  {5, 32},
        {5, 33}, {7, 35},     {7, 36, 10}, {7, 37}, {8, 38}, {10, 39}, {10, 40}, {10, 41},
    };
    // What a hen gives, and (by its produce) which animal a field's next growth brings.
    static constexpr Entry kHen[] = {{1, 1}, {6, 34}};
    static constexpr Entry kAnimal[] = {{1, 1}, {3, 28}, {4, 10}, {4, 29}, {6, 34}};

    struct Kind {
        MyFarmItem::Area area;
        MyFarmItem::ObjectId object;
        double baseSeconds;
        double spanSeconds;
        std::span<const Entry> produce;
    };
    static constexpr Kind kTreeKind = {MyFarmItem::kAreaTree, MyFarmItem::kObjectTree, 21, 5,
                                       kTree};
    static constexpr Kind kWindmillKind = {MyFarmItem::kAreaWindmill, MyFarmItem::kObjectWindmill,
                                           6, 2, kWindmill};
    static constexpr Kind kFieldKind = {MyFarmItem::kAreaField, MyFarmItem::kObjectHen, 18, 7,
                                        kHen};
    static constexpr Kind kFarmKind = {MyFarmItem::kAreaFarm, MyFarmItem::kObjectVegetableBed, 13,
                                       4, kFarm};
    static constexpr Kind kSeaKind = {MyFarmItem::kAreaSea, MyFarmItem::kObjectSea, 16, 8, kSea};

    // The entries a rank offers: those from its rank or before. Ranks with the same count
    // share one table.
    static int countAt(std::span<const Entry> produce, ShopRank rank) {
        int count = 0;
        for (const Entry& entry : produce) count += entry.fromRank <= rank;
        return count;
    }
};
