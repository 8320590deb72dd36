/*
 * Slides a clock in from the left and keeps its ring in step with the model's bonus time. show()
 * moves the layer in and, once it stands, onCompleteMoveFrom() has updateValue() start the ring.
 * hide() moves it out again, and onCompleteMoveTo() makes it invisible and tells the owner.
 * m_hiding marks the way out, so that a second hide() doesn't restart it. The label and the
 * sparkles run on their own from init() on.
 */
#include "screens/floor/MyBonusTimeClockLayer.h"

#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/system/Clock.h"
#include "framework/app/AppSetting.h"
#include "model/game/MyGameManager.h"

namespace {

constexpr const char* kAtlasImage = "image/floor_bonustime_textures.png";
constexpr const char* kAtlasPlist = "image/floor_bonustime_textures.plist";
constexpr const char* kFace = "floor_bonustime_clock.png";
constexpr const char* kLabel = "floor_bonustime_label_bonustime.png";
constexpr const char* kRing = "floor_bonustime_value_circle.png";
constexpr const char* kSparkle = "floor_bonustime_clock_effect.png";
constexpr int kSparkles = 3;
constexpr float kMiddle = MyBonusTimeClockLayer::kWidth / 2;

// The label hops, lands and sways, over and over.
eng::Action* dance() {
    // The relative turns add up to zero (-15 + 30 - 30 + 30 - 30 + 15), so the label ends a round
    // upright and repeating never tilts it further.
    return eng::repeatForever(eng::sequence({
        eng::sineInOut(eng::scaleTo(0.3f, 1.2f, 0.8f)),
        eng::spawn(
            {eng::jumpBy(0.6f, {0, 0}, 100, 1), eng::sineInOut(eng::scaleTo(0.6f, 0.8f, 1.2f))}),
        eng::sineInOut(eng::scaleTo(0.15f, 1.2f, 0.8f)),
        eng::sineInOut(eng::scaleTo(0.3f, 1)),
        eng::sineInOut(eng::rotateBy(0.3f, -15)),
        eng::sineInOut(eng::rotateBy(0.6f, 30)),
        eng::sineInOut(eng::rotateBy(0.6f, -30)),
        eng::sineInOut(eng::rotateBy(0.6f, 30)),
        eng::sineInOut(eng::rotateBy(0.6f, -30)),
        eng::sineInOut(eng::rotateBy(0.3f, 15)),
    }));
}

}  // namespace

MyBonusTimeClockLayer* MyBonusTimeClockLayer::create(Callback onHidden, float y) {
    return eng::create<MyBonusTimeClockLayer>(std::move(onHidden), y);
}

bool MyBonusTimeClockLayer::init(Callback onHidden, float y) {
    // onCompleteMoveTo() calls the callback without a test, so an empty one is refused here.
    if (!onHidden || !eng::Layer::init()) return false;
    m_onHidden = std::move(onHidden);
    eng::SpriteBatch* batch = m_cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist);
    if (batch == nullptr) return false;
    eng::Sprite* face = m_cache.createWithSpriteFrameName(kFace);
    m_label = m_cache.createWithSpriteFrameName(kLabel);
    eng::Sprite* ringPicture = m_cache.createWithSpriteFrameName(kRing);
    if (!face || !m_label || !ringPicture) return false;
    addChild(batch, 0);

    const eng::Size faceSize = face->contentSize();
    face->setPosition(kMiddle, faceSize.height / 2);
    batch->addChild(face);
    float height = faceSize.height + 2;

    const eng::Size labelSize = m_label->contentSize();
    // Anchored at its bottom edge, the label is squashed down on to the face rather than about its
    // middle.
    m_label->setAnchorPoint({0.5f, 0});
    m_label->setPosition(kMiddle, height);
    batch->addChild(m_label);
    // The label's box at rest. It has to be set before the sparkles are made below, since
    // onCompleteEffect() picks their places from it.
    m_sparkleArea = {{kMiddle - labelSize.width / 2, faceSize.height + 2}, labelSize};
    height += labelSize.height;
    m_label->runAction(dance());

    m_ring = eng::RadialTimer::create(ringPicture);
    if (!m_ring) return false;
    m_ring->setPosition(kMiddle, ringPicture->contentSize().height / 2 + 18);
    m_ring->setVisible(false);
    addChild(m_ring, 1);

    for (int i = 0; i < kSparkles; ++i) {
        eng::Sprite* sparkle = m_cache.createWithSpriteFrameName(kSparkle);
        if (sparkle == nullptr) return false;
        batch->addChild(sparkle, 1);
        onCompleteEffect(sparkle);
    }

    const eng::Vec2 visibleOrigin = AppSetting::sharedSetting()->getVisibleOrigin();
    m_hiddenPosition = {-kWidth, y};
    m_shownPosition = {visibleOrigin.x, y};
    setVisible(false);
    setPosition(m_hiddenPosition);
    setContentSize({kWidth, height});
    setAnchorPoint({0.5f, 0});
    return true;
}

