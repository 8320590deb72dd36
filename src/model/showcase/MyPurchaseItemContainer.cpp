/*
 * Keeps one offer per dish group and thins them out to what the visitor buys. setPurchaseItem()
 * fills the basket, purchase() then erases every dish not bought, and getTotalPayment() adds up
 * what is left, so it gives the takings only after purchase().
 */
#include "model/showcase/MyPurchaseItemContainer.h"

#include "model/game/MyGameManager.h"
#include "model/game/MySaturating.h"
#include "model/showcase/MyPurchaseTuning.h"

bool MyPurchaseItemContainer::setPurchaseItem(MenuKind kind, std::shared_ptr<MyShowCase> showcase,
                                              const std::shared_ptr<MyShowCaseItem>& item) {
    auto it = m_items.find(kind);
    if (it == m_items.end()) {
        m_items.emplace(kind, MyPurchaseItem(std::move(showcase), item));
        return true;
    }
    return it->second.setItem(std::move(showcase), item);
}

MyPurchaseItem* MyPurchaseItemContainer::getPurchaseItem(MenuKind kind) {
    auto it = m_items.find(kind);
    return it == m_items.end() ? nullptr : &it->second;
}

bool MyPurchaseItemContainer::iterate(const std::function<bool(MenuKind, MyPurchaseItem&)>& visit) {
    if (!visit) return false;
    for (auto& [kind, item] : m_items) {
        if (!visit(kind, item)) return false;
    }
    return true;
}

int MyPurchaseItemContainer::getTotalPayment() const {
    int total = 0;
    for (const auto& [kind, item] : m_items) {
        if (item.getMenuItem()) total = addCapped(total, item.getMenuItem()->getProfit());
    }
    return total;
}

bool MyPurchaseItemContainer::decides(MyMenuItem::Rarity rarity, ShopRank rank) {
    const float chance = MyPurchaseTuning::probability(rarity, rank);
    if (chance >= 1.0f) return true;
    // Comes up only when rarity and rank are both out of range, as every table entry is above 0.
    if (chance == 0.0f) return false;
    return eng::Clock::randomReal() < chance;
}

int MyPurchaseItemContainer::purchase(bool catchUp) {
    MyGameManager* game = MyGameManager::sharedManager();
    int bought = 0;
    int foodsBought = 0;
    for (auto it = m_items.begin(); it != m_items.end();) {
        MyPurchaseItem& entry = it->second;
        const bool soup = it->first == MyMenuItem::kKindSoup;
        bool buys = entry.hasItem() && entry.getSize() > 0;
        if (buys && soup) buys = catchUp || game->getFloorContainer()->isVacantTable();
        // One food per visit: groups are visited in ascending order, and the first food bought
        // shuts out later ones.
        if (buys && !soup) buys = foodsBought == 0;
        // Comes after the other tests, so no random number is drawn for a dish that can't be sold;
        // bonus time sells without a draw.
        if (buys) buys = game->isBonusTime() || decides(entry.getRarity(), game->getRank());
        if (!buys) {
            // erase() returns the next entry; ++it on the erased one would be invalid.
            it = m_items.erase(it);
            continue;
        }
        entry.purchase();
        ++bought;
        if (!soup) ++foodsBought;
        ++it;
    }
    return bought;
}
