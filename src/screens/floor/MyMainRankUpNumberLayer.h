#pragma once

#include "engine/scene/Layer.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/game/MyShopRank.h"

// The old rank, an arrow and the new rank in big digits, in one row; it fades as one.
class MyMainRankUpNumberLayer : public eng::Layer {
public:
    static constexpr const char* kDigits = "image/main_rank_up_number.png";
    static constexpr int kDigitWidth = 114;
    static constexpr int kDigitHeight = 136;
    static constexpr float kGap = 10;

    // Null without the digits or the arrow (the rank-up atlas must be loaded).
    static MyMainRankUpNumberLayer* create(ShopRank oldRank, ShopRank newRank);
    bool init() override { return false; }
    bool init(ShopRank oldRank, ShopRank newRank);

private:
    KCacheLocalManager m_cache;
};
