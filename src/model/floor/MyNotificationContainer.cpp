/*
 * Holds the waiting notifications in a map by row id and mirrors each addition and removal in the
 * database. Two extra pointers mark the waiting profit and visitor items, so that addItem can
 * replace them without a search by kind. loadFromDB sets these pointers after the rows are in, and
 * popItem clears them when their item leaves.
 */
#include "model/floor/MyNotificationContainer.h"

#include <vector>

#include "model/save/MyDatabaseManager.h"

bool MyNotificationContainer::keepsOnlyNewest(MyNotificationItem::NotificationId kind) {
    return kind == MyNotificationItem::kProfitYesterday ||
           kind == MyNotificationItem::kTotalVisitors;
}

// Any kind but the visitors one gets the profit slot, so callers must check keepsOnlyNewest first.
std::shared_ptr<MyNotificationItem>& MyNotificationContainer::newestOf(
    MyNotificationItem::NotificationId kind) {
    return kind == MyNotificationItem::kTotalVisitors ? m_newestVisitors : m_newestProfit;
}

bool MyNotificationContainer::addItem(const MyNotificationItem& item) {
    MyDatabaseManager* database = MyDatabaseManager::sharedManager();
    const MyNotificationItem::NotificationId kind = item.getNotificationId();
    if (keepsOnlyNewest(kind)) {
        std::shared_ptr<MyNotificationItem>& newest = newestOf(kind);
        if (newest) {
            auto it = m_items.find(newest->getId());
            // The id alone isn't enough: the entry must be the very object the slot points to
            // before its row and entry are removed.
            if (it != m_items.end() && it->second == newest) {
                database->removeNotificationItem(newest->getId());
                m_items.erase(it);
            }
            newest.reset();
        }
    }
    // The queue keeps its own copy, so the caller's item and its id stay as they are. The row is
    // added before the map entry, because the copy's id is read as the key only afterwards.
    std::shared_ptr<MyNotificationItem> copy = item.clone();
    database->addNotificationItem(*copy);
    if (!m_items.try_emplace(copy->getId(), copy).second) return false;
    if (keepsOnlyNewest(kind)) newestOf(kind) = copy;
    return true;
}

bool MyNotificationContainer::addItemFromDB(long long id, MyNotificationItem::NotificationId kind,
                                            long timestamp, const char* text) {
    std::shared_ptr<MyNotificationItem> item;
    switch (kind) {
        case MyNotificationItem::kRankUp:
            item = std::make_shared<MyNotificationRankUpItem>(timestamp, text);
            break;
        case MyNotificationItem::kProfitYesterday:
            item = std::make_shared<MyNotificationProfitYesterdayItem>(timestamp, text);
            break;
        case MyNotificationItem::kTotalVisitors:
            item = std::make_shared<MyNotificationTotalVisitorsItem>(timestamp, text);
            break;
        case MyNotificationItem::kMenuItemRarityUp:
            item = std::make_shared<MyNotificationMenuItemRarityUpItem>(timestamp, text);
            break;
        default:
            // A row of an unknown kind is left out of the queue.
            return false;
    }
    item->setId(id);
    return m_items.try_emplace(id, item).second;
}

void MyNotificationContainer::loadFromDB() {
    MyDatabaseManager::sharedManager()->loadNotificationItem(*this);
    // Gathered here and erased after the loop, because erasing the entry being visited would break
    // the iteration. With items of one kind stamped 100, 200 and 300 in id order, the first two
    // end up here and the third stays.
    std::vector<std::shared_ptr<MyNotificationItem>> superseded;
    for (auto& [id, item] : m_items) {
        if (!keepsOnlyNewest(item->getNotificationId())) continue;
        std::shared_ptr<MyNotificationItem>& newest = newestOf(item->getNotificationId());
        if (!newest) {
            newest = item;
        } else if (newest->getTimestamp() < item->getTimestamp()) {
            superseded.push_back(newest);
            newest = item;
        }
    }
    if (superseded.empty()) return;
    MyDatabaseManager::sharedManager()->removeNotificationItems(superseded);
    for (const auto& item : superseded) m_items.erase(item->getId());
}

std::shared_ptr<MyNotificationItem> MyNotificationContainer::peekItem() const {
    return m_items.empty() ? nullptr : m_items.begin()->second;
}

bool MyNotificationContainer::popItem() {
    if (m_items.empty()) return false;
    auto oldest = m_items.begin();
    // The slots must let go of the item too, or they would name one that is no longer queued.
    if (oldest->second == m_newestVisitors) m_newestVisitors.reset();
    if (oldest->second == m_newestProfit) m_newestProfit.reset();
    MyDatabaseManager::sharedManager()->removeNotificationItem(oldest->first);
    m_items.erase(oldest);
    return true;
}
