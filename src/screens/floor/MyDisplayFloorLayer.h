#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "model/game/MyGameManagerListeners.h"
#include "screens/floor/MyDisplayFloorCharacterManager.h"
#include "screens/floor/MyDisplayObjectArray.h"

namespace eng {
class ActionManager;
class Scheduler;
}  // namespace eng

class MyDisplayFloorCookingStove;
class MyDisplayFloorGasCookerFire;
class MyDisplayFloorRefrigerator;
class MyDisplayPaymentLayer;
class MyDisplayShowcaseLayer;
class MyDisplayTableManager;

// The picture of the diner on the main screen: floor, kitchen with its props and cooks,
// showcase counter, entrance, tables and chairs, the guests and the payment pop-up. It keeps
// the depth order of what stands on the floor right every frame, and runs the guests on a clock
// of its own that bonus time makes three times faster. It never claims a touch.
class MyDisplayFloorLayer : public eng::Layer, public MyGameManagerUpdateEventListener {
public:
    static constexpr float kNormalSpeed = 1;
    static constexpr float kBonusTimeSpeed = 3;
    // Z-order bands on the layer, back to front.
    static constexpr int kPropsZ = 2;
    static constexpr int kStaffZ = 3;
    static constexpr int kShowcaseZ = 5;
    static constexpr int kShowcaseRaisedZ = 999;
    static constexpr int kFloorObjectsZ = 6;
    static constexpr int kPaymentZ = 1000;

    // The floor scene passes its valid game area, its design size as the background size and
    // the visible size (which the floor does not draw by). Null when the layer can't be made.
    static MyDisplayFloorLayer* create(const eng::Vec2& gameOrigin, const eng::Size& gameSize,
                                       const eng::Size& backgroundSize,
                                       const eng::Size& visibleSize);
    MyDisplayFloorLayer();
    ~MyDisplayFloorLayer() override;
    bool init() override { return false; }
    bool init(const eng::Vec2& gameOrigin, const eng::Size& gameSize,
              const eng::Size& backgroundSize, const eng::Size& visibleSize);

    // Every frame: the cooks' order, then the floor objects' from kFloorObjectsZ up.
    void update(float dt) override;

    std::shared_ptr<MyDisplayTableManager> getTableManagerPtr() const { return m_tableManager; }
    // The pop-up over the register with the sum a guest paid.
    void showPayment(int amount);
    // The guests at bonus-time speed at once.
    void startBonusTime();
    float visitorSpeed() const;

    void onUpdateNumberOfVisitors(MyGameManager* manager, int milestone) override {}
    void onUpdateProfitAtYesterday(MyGameManager* manager, int profit) override {}
    void onBonusTimeStart(MyGameManager* manager, long duration) override;
    void onBonusTimeUpdate(MyGameManager* manager, long remaining) override {}
    void onBonusTimeEnd(MyGameManager* manager) override;

    bool onTouchBegan(eng::Touch* touch) override { return false; }

    MyDisplayPaymentLayer* paymentLayer() const { return m_paymentLayer; }
    MyDisplayShowcaseLayer* showcaseLayer() const { return m_showcaseLayer; }
    const MyDisplayObjectArray& floorObjects() const { return m_floorObjects; }
    const MyDisplayFloorCharacterManager& staff() const { return m_staff; }
    MyDisplayFloorRefrigerator* refrigerator() const { return m_refrigerator; }
    MyDisplayFloorCookingStove* cookingStove() const { return m_cookingStove; }
    MyDisplayFloorGasCookerFire* gasCookerFire() const { return m_gasCookerFire; }
    eng::ActionManager* visitorActionManager() const { return m_visitorActions; }

private:
    void setVisitorSpeed(float speed);
    bool buildKitchen(int tutorialStep);
    void buildEntrance(const eng::Size& backgroundSize);

    eng::Ref<MyDisplayShowcaseLayer> m_showcaseLayer;
    eng::Size m_pictureSize;
    MyDisplayFloorCharacterManager m_staff;
    MyDisplayObjectArray m_floorObjects;
    std::shared_ptr<MyDisplayTableManager> m_tableManager;
    eng::Ref<MyDisplayPaymentLayer> m_paymentLayer;
    eng::Ref<MyDisplayFloorRefrigerator> m_refrigerator;
    eng::Ref<MyDisplayFloorCookingStove> m_cookingStove;
    eng::Ref<MyDisplayFloorGasCookerFire> m_gasCookerFire;
    eng::Ref<eng::Scheduler> m_visitorClock;
    eng::Ref<eng::ActionManager> m_visitorActions;
    eng::Size m_floorSize;
    bool m_listening = false;
};
