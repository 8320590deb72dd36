#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/stock/MyFoodstuffItem.h"

class MyMenuCreateResultLayer;

// The card that thanks the player for sharing a new dish: the gift of five units of a
// foodstuff, given as the card is built, and a button that closes it.
class MyMenuCreateResultShareLayer : public eng::Layer {
public:
    static constexpr int kReward = 5;
    // Given when every candidate of the rank is nearly full.
    static constexpr MyFoodstuffItem::StuffId kFallbackReward = 2;
    // A candidate takes part while it has at most this many in stock.
    static constexpr int kRoomForReward = 93;

    static MyMenuCreateResultShareLayer* create(MyMenuCreateResultLayer* resultLayer,
                                                MyFoodstuffItem::StuffId stuffId);
    using eng::Layer::init;
    // False without a result layer, for -1, without the pictures or for a foodstuff the kitchen
    // doesn't hold; the gift is given only when the card is made.
    bool init(MyMenuCreateResultLayer* resultLayer, MyFoodstuffItem::StuffId stuffId);

    // Draws the gift from the current rank's list.
    static MyFoodstuffItem::StuffId addIncentive();
    // Adds the gift to the kitchen and marks the foodstuff found; false for an unknown one.
    static bool giveIncentive(MyFoodstuffItem::StuffId stuffId);

    void onPressedClose(eng::MenuItem* sender);
    void onCompleteMove() { m_arrived = true; }
    bool hasArrived() const { return m_arrived; }
    MyFoodstuffItem::StuffId getStuffId() const { return m_stuffId; }
    eng::MenuItem* getCloseButton() const { return m_close; }

private:
    MyMenuCreateResultLayer* m_resultLayer = nullptr;  // owns this card
    MyFoodstuffItem::StuffId m_stuffId = MyFoodstuffItem::kNone;
    eng::Ref<eng::MenuItem> m_close;
    bool m_closing = false;
    bool m_arrived = false;
    KCacheLocalManager m_cache;
};
