/*
 * Slides a badge in from off the right edge, opens it to taps for a while and slides it out again.
 * init builds the pictures with their endless actions and works out the two resting places. show
 * leads to onCompleteMove, which makes the badge touchable and starts the stay. The end of the
 * stay, a tap and a full bonus time all go through hide, which calls m_onHidden once the badge has
 * gone. m_touchable is true only from arrival until the next show or hide.
 */
#include "screens/floor/MyBonusTimeVideoAdsLayer.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MyBonusTimeAtlas.h"
#include "screens/floor/SceneMain.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kBackground = "floor_bonustime_start_video_ads_background.png";
constexpr const char* kCoin = "floor_bonustime_start_video_ads_coin.png";
constexpr const char* kStar = "floor_bonustime_start_video_ads_start.png";
constexpr const char* kLabel = "floor_bonustime_start_video_ads_label.png";
constexpr const char* kParticles = "particles/floor_bonustime_start_video_ads_particle.plist";
// The number stored here goes up on a tap, in onTouchBegan, not when the badge appears.
constexpr const char* kTapCountKey = "key_construct_video_ads_show_count";
constexpr float kLift = 116;
constexpr float kRightGap = 20;
constexpr float kBaseScale = 0.85f;
constexpr eng::Vec2 kStars[] = {{80, 173}, {39, 125}, {100, 62}};

}  // namespace

MyBonusTimeVideoAdsLayer* MyBonusTimeVideoAdsLayer::create(SceneMain* scene, Callback onHidden,
                                                           Callback onPressed) {
    return eng::create<MyBonusTimeVideoAdsLayer>(scene, std::move(onHidden), std::move(onPressed));
}

MyBonusTimeVideoAdsLayer::~MyBonusTimeVideoAdsLayer() {
    // An init that failed before registering has nothing to remove.
    if (m_listening) MyGameManager::sharedManager()->removeFullBonusTimeEventListener(this);
}

bool MyBonusTimeVideoAdsLayer::init(SceneMain* scene, Callback onHidden, Callback onPressed) {
    if (scene == nullptr || !onHidden || !onPressed || !eng::Layer::init()) return false;
    m_scene = scene;
    m_onHidden = std::move(onHidden);
    m_onPressed = std::move(onPressed);
    eng::SpriteBatch* batch = m_cache.createSpriteBatchNode(MyBonusTimeAtlas::startImage(),
                                                            MyBonusTimeAtlas::startPlist());
    if (batch == nullptr) return false;
    setContentSize(kSize);
    m_background = m_cache.createWithSpriteFrameName(kBackground);
    eng::Sprite* coin = m_cache.createWithSpriteFrameName(kCoin);
    m_label = m_cache.createWithSpriteFrameName(kLabel);
    if (!m_background || !coin || !m_label) return false;
    // The batch lies above the particles at 1 and the background at 0, so particles pass behind
    // the coin, stars and label.
    addChild(batch, 2);

    m_background->setPosition(kSize.width / 2, m_background->contentSize().height / 2 + 4);
    m_background->setScale(kBaseScale);
    addChild(m_background, 0);
    // One round lasts 1.6 s. The scale already stands at 0.85, so the first growth shows only
    // after 0.8 s; the label grows in the first half instead, so the two swell in turn.
    m_background->runAction(eng::repeatForever(eng::sequence({
        eng::spawn({eng::sineInOut(eng::scaleTo(0.8f, kBaseScale)), eng::rotateBy(0.8f, -2)}),
        eng::sineInOut(eng::scaleTo(0.8f, 1.1f)),
    })));

    coin->setPosition(coin->contentSize().width / 2 + 26, coin->contentSize().height / 2 + 47);
    batch->addChild(coin, 0);
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* star = m_cache.createWithSpriteFrameName(kStar);
        if (star == nullptr) return false;
        star->setPosition(kStars[i]);
        // Only the second star starts at opacity 80, and its action is told so.
        const bool dimFirst = i == 1;
        if (dimFirst) star->setOpacity(80);
        batch->addChild(star, 1);
        star->runAction(MyBonusTimeAtlas::twinkle(dimFirst));
    }
    m_label->setAnchorPoint({0.5f, 0});
    m_label->setPosition(kSize.width / 2, 0);
    batch->addChild(m_label, 2);
    m_label->runAction(eng::repeatForever(eng::sequence({
        eng::sineInOut(eng::scaleTo(0.8f, 1.5f)),
        eng::sineInOut(eng::scaleTo(0.8f, 1)),
    })));

    // The particles are optional: without them the badge still comes up, while a missing picture
    // fails init.
    if (eng::ParticleSystem* particles = eng::ParticleSystem::create(kParticles)) {
        particles->setPosition(m_background->position());
        addChild(particles, 1);
    }

    AppSetting* setting = AppSetting::sharedSetting();
    const float y = scene->getValidGameContentOrigin().y + kLift;
    m_hiddenPosition = {scene->getBackgroundContentSize().width, y};
    // Both places share y, so the slide is level. With a visible area from 0 to 640, x is 640 -
    // 153 - 20 = 467.
    m_shownPosition = {
        setting->getVisibleOrigin().x + setting->getVisibleSize().width - kSize.width - kRightGap,
        y};
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    setPosition(m_hiddenPosition);
    // Comes after every step that can fail, so a failed init leaves no registration behind.
    m_listening = MyGameManager::sharedManager()->addFullBonusTimeEventListener(this);
    return true;
}

