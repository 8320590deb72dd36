#pragma once

#include <map>
#include <memory>

#include "model/floor/MyNotificationItem.h"

// The queue of notifications for the floor, oldest first by row id. Of yesterday's takings and
// of visitor milestones only the newest waits. Every change is written at once.
class MyNotificationContainer {
public:
    MyNotificationContainer() = default;
    virtual ~MyNotificationContainer() = default;
    MyNotificationContainer(const MyNotificationContainer&) = delete;
    MyNotificationContainer& operator=(const MyNotificationContainer&) = delete;

    bool addItem(const MyNotificationItem& item);
    bool addItemFromDB(long long id, MyNotificationItem::NotificationId kind, long timestamp,
                       const char* text);
    void loadFromDB();

    // The oldest item, or null.
    std::shared_ptr<MyNotificationItem> peekItem() const;
    bool popItem();
    int getSize() const { return static_cast<int>(m_items.size()); }

private:
    std::shared_ptr<MyNotificationItem>& newestOf(MyNotificationItem::NotificationId kind);
    static bool keepsOnlyNewest(MyNotificationItem::NotificationId kind);

    std::map<long long, std::shared_ptr<MyNotificationItem>> m_items;
    std::shared_ptr<MyNotificationItem> m_newestVisitors;
    std::shared_ptr<MyNotificationItem> m_newestProfit;
};
