#pragma once

#include <functional>
#include <map>
#include <vector>

#include "model/game/MyListenerSet.h"
#include "model/menu/MyMenuItem.h"

class MyMenu;

// Told when a dish rises in rarity.
class MyMenuItemRarityUpEventListener {
public:
    virtual ~MyMenuItemRarityUpEventListener() = default;
    virtual void onRarityUpMenuItem(MyMenu& menu, MyMenuItem& item) = 0;
};

// Walks the dishes; false stops the walk.
class MyMenuIterateEventListener {
public:
    virtual ~MyMenuIterateEventListener() = default;
    virtual bool onIterate(const MyMenu* menu, MenuId id, MyMenuItem& item, void* context) = 0;
};

// The dish catalogue: the 60 dishes in MenuId order, overlaid with the save's rows, the list
// of those not found yet and the listeners of rarity rises.
class MyMenu {
public:
    static MyMenuItemInvalid INVALID_MENU_ITEM;

    MyMenu() = default;
    virtual ~MyMenu() = default;
    MyMenu(const MyMenu&) = delete;
    MyMenu& operator=(const MyMenu&) = delete;

    void initialize(bool fromDatabase);
    void construct();

    // Never null: an id outside the catalogue answers the placeholder.
    MyMenuItem* getItem(MenuId id);
    const MyMenuItem* getItem(MenuId id) const;
    int getSize() const { return static_cast<int>(m_items.size()); }
    int getFoundMenuSize() const;

    void discoveredItem(MenuId id);
    void notDiscoveredItem(MenuId id);

    bool iterate(MyMenuIterateEventListener* listener, void* context);
    bool iterate(const std::function<bool(MyMenu&, MyMenuItem&)>& visit);

    bool addMenuItemRarityUpEventListener(MyMenuItemRarityUpEventListener* listener);
    bool removeMenuItemRarityUpEventListener(MyMenuItemRarityUpEventListener* listener);
    void rarityUpMenuItem(MyMenuItem& item);

    std::map<MenuId, MyMenuItem>& items() { return m_items; }

private:
    std::map<MenuId, MyMenuItem> m_items;
    std::vector<MenuId> m_undiscovered;
    MyListenerSet<MyMenuItemRarityUpEventListener> m_rarityUpListeners;
};
