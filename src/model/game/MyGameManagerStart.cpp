#include "model/game/MyGameManager.h"
#include "model/save/MyDatabaseManager.h"

bool MyGameManager::initialize(MyGameManagerLoadingEventListener* listener) {
    if (!listener || m_initialized) return false;
    MyDatabaseManager* database = MyDatabaseManager::sharedManager();
    const bool opened = database->open();
    const bool fromDatabase = opened && !database->isNewGame();
    if (fromDatabase) {
        database->loadGameManager(*this);
        updateShopRank(false);
    } else {
        m_timeNow = static_cast<long>(eng::Clock::now());
        database->addGameManager(*this);
    }
    m_dayOfTimeNow = eng::Clock::localTime(m_timeNow);
    m_timeObject->initialize(fromDatabase);

    m_timeObject->addEventListener(MyTimeObject::kPriorityGameManager, this);
    m_initialized = true;
    if (!opened) return false;
    // A new game's rows go in together with one write-back, so that a game left at any moment
    // comes back with its visitors, farm and first hint.
    if (!fromDatabase) return database->finishCreation();
    return database->isReady();
}