// One round of a sparkle: wait, grow, fade, then call this method again for a new random place.
// The random wait keeps the sparkles out of step; a draw of 0.5 gives 0.35 s.
void MyBonusTimeClockLayer::onCompleteEffect(eng::Node* sparkle) {
    // The last round left the sparkle at full size and faded out, so both are put back before the
    // next one.
    sparkle->setScale(0);
    sparkle->setOpacity(255);
    const float rx = static_cast<float>(eng::Clock::randomReal());
    const float ry = static_cast<float>(eng::Clock::randomReal());
    const float wait = 0.2f + 0.3f * static_cast<float>(eng::Clock::randomReal());
    sparkle->setPosition(m_sparkleArea.origin.x + rx * m_sparkleArea.size.width,
                         m_sparkleArea.origin.y + ry * m_sparkleArea.size.height);
    sparkle->runAction(eng::sequence({
        eng::delay(wait),
        eng::scaleTo(0.3f, 1),
        eng::fadeOut(0.2f),
        eng::call([this, sparkle] { onCompleteEffect(sparkle); }),
    }));
}

void MyBonusTimeClockLayer::show() {
    // Also drops a hide() that is under way, together with its closing call: the owner then hears
    // nothing, and m_hiding has to be cleared here by hand.
    stopAllActions();
    setSkewX(0);
    setVisible(true);
    m_ring->setVisible(true);
    m_hiding = false;
    const float span = m_shownPosition.x - m_hiddenPosition.x;
    // The share of the way already covered, 0 when hidden and 1 when in place. Without any way to
    // go it counts as arrived.
    const float share = span != 0 ? (position().x - m_hiddenPosition.x) / span : 1;
    const float e = std::cos(std::numbers::pi_v<float> * share);
    // The time shrinks with the way left, along the cosine that matches the sine easing: share 0
    // gives the full 0.333 s, 0.5 gives about 0.167 s and 1 gives 0, which skips the slide and its
    // swing.
    const float t = m_moveTime * (1 + e) / 2;
    std::vector<eng::Action*> steps;
    if (t > 0) {
        steps.push_back(eng::spawn({eng::sineInOut(eng::moveTo(t, m_shownPosition)),
                                    eng::sineInOut(eng::skewTo(t, -30, 0))}));
        steps.push_back(eng::sineInOut(eng::skewTo(0.3f, 10, 0)));
        steps.push_back(eng::sineInOut(eng::skewTo(0.2f, 0, 0)));
    }
    steps.push_back(eng::call([this] { onCompleteMoveFrom(this); }));
    runAction(eng::sequence(steps));
    // hide() fades the ring to 0, so a clock that comes back has to bring it up again, in the time
    // of the slide.
    if (m_ring->opacity() != 255) m_ring->runAction(eng::fadeTo(t, 255));
}

void MyBonusTimeClockLayer::onCompleteMoveFrom(eng::Node*) { updateValue(); }

void MyBonusTimeClockLayer::updateValue() {
    MyGameManager* manager = MyGameManager::sharedManager();
    const int duration = manager->getBonusTimeDuration();
    // With 15 of 60 seconds gone the ring starts at 25 and takes the remaining 45 s to reach 100.
    // A duration of 0 shows a full ring instead of dividing by it.
    const float from =
        duration > 0 ? 100.0f * static_cast<float>(manager->getBonusTimeElapsed()) / duration : 100;
    // Ends an earlier fill first, so that a repeated call sets the ring anew and two fills don't
    // pull at it.
    m_ring->stopAllActions();
    m_ring->runAction(eng::sequence({
        eng::progressFromTo(static_cast<float>(manager->getBonusTimeRemain()), from, 100),
        eng::call([this] { onCompleteProgressTime(m_ring); }),
    }));
}

// The ring fills a moment before the model's end tick, which hides the clock and brings the
// notice and the video offer back; hiding here would find the bonus time still running and skip
// them. The full ring waits for that tick.
void MyBonusTimeClockLayer::onCompleteProgressTime(eng::Node*) {}

void MyBonusTimeClockLayer::hide() {
    // A clock that is out of sight or already leaving ignores the call, and no further callback
    // follows from it.
    if (m_hiding || !isVisible()) return;
    m_hiding = true;
    stopAllActions();
    runAction(eng::sequence({
        eng::spawn({eng::sineInOut(eng::moveTo(m_moveTime, m_hiddenPosition)),
                    eng::sineInOut(eng::skewBy(0.3f, 30, 0))}),
        eng::call([this] { onCompleteMoveTo(this); }),
    }));
    m_ring->runAction(eng::fadeTo(m_moveTime, 0));
}

void MyBonusTimeClockLayer::onCompleteMoveTo(eng::Node*) {
    m_hiding = false;
    // Actions are stopped before the callback and not after it, so that a show() made from the
    // callback keeps the slide it starts.
    stopAllActions();
    setVisible(false);
    m_onHidden();
}
