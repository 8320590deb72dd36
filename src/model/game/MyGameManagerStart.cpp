/*
 * Brings the model up once, from the save or as a new game, and then connects it to the clock. The
 * manager's own row is loaded or added first, because the containers are then initialised along
 * the same path. When the save cannot be opened, the model is still built as a new game and only
 * the result tells the difference.
 */
#include "model/game/MyGameManager.h"
#include "model/save/MyDatabaseManager.h"

namespace {

// A new game's kitchen holds ten eggs.
constexpr MyFoodstuffItem::StuffId kStartingStuff = 1;
constexpr int kStartingStuffUnits = 10;

}  // namespace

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
    // Taken from the loaded time, not the present, so a game saved yesterday rolls its day over on
    // the first tick.
    m_dayOfTimeNow = eng::Clock::localTime(m_timeNow);
    initializeContainers(fromDatabase);

    // Registered only after the containers are filled, so no tick reaches a half-built model.
    m_timeObject->addEventListener(MyTimeObject::kPriorityVisitors, &m_visitors);
    m_timeObject->addEventListener(MyTimeObject::kPriorityFarm, &m_farm);
    m_timeObject->addEventListener(MyTimeObject::kPriorityGameManager, this);
    m_initialized = true;
    if (!opened) return false;
    // A new game's rows go in together with one write-back, so that a game left at any moment
    // comes back with its visitors, farm and first hint.
    if (!fromDatabase) return database->finishCreation();
    return database->isReady();
}

void MyGameManager::initializeContainers(bool fromDatabase) {
    MyDatabaseManager* database = MyDatabaseManager::sharedManager();
    m_timeObject->initialize(fromDatabase);
    m_showcases.initialize(fromDatabase);
    if (!fromDatabase) m_floor.addTable();
    m_floor.initialize(fromDatabase);
    m_visitors.initialize(fromDatabase);
    m_menu.initialize(fromDatabase);
    m_foodstuffs.initialize(fromDatabase);
    m_cookware.initialize(fromDatabase);
    m_menuCreate.initialize();
    m_recipes.initialzie(fromDatabase);
    m_bank.initialize(fromDatabase);
    if (fromDatabase) {
        m_farm.loadItem(database);
        m_notifications.loadFromDB();
        m_visitors.validVisitors();
    } else {
        m_farm.createStartingFarm();
        MyFoodstuffItem* egg = m_foodstuffs.getItem(kStartingStuff);
        egg->increase(kStartingStuffUnits);
        // The egg's entry already exists after the container's initialisation, so the raised
        // amount is passed on as an update.
        database->updateFoodstuffItem(*egg);
    }
}
