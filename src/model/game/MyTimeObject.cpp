/*
 * Turns the engine's per-frame call into whole-second ticks for the model and counts the play
 * time. Each running frame compares the wall clock with the last counted second, passes any
 * positive gap to the listeners and then lets the save write back. The object registers with the
 * save on init and with the scheduler on initialize, and leaves both when destroyed.
 */
#include "model/game/MyTimeObject.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/system/Clock.h"
#include "model/save/MyDatabaseManager.h"

MyTimeObject* MyTimeObject::create() { return eng::create<MyTimeObject>(); }

MyTimeObject::MyTimeObject() : m_countedTime(static_cast<long>(eng::Clock::now())) {}

// The scheduled callback holds a bare this, so it must be gone before the object is.
MyTimeObject::~MyTimeObject() {
    MyDatabaseManager::sharedManager()->removeUpdateInterface(this);
    eng::Director::shared().scheduler().unscheduleUpdate(this);
}

bool MyTimeObject::init() {
    m_countedTime = static_cast<long>(eng::Clock::now());
    MyDatabaseManager::sharedManager()->addUpdateInterface(this);
    return true;
}

void MyTimeObject::initialize(bool fromDatabase) {
    m_databaseManager = MyDatabaseManager::sharedManager();
    if (fromDatabase) {
        m_databaseManager->loadTimeObject(*this);
    } else {
        m_startTime = static_cast<long>(eng::Clock::now());
        m_databaseManager->addTimeObject(*this);
    }
    eng::Scheduler& scheduler = eng::Director::shared().scheduler();
    // Dropping an earlier schedule first keeps a repeated call from running the clock twice a
    // frame.
    scheduler.unscheduleUpdate(this);
    scheduler.scheduleUpdate(
        this, [this](float dt) { onUpdate(dt); }, 0, false);
}

void MyTimeObject::start(bool reset) {
    if (reset) {
        m_countedTime = static_cast<long>(eng::Clock::now());
        markChanged();
    }
    m_running = true;
}

void MyTimeObject::stop() { m_running = false; }

bool MyTimeObject::addEventListener(Priority priority, MyTimeObjectUpdateEventListener* listener) {
    // The count comes before the indexing below, which would itself create an entry for the
    // priority.
    if (!listener || m_listeners.count(priority)) return false;
    return m_listeners[priority].add(listener);
}

bool MyTimeObject::setCountedTime(long seconds) {
    if (seconds < 0) return false;
    m_countedTime = seconds;
    return true;
}

bool MyTimeObject::setStartTime(long seconds) {
    if (seconds < 0) return false;
    m_startTime = seconds;
    return true;
}

bool MyTimeObject::setElapsedTime(long seconds) {
    if (seconds < 0) return false;
    m_elapsedTime = seconds;
    return true;
}

// A gap arrives as one call: counted 100 and now 103 give delta 3, previous 100. Play time is
// raised first, so listeners read a total that includes the gap. While stopped, the write-back is
// skipped too.
void MyTimeObject::onUpdate(float) {
    if (!m_running) return;
    const long now = static_cast<long>(eng::Clock::now());
    const long delta = now - m_countedTime;
    // A wall clock set back ticks nothing until it passes the counted second again.
    if (delta > 0) {
        m_elapsedTime += delta;
        const long previous = m_countedTime;
        for (auto& [priority, listeners] : m_listeners) {
            listeners.notify([&](MyTimeObjectUpdateEventListener& listener) {
                listener.onUpdate(delta, now, previous);
            });
        }
        m_countedTime = now;
        markChanged();
    }
    if (m_databaseManager) m_databaseManager->updateDatas();
}

bool MyTimeObject::updateData(MyDatabaseManager& manager, SQLite::Database& db) {
    return manager.updateTimeObject(*this, db) > 0;
}
