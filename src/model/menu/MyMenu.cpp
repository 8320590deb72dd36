/*
 * Builds the dish map from the static table, lays either the saved rows or the new-game defaults
 * over it, then derives the list of ids not found yet. The dishes report back to it: a change of
 * their found flag arrives through discoveredItem or notDiscoveredItem, and a change of rarity
 * through the callback that construct hands them, which rarityUpMenuItem passes on to the
 * listeners. Until construct has run, getItem answers the shared placeholder for every id.
 */
#include "model/menu/MyMenu.h"

#include <algorithm>

#include "model/menu/MyMenuTable.h"
#include "model/save/MyDatabaseManager.h"

namespace {

// A new game starts knowing the first dish and the hint of the second.
constexpr MenuId kFirstDish = 1;
constexpr MenuId kFirstHintedDish = 2;

}  // namespace

MyMenuItemInvalid MyMenu::INVALID_MENU_ITEM;

void MyMenu::initialize(bool fromDatabase) {
    construct();
    if (fromDatabase) {
        MyDatabaseManager::sharedManager()->loadMenuItem(m_items);
    } else {
        // The second argument says that these values don't come from the save, so both dishes are
        // marked changed. Dish 1 itself is already found, as construct passes true for it.
        getItem(kFirstHintedDish)->setPurchaseHint(true, false);
        getItem(kFirstDish)->setNew(false, false);
    }
    // Built from the loaded state in one go; clearing first keeps a repeated call from listing an
    // id twice.
    m_undiscovered.clear();
    for (auto& [id, item] : m_items) {
        if (!item.isDiscovered()) m_undiscovered.push_back(id);
    }
}

void MyMenu::construct() {
    MenuId id = MyMenuTable::kFirstId;
    for (const MyMenuTable::Row& row : MyMenuTable::kRows) {
        auto rarityUp = [this](MyMenuItem& item) { rarityUpMenuItem(item); };
        // The dish is built inside its map node, which never moves, so the pointer it registers
        // below stays valid.
        auto [it, inserted] =
            m_items.try_emplace(id, row.kind, id, rarityUp, id == kFirstDish, row.profits);
        // A repeated construct leaves existing dishes alone and doesn't register them again.
        if (inserted) it->second.registerDatabaseUpdateInterface();
        ++id;
    }
}

MyMenuItem* MyMenu::getItem(MenuId id) {
    auto it = m_items.find(id);
    return it == m_items.end() ? &INVALID_MENU_ITEM : &it->second;
}

const MyMenuItem* MyMenu::getItem(MenuId id) const {
    auto it = m_items.find(id);
    return it == m_items.end() ? &INVALID_MENU_ITEM : &it->second;
}

int MyMenu::getFoundMenuSize() const {
    // In a new game this is 60 - 59 = 1.
    return std::max(0, static_cast<int>(m_items.size() - m_undiscovered.size()));
}

void MyMenu::discoveredItem(MenuId id) {
    auto it = std::find(m_undiscovered.begin(), m_undiscovered.end(), id);
    if (it != m_undiscovered.end()) m_undiscovered.erase(it);
}

void MyMenu::notDiscoveredItem(MenuId id) {
    if (std::find(m_undiscovered.begin(), m_undiscovered.end(), id) == m_undiscovered.end()) {
        m_undiscovered.push_back(id);
    }
}

bool MyMenu::iterate(MyMenuIterateEventListener* listener, void* context) {
    if (!listener) return false;
    for (auto& [id, item] : m_items) {
        if (!listener->onIterate(this, id, item, context)) return false;
    }
    // True means that every dish was visited; a missing listener and a stopped walk both give
    // false.
    return true;
}

bool MyMenu::iterate(const std::function<bool(MyMenu&, MyMenuItem&)>& visit) {
    if (!visit) return false;
    for (auto& [id, item] : m_items) {
        if (!visit(*this, item)) return false;
    }
    return true;
}

bool MyMenu::addMenuItemRarityUpEventListener(MyMenuItemRarityUpEventListener* listener) {
    return m_rarityUpListeners.add(listener);
}

bool MyMenu::removeMenuItemRarityUpEventListener(MyMenuItemRarityUpEventListener* listener) {
    return m_rarityUpListeners.remove(listener);
}

void MyMenu::rarityUpMenuItem(MyMenuItem& item) {
    m_rarityUpListeners.notify([&](auto& listener) { listener.onRarityUpMenuItem(*this, item); });
}
