#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/text/CharMapLabel.h"

class KUIVolumeController;

// Told of each press that changed a controller's level.
class IVolumeChangeEventListener {
public:
    virtual ~IVolumeChangeEventListener() = default;
    virtual void onChangeVolumeUp(KUIVolumeController* controller, int level) = 0;
    virtual void onChangeVolumeDown(KUIVolumeController* controller, int level) = 0;
};

// One volume setting: a title picture above a minus button, the level 0 to 10 in digits and a
// plus button. A press moves the level by one and tells the listener, which applies it.
class KUIVolumeController : public eng::ColorLayer {
public:
    static constexpr int kMaxLevel = 10;
    // The title row is at least this tall.
    static constexpr float kMinimumTitleHeight = 53;

    static KUIVolumeController* create(const char* titleImage, int level, const char* upNormal,
                                       const char* upSelected, const char* downNormal,
                                       const char* downSelected, const char* charMapImage,
                                       unsigned itemWidth, unsigned itemHeight, float width);
    bool init() override { return false; }
    bool init(const char* titleImage, int level, const char* upNormal, const char* upSelected,
              const char* downNormal, const char* downSelected, const char* charMapImage,
              unsigned itemWidth, unsigned itemHeight, float width) {
        return initWithImageFile(titleImage, level, upNormal, upSelected, downNormal, downSelected,
                                 charMapImage, itemWidth, itemHeight, width);
    }
    bool initWithImageFile(const char* titleImage, int level, const char* upNormal,
                           const char* upSelected, const char* downNormal, const char* downSelected,
                           const char* charMapImage, unsigned itemWidth, unsigned itemHeight,
                           float width);

    // Shows a level without telling the listener; false outside 0 to 10.
    bool setVolume(int level);
    int getVolume() const { return m_level; }
    // The one listener (not owned), or none.
    void setVolumeChangeEventListener(IVolumeChangeEventListener* listener) {
        m_listener = listener;
    }
    // The level as an audio engine's volume, 0 to 1.
    float getVolumeInAudioEngine() const;
    // The audio engine's present volumes as levels: times 10 in float, truncated, 0 to 10.
    static int getMusicVolume();
    static int getSeVolume();

    eng::MenuItemImage* getUpButton() const { return m_upButton; }
    eng::MenuItemImage* getDownButton() const { return m_downButton; }
    eng::CharMapLabel* getLevelLabel() const { return m_levelLabel; }

private:
    void onUpPressed();
    void onDownPressed();

    eng::Ref<eng::MenuItemImage> m_upButton;
    eng::Ref<eng::MenuItemImage> m_downButton;
    eng::Ref<eng::Sprite> m_title;
    eng::Ref<eng::CharMapLabel> m_levelLabel;
    int m_level = 0;
    IVolumeChangeEventListener* m_listener = nullptr;
};
