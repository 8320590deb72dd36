#pragma once

#include <memory>
#include <vector>

#include "engine/particles/FlowerEffect.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/farm/MyFarmContainer.h"
#include "model/stock/MyFoodstuffItem.h"

class MyDispalyFarmObject;
class MyFarmSpeakLayer;
class MyNotificationLayer;
class SceneFarm;

// The whole farm of the farm screen: a sky with drifting clouds, a swinging sunray and now and
// then a rainbow; the farm picture; a sprite for every plot of the model; the signs through
// which Grandpa sells one more plot of an area; and the swipe harvest, in which every ready plot
// under the finger gives its foodstuff and sends its icon flying to the bottom of the screen.
// Grandpa's gift of twenty foodstuffs flies out of him one icon after another.
class MyFarmLayer : public eng::ColorLayer {
public:
    static constexpr eng::Color4 kSky{113, 226, 250, 255};

    // Null without the scene, or when a picture of the farm, its bubble or its toast is
    // missing.
    static MyFarmLayer* create(SceneFarm* scene, eng::Size contentSize, eng::Vec2 validOrigin,
                               eng::Size validSize);
    using eng::ColorLayer::init;
    bool init(SceneFarm* scene, eng::Size contentSize, eng::Vec2 validOrigin, eng::Size validSize);
    ~MyFarmLayer() override;

    // Places the sprite of one plot; false only for an empty plot.
    bool onIterate(MyFarmContainer& container, const std::shared_ptr<MyFarmItem>& plot);

    void onCompleteAnimateCloud1();
    void onCompleteAnimateCloud2();
    void onCompleteAnimateSunray();
    void onCompleteAnimateRainbow();

    void onPressedMenuPurchased(eng::MenuItem* sender);
    // Closes Grandpa's bubble; the signs take presses again.
    void hideSpeakLayer();
    void showWarningMessage(const char* text);

    void startAnimateCollectFoodstuff(MyFoodstuffItem::StuffId stuffId, eng::Vec2 point);
    void startAnimateCollectFoodstuffGrandpa(eng::Vec2 point);
    void iterateCollectFoodstuffGrandpa();
    void onCompleteAnimateFoodstuffSprite(eng::Node* node);

    // Switches the harvest on or off. Off forgets the finger it follows, since the touch's end
    // may never arrive then (during a pause or a scene change the engine tells nothing).
    void setTouchEnabledFarm(bool enabled);

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    void onExit() override;

    // What a test or the driver looks at.
    const std::vector<MyDispalyFarmObject*>& getFarmObjects() const { return m_objects; }
    eng::Menu* getExtendMenu() const { return m_extendMenu; }
    MyFarmSpeakLayer* getSpeakLayer() const { return m_speakLayer; }
    MyNotificationLayer* getNotificationLayer() const { return m_notification; }
    eng::ParticleSystem* getFlower() const { return m_flower; }
    eng::SpriteBatch* getIconBatch() const { return m_iconBatch; }
    eng::Vec2 getFlightTarget() const { return m_target; }

private:
    bool buildSky();
    void buildExtendMenu();
    // The first ready plot under the point gives its produce.
    void harvestAt(eng::Vec2 point);
    void forgetTouch();

    SceneFarm* m_scene = nullptr;  // the scene holds the layer
    eng::Vec2 m_validOrigin;
    eng::Size m_validSize;
    eng::Vec2 m_target;
    eng::Ref<eng::SpriteBatch> m_backgroundBatch;
    eng::Ref<eng::SpriteBatch> m_plotBatch;
    eng::Ref<eng::SpriteBatch> m_iconBatch;
    std::vector<MyDispalyFarmObject*> m_objects;  // each retained
    eng::Ref<eng::Menu> m_extendMenu;
    int m_countTree = 0;
    int m_countWindmill = 0;
    int m_countField = 0;
    int m_countFarm = 0;
    int m_countSea = 0;
    bool m_following = false;
    int m_touchId = 0;
    eng::Ref<MyFarmSpeakLayer> m_speakLayer;
    eng::Ref<MyNotificationLayer> m_notification;
    eng::Ref<eng::FlowerEffect> m_flower;
    eng::Vec2 m_giftFrom;
    std::vector<MyFoodstuffItem::StuffId> m_gift;
    std::size_t m_giftIndex = 0;
    eng::Ref<eng::Sprite> m_rainbow;
    eng::Ref<eng::Sprite> m_cloud1;
    float m_cloud1StartX = 0;
    float m_cloud1EndX = 0;
    eng::Ref<eng::Sprite> m_cloud2;
    float m_cloud2StartX = 0;
    float m_cloud2EndX = 0;
    eng::Ref<eng::Sprite> m_sunray;
    bool m_sunrayBack = false;
    int m_tutorialStep = -1;
    KCacheLocalManager m_cache;
};
