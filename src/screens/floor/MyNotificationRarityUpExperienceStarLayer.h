#pragma once

#include "engine/scene/Layer.h"
#include "framework/cache/KCacheLocalManager.h"

// The star of experience a rarity rise earns: it swells over the dish's card, flies to the
// experience bar and vanishes into it.
class MyNotificationRarityUpExperienceStarLayer : public eng::Layer {
public:
    static constexpr const char* kDigits = "image/floor_menu_rankup_experience_number.png";

    // Null for no points or without the pictures. The target is where its centre lands.
    static MyNotificationRarityUpExperienceStarLayer* create(int points, const eng::Vec2& target);
    bool init() override { return false; }
    bool init(int points, const eng::Vec2& target);

    void start();

private:
    eng::Vec2 m_destination;
    KCacheLocalManager m_cache;
};
