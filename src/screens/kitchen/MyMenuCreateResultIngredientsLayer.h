#pragma once

#include <functional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/stock/MyCookwareItem.h"
#include "screens/kitchen/MyMenuCreateResultIngredientSprite.h"

// The drum roll's show on the creation result: the picked cookware wobbles in the middle of an
// ellipse on which the picked foodstuffs appear one after another, then spiral inwards, faster
// and faster, until the ellipse has closed and everything fades out. It plays once and tells
// the result layer when the foodstuffs are all in, when the fade-out starts and when it is over.
class MyMenuCreateResultIngredientsLayer : public eng::Layer {
public:
    using Callback = std::function<void()>;

    static constexpr float kRadiusY = 190;
    static constexpr float kFadeIn = 0.8f;
    static constexpr float kFadeInPerFoodstuff = 0.05f;
    static constexpr float kFadeOut = 0.6f;
    // The turn per frame once the ellipse has closed, in degrees.
    static constexpr float kBaseStep = 120.0f / 11;
    static constexpr float kFirstAngle = 135;
    static constexpr float kAngleApart = 90;

    using eng::Layer::init;
    // False when stuff1 is below 1, the cookware below 0, the duration not above 0, a callback
    // empty, no scene is current or the pictures can't be loaded.
    bool init(MyCookwareItem::CookwareId cookwareId, MyFoodstuffItem::StuffId stuff1,
              MyFoodstuffItem::StuffId stuff2, MyFoodstuffItem::StuffId stuff3,
              MyFoodstuffItem::StuffId stuff4, float duration, Callback onFadedIn,
              Callback onFadeOutStarts, Callback onFadedOut);

    // Shows the layer and begins the fade-ins; the skeleton's event calls it once.
    void start();
    void udpate(float dt);
    float getFadeOutDuration() const { return kFadeOut; }

    // The perimeter of an ellipse of semi-axes a and b (Ramanujan's second approximation); 0
    // for the closed ellipse.
    static float calcCircumference(float a, float b);

    const std::vector<eng::Ref<MyMenuCreateResultIngredientSprite>>& getFoodstuffSprites() const {
        return m_foodstuffs;
    }
    bool isOrbiting() const { return m_orbiting; }
    float getOrbitDuration() const { return m_orbitDuration; }

    void onCompleteFadeInIngredient1() { fadeInFoodstuff(1); }
    void onCompleteFadeInIngredient2() { fadeInFoodstuff(2); }
    void onCompleteFadeInIngredient3() { fadeInFoodstuff(3); }
    void onCompleteFadeInIngredient4() { fadeInFoodstuff(4); }

private:
    void fadeInFoodstuff(std::size_t place);
    void beginOrbit();
    void beginFadeOut();

    float m_duration = 0;
    float m_orbitTime = 0;
    float m_rx = 0;
    float m_ry = kRadiusY;
    float m_baseCircumference = 0;
    bool m_started = false;
    bool m_orbiting = false;
    bool m_fading = false;
    float m_fadeTimeUsed = 0;
    float m_orbitDuration = 0;
    float m_fadeOutTime = 0;
    eng::Vec2 m_centre;
    eng::Ref<eng::Sprite> m_cookware;
    std::vector<eng::Ref<MyMenuCreateResultIngredientSprite>> m_foodstuffs;
    Callback m_onFadedIn;
    Callback m_onFadeOutStarts;
    Callback m_onFadedOut;
    KCacheLocalManager m_cache;
};
