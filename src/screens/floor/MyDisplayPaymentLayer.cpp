/*
 * Shows a payment as a tag that rises from a fixed base and fades at the end. init builds the tag
 * hidden and schedules update, startAnimation resets and shows it, and update moves it each frame
 * until its time is up. m_animating links the two: while it is false, update returns at once. The
 * same tag is used again for each payment.
 */
#include "screens/floor/MyDisplayPaymentLayer.h"

#include <algorithm>
#include <string>

#include "model/game/MyGameManager.h"
#include "ui/system/MySounds.h"
#include "ui/text/MyNumberText.h"

namespace {

constexpr const char* kBackground = "image/main_payment_background.png";
constexpr const char* kFont = "image/font_round_bold.fnt";
constexpr const char* kFontPage = "image/font_round_bold_0.png";
constexpr eng::Color3 kInk{115, 47, 10};
constexpr float kLabelRight = 212;
constexpr float kLabelLift = 16;

}  // namespace

MyDisplayPaymentLayer* MyDisplayPaymentLayer::create(const eng::Vec2& bottomCentre) {
    return eng::create<MyDisplayPaymentLayer>(bottomCentre);
}

bool MyDisplayPaymentLayer::init(const eng::Vec2& bottomCentre) {
    if (!eng::Layer::init()) return false;
    m_background = m_cache.createSprite(kBackground);
    if (!m_background || !m_cache.addTextureImagePath(kFontPage)) return false;
    const eng::Size size = m_background->contentSize();
    m_background->setAnchorPoint({0, 0});
    m_background->setPosition(0, 0);
    m_background->setCascadeOpacity(true);
    addChild(m_background);
    setContentSize(size);

    m_label = eng::BitmapLabel::create("$0", kFont);
    if (!m_label) return false;
    m_label->setAnchorPoint({1, 0.5f});
    // Half the label's height is added because the anchor is at mid-height; the text's lower edge
    // so ends up 16 above the tag's.
    m_label->setPosition(kLabelRight, m_label->contentSize().height / 2 + kLabelLift);
    m_label->setCascadeOpacity(true);
    m_label->setColor(kInk);
    addChild(m_label);

    // Half the width comes off, so a tag 200 wide asked for at x = 300 starts at 200.
    m_basePosition = bottomCentre - eng::Vec2(size.width / 2, 0);
    setPosition(m_basePosition);
    setVisible(false);
    scheduleUpdate();
    return true;
}

void MyDisplayPaymentLayer::startAnimation(int amount) {
    std::string number;
    if (MyGameManager::sharedManager()->isBonusTime()) {
        // The amount is already doubled, so it is halved again for the text: 300 reads "$150 * 2".
        m_label->setString("$" + convertToSeparatorNumber(number, amount / 2) + " * 2");
    } else {
        m_label->setString("$" + convertToSeparatorNumber(number, amount));
    }
    // The last run may have left the tag raised, hidden and nearly transparent, so all of that is
    // set back before the clock restarts.
    setPosition(m_basePosition);
    setVisible(true);
    m_background->setOpacity(255);
    m_label->setOpacity(255);
    m_elapsed = 0;
    m_animating = true;
    MySounds::playEffect(kCoin);
}

void MyDisplayPaymentLayer::update(float dt) {
    if (!m_animating) return;
    m_elapsed += dt;
    const float fadeFrom = kLife - kFade;
    if (m_elapsed >= fadeFrom) {
        // A long frame would carry the share below 0, and the opacity round to a bright 255.
        const float share = std::clamp((kFade - m_elapsed + fadeFrom) / kFade, 0.0f, 1.0f);
        const auto opacity = static_cast<std::uint8_t>(share * 255);
        m_background->setOpacity(opacity);
        m_label->setOpacity(opacity);
    }
    // Capped so that a late last frame stops at the full height.
    const float rise = std::min(m_elapsed, kLife);
    // At 0.25 seconds the tag is 100 - 0.75 * 100 = 25 above its base. The rise starts from 0 only
    // because kLife is 1: with a life of 2 it would start 100 below the base.
    setPosition(m_basePosition.x, m_basePosition.y + kRise - (kLife - rise) * kRise);
    if (m_elapsed >= kLife) {
        m_animating = false;
        setVisible(false);
    }
}
