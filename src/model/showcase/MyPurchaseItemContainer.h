#pragma once

#include <functional>
#include <map>
#include <memory>

#include "model/game/MyShopRank.h"
#include "model/showcase/MyPurchaseItem.h"

// A visitor's basket: at most one food and one soup on offer, by dish group, food first. After
// the purchase decision it holds exactly what was bought.
class MyPurchaseItemContainer {
public:
    MyPurchaseItemContainer() = default;
    virtual ~MyPurchaseItemContainer() = default;

    void initialize() { m_items.clear(); }
    bool setPurchaseItem(MenuKind kind, std::shared_ptr<MyShowCase> showcase,
                         const std::shared_ptr<MyShowCaseItem>& item);
    MyPurchaseItem* getPurchaseItem(MenuKind kind);
    bool iterate(const std::function<bool(MenuKind, MyPurchaseItem&)>& visit);
    int getSize() const { return static_cast<int>(m_items.size()); }
    // The bought dishes' profits, doubled while bonus time runs.
    int getTotalPayment() const;
    // Decides dish by dish and takes a portion of each one bought; the number bought. Catch-up
    // sales sell soups without a free table.
    int purchase(bool catchUp);

private:
    static bool decides(MyMenuItem::Rarity rarity, ShopRank rank);

    std::map<MenuKind, MyPurchaseItem> m_items;
};
