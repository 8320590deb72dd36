/*
 * Shows a sum of money on a tag that drops into view, waits and goes back up. init() works out the
 * two positions; startAnimation() adds to the running total and restarts the movement and both
 * fades from the beginning. The total lives until onCompleteAnimate() clears it at the end of an
 * undisturbed run.
 */
#include "screens/floor/MyNotificationMoneyLayer.h"

#include <algorithm>
#include <string>

#include "engine/action/Action.h"
#include "model/game/MyGameManager.h"
#include "ui/system/MySounds.h"
#include "ui/text/MyNumberText.h"

namespace {

constexpr const char* kBackground = "image/main_notification_money.png";
constexpr const char* kFont = "image/font_round_bold.fnt";
constexpr const char* kFontPage = "image/font_round_bold_0.png";
constexpr eng::Color3 kInk{53, 26, 31};
constexpr float kDrop = 65;
constexpr float kMove = 0.8f;
constexpr float kStay = 1;

// Lasts 0.8 + 1 + 0.8 = 2.6 seconds, as long as the layer's own movement, so the tag has faded out
// just as it is back at rest. Each call makes a new action, one for each node that fades.
eng::Action* fadeInAndOut() {
    return eng::sequence({eng::fadeIn(kMove), eng::delay(kStay), eng::fadeOut(kMove)});
}

}  // namespace

MyNotificationMoneyLayer* MyNotificationMoneyLayer::create(const eng::Size& backgroundSize,
                                                           float top) {
    return eng::create<MyNotificationMoneyLayer>(backgroundSize, top);
}

bool MyNotificationMoneyLayer::init(const eng::Size& backgroundSize, float top) {
    if (!eng::Layer::init()) return false;
    m_background = m_cache.createSprite(kBackground);
    if (!m_background || !m_cache.addTextureImagePath(kFontPage)) return false;
    const eng::Size size = m_background->contentSize();
    m_background->setAnchorPoint({0, 0});
    m_background->setPosition(0, 0);
    addChild(m_background);
    setContentSize(size);

    // The text is only a first filling: the label stays hidden until startAnimation() has set the
    // real sum.
    m_label = eng::BitmapLabel::create("100", kFont, size.width, eng::HAlign::Centre);
    if (!m_label) return false;
    m_label->setPosition(size.width / 2, size.height / 2);
    m_label->setColor(kInk);
    m_label->setScale(1.2f);
    m_label->setVisible(false);
    addChild(m_label);

    // With a background 640 wide, a tag of 300 by 80 and top at 900, the rest position is (170,
    // 900) and the shown one (170, 755), which puts the tag's upper edge 65 below top.
    m_restPosition = {(backgroundSize.width - size.width) / 2, top};
    m_shownPosition = {m_restPosition.x, top - kDrop - size.height};
    setPosition(m_restPosition);
    setVisible(false);
    return true;
}

void MyNotificationMoneyLayer::startAnimation(int amount) {
    // Stopping the old run also drops its pending onCompleteAnimate(), so the total survives: 200
    // arriving while 300 is on show gives 500. The addition below is done in long long, as two
    // large ints could overflow before the limit is applied.
    stopAllActions();
    m_label->stopAllActions();
    m_background->stopAllActions();

    // The sum can't pass what the wallet holds.
    m_total = static_cast<int>(
        std::min<long long>(static_cast<long long>(m_total) + amount, MyGameManager::kMoneyLimit));
    std::string text;
    m_label->setString(convertToSeparatorNumber(text, m_total));
    m_label->setVisible(true);
    setPosition(m_restPosition);
    m_background->setOpacity(0);
    m_label->setOpacity(0);

    m_background->runAction(fadeInAndOut());
    m_label->runAction(fadeInAndOut());
    runAction(eng::sequence({
        eng::moveTo(kMove, m_shownPosition),
        eng::call([this] { onSoundEffect(); }),
        eng::delay(kStay),
        eng::moveTo(kMove, m_restPosition),
        eng::call([this] { onCompleteAnimate(); }),
    }));
    setVisible(true);
}

void MyNotificationMoneyLayer::onSoundEffect() { MySounds::playEffect(kCoins); }

void MyNotificationMoneyLayer::onCompleteAnimate() {
    setVisible(false);
    m_label->setString("");
    m_total = 0;
}
