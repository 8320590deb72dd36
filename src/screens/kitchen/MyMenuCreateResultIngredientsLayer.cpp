/*
 * Runs the ingredients' show as a chain of actions followed by a per-frame spiral. start fades the
 * layer in, fadeInFoodstuff then calls itself through the onCompleteFadeInIngredient links until
 * the foodstuffs run out, and beginOrbit hands over to udpate. udpate shrinks the ellipse and
 * begins the fade-out so that it ends about when the ellipse closes. The three callbacks report
 * these stages to the owner, and m_fadeTimeUsed makes the fade-ins count towards the total
 * duration.
 */
#include "screens/kitchen/MyMenuCreateResultIngredientsLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/scene/KScene.h"
#include "framework/scene/KSceneManager.h"

namespace {

constexpr const char* kFoodstuffSheet = "image/ingredients_big.png";
constexpr const char* kCookwareSheet = "image/cooking_method_128.png";
constexpr float kCookwareCell = 128;
constexpr int kCookwareColumns = 8;
constexpr float kCookwareLift = 123;
constexpr float kCookwareWidth = 210;
// The cookware breathes between a wide and a tall squash.
constexpr float kSquash = 0.1f;
constexpr float kSquashHalf = 0.5f;
constexpr float kHeight = 2 * MyMenuCreateResultIngredientsLayer::kRadiusY;

}  // namespace

bool MyMenuCreateResultIngredientsLayer::init(MyCookwareItem::CookwareId cookwareId,
                                              MyFoodstuffItem::StuffId stuff1,
                                              MyFoodstuffItem::StuffId stuff2,
                                              MyFoodstuffItem::StuffId stuff3,
                                              MyFoodstuffItem::StuffId stuff4, float duration,
                                              Callback onFadedIn, Callback onFadeOutStarts,
                                              Callback onFadedOut) {
    KScene* scene = KSceneManager::sharedManager()->getCurrentScene();
    // The callbacks are called later without a test, so an empty one is refused here.
    if (stuff1 < 1 || cookwareId < 0 || duration <= 0 || !onFadedIn || !onFadeOutStarts ||
        !onFadedOut || scene == nullptr || !eng::Layer::init()) {
        return false;
    }
    m_duration = duration;
    m_onFadedIn = std::move(onFadedIn);
    m_onFadeOutStarts = std::move(onFadeOutStarts);
    m_onFadedOut = std::move(onFadedOut);

    const float width = scene->getValidGameContentSize().width;
    setContentSize({width, kHeight});
    setCascadeOpacity(true);
    setCascadeColor(true);
    m_rx = width / 2;
    // The perimeter of the full ellipse, against which udpate measures the shrinking one.
    m_baseCircumference = calcCircumference(m_rx, m_ry);

    eng::SpriteBatch* batch = m_cache.createSpriteBatchNode(kFoodstuffSheet);
    const auto cookwareTexture = m_cache.loadTexture(kCookwareSheet).lock();
    if (batch == nullptr || !cookwareTexture || !cookwareTexture->getTexture()) return false;
    batch->setAnchorPoint({0, 0});
    batch->setPosition(0, 0);
    batch->setContentSize({width, kHeight});
    batch->setCascadeOpacity(true);
    batch->setCascadeColor(true);
    addChild(batch, 2);

    m_centre = {width / 2, m_ry};
    float angle = kFirstAngle;
    for (MyFoodstuffItem::StuffId id : {stuff1, stuff2, stuff3, stuff4}) {
        // An empty place takes no angle, so the foodstuffs stay 90 degrees apart: with the second
        // place empty, the first and third stand at 135 and 225.
        if (id <= 0) continue;
        auto* sprite = eng::create<MyMenuCreateResultIngredientSprite>(batch->texture(), id,
                                                                       m_centre, m_rx, m_ry, angle);
        if (sprite == nullptr) return false;
        // Clear at first; fadeInFoodstuff brings the sprites in one by one after the layer itself
        // has faded in.
        sprite->setOpacity(0);
        batch->addChild(sprite);
        m_foodstuffs.emplace_back(sprite);
        angle += kAngleApart;
    }

    const eng::Rect cell = eng::Rect::gridCell(cookwareId, kCookwareColumns, kCookwareCell);
    m_cookware = eng::Sprite::createWithTexture(cookwareTexture->getTexture(), cell);
    if (!m_cookware) return false;
    m_cookware->setCascadeColor(true);
    m_cookware->setPosition(width / 2, m_cookware->contentSize().height / 2 + kCookwareLift);
    // Scaled to a mean width of 210: for a cell 128 wide s is about 1.64, and the scale swings
    // between 1.74 by 1.54 and 1.54 by 1.74, one round a second.
    const float s = kCookwareWidth / m_cookware->contentSize().width;
    m_cookware->setScale(s + kSquash, s - kSquash);
    m_cookware->runAction(
        eng::repeatForever(eng::sequence({eng::scaleTo(kSquashHalf, s - kSquash, s + kSquash),
                                          eng::scaleTo(kSquashHalf, s + kSquash, s - kSquash)})));
    addChild(m_cookware, 1);

    setVisible(false);
    return true;
}

