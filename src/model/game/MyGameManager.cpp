/*
 * Holds the player's money, visitors, experience and bonus times, and tells registered listeners
 * when money comes in. Changes made in play mark the object changed, and updateData writes the row
 * later. The plain setters only store a value, without marking or notifying, and refuse negative
 * ones. Bonus times are kept as absolute clock times, and what remains or has passed is worked out
 * from the current time at each call.
 */
#include "model/game/MyGameManager.h"

#include <algorithm>

#include "model/game/MySaturating.h"
#include "model/save/MyDatabaseManager.h"

MyGameManager* MyGameManager::sharedManager() {
    // Built on the first call, which also registers it with the database manager.
    static MyGameManager manager;
    return &manager;
}

MyGameManager::MyGameManager() : m_timeObject(MyTimeObject::create()) {
    MyDatabaseManager::sharedManager()->addUpdateInterface(this);
}

MyGameManager::~MyGameManager() { MyDatabaseManager::sharedManager()->removeUpdateInterface(this); }

bool MyGameManager::addMoenyUpdateEventListener(MyGameManagerMoneyUpdateEventListener* listener) {
    return m_moneyListeners.add(listener);
}
bool MyGameManager::removeMoenyUpdateEventListener(
    MyGameManagerMoneyUpdateEventListener* listener) {
    return m_moneyListeners.remove(listener);
}
bool MyGameManager::addUpdateEventListener(MyGameManagerUpdateEventListener* listener) {
    return m_updateListeners.add(listener);
}
bool MyGameManager::removeUpdateEventListener(MyGameManagerUpdateEventListener* listener) {
    return m_updateListeners.remove(listener);
}
bool MyGameManager::addRankUpEventListener(
    MyShopRankConditionContainerRankUpEventListener* listener) {
    return m_rankUpListeners.add(listener);
}
bool MyGameManager::removeRankUpEventListener(
    MyShopRankConditionContainerRankUpEventListener* listener) {
    return m_rankUpListeners.remove(listener);
}
bool MyGameManager::addUpdateExperiencePointsEventListener(
    MyGameManagerUpdateExperiencePointsEventListener* listener) {
    return m_experienceListeners.add(listener);
}
bool MyGameManager::removeUpdateExperiencePointsEventListener(
    MyGameManagerUpdateExperiencePointsEventListener* listener) {
    return m_experienceListeners.remove(listener);
}
bool MyGameManager::addFullBonusTimeEventListener(
    MyGameManagerFullBonusTimeEventListener* listener) {
    return m_fullBonusTimeListeners.add(listener);
}
bool MyGameManager::removeFullBonusTimeEventListener(
    MyGameManagerFullBonusTimeEventListener* listener) {
    return m_fullBonusTimeListeners.remove(listener);
}

bool MyGameManager::addMoney(int n) {
    // Zero is accepted and still reaches the listeners.
    if (n < 0) return false;
    // Each of the three sums is capped on its own, so today's takings can go on rising after the
    // wallet is full. Listeners get the wallet after the cap but n as it was asked for, so the two
    // needn't add up.
    m_money = addCapped(m_money, n, kMoneyLimit);
    m_moneyOfToday = addCapped(m_moneyOfToday, n, kMoneyLimit);
    m_totalProfits = addCapped(m_totalProfits, n, kMoneyLimit);
    markChanged();
    m_moneyListeners.notify([&](auto& listener) { listener.onAddMoney(this, m_money, n); });
    return true;
}

bool MyGameManager::decreaseMoeny(int n) {
    if (n < 1) return false;
    // Spending more than there is empties the wallet and still answers true: 300 less 500 leaves
    // 0. Callers that need the full price must compare first. Today's takings and the total
    // profits aren't reduced.
    m_money = std::max(0, m_money - n);
    markChanged();
    return true;
}

bool MyGameManager::setMoney(int money) {
    if (money < 0) return false;
    m_money = money;
    return true;
}

bool MyGameManager::setMoneyAtToday(int money) {
    if (money < 0) return false;
    m_moneyOfToday = money;
    return true;
}

