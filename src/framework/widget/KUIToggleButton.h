/*
 * Declares a button that holds an on and an off sprite, a flag for the state and a handler to call
 * after a touch flips it. The create functions take either image files or sprite frame names, with
 * a ready handler or with a target and one of its methods.
 */
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"
#include "framework/widget/KUIBaseButton.h"

// A two-state button (tabs, switches): a finger landing on the shown picture flips the state and
// calls the handler. It starts off.
class KUIToggleButton : public KUIBaseButton {
public:
    // T and U are deduced separately, so a method declared in a base class of the target matches
    // too.
    template <class T, class U>
    static KUIToggleButton* create(const char* onImage, const char* offImage, T* target,
                                   void (U::*handler)(KUIBaseButton*)) {
        return create(onImage, offImage, makeButtonHandler(target, handler));
    }
    static KUIToggleButton* create(const char* onImage, const char* offImage,
                                   KButtonHandler handler = {});
    template <class T, class U>
    static KUIToggleButton* createWithSpriteFrame(const char* onFrame, const char* offFrame,
                                                  T* target, void (U::*handler)(KUIBaseButton*)) {
        return createWithSpriteFrame(onFrame, offFrame, makeButtonHandler(target, handler));
    }
    static KUIToggleButton* createWithSpriteFrame(const char* onFrame, const char* offFrame,
                                                  KButtonHandler handler = {});
    // Fails on purpose: a button can't be set up without its two pictures.
    bool init() override { return false; }
    bool initWithImage(const char* onImage, const char* offImage, KButtonHandler handler);
    bool initWithSpriteFrame(const char* onFrame, const char* offFrame, KButtonHandler handler);

    bool isOn() const { return m_on; }
    // Shows the state's picture without calling the handler.
    void setToggleOn(bool on);

    // A switch of its own, read when a touch lands. Turning it off leaves the picture and state
    // alone, and setToggleOn() still works.
    virtual void setTouchEnabledButton(bool enabled) { m_buttonTouchEnabled = enabled; }
    virtual bool isTouchEnabledButton() const { return m_buttonTouchEnabled; }
    void setOpacity(std::uint8_t opacity) override;

    // Null until initialisation has stored the sprites.
    eng::Sprite* getOnSprite() const { return m_onSprite; }
    eng::Sprite* getOffSprite() const { return m_offSprite; }

    bool onTouchBegan(eng::Touch* touch) override;

private:
    bool build(eng::Sprite* on, eng::Sprite* off, KButtonHandler handler);

    // Held here as well as through the child list, since setToggleOn() uses both without a check.
    eng::Ref<eng::Sprite> m_offSprite;
    eng::Ref<eng::Sprite> m_onSprite;
    KButtonHandler m_handler;
    bool m_on = false;
    bool m_buttonTouchEnabled = true;
};
