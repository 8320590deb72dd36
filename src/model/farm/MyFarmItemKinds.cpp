/*
 * Gives each kind of plot its produce, its growing time and what collecting does. Crop plots keep
 * a table of what the shop rank offers: construct fills it, sprout draws from it and a rank-up
 * refreshes it. The livestock field has a second table that picks an animal when a growth starts,
 * and the animal settles the produce when it ends. Grandpa keeps no table and returns no
 * foodstuff; his gift is drawn apart. The final classes' constructors call construct or
 * finishRestore, since a virtual call from a base constructor wouldn't reach their overrides.
 */
#include "model/farm/MyFarmItemKinds.h"

#include "model/game/MyGameManager.h"
#include "model/save/MyDatabaseManager.h"

namespace {

// The first growth after a purchase is over at once.
constexpr long kFirstGrowth = 1;
// Grandpa's first gift comes a day after the start, later ones 3,600 to 5,400 s apart.
constexpr long kGrandpaFirstGift = 86400;
constexpr double kGrandpaBase = 3600;
constexpr double kGrandpaSpan = 1800;

// Which animal a field's drawn produce stands for.
MyFarmItem::ObjectId animalOf(MyFoodstuffItem::StuffId produce) {
    // An empty animal table draws kNone, which lands on the hen too.
    switch (produce) {
        case 10:
            return MyFarmItem::kObjectDairyAnimal;
        case 28:
            return MyFarmItem::kObjectPig;
        case 29:
            return MyFarmItem::kObjectBeefCattle;
        default:
            return MyFarmItem::kObjectHen;
    }
}

// What each animal gives; the hen draws from its own table.
MyFoodstuffItem::StuffId produceOf(MyFarmItem::ObjectId animal) {
    // Must mirror animalOf: a drawn 28 becomes a pig, and the pig gives 28 again when it sprouts.
    switch (animal) {
        case MyFarmItem::kObjectPig:
            return 28;
        case MyFarmItem::kObjectBeefCattle:
            return 29;
        case MyFarmItem::kObjectDairyAnimal:
            return 10;
        default:
            return MyFoodstuffItem::kNone;
    }
}

}  // namespace

MyFarmItemCrop::MyFarmItemCrop(const MyFarmProduce::Kind& kind, MyFarmContainer* container,
                               bool purchased)
    : MyFarmItem(container, kind.area, kind.object, purchased), m_kind(kind) {
    MyGameManager::sharedManager()->addRankUpEventListener(this);
}

MyFarmItemCrop::MyFarmItemCrop(const MyFarmProduce::Kind& kind, MyFarmContainer* container,
                               long long id, ObjectId object, MyFoodstuffItem::StuffId stuff,
                               long startTime, long endTime, bool sprouted, bool purchased)
    : MyFarmItem(container, kind.area, id, object, stuff, startTime, endTime, sprouted, purchased),
      m_kind(kind) {
    MyGameManager::sharedManager()->addRankUpEventListener(this);
}

MyFarmItemCrop::~MyFarmItemCrop() {
    // The manager was given a plain pointer, so without this a later rank-up would call a
    // destroyed plot.
    MyGameManager::sharedManager()->removeRankUpEventListener(this);
}

void MyFarmItemCrop::build(MyProduceTable& table, std::span<const MyFarmProduce::Entry> produce,
                           ShopRank rank, ShopRank builtRank, bool built) {
    if (!MyShopRank::isValid(rank)) return;
    // Entries are filtered only by a lowest rank, so a higher rank's set contains every lower
    // one's, and equal counts mean the same entries.
    if (built &&
        MyFarmProduce::countAt(produce, rank) == MyFarmProduce::countAt(produce, builtRank)) {
        return;
    }
    MyFoodstuffContainer* stock = MyGameManager::sharedManager()->getFoodstuffContainer();
    table.clear();
    for (const MyFarmProduce::Entry& entry : produce) {
        if (entry.fromRank > rank) continue;
        // The weight stays 0 here because MyFarmItem::sprout works it out from the stock at each
        // draw.
        table[entry.stuffId] = {0, entry.cap, stock->getItem(entry.stuffId)};
    }
}

void MyFarmItemCrop::construct() {
    const ShopRank rank = MyGameManager::sharedManager()->getRank();
    build(m_table, m_kind.produce, rank, m_builtRank, m_built);
    if (!MyShopRank::isValid(rank)) return;
    // Recorded only for a valid rank, so after an invalid one the next call still compares with
    // the rank the table was really built for.
    m_builtRank = rank;
    m_built = true;
}

MyFoodstuffItem::StuffId MyFarmItemCrop::sprout() { return MyFarmItem::sprout(m_table); }

