#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/cache/KCacheLocalManager.h"

// The card of yesterday's takings: the sum in big digits on a pile of coins, and the pig
// hopping with joy. The floor slides it in and out.
class MySalesAtYesterdayLayer : public eng::Layer {
public:
    // Null without the card's pictures.
    static MySalesAtYesterdayLayer* create(int profit);
    bool init() override { return false; }
    bool init(int profit);

private:
    KCacheLocalManager m_cache;
};

// What the two cards of the floor's takings and visitors share: their atlas, background and the
// digits of their number.
namespace MyNotificationCard {

constexpr const char* kDigits = "image/main_profit_yesterday_notification_number.png";

// The card's batch with its background added, the layer sized to it; null when the atlas or the
// background is missing.
eng::SpriteBatch* build(eng::Layer& layer, KCacheLocalManager& cache);
// The number, separated by thousands, ending at x right and centred on y; false without the
// digits.
bool addNumber(eng::Layer& layer, KCacheLocalManager& cache, int value, float right, float y);
// A frame of the card's atlas in the batch at z, by its centre; null when missing.
eng::Sprite* addFrame(eng::SpriteBatch& batch, KCacheLocalManager& cache, const char* name,
                      eng::Vec2 at, int z);

}  // namespace MyNotificationCard
