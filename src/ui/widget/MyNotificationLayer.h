#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/cache/KCacheLocalManager.h"

// A toast: a note with a warning or an information icon that drops in from above the screen,
// stays a moment and goes back up. A new note while one shows starts it over.
class MyNotificationLayer : public eng::Layer {
public:
    // Hidden, waiting with its lower edge at hiddenY (the valid game area's top).
    static MyNotificationLayer* create(eng::Size screenSize, float hiddenY);
    bool init() override { return false; }
    bool init(eng::Size screenSize, float hiddenY);

    // A null text does nothing.
    void showWarning(const char* text);
    void showInformation(const char* text);

    eng::Label* getText() const { return m_text; }
    eng::Sprite* getWarningIcon() const { return m_warningIcon; }
    eng::Sprite* getInformationIcon() const { return m_informationIcon; }

private:
    void showWith(eng::Sprite* icon, const char* text);

    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::Sprite> m_warningIcon;
    eng::Ref<eng::Sprite> m_informationIcon;
    eng::Vec2 m_hiddenPosition;
    eng::Vec2 m_shownPosition;
    eng::Ref<eng::Label> m_text;
    KCacheLocalManager m_cache;
};