bool MyGameManager::setTotalProfits(int money) {
    if (money < 0) return false;
    m_totalProfits = money;
    return true;
}

bool MyGameManager::setNumberOfVisitors(int visitors) {
    if (visitors < 0) return false;
    m_numberOfVisitors = visitors;
    return true;
}

bool MyGameManager::setTotalExperiencePointsFromDB(int points) {
    if (points < 0) return false;
    m_totalExperiencePoints = points;
    return true;
}

// Points gained since the current rank began: if its step starts at 100, a total of 130 gives 30.
// The first and last ranks show the whole total instead. The validity check must come before the
// table is indexed, since a rank outside it would read past the array.
int MyGameManager::getNextRankExperiencePointsNow() const {
    if (m_rank == MyShopRank::kFirst || m_rank == MyShopRank::kLast) return m_totalExperiencePoints;
    if (!MyShopRank::isValid(m_rank)) return 0;
    return m_totalExperiencePoints - MyShopRank::kSteps[m_rank - MyShopRank::kFirst].fromPoints;
}

int MyGameManager::getNextRankExperiencePointsMax() const {
    if (!MyShopRank::isValid(m_rank)) return 0;
    return MyShopRank::kSteps[m_rank - MyShopRank::kFirst].span;
}

// The wait for the next bonus time counts from this start, not from the end of this one. Whether
// bonus time is active is a separate flag, which stays as it was.
void MyGameManager::startBonusTime() {
    const long now = static_cast<long>(eng::Clock::now());
    m_bonusTimeStart = now;
    m_bonusTimeEnd = now + kBonusTimeDuration;
    m_bonusTimeNext = now + kBonusTimeInterval;
    markChanged();
}

void MyGameManager::updateBonusTimeNextNow() {
    // With the next start set to now, canStartBonustTime answers true at once.
    m_bonusTimeNext = static_cast<long>(eng::Clock::now());
    markChanged();
}

void MyGameManager::initBonusTimeNext() {
    m_bonusTimeNext = static_cast<long>(eng::Clock::now()) + kBonusTimeAfterTutorial;
}

bool MyGameManager::isBonusTimeFromTime() const {
    const long now = static_cast<long>(eng::Clock::now());
    // Both ends count as inside. With a start of 1000 and an end of 1060, the answer at 1060 is
    // still true although no time remains.
    return m_bonusTimeStart <= now && now <= m_bonusTimeEnd;
}

bool MyGameManager::canStartBonustTime() const {
    return static_cast<long>(eng::Clock::now()) >= m_bonusTimeNext;
}

long MyGameManager::getRemainNextBonusTime() const {
    // Stops at 0 once the start time has passed, the same moment from which canStartBonustTime is
    // true.
    return std::max(0L, m_bonusTimeNext - static_cast<long>(eng::Clock::now()));
}

long MyGameManager::getBonusTimeRemain() const {
    if (!m_bonusTimeActive) return 0;
    return std::max(0L, m_bonusTimeEnd - static_cast<long>(eng::Clock::now()));
}

long MyGameManager::getBonusTimeElapsed() const {
    if (!m_bonusTimeActive) return 0;
    const long elapsed = static_cast<long>(eng::Clock::now()) - m_bonusTimeStart;
    // Held within the duration, as the clock may stand before the start or long after the end
    // while the flag is still set.
    return std::clamp(elapsed, 0L, kBonusTimeDuration);
}

void MyGameManager::setBonusTimeFromDB(bool active, long start, long end, long next) {
    m_bonusTimeActive = active;
    m_bonusTimeStart = start;
    m_bonusTimeEnd = end;
    m_bonusTimeNext = next;
}

void MyGameManager::setFinishTutorial(bool finished) {
    // Setting the same value again causes no needless save.
    if (m_finishTutorial == finished) return;
    m_finishTutorial = finished;
    markChanged();
}

bool MyGameManager::updateData(MyDatabaseManager& manager, SQLite::Database& db) {
    return manager.updateGameManager(*this, db) > 0;
}
