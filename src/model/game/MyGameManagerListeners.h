#pragma once

#include "model/game/MyShopRank.h"

class MyGameManager;

// Told of every addition to the wallet: the new balance and the amount added.
class MyGameManagerMoneyUpdateEventListener {
public:
    virtual ~MyGameManagerMoneyUpdateEventListener() = default;
    virtual void onAddMoney(MyGameManager* manager, int money, int added) = 0;
};

// Told of visitor milestones, yesterday's takings and the bonus time's start, seconds and end.
class MyGameManagerUpdateEventListener {
public:
    virtual ~MyGameManagerUpdateEventListener() = default;
    virtual void onUpdateNumberOfVisitors(MyGameManager* manager, int milestone) = 0;
    virtual void onUpdateProfitAtYesterday(MyGameManager* manager, int profit) = 0;
    virtual void onBonusTimeStart(MyGameManager* manager, long duration) = 0;
    virtual void onBonusTimeUpdate(MyGameManager* manager, long remaining) = 0;
    virtual void onBonusTimeEnd(MyGameManager* manager) = 0;
};

// Told when the shop rank rises.
class MyShopRankConditionContainerRankUpEventListener {
public:
    virtual ~MyShopRankConditionContainerRankUpEventListener() = default;
    virtual void onRankUp(MyGameManager* manager, ShopRank oldRank, ShopRank newRank) = 0;
};

// Told after each experience gain: the points inside the rank now in force and its span.
class MyGameManagerUpdateExperiencePointsEventListener {
public:
    virtual ~MyGameManagerUpdateExperiencePointsEventListener() = default;
    virtual void onUpdateExperiencePoints(MyGameManager* manager, int pointsIntoRank,
                                          int rankSpan) = 0;
};

// Told when a bonus time becomes available.
class MyGameManagerFullBonusTimeEventListener {
public:
    virtual ~MyGameManagerFullBonusTimeEventListener() = default;
    virtual void onFullBonusTime(MyGameManager* manager) = 0;
};

// Handed to the start of the model; it must be there, but it is never called.
class MyGameManagerLoadingEventListener {
public:
    virtual ~MyGameManagerLoadingEventListener() = default;
    virtual void onLoading(MyGameManager* manager, float progress, const char* text) = 0;
};
