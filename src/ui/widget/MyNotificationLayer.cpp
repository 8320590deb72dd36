/*
 * Shows a short note by moving the whole layer down and up while its parts fade in and out. init
 * creates the background, both icons and the text, and works out the hidden and the shown position
 * once. showWarning and showInformation differ just in the icon they pass to showWith, which
 * resets whatever is still running and starts the movement and the fades together.
 */
#include "ui/widget/MyNotificationLayer.h"

#include "engine/action/Action.h"

namespace {

constexpr const char* kBackground = "image/notification_background.png";
constexpr const char* kWarning = "image/notification_icon_warning.png";
constexpr const char* kInformation = "image/notification_icon_information.png";

constexpr float kIconLeft = 27;
constexpr float kTextLeft = 79;
constexpr float kFontSize = 24;
constexpr eng::Size kTextBox{313, 100};
constexpr eng::Color3 kTextColour{87, 56, 67};
// The note's top comes to rest this far below the area's top.
constexpr float kDrop = 30;
// Seconds. A note lasts 0.4 + 1.5 + 0.4 = 2.3 in all.
constexpr float kMove = 0.4f;
constexpr float kStay = 1.5f;

}  // namespace

MyNotificationLayer* MyNotificationLayer::create(eng::Size screenSize, float hiddenY) {
    return eng::create<MyNotificationLayer>(screenSize, hiddenY);
}

bool MyNotificationLayer::init(eng::Size screenSize, float hiddenY) {
    if (!eng::Layer::init()) return false;
    m_background = m_cache.createSprite(kBackground);
    m_warningIcon = m_cache.createSprite(kWarning);
    m_informationIcon = m_cache.createSprite(kInformation);
    m_text =
        eng::Label::create("", "", kFontSize, kTextBox, eng::HAlign::Left, eng::VAlign::Centre);
    if (!m_background || !m_warningIcon || !m_informationIcon || !m_text) return false;

    m_background->setAnchorPoint({0, 0});
    m_background->setPosition(0, 0);
    addChild(m_background, -1);
    const eng::Size size = m_background->contentSize();
    setContentSize(size);
    // Both icons take the same place, since showWith makes one visible and hides the other.
    for (eng::Sprite* icon : {m_warningIcon.get(), m_informationIcon.get()}) {
        icon->setPosition(kIconLeft + icon->contentSize().width / 2, size.height / 2);
        addChild(icon, 1);
    }
    m_text->setColor(kTextColour);
    m_text->setAnchorPoint({0, 0.5f});
    m_text->setPosition(kTextLeft, size.height / 2);
    addChild(m_text);

    m_hiddenPosition = eng::Vec2((screenSize.width - size.width) / 2, hiddenY);
    // With hiddenY 960 and a background 100 high, the lower edge rests at 830 and the top at 930,
    // 30 below the area's top.
    m_shownPosition = eng::Vec2(m_hiddenPosition.x, hiddenY - kDrop - size.height);
    setPosition(m_hiddenPosition);
    setVisible(false);
    return true;
}

void MyNotificationLayer::showWarning(const char* text) { showWith(m_warningIcon, text); }

void MyNotificationLayer::showInformation(const char* text) { showWith(m_informationIcon, text); }

void MyNotificationLayer::showWith(eng::Sprite* icon, const char* text) {
    // Returning before the reset leaves a note that is already showing undisturbed.
    if (text == nullptr) return;
    eng::Node* parts[] = {m_background, m_warningIcon, m_informationIcon, m_text};
    // The earlier note's actions must go, on the layer and on its parts, or its closing hide would
    // cut the new note short.
    stopAllActions();
    for (eng::Node* part : parts) {
        part->stopAllActions();
        part->setOpacity(0);
    }
    setPosition(m_hiddenPosition);
    m_text->setString(text);
    m_warningIcon->setVisible(icon == m_warningIcon);
    m_informationIcon->setVisible(icon == m_informationIcon);
    // The other icon gets no fade and stays transparent as well as hidden.
    for (eng::Node* part : {static_cast<eng::Node*>(m_background), static_cast<eng::Node*>(m_text),
                            static_cast<eng::Node*>(icon)}) {
        part->runAction(
            eng::sequence({eng::fadeIn(kMove), eng::delay(kStay), eng::fadeOut(kMove)}));
    }
    // The movement uses the same times as the fades, so both end together before the layer is
    // hidden.
    runAction(eng::sequence({eng::moveTo(kMove, m_shownPosition), eng::delay(kStay),
                             eng::moveTo(kMove, m_hiddenPosition), eng::hide()}));
    setVisible(true);
}
