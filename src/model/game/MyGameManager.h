#pragma once

#include <limits>

#include "engine/base/Object.h"
#include "engine/system/Clock.h"
#include "framework/app/KStoreLinks.h"
#include "model/farm/MyFarmContainer.h"
#include "model/floor/MyEaringsBank.h"
#include "model/floor/MyFloorContainer.h"
#include "model/floor/MyNotificationContainer.h"
#include "model/game/MyGameManagerListeners.h"
#include "model/game/MyListenerSet.h"
#include "model/game/MyShopRank.h"
#include "model/game/MyTimeObject.h"
#include "model/game/MyTimeObjectUpdateEventListener.h"
#include "model/menu/MyMenu.h"
#include "model/menu/MyMenuCreateContainer.h"
#include "model/menu/MyRecipeContainer.h"
#include "model/save/MyDatabaseUpdateInterface.h"
#include "model/showcase/MyShowCaseContainer.h"
#include "model/stock/MyCookwareContainer.h"
#include "model/stock/MyFoodstuffContainer.h"
#include "model/visitor/MyVisitorContainer.h"

// The whole game state and the rules that belong to no single container: the wallet, today's
// takings, visitors served, experience and the shop rank, the bonus time and the day
// roll-over. It owns every container and the game clock for the life of the process; screens
// reach the model only through it.
class MyGameManager : public MyTimeObjectUpdateEventListener, public MyDatabaseUpdateInterface {
public:
    static constexpr int kMoneyLimit = 999'999'999;
    static constexpr long kBonusTimeDuration = 30;
    static constexpr long kBonusTimeInterval = 3600;
    static constexpr long kBonusTimeAfterTutorial = 60;
    static constexpr long kBonusTimeNever = std::numeric_limits<long>::max();
    static constexpr int kVisitorMilestone = 100;
    // The platform side's leaderboard of a day's takings.
    static constexpr const char* kLeaderboardDailyTakings = KStoreLinks::kLeaderboardId;

    static MyGameManager* sharedManager();

    MyGameManager();
    ~MyGameManager() override;
    MyGameManager(const MyGameManager&) = delete;
    MyGameManager& operator=(const MyGameManager&) = delete;

    // Builds or loads the whole model, once (a second call, or one without a listener, changes
    // nothing and answers false). True when the game stands on a sound save; false when the save
    // could not be opened, read or made, which the loading scene tells the player: the game then
    // runs without writing to the file.
    bool initialize(MyGameManagerLoadingEventListener* listener);
    bool isInitialized() const { return m_initialized; }

    bool addMoenyUpdateEventListener(MyGameManagerMoneyUpdateEventListener* listener);
    bool removeMoenyUpdateEventListener(MyGameManagerMoneyUpdateEventListener* listener);
    bool addUpdateEventListener(MyGameManagerUpdateEventListener* listener);
    bool removeUpdateEventListener(MyGameManagerUpdateEventListener* listener);
    bool addRankUpEventListener(MyShopRankConditionContainerRankUpEventListener* listener);
    bool removeRankUpEventListener(MyShopRankConditionContainerRankUpEventListener* listener);
    bool addUpdateExperiencePointsEventListener(
        MyGameManagerUpdateExperiencePointsEventListener* listener);
    bool removeUpdateExperiencePointsEventListener(
        MyGameManagerUpdateExperiencePointsEventListener* listener);
    bool addFullBonusTimeEventListener(MyGameManagerFullBonusTimeEventListener* listener);
    bool removeFullBonusTimeEventListener(MyGameManagerFullBonusTimeEventListener* listener);

    // Money. Additions are capped at 999,999,999 (0 is accepted and still told); spending
    // refuses amounts below 1 and stops at 0.
    bool addMoney(int n);
    bool decreaseMoeny(int n);
    int getMoney() const { return m_money; }
    int getMoneyAtToday() const { return m_moneyOfToday; }
    int getTotalProfits() const { return m_totalProfits; }
    int getNumberOfVisitors() const { return m_numberOfVisitors; }
    bool setMoney(int money);
    bool setMoneyAtToday(int money);
    bool setTotalProfits(int money);
    bool setNumberOfVisitors(int visitors);
    bool setTotalExperiencePointsFromDB(int points);
    void setTimeNow(long seconds) { m_timeNow = seconds; }
    long getTimeNow() const { return m_timeNow; }
    void setId(long long id) { m_id = id; }
    long long getId() const { return m_id; }
    bool isValidId() const { return m_id > 0; }

    bool addNumberOfVisitors(int n);

