#pragma once

#include <map>

#include "engine/base/Object.h"
#include "model/game/MyListenerSet.h"
#include "model/game/MyTimeObjectUpdateEventListener.h"
#include "model/save/MyDatabaseUpdateInterface.h"

class MyDatabaseManager;

// The game clock: runs every frame on the engine's scheduler and, whenever the wall clock has
// passed the last counted second, tells its listeners in priority order how many seconds went
// by. After every frame it runs it has the save write back what changed. It also keeps the
// total play time.
class MyTimeObject : public eng::Object, public MyDatabaseUpdateInterface {
public:
    enum Priority : int {
        kPriorityVisitors = 0,
        kPriorityFarm = 1,
        kPriorityGameManager = 2,
    };

    static MyTimeObject* create();
    MyTimeObject();
    ~MyTimeObject() override;
    bool init();

    // Loads the clock's row or, for a new game, inserts it; then schedules the clock.
    void initialize(bool fromDatabase);
    // A reset start drops the time since the last counted second; a plain one lets the next
    // tick deliver the whole gap.
    void start(bool reset);
    void stop();
    bool isRunning() const { return m_running; }

    // One listener a priority; a second registration at a taken priority is refused.
    bool addEventListener(Priority priority, MyTimeObjectUpdateEventListener* listener);

    bool setCountedTime(long seconds);
    bool setStartTime(long seconds);
    bool setElapsedTime(long seconds);
    long getCountedTime() const { return m_countedTime; }
    long getStartTime() const { return m_startTime; }
    long getElapsedTime() const { return m_elapsedTime; }

    long long getId() const { return m_id; }
    void setId(long long id) { m_id = id; }
    bool isValidId() const { return m_id > 0; }

    virtual void onUpdate(float dt);
    bool updateData(MyDatabaseManager& manager, SQLite::Database& db) override;
    bool hasRow() const override { return isValidId(); }

private:
    MyDatabaseManager* m_databaseManager = nullptr;
    long long m_id = 0;
    long m_countedTime;
    long m_startTime = 0;
    long m_elapsedTime = 0;
    std::map<int, MyListenerSet<MyTimeObjectUpdateEventListener>> m_listeners;
    bool m_running = false;
};
