#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "ui/mission/MyMissionLayer.h"

class MyMissionClearLayer;

class MyMissionClearLayerEventListener {
public:
    virtual ~MyMissionClearLayerEventListener() = default;
    // The close button was pressed; the screen's music comes back just after.
    virtual void onClose(MyMissionClearLayer* layer) = 0;
};

// The end of a tutorial mission: the screen dims, the music gives way to a jingle, a clear
// label spins in before a turning sun-ray, the heroine runs in beside the mission's caption,
// and a close button brings the screen's music back. It dims without blocking any touch.
class MyMissionClearLayer : public eng::ColorLayer {
public:
    // Hidden until shown; null without a listener or without the pictures. contentOrigin and
    // contentSize are the screen's valid game area.
    static MyMissionClearLayer* create(MyMissionClearLayerEventListener* listener,
                                       const std::string& text, eng::Size screenSize,
                                       eng::Vec2 contentOrigin, eng::Size contentSize);
    using eng::ColorLayer::init;
    bool init(MyMissionClearLayerEventListener* listener, const std::string& text,
              eng::Size screenSize, eng::Vec2 contentOrigin, eng::Size contentSize);

    // Plays the celebration; it may be shown again.
    void show();

private:
    void revealCloseButton();
    void onClosePressed();

    eng::Size m_screenSize;
    eng::Vec2 m_contentOrigin;
    eng::Size m_contentSize;
    MyMissionClearLayerEventListener* m_listener = nullptr;
    eng::Ref<MyMissionLayer> m_caption;
    eng::Ref<eng::Sprite> m_sunray;
    eng::Ref<eng::Sprite> m_label;
    eng::Ref<eng::Sprite> m_heroine;
    eng::Ref<eng::Menu> m_closeMenu;
    KCacheLocalManager m_cache;
    eng::Ref<eng::ParticleSystem> m_shine;
};
