/*
 * Turns each kind of notification into its saved text and back. Every kind has one constructor
 * that takes values and builds the text with updateString, and one that takes the saved text and
 * reads the values from it. The two directions must agree on the order of the values, or saved
 * rows would load with them swapped. Clones carry over everything but the row id.
 */
#include "model/floor/MyNotificationItem.h"

#include <cstdlib>

MyNotificationItem::MyNotificationItem(NotificationId kind, long timestamp, std::string text)
    : m_text(std::move(text)), m_kind(kind), m_timestamp(timestamp) {}

// For "3 4" the space at index 1 gives first 3, and the rest from index 2 gives second 4. Text
// without a space leaves first untouched and goes wholly into second; empty text makes second 0.
// Pieces that don't start with a number read as 0.
void MyNotificationItem::parsePair(const std::string& text, int& first, int& second) {
    std::size_t begin = 0;
    for (std::size_t space = text.find(' '); space != std::string::npos;
         space = text.find(' ', begin)) {
        first = std::atoi(text.substr(begin, space - begin).c_str());
        begin = space + 1;
    }
    second = std::atoi(text.c_str() + begin);
}

MyNotificationRankUpItem::MyNotificationRankUpItem(long timestamp, ShopRank oldRank,
                                                   ShopRank newRank)
    : MyNotificationItem(kRankUp, timestamp, {}), m_oldRank(oldRank), m_newRank(newRank) {
    // The base was given an empty text; the ranks it is built from are set by now.
    updateString();
}

// Null becomes an empty text, as a std::string can't be made from null. If the text has no space,
// the old rank keeps its default of 1.
MyNotificationRankUpItem::MyNotificationRankUpItem(long timestamp, const char* text)
    : MyNotificationItem(kRankUp, timestamp, text ? text : "") {
    parsePair(m_text, m_oldRank, m_newRank);
}

std::shared_ptr<MyNotificationItem> MyNotificationRankUpItem::clone() const {
    auto copy = std::make_shared<MyNotificationRankUpItem>(*this);
    // The copy isn't a saved row yet, so it must not carry the id of the one it came from.
    copy->setId(0);
    return copy;
}

void MyNotificationRankUpItem::updateString() {
    m_text = std::to_string(m_oldRank) + " " + std::to_string(m_newRank);
}

MyNotificationProfitYesterdayItem::MyNotificationProfitYesterdayItem(long timestamp, int money)
    : MyNotificationItem(kProfitYesterday, timestamp, {}), m_money(money) {
    updateString();
}

// The amount can be read from m_text because the base is built before the members of this class.
// Null or empty text gives 0.
MyNotificationProfitYesterdayItem::MyNotificationProfitYesterdayItem(long timestamp,
                                                                     const char* text)
    : MyNotificationItem(kProfitYesterday, timestamp, text ? text : ""),
      m_money(std::atoi(m_text.c_str())) {}

std::shared_ptr<MyNotificationItem> MyNotificationProfitYesterdayItem::clone() const {
    auto copy = std::make_shared<MyNotificationProfitYesterdayItem>(*this);
    copy->setId(0);
    return copy;
}

void MyNotificationProfitYesterdayItem::updateString() { m_text = std::to_string(m_money); }

MyNotificationTotalVisitorsItem::MyNotificationTotalVisitorsItem(long timestamp, int visitors)
    : MyNotificationItem(kTotalVisitors, timestamp, {}), m_visitors(visitors) {
    updateString();
}

// Reads the count from the base's finished text, as the profit item does; text without a leading
// number gives 0.
MyNotificationTotalVisitorsItem::MyNotificationTotalVisitorsItem(long timestamp, const char* text)
    : MyNotificationItem(kTotalVisitors, timestamp, text ? text : ""),
      m_visitors(std::atoi(m_text.c_str())) {}

std::shared_ptr<MyNotificationItem> MyNotificationTotalVisitorsItem::clone() const {
    auto copy = std::make_shared<MyNotificationTotalVisitorsItem>(*this);
    copy->setId(0);
    return copy;
}

void MyNotificationTotalVisitorsItem::updateString() { m_text = std::to_string(m_visitors); }

MyNotificationMenuItemRarityUpItem::MyNotificationMenuItemRarityUpItem(long timestamp,
                                                                       MenuId menuId, int rarity)
    : MyNotificationItem(kMenuItemRarityUp, timestamp, {}), m_menuId(menuId), m_rarity(rarity) {
    updateString();
}

MyNotificationMenuItemRarityUpItem::MyNotificationMenuItemRarityUpItem(long timestamp,
                                                                       const char* text)
    : MyNotificationItem(kMenuItemRarityUp, timestamp, text ? text : "") {
    // Without a space the dish stays kNone and the number is taken as the rarity.
    parsePair(m_text, m_menuId, m_rarity);
}

std::shared_ptr<MyNotificationItem> MyNotificationMenuItemRarityUpItem::clone() const {
    auto copy = std::make_shared<MyNotificationMenuItemRarityUpItem>(*this);
    copy->setId(0);
    return copy;
}

// Dish first, then rarity, in the order parsePair hands them back: dish 12 at rarity 3 is "12 3".
void MyNotificationMenuItemRarityUpItem::updateString() {
    m_text = std::to_string(m_menuId) + " " + std::to_string(m_rarity);
}
