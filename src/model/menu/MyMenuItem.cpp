/*
 * Keeps one dish's progress and derives its rarity from the sales. The setters return early when
 * nothing changes; otherwise they store the value and mark the dish changed, unless it comes from
 * the save. New sales counts pass through updateRarity, which can announce a new rarity by a
 * notice and the callback, while a change of the found flag is passed on to the menu.
 */
#include "model/menu/MyMenuItem.h"

#include <limits>

#include "model/floor/MyNotificationContainer.h"
#include "model/game/MyGameManager.h"
#include "model/menu/MyMenuTexts.h"
#include "model/save/MyDatabaseManager.h"

MyMenuItem::MyMenuItem() : m_menuKind(1), m_menuId(kNone), m_discovered(false), m_profits{} {
    updateMemberValue();
}

MyMenuItem::MyMenuItem(MenuKind kind, MenuId id, RarityUpCallback callback, bool discovered,
                       const std::array<int, kRarities>& profits)
    : m_menuKind(kind),
      m_menuId(id),
      m_discovered(discovered),
      m_profits(profits),
      m_rarityUp(std::move(callback)) {
    updateMemberValue();
}

// The base is built afresh on purpose: a copy starts unchanged and unregistered.
MyMenuItem::MyMenuItem(const MyMenuItem& other)  // NOLINT(bugprone-copy-constructor-init)
    : MyDatabaseUpdateInterface(),
      m_menuKind(other.m_menuKind),
      m_menuId(other.m_menuId),
      m_discovered(other.m_discovered),
      m_purchaseHint(other.m_purchaseHint),
      m_isNew(other.m_isNew),
      m_profits(other.m_profits),
      m_countOfSales(other.m_countOfSales),
      m_rarityUp(other.m_rarityUp) {
    // The profit texts and the rarity aren't copied above but worked out again from the copied
    // profits and sales.
    updateMemberValue();
}

MyMenuItem::~MyMenuItem() {
    // Copies and the placeholder were never registered, so they leave the manager alone.
    if (m_registered) MyDatabaseManager::sharedManager()->removeUpdateInterface(this);
}

const char* MyMenuItem::getName() const {
    return isDiscovered() ? getName(m_menuId) : kUnknownText;
}

const char* MyMenuItem::getHint() const {
    return isDiscovered() || isPurchaseHint() ? getHint(m_menuId) : kUnknownText;
}

const char* MyMenuItem::getDescription() const {
    return isDiscovered() ? getDescription(m_menuId) : kUnknownText;
}

const char* MyMenuItem::getName(MenuId id) { return MyMenuTexts::name(id); }
const char* MyMenuItem::getHint(MenuId id) { return MyMenuTexts::hint(id); }
const char* MyMenuItem::getDescription(MenuId id) { return MyMenuTexts::description(id); }

int MyMenuItem::getProfit() const {
    const int profit = m_profits[m_rarity];
    return MyGameManager::sharedManager()->isBonusTime() ? profit * 2 : profit;
}

const char* MyMenuItem::getProfitFormattedString() const {
    return isDiscovered() ? m_profitTexts[m_rarity].c_str() : kUnknownProfit;
}

MyMenuItem::Rarity MyMenuItem::rarityFromSales(int count) {
    // With 45 sales the loop passes 3 and 30 and stops at 60, giving rarity 2. The bound is tested
    // first, so 800 or more ends at 5 without reading past the thresholds.
    Rarity rarity = 0;
    while (rarity < kTopRarity && count >= kRarityFromSales[rarity]) ++rarity;
    return rarity;
}

bool MyMenuItem::updateRarity(bool announce) {
    const Rarity rarity = rarityFromSales(getCountOfSales());
    if (rarity == m_rarity) return false;
    // Stored before the announcement, so that the callback already sees the new rarity.
    m_rarity = rarity;
    if (!announce) return true;
    MyNotificationMenuItemRarityUpItem notice(static_cast<long>(eng::Clock::now()), m_menuId,
                                              rarity);
    MyGameManager::sharedManager()->getNotificationContainer()->addItem(notice);
    if (m_rarityUp) m_rarityUp(*this);
    return true;
}

void MyMenuItem::updateMemberValue() {
    // The texts are kept in the dish because getProfitFormattedString hands out a pointer into
    // them.
    for (int rarity = 0; rarity < kRarities; ++rarity) {
        m_profitTexts[rarity] = "$" + std::to_string(m_profits[rarity]);
    }
    m_rarity = rarityFromSales(m_countOfSales);
}

void MyMenuItem::registerDatabaseUpdateInterface() {
    MyDatabaseManager::sharedManager()->addUpdateInterface(this);
    m_registered = true;
}

bool MyMenuItem::updateData(MyDatabaseManager& manager, SQLite::Database& db) {
    return manager.updateMenuItem(*this, db) > 0;
}

void MyMenuItem::setDiscovered(bool discovered, bool fromDatabase) {
    // Returning here also spares the menu's list a needless update.
    if (m_discovered == discovered) return;
    m_discovered = discovered;
    if (!fromDatabase) markChanged();
    MyMenu* menu = MyGameManager::sharedManager()->getMenu();
    if (discovered) {
        menu->discoveredItem(m_menuId);
    } else {
        menu->notDiscoveredItem(m_menuId);
    }
}

void MyMenuItem::setPurchaseHint(bool hint, bool fromDatabase) {
    if (m_purchaseHint == hint) return;
    m_purchaseHint = hint;
    if (!fromDatabase) markChanged();
}

void MyMenuItem::setNew(bool isNew, bool fromDatabase) {
    if (m_isNew == isNew) return;
    m_isNew = isNew;
    if (!fromDatabase) markChanged();
}

bool MyMenuItem::setCountOfSales(int count, bool fromDatabase) {
    // A negative or unchanged count is refused and leaves the dish as it was.
    if (count < 0 || count == m_countOfSales) return false;
    m_countOfSales = count;
    // A count from the save sets the rarity silently; otherwise each load would announce it again.
    updateRarity(!fromDatabase);
    if (!fromDatabase) markChanged();
    return true;
}

bool MyMenuItem::incrementCountOfSales() {
    // At the largest int the count stays put, as one more would overflow.
    if (m_countOfSales == std::numeric_limits<int>::max()) return false;
    ++m_countOfSales;
    updateRarity(true);
    markChanged();
    return true;
}

int MyMenuItem::getNextRankExperiencePoints() const {
    if (!isDiscovered()) return -1;
    if (m_rarity == kTopRarity) return 0;
    // The thresholds start at rarity 1, so the current rarity indexes the next one: 45 sales at
    // rarity 2 give 60 - 45 = 15.
    return kRarityFromSales[m_rarity] - getCountOfSales();
}

int MyMenuItem::getTotalExperiencePoints() const { return kExperienceOfRarity[m_rarity]; }
