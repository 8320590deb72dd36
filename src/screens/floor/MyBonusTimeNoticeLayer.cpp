/*
 * Slides a card in, holds it, slides it out and waits, in a loop that show() keeps going by
 * calling itself at the end of a round. Before a round it asks the model whether there is still
 * something to count down to; if not, the card disappears and the loop ends. hide() breaks the
 * loop early, and a later show() starts it again. Apart from that, update() keeps the digits in
 * step with the model while the card is visible.
 */
#include "screens/floor/MyBonusTimeNoticeLayer.h"

#include <algorithm>
#include <string>

#include "engine/action/Action.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/system/Language.h"
#include "model/game/MyGameManager.h"
#include "ui/text/MyNumberText.h"

namespace {

constexpr const char* kAtlasImage = "image/floor_bonustime_count_textures.png";
constexpr const char* kAtlasPlist = "image/floor_bonustime_count_textures.plist";
constexpr const char* kAtlasImageEnglish = "image/floor_bonustime_count_textures_e.png";
constexpr const char* kAtlasPlistEnglish = "image/floor_bonustime_count_textures_e.plist";
constexpr const char* kBackground = "floor_bonustime_count_background.png";
constexpr const char* kCaption = "floor_bonustime_count_label_next.png";
constexpr const char* kPig = "floor_bonustime_count_pig.png";
constexpr const char* kDigits = "image/floor_bonustime_count_number.png";
constexpr float kLift = 116;
constexpr float kGap = 10;

// Nothing to count down to while a bonus time runs or waits to be started, or before the
// first one has been given a time.
bool nothingToWaitFor() {
    MyGameManager* manager = MyGameManager::sharedManager();
    return manager->isBonusTime() || manager->canStartBonustTime() ||
           manager->getBonusTimeNext() == MyGameManager::kBonusTimeNever;
}

}  // namespace

MyBonusTimeNoticeLayer* MyBonusTimeNoticeLayer::create(const eng::Vec2& visibleOrigin,
                                                       float banner) {
    return eng::create<MyBonusTimeNoticeLayer>(visibleOrigin, banner);
}

bool MyBonusTimeNoticeLayer::init(const eng::Vec2& visibleOrigin, float banner) {
    if (!eng::Layer::init()) return false;
    const bool japanese = eng::Language::isJapanese();
    eng::SpriteBatch* batch =
        japanese ? m_cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist)
                 : m_cache.createSpriteBatchNode(kAtlasImageEnglish, kAtlasPlistEnglish);
    if (batch == nullptr || !m_cache.addTextureImagePath(kDigits)) return false;
    eng::Sprite* background = m_cache.createWithSpriteFrameName(kBackground);
    eng::Sprite* caption = m_cache.createWithSpriteFrameName(kCaption);
    eng::Sprite* pig = m_cache.createWithSpriteFrameName(kPig);
    if (!background || !caption || !pig) return false;
    addChild(batch, 0);

    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    batch->addChild(background, 0);
    const eng::Size size = background->contentSize();
    setContentSize(size);

    const eng::Size captionSize = caption->contentSize();
    caption->setPosition(japanese
                             ? eng::Vec2(captionSize.width / 2 + 15, captionSize.height / 2 + 88)
                             : eng::Vec2(captionSize.width / 2 + 17, captionSize.height / 2 + 91));
    batch->addChild(caption, 1);

    MyGameManager* manager = MyGameManager::sharedManager();
    // The text below is made from this same value, so update() leaves the label alone until the
    // model's count changes.
    m_lastRemain = manager->getRemainNextBonusTime();
    std::string text;
    convertToSeparatorTime(text, m_lastRemain);
    m_label = eng::CharMapLabel::create(text, kDigits, 40, 44, U'0');
    if (!m_label) return false;
    // Anchored at the lower right, the text keeps its right edge at x = 267 and grows to the left
    // when it gets longer.
    m_label->setAnchorPoint({1, 0});
    m_label->setScale(0.9f);
    m_label->setPosition(267, 32);
    addChild(m_label, 1);

    pig->setAnchorPoint({0.5f, 0});
    pig->setPosition(pig->contentSize().width / 2 + 16, 14);
    // Starting at -5, the turns of +10 and -10 swing the pig evenly between -5 and 5 degrees.
    pig->setRotation(-5);
    batch->addChild(pig, 1);
    pig->runAction(eng::repeatForever(eng::sequence({
        eng::easeInOut(eng::rotateBy(0.6f, 10), 2),
        eng::easeInOut(eng::rotateBy(0.6f, -10), 2),
    })));

    m_shownPosition = {visibleOrigin.x, banner + kLift};
    // Far enough left to clear the edge by kGap: a card 300 wide with a visible origin of 0 hides
    // at x = -310.
    m_hiddenPosition = {visibleOrigin.x - size.width - kGap, banner + kLift};
    m_travel = size.width + kGap;
    if (nothingToWaitFor()) {
        setPosition(m_hiddenPosition);
        setVisible(false);
    } else {
        // Put in place before show(), the card has no way left to go, so it stands there from the
        // start and its first slide is the one out.
        setPosition(m_shownPosition);
        show();
    }
    scheduleUpdate();
    return true;
}

void MyBonusTimeNoticeLayer::show() {
    // The loop comes through here too, so a bonus time that became available while the card was
    // away keeps it from sliding in again.
    if (nothingToWaitFor()) {
        // Off screen and out of sight, so that no count of a time that isn't set stands anywhere.
        stopAllActions();
        setPosition(m_hiddenPosition);
        setVisible(false);
        return;
    }
    setVisible(true);
    // Without this a call from outside would leave the old round running, and two loops would move
    // the card against each other.
    stopAllActions();
    const float span = m_shownPosition.x - m_hiddenPosition.x;
    // The share of the way still to go; the span is the card's width plus kGap, so it isn't zero.
    // The slide takes its square in seconds, to go with the quadratic easing: 1 gives 1 s, 0.5
    // gives 0.25 s and 0 no time at all. The clamp covers a card outside the two positions.
    const float p = std::clamp((m_shownPosition.x - position().x) / span, 0.0f, 1.0f);
    // From the hidden position a round lasts 17.8 s: 1 in, 1 shown, 0.8 out and 15 away.
    runAction(eng::sequence({
        eng::easeIn(eng::moveTo(p * p, m_shownPosition), 2),
        eng::delay(kShown),
        eng::easeIn(eng::moveTo(m_slideOut, m_hiddenPosition), 2),
        eng::delay(kAway),
        eng::call([this] { show(); }),
    }));
}

void MyBonusTimeNoticeLayer::hide() {
    // During the wait between rounds the card is off screen but still counts as visible, so a
    // hide() at that time passes this test and ends the loop too.
    if (!isVisible()) return;
    stopAllActions();
    // The closing eng::hide() is the action that makes the node invisible, not a call of this
    // method.
    runAction(eng::sequence({
        eng::easeIn(eng::moveTo(m_slideOut, m_hiddenPosition), 2),
        eng::hide(),
    }));
}

void MyBonusTimeNoticeLayer::update(float) {
    if (!isVisible()) return;
    const long remain = MyGameManager::sharedManager()->getRemainNextBonusTime();
    // Runs on each frame, but the text is built and set only when the count has changed. A count
    // that went stale while the card was hidden is caught on the first update after it shows.
    if (remain == m_lastRemain) return;
    std::string text;
    convertToSeparatorTime(text, remain);
    m_label->setString(text);
    m_lastRemain = remain;
}
