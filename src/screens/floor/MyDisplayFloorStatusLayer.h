#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/CharMapLabel.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/system/KCreateFunc.h"
#include "model/game/MyGameManagerListeners.h"
#include "model/showcase/MyShowcaseListeners.h"

// The plate at the top of the floor: the shop rank, the experience bar with its numbers, the
// dishes on display against the showcases' places, and the money. It follows the model while
// the player watches.
class MyDisplayFloorStatusLayer : public eng::Layer,
                                  public KCreateFunc<MyDisplayFloorStatusLayer>,
                                  public MyShopRankConditionContainerRankUpEventListener,
                                  public MyShowcaseNoticeEventListener,
                                  public MyGameManagerMoneyUpdateEventListener,
                                  public MyGameManagerUpdateExperiencePointsEventListener {
public:
    static constexpr eng::Size kSize{362, 68};

    ~MyDisplayFloorStatusLayer() override;
    bool init() override;

    void updateExp(int now, int max);
    void updateShowcaseStock(int itemTotal, int slotTotal);
    void updateMoney(int money);
    // The middle of the experience bar, in the layer's own coordinates.
    eng::Vec2 getExperienceBarPosition() const { return m_experienceBarPosition; }

    void onRankUp(MyGameManager* manager, ShopRank oldRank, ShopRank newRank) override;
    void onAddShowcaseItem(MyShowCaseContainer* container, int itemTotal, int slotTotal) override;
    void onRemoveShowcaseItem(MyShowCaseContainer* container, int itemTotal,
                              int slotTotal) override;
    void onAddMoney(MyGameManager* manager, int money, int added) override;
    void onUpdateExperiencePoints(MyGameManager* manager, int now, int max) override;

private:
    eng::Size m_size = kSize;
    KCacheLocalManager m_cache;
    eng::Ref<eng::CharMapLabel> m_rankLabel;
    eng::Ref<eng::BitmapLabel> m_stockLabel;
    eng::Ref<eng::BitmapLabel> m_moneyLabel;
    eng::Ref<eng::Sprite> m_experienceBar;
    eng::Ref<eng::CharMapLabel> m_experienceLabel;
    eng::Vec2 m_experienceBarPosition;
    bool m_listening = false;
};
