/*
 * Carries a press from touch to release over two stacked sprites, one of them shown at a time.
 * onTouchBegan claims a finger, swaps the pictures and calls the pressed-down handler.
 * finishTouch, reached from both end and cancel, frees the finger, calls the pressed-up handler
 * and schedules the swap back.
 */
#include "framework/widget/KUIButton.h"

#include "engine/action/Action.h"
#include "engine/input/Touch.h"

KUIButton* KUIButton::create(const char* normalImage, const char* pressedImage,
                             KButtonHandler pressedDown) {
    return eng::create<KUIButton>(normalImage, pressedImage, std::move(pressedDown));
}

bool KUIButton::initWithImage(const char* normalImage, const char* pressedImage,
                              KButtonHandler pressedDown) {
    if (normalImage == nullptr || pressedImage == nullptr || !KUIBaseButton::init()) return false;
    m_normal = eng::Sprite::create(normalImage);
    m_pressed = eng::Sprite::create(pressedImage);
    if (!m_normal || !m_pressed) return false;
    setAnchorPoint({0.5f, 0.5f});
    // The normal picture sets the button's size; a pressed picture of another size is centred on
    // it.
    setContentSize(m_normal->contentSize());
    const eng::Vec2 centre = contentSize().centre();
    m_normal->setPosition(centre);
    m_pressed->setPosition(centre);
    m_pressed->setVisible(false);
    addChild(m_normal);
    addChild(m_pressed);
    m_pressedDown = std::move(pressedDown);
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

bool KUIButton::setPressedUpHandler(KButtonHandler handler) {
    m_pressedUp = std::move(handler);
    return static_cast<bool>(m_pressedUp);
}

void KUIButton::setOpacity(std::uint8_t opacity) {
    eng::Node::setOpacity(opacity);
    if (m_normal) m_normal->setOpacity(opacity);
    if (m_pressed) m_pressed->setOpacity(opacity);
}

std::uint8_t KUIButton::getOpacity() const { return m_normal ? m_normal->opacity() : opacity(); }

bool KUIButton::onTouchBegan(eng::Touch* touch) {
    if (touch == nullptr || !isVisibleOnStage() || !m_buttonTouchEnabled) return false;
    // A second finger is refused while one is tracked. The box is in the button's own space, so
    // the touch is converted to it first.
    if (m_tracking || !m_normal->boundingBox().contains(touch->locationInNode(this))) return false;
    m_tracking = true;
    m_trackedTouchId = touch->id();
    // A press within the restore delay shows the pressed picture again at once.
    stopAllActions();
    m_pressed->setVisible(true);
    m_normal->setVisible(false);
    // The handler may drop the last other reference to the button; this one keeps it alive until
    // the return.
    eng::Ref<KUIButton> keep(this);
    if (m_pressedDown) m_pressedDown(this);
    return true;
}

void KUIButton::finishTouch(eng::Touch* touch) {
    // The enabled flag isn't asked here, so a press already claimed still finishes after the
    // button is switched off.
    if (touch == nullptr || !m_tracking || touch->id() != m_trackedTouchId) return;
    // Cleared before the handler runs, which therefore sees isTracking() as false.
    m_tracking = false;
    eng::Ref<KUIButton> keep(this);
    if (m_pressedUp) m_pressedUp(this);
    runAction(eng::sequence({eng::delay(kRestoreSeconds), eng::call([this] { onPressedUp(); })}));
}

void KUIButton::onPressedUp() {
    m_normal->setVisible(true);
    m_pressed->setVisible(false);
}
