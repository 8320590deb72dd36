#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/widget/KUIVolumeController.h"

// Told once the sound options have closed, by OK or by Cancel.
class IOptionLayerCloseEventListener {
public:
    virtual ~IOptionLayerCloseEventListener() = default;
    virtual void onOptionLayerClose() = 0;
};

// The settings' sound options: a card over the dimmed settings with a level of 0 to 10 for the
// music and one for the sound effects, each in a framed row with its number on a plate. A step is
// heard at once; OK keeps both volumes as the player's settings, Cancel puts back those of the
// moment the page was shown.
class MyOptionLayer : public eng::ColorLayer, public IVolumeChangeEventListener {
public:
    static constexpr int kOpacity = 160;

    static MyOptionLayer* create(eng::Size size, eng::Size validSize, eng::Vec2 validOrigin);
    bool init() override { return false; }
    // False for an empty size.
    bool init(eng::Size size, eng::Size validSize, eng::Vec2 validOrigin);

    void setOptionLayerCloseEventListener(IOptionLayerCloseEventListener* listener) {
        m_closeListener = listener;
    }
    // Reads the volumes in force, then shows the page.
    void show();
    void initialize();

    void onChangeVolumeUp(KUIVolumeController* controller, int level) override;
    void onChangeVolumeDown(KUIVolumeController* controller, int level) override;
    void onMenuOk(eng::MenuItem* sender);
    void onMenuCancel(eng::MenuItem* sender);

    KUIVolumeController* getMusicControl() const { return m_musicControl; }
    KUIVolumeController* getSeControl() const { return m_seControl; }

private:
    void onChangeVolume(KUIVolumeController* controller, int level);
    KUIVolumeController* createControl(const char* title, int level);
    // The card behind the page, from bottom to top, cut so that it fits any screen's height.
    void addCard(float bottom, float top);
    // The row frame and the number plate behind a control.
    void frameControl(KUIVolumeController* control);
    void close();

    eng::Ref<KUIVolumeController> m_musicControl;
    eng::Ref<KUIVolumeController> m_seControl;
    eng::Ref<eng::Sprite> m_title;
    eng::Ref<eng::MenuItemImage> m_okItem;
    eng::Ref<eng::MenuItemImage> m_cancelItem;
    float m_savedMusicVolume = 0;
    float m_savedSeVolume = 0;
    IOptionLayerCloseEventListener* m_closeListener = nullptr;
    KCacheLocalManager m_cache;
};
