#pragma once

#include <memory>
#include <string>

#include "model/game/MyShopRank.h"
#include "model/menu/MyMenuItem.h"

// Something the restaurant floor must show the player, queued until it is shown: its kind, when
// it happened and its data, saved in a text form of its own kind.
class MyNotificationItem {
public:
    enum NotificationId : int {
        kRankUp = 0,
        kProfitYesterday = 1,
        kTotalVisitors = 2,
        kMenuItemRarityUp = 3,
    };

    MyNotificationItem(NotificationId kind, long timestamp, std::string text);
    virtual ~MyNotificationItem() = default;

    // A copy with row id 0.
    virtual std::shared_ptr<MyNotificationItem> clone() const = 0;
    virtual const char* getData() const { return m_text.c_str(); }

    NotificationId getNotificationId() const { return m_kind; }
    long getTimestamp() const { return m_timestamp; }
    long long getId() const { return m_id; }
    void setId(long long id) { m_id = id; }
    bool isValidId() const { return m_id > 0; }

protected:
    // Reads "a b": the first value from every piece that a space follows (the last such wins),
    // the second from the piece after the last space.
    static void parsePair(const std::string& text, int& first, int& second);

    std::string m_text;

private:
    long long m_id = 0;
    NotificationId m_kind;
    long m_timestamp;
};

// The shop rank rose: "old new".
class MyNotificationRankUpItem : public MyNotificationItem {
public:
    MyNotificationRankUpItem(long timestamp, ShopRank oldRank, ShopRank newRank);
    MyNotificationRankUpItem(long timestamp, const char* text);
    std::shared_ptr<MyNotificationItem> clone() const override;
    void updateString();
    ShopRank getOldRank() const { return m_oldRank; }
    ShopRank getNewRank() const { return m_newRank; }

private:
    ShopRank m_oldRank = 1;
    ShopRank m_newRank = 1;
};

// The takings of the day before.
class MyNotificationProfitYesterdayItem : public MyNotificationItem {
public:
    MyNotificationProfitYesterdayItem(long timestamp, int money);
    MyNotificationProfitYesterdayItem(long timestamp, const char* text);
    std::shared_ptr<MyNotificationItem> clone() const override;
    void updateString();
    int getMoney() const { return m_money; }

private:
    int m_money;
};

// Another hundred visitors served.
class MyNotificationTotalVisitorsItem : public MyNotificationItem {
public:
    MyNotificationTotalVisitorsItem(long timestamp, int visitors);
    MyNotificationTotalVisitorsItem(long timestamp, const char* text);
    std::shared_ptr<MyNotificationItem> clone() const override;
    void updateString();
    int getVisitors() const { return m_visitors; }

private:
    int m_visitors;
};

// A dish rose in rarity: "dish rarity".
class MyNotificationMenuItemRarityUpItem : public MyNotificationItem {
public:
    MyNotificationMenuItemRarityUpItem(long timestamp, MenuId menuId, int rarity);
    MyNotificationMenuItemRarityUpItem(long timestamp, const char* text);
    std::shared_ptr<MyNotificationItem> clone() const override;
    void updateString();
    MenuId getMenuId() const { return m_menuId; }
    int getRarity() const { return m_rarity; }

private:
    MenuId m_menuId = MyMenuItem::kNone;
    int m_rarity = 0;
};
