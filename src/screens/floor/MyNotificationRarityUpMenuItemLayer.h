#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/menu/MyMenuItem.h"

// The card of a dish that rose in rarity: the dish, its name and five stars on an arc, of which
// the new one lands from large.
class MyNotificationRarityUpMenuItemLayer : public eng::Layer {
public:
    static constexpr const char* kAtlasImage = "image/floor_menu_rarity_up.png";
    static constexpr const char* kAtlasPlist = "image/floor_menu_rarity_up.plist";
    static constexpr int kStars = 5;

    // Null for a dish outside the catalogue, a rarity outside 1 to 5, or without the pictures.
    static MyNotificationRarityUpMenuItemLayer* create(MenuId menuId, int rarity);
    bool init() override { return false; }
    bool init(MenuId menuId, int rarity);

    void start();
    // How long the card shows before the floor goes on.
    float getTotalStartAnimateDuration() const { return 2.6f; }

private:
    KCacheLocalManager m_cache;
    eng::Ref<eng::Sprite> m_newStar;
    eng::Ref<eng::Sprite> m_label;
};
