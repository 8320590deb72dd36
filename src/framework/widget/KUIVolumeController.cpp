/*
 * Builds a volume control from pictures and keeps its level in step with the digits shown. A
 * button press goes through onUpPressed() or onDownPressed() to setVolume(), and then to the
 * listener. The audio engine is only read here, by the two static getters; nothing in this code
 * sets its volume.
 */
#include "framework/widget/KUIVolumeController.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace {

constexpr eng::Color4 kClear{0, 0, 0, 0};
constexpr float kLevelsPerVolume = 10.0f;

// Float arithmetic on purpose: 0.7f * 10 is exactly 7 in float, 6 in double.
int levelOf(float volume) {
    const float scaled = volume * kLevelsPerVolume;
    if (!(scaled > 0)) return 0;  // not-a-number included
    // Limited before the conversion, because casting a float too large for an int is undefined.
    // The cast drops the fraction: 0.25 gives 2, and 1.3 gives 10.
    return static_cast<int>(std::min(scaled, float(KUIVolumeController::kMaxLevel)));
}

// Null if either picture fails to load, which initWithImageFile() checks together with its other
// parts.
eng::MenuItemImage* button(const char* normal, const char* selected,
                           eng::MenuItem::Callback callback) {
    eng::Sprite* normalSprite = eng::Sprite::create(normal);
    eng::Sprite* selectedSprite = eng::Sprite::create(selected);
    if (normalSprite == nullptr || selectedSprite == nullptr) return nullptr;
    return eng::MenuItemImage::create(normalSprite, selectedSprite, std::move(callback));
}

}  // namespace

KUIVolumeController* KUIVolumeController::create(const char* titleImage, int level,
                                                 const char* upNormal, const char* upSelected,
                                                 const char* downNormal, const char* downSelected,
                                                 const char* charMapImage, unsigned itemWidth,
                                                 unsigned itemHeight, float width) {
    return eng::create<KUIVolumeController>(titleImage, level, upNormal, upSelected, downNormal,
                                            downSelected, charMapImage, itemWidth, itemHeight,
                                            width);
}

bool KUIVolumeController::initWithImageFile(const char* titleImage, int level, const char* upNormal,
                                            const char* upSelected, const char* downNormal,
                                            const char* downSelected, const char* charMapImage,
                                            unsigned itemWidth, unsigned itemHeight, float width) {
    if (!titleImage || !upNormal || !upSelected || !downNormal || !downSelected || !charMapImage) {
        return false;
    }
    if (width <= 0 || level < 0 || level > kMaxLevel || itemWidth == 0 || itemHeight == 0) {
        return false;
    }
    if (!eng::ColorLayer::init(kClear)) return false;
    m_title = eng::Sprite::create(titleImage);
    m_upButton = button(upNormal, upSelected, [this](eng::MenuItem*) { onUpPressed(); });
    m_downButton = button(downNormal, downSelected, [this](eng::MenuItem*) { onDownPressed(); });
    m_levelLabel = eng::CharMapLabel::create(std::to_string(level), charMapImage, int(itemWidth),
                                             int(itemHeight), U'0');
    if (!m_title || !m_upButton || !m_downButton || !m_levelLabel) return false;
    // Anchored at its right end, so going from 9 to 10 adds a digit on the left and the last digit
    // stays in place.
    m_levelLabel->setAnchorPoint({1, 0});

    const eng::Size title = m_title->contentSize();
    const eng::Size up = m_upButton->contentSize();
    const eng::Size down = m_downButton->contentSize();
    const float digits = 2.0f * itemWidth;  // room for two digits
    // A width too small for both buttons and the digits is raised. With width 100, buttons of 40
    // by 40, digits of 16 by 20 and a title 30 tall, w is 40 + 40 + 32 = 112, the rows are 53 and
    // 40, and the whole is 112 by 93.
    const float w = std::max(width, up.width + down.width + digits);
    const float titleRow = std::max(title.height, kMinimumTitleHeight);
    const float buttonRow = std::max({up.height, down.height, float(itemHeight)});
    setContentSize({w, titleRow + buttonRow});

    // Puts the title's top edge at the top of the control, so spare height in its row lies below
    // it.
    m_title->setPosition(w / 2, titleRow + buttonRow - title.height / 2);
    addChild(m_title);
    eng::Menu* menu = eng::Menu::create({m_downButton, m_upButton});
    if (menu == nullptr) return false;
    // The menu covers the control from its corner, so the button positions below are also
    // positions in the control.
    menu->setContentSize(contentSize());
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    addChild(menu);
    m_downButton->setPosition(down.width / 2, buttonRow / 2);
    m_upButton->setPosition(w - up.width / 2, buttonRow / 2);
    // The right end of a two-digit space in the middle: with the sizes above, (112 - 32) / 2 + 32
    // = 72, so two digits fill 40 to 72, just between the buttons.
    m_levelLabel->setPosition((w - digits) / 2 + digits, (buttonRow - itemHeight) / 2);
    addChild(m_levelLabel);
    m_level = level;
    return true;
}

bool KUIVolumeController::setVolume(int level) {
    // A refused level leaves both the stored level and the digits unchanged.
    if (level < 0 || level > kMaxLevel) return false;
    m_level = level;
    m_levelLabel->setString(std::to_string(level));
    return true;
}

float KUIVolumeController::getVolumeInAudioEngine() const {
    // Level 7 becomes 0.7f, which levelOf() turns back into 7.
    return std::clamp(m_level / kLevelsPerVolume, 0.0f, 1.0f);
}

// Reads the engine, not any control's level. The result is always within the range that create()
// and setVolume() accept.
int KUIVolumeController::getMusicVolume() { return levelOf(eng::Audio::shared().musicVolume()); }

int KUIVolumeController::getSeVolume() { return levelOf(eng::Audio::shared().effectsVolume()); }

// Presses past either end change nothing and tell nobody.
void KUIVolumeController::onUpPressed() {
    if (m_level >= kMaxLevel) return;
    // Cannot fail after the check above. The level is stored before the listener is told, so
    // getVolume() inside the callback agrees with the level passed.
    setVolume(m_level + 1);
    if (m_listener) m_listener->onChangeVolumeUp(this, m_level);
}

void KUIVolumeController::onDownPressed() {
    if (m_level <= 0) return;
    setVolume(m_level - 1);
    if (m_listener) m_listener->onChangeVolumeDown(this, m_level);
}
