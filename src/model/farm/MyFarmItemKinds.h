#pragma once

#include <vector>

#include "model/farm/MyFarmItem.h"
#include "model/farm/MyFarmProduce.h"
#include "model/game/MyGameManagerListeners.h"

// A plot that grows foodstuffs from its kind's table, rebuilt when the shop rank rises.
class MyFarmItemCrop : public MyFarmItem, public MyShopRankConditionContainerRankUpEventListener {
public:
    ~MyFarmItemCrop() override;

    void construct() override;
    MyFoodstuffItem::StuffId sprout() override;
    void updateObjectIdAndTime(bool first) override;
    void onRankUp(MyGameManager* manager, ShopRank oldRank, ShopRank newRank) override;

protected:
    MyFarmItemCrop(const MyFarmProduce::Kind& kind, MyFarmContainer* container, bool purchased);
    MyFarmItemCrop(const MyFarmProduce::Kind& kind, MyFarmContainer* container, long long id,
                   ObjectId object, MyFoodstuffItem::StuffId stuff, long startTime, long endTime,
                   bool sprouted, bool purchased);
    // Rebuilds a table unless the rank offers the same entries as when it was built.
    static void build(MyProduceTable& table, std::span<const MyFarmProduce::Entry> produce,
                      ShopRank rank, ShopRank builtRank, bool built);

    const MyFarmProduce::Kind& m_kind;
    MyProduceTable m_table;
    ShopRank m_builtRank = MyShopRank::kFirst;
    bool m_built = false;
};

// A crop plot of one kind: trees, windmills, vegetable beds or the sea.
template <const MyFarmProduce::Kind& kind>
class MyFarmItemCropOf : public MyFarmItemCrop {
public:
    MyFarmItemCropOf(MyFarmContainer* container, bool purchased)
        : MyFarmItemCrop(kind, container, purchased) {
        construct();
    }
    MyFarmItemCropOf(MyFarmContainer* container, long long id, ObjectId object,
                     MyFoodstuffItem::StuffId stuff, long startTime, long endTime, bool sprouted,
                     bool purchased)
        : MyFarmItemCrop(kind, container, id, object, stuff, startTime, endTime, sprouted,
                         purchased) {
        finishRestore();
    }
};

using MyFarmItemTree = MyFarmItemCropOf<MyFarmProduce::kTreeKind>;
using MyFarmItemWindmill = MyFarmItemCropOf<MyFarmProduce::kWindmillKind>;
using MyFarmItemFarm = MyFarmItemCropOf<MyFarmProduce::kFarmKind>;
using MyFarmItemSea = MyFarmItemCropOf<MyFarmProduce::kSeaKind>;

// The livestock field: its animal, drawn at each growth, decides the produce (a hen lays eggs,
// or gives chicken from rank 6).
class MyFarmItemField : public MyFarmItemCrop {
public:
    MyFarmItemField(MyFarmContainer* container, bool purchased);
    MyFarmItemField(MyFarmContainer* container, long long id, ObjectId object,
                    MyFoodstuffItem::StuffId stuff, long startTime, long endTime, bool sprouted,
                    bool purchased);

    void construct() override;
    MyFoodstuffItem::StuffId sprout() override;
    void updateObjectIdAndTime(bool first) override;

private:
    MyProduceTable m_animalTable;
};

// Grandpa grows nothing: when his time is over he has a gift of twenty foodstuffs, handed out
// by the farm screen.
class MyFarmItemGrandpa : public MyFarmItem {
public:
    static constexpr int kGiftSize = 20;
    static constexpr int kGiftChoices = 10;

    MyFarmItemGrandpa(MyFarmContainer* container, bool purchased);
    MyFarmItemGrandpa(MyFarmContainer* container, long long id, ObjectId object,
                      MyFoodstuffItem::StuffId stuff, long startTime, long endTime, bool sprouted,
                      bool purchased);

    MyFoodstuffItem::StuffId collectFoodstuffId() override;
    // His first gift comes a day after the game began.
    void setDefaultTime(ObjectId object, MyFoodstuffItem::StuffId stuff) override;
    void construct() override;
    void updateObjectIdAndTime(bool first) override;

    // Twenty picks among the ten discovered foodstuffs the kitchen has least of.
    static void getFoodstuffArrayFromGrandpa(std::vector<MyFoodstuffItem::StuffId>& out);

private:
    ShopRank m_builtRank = MyShopRank::kFirst;
    bool m_built = false;
};
