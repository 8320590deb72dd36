#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/game/MyShopRank.h"
#include "screens/floor/MyMainRankUpNumberLayer.h"
#include "screens/floor/MyNoticeLayer.h"

class SceneMain;

// The rank-up celebration over the whole floor: the room darkens, a jingle plays, the label
// spins in under turning sun rays, Emi slides in beside the old and new rank; after its OK
// everything flies off to the left and a notice tells what the new rank opens. When that is
// closed the celebration fades and hands back to the floor.
class MyMainRankUpLayer : public eng::ColorLayer, public MyNoticeLayerEventListener {
public:
    static constexpr const char* kJingle = "sound/tunefield_omocha.ogg";
    static constexpr float kNumberY = 325;

    // Null when the old rank is already the last, or without the celebration's pictures. Without
    // a scene the celebration ends without telling anyone.
    static MyMainRankUpLayer* create(SceneMain* scene, ShopRank oldRank, ShopRank newRank,
                                     const eng::Size& areaSize, const eng::Vec2& areaOrigin);
    bool init() override { return false; }
    bool init(SceneMain* scene, ShopRank oldRank, ShopRank newRank, const eng::Size& areaSize,
              const eng::Vec2& areaOrigin);

    void show();
    ShopRank getShopRank() const { return m_rank; }

    void onPressedCloseButton();
    void onCompleteAnimateBackground();
    void onCompleteAnimateMissionLabel();
    void onCompleteAnimateMovedHeroine();
    void onCompleteAnimateMoveAllRankUpItem();
    void onCompleteAnimateBackgroundFadeOut();
    void onCompeleteMove(MyNoticeLayer* layer) override;

private:
    // Nudges a part right, then sends it off the area to the left.
    eng::Action* flyAway() const;

    KCacheLocalManager m_cache;
    SceneMain* m_scene = nullptr;
    bool m_closing = false;
    ShopRank m_rank = MyShopRank::kFirst;
    eng::Size m_areaSize;
    eng::Vec2 m_areaOrigin;
    eng::Ref<eng::Menu> m_menu;
    eng::Ref<eng::Sprite> m_label;
    eng::Ref<eng::Sprite> m_sunray;
    eng::Ref<eng::Sprite> m_heroine;
    eng::Ref<MyMainRankUpNumberLayer> m_number;
    eng::Ref<MyNoticeLayer> m_notice;
    float m_heroineY = 0;
    float m_numberY = kNumberY;
    eng::Ref<eng::ParticleSystem> m_sparkles;
};
