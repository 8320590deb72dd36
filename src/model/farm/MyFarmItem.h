#pragma once

#include <map>

#include "model/game/MyListenerSet.h"
#include "model/save/MyDatabaseUpdateInterface.h"
#include "model/stock/MyFoodstuffItem.h"

class MyFarmContainer;
class MyFarmItem;

// Told when a plot's produce is ready.
class MyFarmItemUpdateEventListener {
public:
    virtual ~MyFarmItemUpdateEventListener() = default;
    virtual void onSprouted(MyFarmItem* item) = 0;
};

// One entry of a produce table: a foodstuff favoured while its stock is below the cap.
struct MyIngredientsCountData {
    int weight = 0;
    int cap = 30;
    MyFoodstuffItem* foodstuff = nullptr;
};

using MyProduceTable = std::map<MyFoodstuffItem::StuffId, MyIngredientsCountData>;

// One farm plot. A bought plot counts the clock's seconds; when its growing time is over it
// sprouts one foodstuff and waits to be collected, which adds a unit to the stock and starts
// the next growth. Saved lazily, but sprouting alone marks nothing.
class MyFarmItem : public MyDatabaseUpdateInterface {
public:
    enum Area : int {
        kAreaTree = 0,
        kAreaWindmill = 1,
        kAreaField = 2,
        kAreaFarm = 3,
        kAreaSea = 4,
        kAreaGrandpa = 5,
    };
    enum ObjectId : int {
        kObjectNone = -1,
        kObjectTree = 0,
        kObjectWindmill = 1,
        kObjectPig = 2,
        kObjectBeefCattle = 3,
        kObjectDairyAnimal = 4,
        kObjectHen = 5,
        kObjectVegetableBed = 6,
        kObjectSea = 7,
        kObjectGrandpa = 8,
    };
    static bool isArea(int area) { return area >= kAreaTree && area <= kAreaGrandpa; }

    ~MyFarmItem() override;
    MyFarmItem(const MyFarmItem&) = delete;
    MyFarmItem& operator=(const MyFarmItem&) = delete;

    bool updateData(MyDatabaseManager& manager, SQLite::Database& db) override;
    bool hasRow() const override { return isValidId(); }
    // The harvest: the foodstuff collected (-1 when none had sprouted); a bought plot grows anew.
    virtual MyFoodstuffItem::StuffId collectFoodstuffId();
    // A new game's preset: ready at once with that foodstuff.
    virtual void setDefaultTime(ObjectId object, MyFoodstuffItem::StuffId stuff);
    virtual void construct() {}
    virtual MyFoodstuffItem::StuffId sprout() { return MyFoodstuffItem::kNone; }
    virtual void updateObjectIdAndTime(bool first) {}

    // One clock tick of growth.
    void update(long elapsed, long now, long previous);
    void updateTime(bool first);
    void setPurchased(bool purchased);

    bool isSprouted() const { return m_sprouted; }
    bool isElapsedTime() const { return m_startTime + m_elapsed >= m_endTime; }
    bool isPurchased() const { return m_purchased; }
    Area getArea() const { return m_area; }
    ObjectId getObjectId() const { return m_object; }
    MyFoodstuffItem::StuffId getFoodstuffId() const { return m_foodstuff; }
    long getStartTime() const { return m_startTime; }
    long getEndTime() const { return m_endTime; }
    long long getId() const { return m_id; }
    void setId(long long id) { m_id = id; }
    bool isValidId() const { return m_id > 0; }

    bool addUpdateEventListener(MyFarmItemUpdateEventListener* listener);
    bool removeUpdateEventListener(MyFarmItemUpdateEventListener* listener);

    // The weighted pick: foodstuffs the kitchen has few of come up more often.
    static MyFoodstuffItem::StuffId sprout(MyProduceTable& table);

protected:
    MyFarmItem(MyFarmContainer* container, Area area, ObjectId object, bool purchased);
    MyFarmItem(MyFarmContainer* container, Area area, long long id, ObjectId object,
               MyFoodstuffItem::StuffId stuff, long startTime, long endTime, bool sprouted,
               bool purchased);
    // The row constructors' last step, which needs the kind's own table.
    void finishRestore();
    // Starts a growth from now.
    void reset(bool first);
    // Starts from now, ready or not, with a fixed growing time.
    void preset(ObjectId object, MyFoodstuffItem::StuffId stuff, bool sprouted, long growth);
    void setObject(ObjectId object) { m_object = object; }
    void setEndTime(long endTime) { m_endTime = endTime; }
    // start + base + a draw of span, in whole seconds.
    void growFor(double baseSeconds, double spanSeconds);

    MyFarmContainer* m_container;

private:
    Area m_area;
    long long m_id = 0;
    MyListenerSet<MyFarmItemUpdateEventListener> m_listeners;
    MyFoodstuffItem::StuffId m_foodstuff = MyFoodstuffItem::kNone;
    bool m_sprouted = false;
    bool m_purchased;
    long m_startTime = 0;
    long m_endTime = 0;
    long m_elapsed = 0;
    ObjectId m_object;
};