void MyFarmItemCrop::updateObjectIdAndTime(bool first) {
    setObject(m_kind.object);
    if (first) {
        // The end is one second after the start, so the first one-second tick already sprouts the
        // plot.
        setEndTime(getStartTime() + kFirstGrowth);
    } else {
        growFor(m_kind.baseSeconds, m_kind.spanSeconds);
    }
}

// The ranks passed in are ignored and construct reads getRank, so the manager must hold the new
// rank before it notifies. The call is virtual, so a field refreshes both its tables.
void MyFarmItemCrop::onRankUp(MyGameManager*, ShopRank, ShopRank) { construct(); }

MyFarmItemField::MyFarmItemField(MyFarmContainer* container, bool purchased)
    : MyFarmItemCrop(MyFarmProduce::kFieldKind, container, purchased) {
    construct();
}

MyFarmItemField::MyFarmItemField(MyFarmContainer* container, long long id, ObjectId object,
                                 MyFoodstuffItem::StuffId stuff, long startTime, long endTime,
                                 bool sprouted, bool purchased)
    : MyFarmItemCrop(MyFarmProduce::kFieldKind, container, id, object, stuff, startTime, endTime,
                     sprouted, purchased) {
    finishRestore();
}

void MyFarmItemField::construct() {
    const ShopRank rank = MyGameManager::sharedManager()->getRank();
    // Must come before MyFarmItemCrop::construct, which moves m_builtRank and m_built on; after
    // it, build would take the animal table for up to date and skip it.
    build(m_animalTable, MyFarmProduce::kAnimal, rank, m_builtRank, m_built);
    MyFarmItemCrop::construct();
}

MyFoodstuffItem::StuffId MyFarmItemField::sprout() {
    // The hen's produce is drawn now, by the stock at the end of the growth; the other animals'
    // was fixed when the growth began.
    if (getObjectId() == kObjectHen) return MyFarmItem::sprout(m_table);
    return produceOf(getObjectId());
}

void MyFarmItemField::updateObjectIdAndTime(bool first) {
    // The animal comes with the growth; the produce drawn for it isn't kept.
    const ObjectId animal = animalOf(MyFarmItem::sprout(m_animalTable));
    if (first) {
        setEndTime(getStartTime() + kFirstGrowth);
    } else {
        growFor(m_kind.baseSeconds, m_kind.spanSeconds);
    }
    setObject(animal);
}

MyFarmItemGrandpa::MyFarmItemGrandpa(MyFarmContainer* container, bool purchased)
    : MyFarmItem(container, kAreaGrandpa, kObjectGrandpa, purchased) {
    construct();
}

MyFarmItemGrandpa::MyFarmItemGrandpa(MyFarmContainer* container, long long id, ObjectId object,
                                     MyFoodstuffItem::StuffId stuff, long startTime, long endTime,
                                     bool sprouted, bool purchased)
    : MyFarmItem(container, kAreaGrandpa, id, object, stuff, startTime, endTime, sprouted,
                 purchased) {
    finishRestore();
}

MyFoodstuffItem::StuffId MyFarmItemGrandpa::collectFoodstuffId() {
    if (isPurchased()) reset(false);
    return MyFoodstuffItem::kNone;
}

void MyFarmItemGrandpa::setDefaultTime(ObjectId, MyFoodstuffItem::StuffId) {
    // Both arguments are ignored: unlike the crops, he starts unsprouted and has to wait the
    // growth out.
    preset(kObjectGrandpa, MyFoodstuffItem::kNone, false, kGrandpaFirstGift);
}

void MyFarmItemGrandpa::construct() {
    m_builtRank = MyGameManager::sharedManager()->getRank();
    m_built = true;
}

void MyFarmItemGrandpa::updateObjectIdAndTime(bool) {
    setObject(kObjectGrandpa);
    // There is no short first growth here. A draw of 0.5 gives 3600 + 0.5 * 1800 = 4500 s.
    growFor(kGrandpaBase, kGrandpaSpan);
}

void MyFarmItemGrandpa::getFoodstuffArrayFromGrandpa(std::vector<MyFoodstuffItem::StuffId>& out) {
    out.clear();
    std::vector<MyFoodstuffItem::StuffId> scarcest;
    MyDatabaseManager::sharedManager()->getLowestFoodstuffItem(scarcest, kGiftChoices);
    // With nothing to choose from the gift is empty, and randomInt isn't asked for a number from
    // an empty range.
    if (scarcest.empty()) return;
    for (int pick = 0; pick < kGiftSize; ++pick) {
        // Each pick is independent, so foodstuffs repeat: twenty picks from at most ten choices
        // must. The stock isn't changed here; the caller gets only the ids.
        out.push_back(scarcest[eng::Clock::randomInt(static_cast<int>(scarcest.size()))]);
    }
}
