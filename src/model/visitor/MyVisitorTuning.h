#pragma once

#include "model/game/MyShopRank.h"
#include "model/visitor/MyVisitor.h"

// The visitors' numbers: how many the diner has and how eager they are, by shop rank, and how
// long each step takes when no figure on the floor walks it.
struct MyVisitorTuning {
    static constexpr int kVisitorsByRank[MyShopRank::kCount] = {3, 4, 4, 5, 6, 6, 7, 7, 8, 9};
    // Chance that an attempt sends a waiting visitor shopping.
    static constexpr float kShopChanceByRank[MyShopRank::kCount] = {0.6f,  0.6f, 0.6f, 0.65f, 0.65f,
                                                                    0.65f, 0.7f, 0.7f, 0.7f,  0.7f};
    // Chance that a visitor arriving at the entrance joins the queue.
    static constexpr float kLineChanceByRank[MyShopRank::kCount] = {
        0.45f, 0.45f, 0.5f, 0.5f, 0.55f, 0.6f, 0.65f, 0.65f, 0.7f, 0.7f};
    // Visitors join at these new ranks (which gives the counts above).
    static constexpr ShopRank kRanksAddingAVisitor[] = {2, 4, 5, 7, 9, 10};
    static constexpr int kNewGameVisitors = 3;
    static constexpr int kQueueLength = 5;
    // Just below a third: steps run three times as fast in bonus time.
    static constexpr float kBonusTimeFactor = 0.3333333f;
    // Whole 45 s of absence give a round of sales each.
    static constexpr auto kCatchUpPeriod = std::chrono::seconds(45);

    struct Step {
        MyVisitor::State state;
        float seconds;
        bool (MyVisitor::*complete)();
    };
    static constexpr Step kOffFloorSteps[] = {
        {MyVisitor::kStateWalkToEntrance, 4.75f, &MyVisitor::arrivalAtEntrance},
        {MyVisitor::kStateWalkToLine, 4.5f, &MyVisitor::arrivalAtLine},
        {MyVisitor::kStateWalkToRegister, 0.81f, &MyVisitor::arrivalAtCashier},
        {MyVisitor::kStateWaitToWalkTable, 1.0f, &MyVisitor::finishPurchaseEvent},
        {MyVisitor::kStateWaitToComeBackHome, 1.0f, &MyVisitor::finishPurchaseEvent},
        {MyVisitor::kStateWalkToTableAtP1, 0.5f, &MyVisitor::arrivalAtTableP1},
        {MyVisitor::kStateWalkToTableAtP2, 2.0f, &MyVisitor::arrivalAtTableP2},
        {MyVisitor::kStateWalkToTable, 0.58f, &MyVisitor::arrivalAtTable},
        {MyVisitor::kStateSitDown, 1.0f, &MyVisitor::eatFood},
        {MyVisitor::kStateEat, 10.0f, &MyVisitor::finishEatFood},
        {MyVisitor::kStateComeBackFromTable, 0.58f, &MyVisitor::arrivalAtGoHomeFromTable},
        {MyVisitor::kStateComeBackToLineAtP2, 2.0f, &MyVisitor::arrivalAtGoHomeFromTableP2},
        {MyVisitor::kStateComeBackEntranceFromRegister, 4.31f,
         &MyVisitor::arrivalAtEntranceFromRegister},
        {MyVisitor::kStateComeBackEntranceFromTable, 4.31f,
         &MyVisitor::arrivalAtEntranceFromRegister},
        {MyVisitor::kStateGoHome, 4.75f, &MyVisitor::arrivalAtHome},
    };

    static constexpr const Step* offFloorStep(MyVisitor::State state) {
        for (const Step& step : kOffFloorSteps) {
            if (step.state == state) return &step;
        }
        return nullptr;
    }
};
