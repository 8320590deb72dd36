#pragma once

#include "model/game/MyShopRank.h"
#include "model/menu/MyMenuItem.h"

// How likely a visitor is to buy a dish on offer: a base by the dish's rarity plus a bonus by
// the shop rank, summed in single precision (so a rarity-5 dish at rank 7 or above comes to
// exactly 1 and is bought without a draw).
struct MyPurchaseTuning {
    static constexpr float kBaseByRarity[MyMenuItem::kRarities] = {0.62f, 0.65f, 0.7f,
                                                                   0.75f, 0.8f,  0.9f};
    static constexpr float kBonusByRank[MyShopRank::kCount] = {0.07f,  0.075f, 0.08f, 0.085f, 0.09f,
                                                               0.095f, 0.1f,   0.1f,  0.1f,   0.1f};

    // Rarities outside 0 to 5 (-1 without a dish) and ranks outside 1 to 10 add nothing.
    static float probability(MyMenuItem::Rarity rarity, ShopRank rank) {
        const float base =
            rarity >= 0 && rarity < MyMenuItem::kRarities ? kBaseByRarity[rarity] : 0.0f;
        return base + MyShopRank::at(kBonusByRank, rank).value_or(0.0f);
    }
};