void MyBonusTimeVideoAdsLayer::show(bool delayed) {
    // Also drops a slide out in progress, together with its pending m_onHidden call.
    stopAllActions();
    m_touchable = false;
    const float span = m_hiddenPosition.x - m_shownPosition.x;
    const float f = span != 0 ? std::abs((position().x - m_shownPosition.x) / span) : 0;
    // The time shrinks with the way left: f = 1 at the hidden place gives 1 s, 0.5 gives 0.5 s,
    // 0.25 about 0.15 s. A span of zero gives f = 0 instead of a division by zero.
    const float time = (1 - std::cos(std::numbers::pi_v<float> * f)) / 2;
    std::vector<eng::Action*> steps;
    if (delayed) steps.push_back(eng::delay(2));
    steps.push_back(eng::sineInOut(eng::moveTo(time, m_shownPosition)));
    steps.push_back(eng::call([this] { onCompleteMove(this); }));
    runAction(eng::sequence(steps));
}

void MyBonusTimeVideoAdsLayer::onCompleteMove(eng::Node*) {
    m_touchable = true;
    // The stay counts from arrival, so neither the slide nor the 2 s delay shortens it.
    runAction(eng::sequence({eng::delay(kStay), eng::call([this] { hide(); })}));
}

void MyBonusTimeVideoAdsLayer::hide() {
    // After a finished slide out a further call does nothing, so m_onHidden isn't repeated. A call
    // in mid-slide starts the 0.5 s afresh, and stopAllActions drops the earlier callback.
    if (m_hiding && !isVisible()) return;
    m_touchable = false;
    m_hiding = true;
    stopAllActions();
    runAction(eng::sequence({
        eng::sineInOut(eng::moveTo(0.5f, m_hiddenPosition)),
        eng::hide(),
        eng::call([this] { m_onHidden(); }),
    }));
}

void MyBonusTimeVideoAdsLayer::onFullBonusTime(MyGameManager*) { hide(); }

bool MyBonusTimeVideoAdsLayer::onTouchBegan(eng::Touch* touch) {
    if (touch == nullptr || !isVisible() || !m_touchable) return false;
    // The bounding box is in the parent's coordinates, so the touch must be converted to the same
    // space.
    const eng::Vec2 at =
        parent() ? parent()->convertToNodeSpace(touch->location()) : touch->location();
    eng::Rect box = boundingBox();
    // Widens the box on both sides but not in height: a box from 467 to 620 takes touches from 437
    // to 650.
    box.origin.x -= kTouchMargin;
    box.size.width += 2 * kTouchMargin;
    if (!box.contains(at)) return false;

    MySounds::playEffect(MySounds::kCursor);
    eng::Settings& settings = eng::Settings::shared();
    int taps = settings.getInt(kTapCountKey, 0);
    // At INT_MAX the count stays as it is rather than overflow; the event is still sent with that
    // value.
    if (taps < INT_MAX) {
        settings.setInt(kTapCountKey, ++taps);
        settings.flush();
    }
    m_scene->sendGAEvent("Video Ads Reward", "Scene Main", "Show", taps);
    m_onPressed();
    hide();
    // Even a hit returns false: all the work is done on touch down, and the later touch handlers
    // are empty.
    return false;
}