    bool addExperiencePoints(int n);
    ShopRank getRank() const { return m_rank; }
    int getTotalExperiencePoints() const { return m_totalExperiencePoints; }
    int getNextRankExperiencePointsNow() const;
    int getNextRankExperiencePointsMax() const;
    static const char* getRankDescription(ShopRank rank);

    // Bonus time, in wall-clock seconds.
    void startBonusTime();
    void updateBonusTimeNextNow();
    void initBonusTimeNext();
    bool isBonusTime() const { return m_bonusTimeActive; }
    bool isBonusTimeFromTime() const;
    bool canStartBonustTime() const;
    long getRemainNextBonusTime() const;
    long getBonusTimeRemain() const;
    long getBonusTimeElapsed() const;
    int getBonusTimeDuration() const { return static_cast<int>(kBonusTimeDuration); }
    long getBonusTimeStart() const { return m_bonusTimeStart; }
    long getBonusTimeEnd() const { return m_bonusTimeEnd; }
    long getBonusTimeNext() const { return m_bonusTimeNext; }
    void setBonusTimeFromDB(bool active, long start, long end, long next);

    bool isFinishTutorial() const { return m_finishTutorial; }
    void setFinishTutorial(bool finished);
    void setFinishTutorialFromDb(bool finished) { m_finishTutorial = finished; }

    long getTotalPlayTime() const { return m_timeObject->getElapsedTime(); }
    void startTime(bool reset) { m_timeObject->start(reset); }
    void stopTime() { m_timeObject->stop(); }
    MyTimeObject* getTimeObject() { return m_timeObject; }

    MyMenu* getMenu() { return &m_menu; }
    MyShowCaseContainer* getShowcaseContainer() { return &m_showcases; }
    MyFloorContainer* getFloorContainer() { return &m_floor; }
    MyEaringsBank* getEarningsBank() { return &m_bank; }
    MyFoodstuffContainer* getFoodstuffContainer() { return &m_foodstuffs; }
    MyCookwareContainer* getCookwareContainer() { return &m_cookware; }
    MyFarmContainer* getFarmContainer() { return &m_farm; }
    MyMenuCreateContainer* getMenuCreateContainer() { return &m_menuCreate; }
    MyRecipeContainer* getReceipeContainer() { return &m_recipes; }
    MyNotificationContainer* getNotificationContainer() { return &m_notifications; }
    MyVisitorContainer* getVisittorContainer() { return &m_visitors; }

    void onUpdate(long delta, long now, long previous) override;
    bool updateData(MyDatabaseManager& manager, SQLite::Database& db) override;
    bool hasRow() const override { return isValidId(); }

private:
    void initializeContainers(bool fromDatabase);
    void updateShopRank(bool notify);
    void applyRankEffect(ShopRank rank);
    void rollOverDay(long now);
    void updateBonusTime(long now);

    MyListenerSet<MyGameManagerMoneyUpdateEventListener> m_moneyListeners;
    MyListenerSet<MyGameManagerUpdateEventListener> m_updateListeners;
    MyListenerSet<MyShopRankConditionContainerRankUpEventListener> m_rankUpListeners;
    MyListenerSet<MyGameManagerUpdateExperiencePointsEventListener> m_experienceListeners;
    MyListenerSet<MyGameManagerFullBonusTimeEventListener> m_fullBonusTimeListeners;
    eng::Ref<MyTimeObject> m_timeObject;
    bool m_initialized = false;
    long long m_id = 0;
    int m_money = 0;
    int m_moneyOfToday = 0;
    int m_totalProfits = 0;
    int m_numberOfVisitors = 0;
    long m_timeNow = 0;
    eng::LocalTime m_dayOfTimeNow;
    ShopRank m_rank = MyShopRank::kFirst;
    MyMenu m_menu;
    long m_bonusTimeStart = 0;
    long m_bonusTimeEnd = 0;
    long m_bonusTimeNext = kBonusTimeNever;
    bool m_bonusTimeActive = false;
    // Not saved: so a program start tells the listeners again once a bonus time is due.
    bool m_fullBonusTold = false;
    MyShowCaseContainer m_showcases;
    MyFloorContainer m_floor;
    MyEaringsBank m_bank;
    MyFoodstuffContainer m_foodstuffs;
    MyCookwareContainer m_cookware;
    MyFarmContainer m_farm;
    MyMenuCreateContainer m_menuCreate;
    MyRecipeContainer m_recipes;
    MyNotificationContainer m_notifications;
    MyVisitorContainer m_visitors;
    bool m_finishTutorial = false;
    int m_totalExperiencePoints = 0;
};