void MyMenuCreateResultIngredientsLayer::start() {
    // A second call during the show would run the fade-ins twice and count their time twice.
    if (m_started) return;
    m_orbitTime = 0;
    m_fading = false;
    setOpacity(0);
    setVisible(true);
    runAction(eng::sequence({eng::fadeIn(kFadeIn), eng::call([this] { fadeInFoodstuff(0); })}));
    // Counted when the fade is set going, not when it ends; beginOrbit runs after all of them, so
    // the sum is complete by then.
    m_fadeTimeUsed += kFadeIn;
    m_started = true;
    schedule("udpate", [this](float dt) { udpate(dt); });
}

void MyMenuCreateResultIngredientsLayer::fadeInFoodstuff(std::size_t place) {
    // Reached after the last foodstuff, whichever place that was, so two foodstuffs lead to the
    // orbit as well as four.
    if (place >= m_foodstuffs.size()) {
        beginOrbit();
        return;
    }
    static constexpr void (MyMenuCreateResultIngredientsLayer::*kLinks[])() = {
        &MyMenuCreateResultIngredientsLayer::onCompleteFadeInIngredient1,
        &MyMenuCreateResultIngredientsLayer::onCompleteFadeInIngredient2,
        &MyMenuCreateResultIngredientsLayer::onCompleteFadeInIngredient3,
        &MyMenuCreateResultIngredientsLayer::onCompleteFadeInIngredient4,
    };
    // place is below the number of sprites, and init makes at most four, so the index stays inside
    // the table.
    const auto link = kLinks[place];
    m_foodstuffs[place]->runAction(eng::sequence(
        {eng::fadeIn(kFadeInPerFoodstuff), eng::call([this, link] { (this->*link)(); })}));
    m_fadeTimeUsed += kFadeInPerFoodstuff;
}

void MyMenuCreateResultIngredientsLayer::beginOrbit() {
    // What the fade-ins left over. With four foodstuffs they take 0.8 + 4 * 0.05 = 1 second, so a
    // duration of 5 leaves an orbit of 4 and starts the fade-out 3.4 seconds into it.
    m_orbitDuration = m_duration - m_fadeTimeUsed;
    m_orbiting = true;
    m_fadeOutTime = m_orbitDuration - kFadeOut;
    m_onFadedIn();
}

void MyMenuCreateResultIngredientsLayer::udpate(float dt) {
    if (!m_started || !m_orbiting) return;
    m_orbitTime += dt;
    // Falls evenly from 1 to 0 over the orbit and is held at 0 after it; an orbit with no time
    // left counts as closed.
    const float f =
        m_orbitDuration > 0 ? std::max((m_orbitDuration - m_orbitTime) / m_orbitDuration, 0.0f) : 0;
    const float rx = m_rx * f;
    const float ry = m_ry * f;
    // The step is taken once a frame: the foodstuffs whirl faster as the ellipse shrinks.
    const float ratio =
        m_baseCircumference > 0 ? calcCircumference(rx, ry) / m_baseCircumference : 0;
    // Both radii shrink by the same factor, so the ratio follows f: no turn at the start, about
    // 5.5 degrees a frame at half size and 10.9 when closed.
    const float step = kBaseStep * (1 - ratio);
    for (const auto& sprite : m_foodstuffs) {
        sprite->placeOnEllipse(std::fmod(sprite->getAngle() + step, 360.0f), rx, ry);
    }
    // m_fading keeps the later frames from starting the fade again, while the spiral goes on under
    // it.
    if (!m_fading && m_orbitTime >= m_fadeOutTime) beginFadeOut();
}

void MyMenuCreateResultIngredientsLayer::beginFadeOut() {
    m_fading = true;
    m_cookware->runAction(eng::sequence({eng::fadeOut(kFadeOut), eng::call([this] {
                                             // The cookware's fade ends the show for the
                                             // foodstuffs too, as theirs start with it and last as
                                             // long. The updates stop before the owner is told.
                                             m_started = false;
                                             unschedule("udpate");
                                             m_onFadedOut();
                                         })}));
    for (const auto& sprite : m_foodstuffs) sprite->runAction(eng::fadeOut(kFadeOut));
    m_onFadeOutStarts();
}

float MyMenuCreateResultIngredientsLayer::calcCircumference(float a, float b) {
    // The closed ellipse would divide 0 by 0.
    if (a + b <= 0) return 0;
    const float h = (a - b) / (a + b);
    // For equal axes h is 0 and this is the circle's 2 * pi * a; for 320 and 190 it gives about
    // 1628.
    return std::numbers::pi_v<float> * (a + b) * (1 + 3 * h * h / (10 + std::sqrt(4 - 3 * h * h)));
}
