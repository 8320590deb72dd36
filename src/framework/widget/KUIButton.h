#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"
#include "framework/widget/KUIBaseButton.h"

// A push button with a normal and a pressed picture. It calls the pressed-down handler when a
// finger lands on it and the pressed-up handler when that finger lifts, wherever it lifts (or
// is cancelled); the normal picture comes back 0.15 s later. It follows one finger at a time.
class KUIButton : public KUIBaseButton {
public:
    static constexpr float kRestoreSeconds = 0.15f;

    template <class T, class U>
    static KUIButton* create(const char* normalImage, const char* pressedImage, T* target,
                             void (U::*handler)(KUIBaseButton*)) {
        return create(normalImage, pressedImage, makeButtonHandler(target, handler));
    }
    static KUIButton* create(const char* normalImage, const char* pressedImage,
                             KButtonHandler pressedDown = {});
    bool init() override { return false; }
    bool init(const char* normalImage, const char* pressedImage, KButtonHandler pressedDown) {
        return initWithImage(normalImage, pressedImage, std::move(pressedDown));
    }
    bool initWithImage(const char* normalImage, const char* pressedImage,
                       KButtonHandler pressedDown);

    // False, leaving no handler, when the target or the function is missing.
    template <class T, class U>
    bool setPressedUpHandler(T* target, void (U::*handler)(KUIBaseButton*)) {
        return setPressedUpHandler(makeButtonHandler(target, handler));
    }
    bool setPressedUpHandler(KButtonHandler handler);

    // Off: touches are ignored, though the button stays registered.
    virtual void setTouchEnabledButton(bool enabled) { m_buttonTouchEnabled = enabled; }
    virtual bool isTouchEnabledButton() const { return m_buttonTouchEnabled; }
    void setOpacity(std::uint8_t opacity) override;
    virtual std::uint8_t getOpacity() const;

    bool isTracking() const { return m_tracking; }
    eng::Sprite* getNormalSprite() const { return m_normal; }
    eng::Sprite* getPressedSprite() const { return m_pressed; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override { finishTouch(touch); }
    void onTouchCancelled(eng::Touch* touch) override { finishTouch(touch); }

private:
    void finishTouch(eng::Touch* touch);
    void onPressedUp();

    eng::Ref<eng::Sprite> m_normal;
    eng::Ref<eng::Sprite> m_pressed;
    KButtonHandler m_pressedDown;
    KButtonHandler m_pressedUp;
    bool m_tracking = false;
    bool m_buttonTouchEnabled = true;
    int m_trackedTouchId = 0;
};
