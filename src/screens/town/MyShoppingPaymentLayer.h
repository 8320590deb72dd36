#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/BitmapLabel.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/game/MyGameManagerListeners.h"

// The panel at the foot of every shop: the player's money on the left, the total of what is
// picked on the right. The money follows every addition while the shop is open; a purchase
// doesn't change it, as the shop is left right after.
class MyShoppingPaymentLayer : public eng::Layer, public MyGameManagerMoneyUpdateEventListener {
public:
    // The shops place the panel this high above the ad banner, on their bottom band.
    static constexpr float kBandHeight = 91;

    // Null when the panel's pictures can't be loaded.
    static MyShoppingPaymentLayer* create();
    ~MyShoppingPaymentLayer() override;
    bool init() override;

    void updateMoney(int money);
    void setTotalPayment(int total);

    void onAddMoney(MyGameManager* manager, int money, int added) override;

    eng::BitmapLabel* getMoneyLabel() const { return m_money; }
    eng::BitmapLabel* getTotalLabel() const { return m_total; }

private:
    eng::Ref<eng::BitmapLabel> m_money;
    eng::Ref<eng::BitmapLabel> m_total;
    bool m_listening = false;
    KCacheLocalManager m_cache;
};
