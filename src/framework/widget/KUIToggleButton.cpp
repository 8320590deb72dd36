/*
 * Builds a button from two sprites and flips between them when a touch lands. Both create
 * functions end in build(), which stores and centres the sprites, sets the off state and turns
 * touches on. From then on setToggleOn() is the one place that changes the state, so the flag and
 * the visible picture stay in step.
 */
#include "framework/widget/KUIToggleButton.h"

#include "engine/input/Touch.h"

namespace {

// Hands a finished button to the autorelease pool, or deletes one whose initialisation failed, so
// callers get either a usable button or null.
KUIToggleButton* made(KUIToggleButton* button, bool ok) {
    if (!ok) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

}  // namespace

KUIToggleButton* KUIToggleButton::create(const char* onImage, const char* offImage,
                                         KButtonHandler handler) {
    auto* button = new (std::nothrow) KUIToggleButton();
    if (button == nullptr) return nullptr;
    return made(button, button->initWithImage(onImage, offImage, std::move(handler)));
}

KUIToggleButton* KUIToggleButton::createWithSpriteFrame(const char* onFrame, const char* offFrame,
                                                        KButtonHandler handler) {
    auto* button = new (std::nothrow) KUIToggleButton();
    if (button == nullptr) return nullptr;
    return made(button, button->initWithSpriteFrame(onFrame, offFrame, std::move(handler)));
}

bool KUIToggleButton::initWithImage(const char* onImage, const char* offImage,
                                    KButtonHandler handler) {
    if (onImage == nullptr || offImage == nullptr) return false;
    return build(eng::Sprite::create(onImage), eng::Sprite::create(offImage), std::move(handler));
}

bool KUIToggleButton::initWithSpriteFrame(const char* onFrame, const char* offFrame,
                                          KButtonHandler handler) {
    if (onFrame == nullptr || offFrame == nullptr) return false;
    return build(eng::Sprite::createWithSpriteFrameName(onFrame),
                 eng::Sprite::createWithSpriteFrameName(offFrame), std::move(handler));
}

bool KUIToggleButton::build(eng::Sprite* on, eng::Sprite* off, KButtonHandler handler) {
    // Null sprites are caught here for both kinds of source.
    if (on == nullptr || off == nullptr || !KUIBaseButton::init()) return false;
    // Stored before setToggleOn() below, which uses both pointers unchecked.
    m_onSprite = on;
    m_offSprite = off;
    // The on picture sets the button's size; the off picture is centred on it, whatever its own
    // size. For an on picture of 80 by 40 the centre is (40, 20).
    setContentSize(on->contentSize());
    setAnchorPoint({0.5f, 0.5f});
    const eng::Vec2 centre = contentSize().centre();
    setPosition(centre);
    on->setPosition(centre);
    off->setPosition(centre);
    addChild(on);
    addChild(off);
    setToggleOn(false);
    m_handler = std::move(handler);
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void KUIToggleButton::setToggleOn(bool on) {
    m_on = on;
    m_onSprite->setVisible(on);
    m_offSprite->setVisible(!on);
}

void KUIToggleButton::setOpacity(std::uint8_t opacity) {
    eng::Node::setOpacity(opacity);
    // The hidden sprite gets the opacity too, so a later flip doesn't change it. The checks allow
    // calls before build() has stored the sprites.
    if (m_onSprite) m_onSprite->setOpacity(opacity);
    if (m_offSprite) m_offSprite->setOpacity(opacity);
}

// The state flips as the finger lands; nothing follows its moves or its end.
bool KUIToggleButton::onTouchBegan(eng::Touch* touch) {
    if (touch == nullptr || !isVisibleOnStage() || !m_buttonTouchEnabled) return false;
    const eng::Sprite* shown = m_on ? m_onSprite.get() : m_offSprite.get();
    // Only the picture shown now counts as the target, so the touch area can change with the state
    // if the two differ in size.
    if (!shown->boundingBox().contains(touch->locationInNode(this))) return false;
    setToggleOn(!m_on);
    // The handler may drop the last other reference to this button; this one keeps it alive until
    // the return. The state has flipped already, so the handler reads the new one from isOn().
    eng::Ref<KUIToggleButton> keep(this);
    if (m_handler) m_handler(this);
    return true;
}
