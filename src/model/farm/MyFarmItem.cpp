/*
 * Runs a plot's growth cycle and the weighted draw of its produce. reset stamps the start and has
 * the kind set the end through updateObjectIdAndTime. update adds ticks to m_elapsed until start
 * plus elapsed reaches that end, then draws the foodstuff and tells the listeners; further ticks
 * are ignored until collectFoodstuffId takes the produce and calls reset again.
 */
#include "model/farm/MyFarmItem.h"

#include <algorithm>

#include "engine/system/Clock.h"
#include "model/game/MyGameManager.h"
#include "model/game/MyModelClock.h"
#include "model/save/MyDatabaseManager.h"

namespace {

// A new game's plots are ready this soon.
constexpr long kPresetGrowth = 10;

long now() { return static_cast<long>(eng::Clock::now()); }

}  // namespace

MyFarmItem::MyFarmItem(MyFarmContainer* container, Area area, ObjectId object, bool purchased)
    : m_container(container), m_area(area), m_purchased(purchased), m_object(object) {}

// Time spent away counts as growth: start 1000, end 1600 and a load at 1300 leave 300 s to go. A
// start later than now gives 0, not a negative growth. m_elapsed can read m_startTime because the
// class declares it after that field.
MyFarmItem::MyFarmItem(MyFarmContainer* container, Area area, long long id, ObjectId object,
                       MyFoodstuffItem::StuffId stuff, long startTime, long endTime, bool sprouted,
                       bool purchased)
    : m_container(container),
      m_area(area),
      m_id(id),
      m_foodstuff(stuff),
      m_sprouted(sprouted),
      m_purchased(purchased),
      // A start no clock of ours gave starts the plot again from the load.
      m_startTime(MyModelClock::restoredEpochSeconds(startTime)),
      m_endTime(endTime),
      m_elapsed(std::max(0L, now() - m_startTime)),
      m_object(object) {}

// The database was given a plain pointer to this plot, so the entry must go when the plot does.
MyFarmItem::~MyFarmItem() { MyDatabaseManager::sharedManager()->removeUpdateInterface(this); }

void MyFarmItem::finishRestore() {
    // Fills the table that the draw below needs; with an empty one sprout would give kNone.
    construct();
    // The row never learnt what was drawn: draw it again.
    if (m_sprouted && m_foodstuff == MyFoodstuffItem::kNone) m_foodstuff = sprout();
}

bool MyFarmItem::updateData(MyDatabaseManager& manager, SQLite::Database& db) {
    return manager.updateFarmItem(*this, db) > 0;
}

MyFoodstuffItem::StuffId MyFarmItem::collectFoodstuffId() {
    const MyFoodstuffItem::StuffId collected = m_foodstuff;
    MyFoodstuffItem* stuff =
        MyGameManager::sharedManager()->getFoodstuffContainer()->getItem(collected);
    if (stuff) {
        stuff->setDiscoverd(true, false);
        stuff->increase(1);
    }
    if (m_purchased) reset(false);
    return collected;
}

void MyFarmItem::setDefaultTime(ObjectId object, MyFoodstuffItem::StuffId stuff) {
    // Marked sprouted from the start, so update leaves the plot alone and the ten seconds only set
    // its end time.
    preset(object, stuff, true, kPresetGrowth);
}

void MyFarmItem::preset(ObjectId object, MyFoodstuffItem::StuffId stuff, bool sprouted,
                        long growth) {
    m_startTime = now();
    m_object = object;
    m_foodstuff = stuff;
    m_sprouted = sprouted;
    m_endTime = m_startTime + growth;
    m_elapsed = 0;
    markChanged();
}

void MyFarmItem::update(long elapsed, long, long) {
    if (!m_purchased || m_sprouted) return;
    m_elapsed += elapsed;
    if (!isElapsedTime()) return;
    m_sprouted = true;
    m_foodstuff = sprout();
    m_listeners.notify([&](auto& listener) { listener.onSprouted(this); });
}

void MyFarmItem::reset(bool first) {
    m_foodstuff = MyFoodstuffItem::kNone;
    m_startTime = now();
    m_elapsed = 0;
    m_sprouted = false;
    // The start must be set by now, as the kinds work out the end from it.
    updateObjectIdAndTime(first);
    markChanged();
}

void MyFarmItem::updateTime(bool first) {
    if (m_purchased) reset(first);
}

void MyFarmItem::setPurchased(bool purchased) {
    // Buying a plot that is already bought must not restart its growth.
    if (m_purchased == purchased) return;
    m_purchased = purchased;
    if (purchased) {
        reset(true);
    } else {
        m_sprouted = false;
        markChanged();
    }
}

void MyFarmItem::growFor(double baseSeconds, double spanSeconds) {
    m_endTime =
        m_startTime + static_cast<long>(baseSeconds + eng::Clock::randomReal() * spanSeconds);
}

bool MyFarmItem::addUpdateEventListener(MyFarmItemUpdateEventListener* listener) {
    return m_listeners.add(listener);
}

bool MyFarmItem::removeUpdateEventListener(MyFarmItemUpdateEventListener* listener) {
    return m_listeners.remove(listener);
}

MyFoodstuffItem::StuffId MyFarmItem::sprout(MyProduceTable& table) {
    if (table.empty()) return MyFoodstuffItem::kNone;
    const double r = eng::Clock::randomReal();
    int total = 0;
    for (auto& [id, entry] : table) {
        const int stock = entry.foodstuff ? entry.foodstuff->getSize() : 0;
        // The weight is the room left below the cap, at least 1. With caps of 30, stocks of 0, 25
        // and 40 weigh 30, 5 and 1 out of 36, and a draw of 0.9 falls in the second share, 0.833
        // to 0.972.
        entry.weight = entry.cap - stock < 2 ? 1 : entry.cap - stock;
        total += entry.weight;
    }
    double share = 0;
    for (auto& [id, entry] : table) {
        const double next = share + static_cast<double>(entry.weight) / total;
        if (share <= r && r < next) return id;
        share = next;
    }
    // Rounding can leave the shares' sum just under 1; a draw above it takes the last entry.
    return table.rbegin()->first;
}
