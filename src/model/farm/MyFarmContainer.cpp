/*
 * Creates, restores, sells and ticks the farm's plots. New plots come in through addItem and saved
 * ones through addItemFromDB; both append to m_items and register the plot with the database.
 * m_purchasedCounts must follow the plots' bought flags, since getPrice and isLimit read that
 * tally and not the plots, so addItem, loadItem and purchase each raise it. onUpdate passes the
 * clock's ticks on to the plots.
 */
#include "model/farm/MyFarmContainer.h"

#include "model/farm/MyFarmItemKinds.h"
#include "model/farm/MyFarmTuning.h"
#include "model/game/MyGameManager.h"
#include "model/save/MyDatabaseManager.h"

namespace {

template <class... Row>
std::shared_ptr<MyFarmItem> makeKind(MyFarmItem::Area area, Row&&... row) {
    switch (area) {
        case MyFarmItem::kAreaTree:
            return std::make_shared<MyFarmItemTree>(row...);
        case MyFarmItem::kAreaWindmill:
            return std::make_shared<MyFarmItemWindmill>(row...);
        case MyFarmItem::kAreaField:
            return std::make_shared<MyFarmItemField>(row...);
        case MyFarmItem::kAreaFarm:
            return std::make_shared<MyFarmItemFarm>(row...);
        case MyFarmItem::kAreaSea:
            return std::make_shared<MyFarmItemSea>(row...);
        case MyFarmItem::kAreaGrandpa:
            return std::make_shared<MyFarmItemGrandpa>(row...);
    }
    // Reached only with a value outside the six areas, which both callers turn away with isArea
    // first.
    return nullptr;
}

}  // namespace

std::shared_ptr<MyFarmItem> MyFarmContainer::addItem(MyFarmItem::Area area, bool purchased) {
    if (!MyFarmItem::isArea(area)) return nullptr;
    std::shared_ptr<MyFarmItem> item = makeKind(area, this, purchased);
    m_items.push_back(item);
    MyDatabaseManager* database = MyDatabaseManager::sharedManager();
    database->addFarmItem(*item);
    database->addUpdateInterface(item.get());
    if (purchased) {
        // The plot was added with no times yet; this starts a full growth, unlike purchase, whose
        // first growth is the short one.
        item->updateTime(false);
        ++m_purchasedCounts[area];
    }
    return item;
}

bool MyFarmContainer::addItemFromDB(long long id, MyFarmItem::Area area,
                                    MyFarmItem::ObjectId object, MyFoodstuffItem::StuffId stuff,
                                    long startTime, long endTime, bool sprouted, bool purchased) {
    if (!MyFarmItem::isArea(area)) return false;
    std::shared_ptr<MyFarmItem> item =
        makeKind(area, this, id, object, stuff, startTime, endTime, sprouted, purchased);
    m_items.push_back(item);
    // No row is added and nothing is counted here; loadItem counts once the rows are in.
    MyDatabaseManager::sharedManager()->addUpdateInterface(item.get());
    return true;
}

bool MyFarmContainer::loadItem(MyDatabaseManager* database) {
    if (!database || !database->loadFarmItem(*this)) return false;
    for (const auto& item : m_items) {
        if (item->isPurchased()) ++m_purchasedCounts[item->getArea()];
    }
    return true;
}

void MyFarmContainer::createStartingFarm() {
    for (const MyFarmTuning::StartingPlot& plot : MyFarmTuning::kStartingFarm) {
        std::shared_ptr<MyFarmItem> item = addItem(plot.area, plot.bought);
        // Replaces the growth addItem has just started. Grandpa's plot ignores both values and
        // waits for his first gift.
        if (item && plot.bought) item->setDefaultTime(plot.object, plot.stuff);
    }
}

void MyFarmContainer::onUpdate(long elapsed, long now, long previous) {
    // Plots tell their listeners from inside update, so a listener must not add a plot: growing
    // m_items would break this loop.
    for (const auto& item : m_items) item->update(elapsed, now, previous);
}

bool MyFarmContainer::iterate(
    const std::function<bool(MyFarmContainer&, std::shared_ptr<MyFarmItem>)>& visit) {
    if (!visit) return false;
    for (const auto& item : m_items) {
        if (!visit(*this, item)) return false;
    }
    return true;
}

int MyFarmContainer::getPurchasedCount(MyFarmItem::Area area) const {
    auto it = m_purchasedCounts.find(area);
    return it == m_purchasedCounts.end() ? 0 : it->second;
}

bool MyFarmContainer::isLimit(MyFarmItem::Area area) const {
    const ShopRank rank = MyGameManager::sharedManager()->getRank();
    for (const MyFarmTuning::Limit& limit : MyFarmTuning::kLimits) {
        if (limit.area != area) continue;
        return getPurchasedCount(area) >
               MyShopRank::at(limit.byRank, rank).value_or(limit.otherwise);
    }
    // An area with no entry in the table counts as being at its limit.
    return true;
}

int MyFarmContainer::getPrice(MyFarmItem::Area area) const {
    const int bought = getPurchasedCount(area);
    for (const MyFarmTuning::PriceList& list : MyFarmTuning::kPrices) {
        if (list.area != area) continue;
        for (const MyFarmTuning::Price& price : list.prices) {
            // Matches the number already bought exactly: with two bought, the entry for 2 prices
            // the third plot.
            if (price.bought == bought) return price.price;
        }
        return list.otherwise;
    }
    return 0;
}

bool MyFarmContainer::purchase(MyFarmItem::Area area) {
    if (!MyFarmItem::isArea(area) || area == MyFarmItem::kAreaGrandpa) return false;
    for (const auto& item : m_items) {
        if (item->getArea() != area || item->isPurchased()) continue;
        // setPurchased starts the short first growth; the tally goes up here because the plot
        // doesn't keep it.
        item->setPurchased(true);
        ++m_purchasedCounts[area];
        return true;
    }
    return false;
}
