/*
 * Lays out the option panel and lets the player hear volume changes before deciding on them. show
 * takes a snapshot of the current volumes, each press on a control goes straight to the audio
 * engine, and then OK stores what is playing while Cancel puts the snapshot back. Nothing is
 * written to the preferences before OK. Closing hides the layer and keeps it, so the same instance
 * can be shown again, and each showing must go through show for Cancel to have the right values.
 */
#include "screens/setting/MyOptionLayer.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "framework/app/KAudioPreference.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kTitle = "image/option_title.png";
constexpr const char* kMusicLabel = "image/option_label_music.png";
constexpr const char* kSeLabel = "image/option_label_sound_effect.png";
constexpr const char* kUp = "image/option_volume_up.png";
constexpr const char* kDown = "image/option_volume_down.png";
constexpr const char* kDigits = "image/option_number.png";
constexpr const char* kOk = "image/option_button_ok.png";
constexpr const char* kCancel = "image/option_button_cancel.png";
constexpr const char* kCard = "image/option_panel.png";
constexpr const char* kRow = "image/option_row.png";
constexpr const char* kPlate = "image/option_plate.png";
constexpr unsigned kDigitWidth = 27;
constexpr unsigned kDigitHeight = 42;
constexpr float kControlWidth = 328;
constexpr float kTitleGap = 12;
constexpr float kMusicGap = 82;
constexpr float kSeGap = 65;
constexpr float kButtonsLift = 15;
constexpr float kLevelsPerVolume = 10.0f;
// The card's top and bottom rows, drawn round; the rows between are plain and stretch.
constexpr float kCardCap = 100;
// The card reaches a little below the buttons, and its top edge runs behind the title.
constexpr float kCardBelowButtons = 5;
// Back to front: the card, the frames on it, then the words and controls.
constexpr int kCardZ = 1;
constexpr int kFrameZ = 2;
constexpr int kControlZ = 3;

// The same picture serves both states, but each state gets a sprite of its own. Returns null when
// either can't be made, and init then adds no button menu.
eng::MenuItemImage* textButton(KCacheLocalManager& cache, const char* path,
                               eng::MenuItem::Callback callback) {
    eng::Sprite* normal = cache.createSprite(path);
    eng::Sprite* selected = cache.createSprite(path);
    if (normal == nullptr || selected == nullptr) return nullptr;
    return eng::MenuItemImage::create(normal, selected, std::move(callback));
}

}  // namespace

MyOptionLayer* MyOptionLayer::create(eng::Size size, eng::Size validSize, eng::Vec2 validOrigin) {
    return eng::create<MyOptionLayer>(size, validSize, validOrigin);
}

bool MyOptionLayer::init(eng::Size size, eng::Size validSize, eng::Vec2 validOrigin) {
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones.
    if (!(size.width > 0) || !(size.height > 0)) return false;
    if (!eng::ColorLayer::init(eng::Color4{0, 0, 0, kOpacity}, size)) return false;
    const float top = validOrigin.y + validSize.height;
    const float w = size.width;

    m_title = m_cache.createSprite(kTitle);
    // Running lower edge of what has been placed so far, going down from the top. With top at 960
    // and a title 60 high, it starts at 948, the title's middle is at 918, and it ends at 888. A
    // part that can't be created doesn't move it, so the next one takes up the room.
    float below = top - kTitleGap;
    if (m_title) {
        const float h = m_title->contentSize().height;
        m_title->setPosition(w / 2, below - h / 2);
        addChild(m_title, kControlZ);
        below -= h;
    }
    m_musicControl = createControl(kMusicLabel, KUIVolumeController::getMusicVolume());
    if (m_musicControl) {
        const eng::Size s = m_musicControl->contentSize();
        // Controls are placed by their lower left corner, unlike the title, which is placed by its
        // middle. A control 50 high below 888 gets y 756.
        m_musicControl->setPosition((w - s.width) / 2, below - (s.height + kMusicGap));
        addChild(m_musicControl, kControlZ);
        below = m_musicControl->position().y;
    }
    m_seControl = createControl(kSeLabel, KUIVolumeController::getSeVolume());
    if (m_seControl) {
        const eng::Size s = m_seControl->contentSize();
        m_seControl->setPosition((w - s.width) / 2, below - (s.height + kSeGap));
        addChild(m_seControl, kControlZ);
    }

    m_cancelItem =
        textButton(m_cache, kCancel, [this](eng::MenuItem* item) { onMenuCancel(item); });
    m_okItem = textButton(m_cache, kOk, [this](eng::MenuItem* item) { onMenuOk(item); });
    eng::Menu* menu = eng::Menu::create();
    if (menu && m_cancelItem && m_okItem) {
        const eng::Size cancel = m_cancelItem->contentSize();
        const eng::Size ok = m_okItem->contentSize();
        float gap = validSize.width - cancel.width - ok.width;
        // Splits the free width into three equal gaps: left, between and right. In a valid width
        // of 640 with two buttons 200 wide, the gap is 80 and the middles fall at 180 and 460 from
        // the left edge. When the buttons don't fit, the gap is 0 and they keep to the edges.
        gap = gap > 0 ? gap / 3 : 0;
        // Both buttons share one middle line, set by the taller, whose lower edge is 15 above the
        // valid area's bottom.
        const float y = validOrigin.y + kButtonsLift + std::max(cancel.height, ok.height) / 2;
        m_cancelItem->setPosition(validOrigin.x + gap + cancel.width / 2, y);
        m_okItem->setPosition(validOrigin.x + validSize.width - gap - ok.width / 2, y);
        menu->addChild(m_cancelItem);
        menu->addChild(m_okItem);
        menu->setContentSize(size);
        menu->setAnchorPoint({0, 0});
        menu->setPosition(0, 0);
        addChild(menu, kControlZ);
    }
    // Comes after the layout because the card and the frames take their places from the finished
    // title and controls. The z values, not the order of adding, put them behind. The card's top
    // is the title's middle line.
    addCard(validOrigin.y + kCardBelowButtons, m_title ? m_title->position().y : top - kTitleGap);
    frameControl(m_musicControl);
    frameControl(m_seControl);
    return true;
}

// Cuts the picture into a top, a plain middle and a bottom, and stretches only the middle, so the
// round corners keep their shape. The uncut sprite is used for its texture and measurements, and
// is added to the layer only in the fallback.
void MyOptionLayer::addCard(float bottom, float top) {
    eng::Sprite* whole = m_cache.createSprite(kCard);
    if (whole == nullptr) return;
    const float x = contentSize().width / 2;
    const eng::Rect rect = whole->textureRect();
    // The cuts are made in texture pixels but the layout is in scene units. A picture of 600
    // pixels shown 300 high has 0.5 units per pixel, so a cap of 100 units is 200 pixels and 200
    // plain pixels remain.
    const float unitsPerPixel = whole->contentSize().height / rect.size.height;
    const float cap = kCardCap / unitsPerPixel;
    const float plain = rect.size.height - 2 * cap;
    const float stretch = top - bottom - 2 * kCardCap;
    if (plain <= 0 || stretch <= 0) {
        // Too short to cut: the card as drawn, on the middle of the room.
        whole->setPosition(x, (top + bottom) / 2);
        addChild(whole, kCardZ);
        return;
    }
    auto piece = [&](float from, float rows, float y, float scaleY) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(
            whole->texture(), {rect.minX(), rect.minY() + from, rect.size.width, rows});
        if (sprite == nullptr) return;
        sprite->setAnchorPoint({0.5f, 0});
        sprite->setPosition(x, y);
        sprite->setScaleY(scaleY);
        addChild(sprite, kCardZ);
    };
    // Texture rows count from the top while positions count from the bottom, so the last rows make
    // the lowest piece. For a card from 5 to 805 with the picture above, the middle must fill 600
    // units from 100, a scale of 6, and the pieces meet at 105 and 705.
    piece(rect.size.height - cap, cap, bottom, 1);
    piece(cap, plain, bottom + kCardCap, stretch / (plain * unitsPerPixel));
    piece(0, cap, top - kCardCap, 1);
}

// Adds the frames to this layer and not to the control, so kFrameZ can keep them behind it.
// Positions taken from inside the control therefore need its corner added. A control that wasn't
// created is skipped.
void MyOptionLayer::frameControl(KUIVolumeController* control) {
    if (control == nullptr) return;
    const eng::Vec2 corner = control->position();
    const eng::Size size = control->contentSize();
    if (eng::Sprite* row = m_cache.createSprite(kRow)) {
        row->setPosition(corner.x + size.width / 2, corner.y + size.height / 2);
        addChild(row, kFrameZ);
    }
    // The level stands in the middle of its plate, one digit or two.
    eng::CharMapLabel* level = control->getLevelLabel();
    level->setAnchorPoint({0.5f, 0});
    level->setPosition(size.width / 2, level->position().y);
    // The level is anchored at its bottom edge and the plate at its middle, so the plate goes half
    // a digit height, 21, above the label's position.
    if (eng::Sprite* plate = m_cache.createSprite(kPlate)) {
        plate->setPosition(corner.x + size.width / 2,
                           corner.y + level->position().y + kDigitHeight / 2.0f);
        addChild(plate, kFrameZ);
    }
}

KUIVolumeController* MyOptionLayer::createControl(const char* title, int level) {
    // The up and down pictures are each passed twice, so a pressed button looks the same as a
    // resting one.
    KUIVolumeController* control = KUIVolumeController::create(
        title, level, kUp, kUp, kDown, kDown, kDigits, kDigitWidth, kDigitHeight, kControlWidth);
    if (control == nullptr) return nullptr;
    m_cache.addTextureImagePath(title);
    control->setVolumeChangeEventListener(this);
    return control;
}

// The snapshot and the levels are renewed before the layer appears, so it doesn't open with values
// from its last showing.
void MyOptionLayer::show() {
    initialize();
    setVisible(true);
}

void MyOptionLayer::initialize() {
    eng::Audio& audio = eng::Audio::shared();
    // Taken from the audio engine itself, as exact volumes and not as the rounded levels of the
    // controls, so Cancel restores precisely what was playing.
    m_savedMusicVolume = audio.musicVolume();
    m_savedSeVolume = audio.effectsVolume();
    if (m_musicControl) m_musicControl->setVolume(KUIVolumeController::getMusicVolume());
    if (m_seControl) m_seControl->setVolume(KUIVolumeController::getSeVolume());
}

void MyOptionLayer::onChangeVolumeUp(KUIVolumeController* controller, int level) {
    onChangeVolume(controller, level);
}

void MyOptionLayer::onChangeVolumeDown(KUIVolumeController* controller, int level) {
    onChangeVolume(controller, level);
}

void MyOptionLayer::onChangeVolume(KUIVolumeController* controller, int level) {
    if (controller && m_musicControl) {
        // Level 7 becomes a volume of 0.7.
        const float volume = static_cast<float>(level) / kLevelsPerVolume;
        if (controller == m_musicControl) {
            eng::Audio::shared().setMusicVolume(volume);
        } else if (controller == m_seControl) {
            eng::Audio::shared().setEffectsVolume(volume);
        }
    }
    // Played after the volume is set, so a change of the effects volume can be heard at once.
    MySounds::playEffect(MySounds::kCursor);
}

void MyOptionLayer::onMenuOk(eng::MenuItem*) {
    MySounds::playEffect(MySounds::kCursor);
    const eng::Audio& audio = eng::Audio::shared();
    // The engine already plays at the chosen volumes, so they are read back from it and need no
    // conversion from levels.
    KAudioPreference().updateVolumeToUserDefault(audio.musicVolume(), audio.effectsVolume());
    close();
}

void MyOptionLayer::onMenuCancel(eng::MenuItem*) {
    eng::Audio& audio = eng::Audio::shared();
    // Restored ahead of the cursor sound, which then plays at the old effects volume again.
    audio.setEffectsVolume(m_savedSeVolume);
    audio.setMusicVolume(m_savedMusicVolume);
    MySounds::playEffect(MySounds::kCursor);
    close();
}

void MyOptionLayer::close() {
    // The listener is told while the layer is still visible, and having no listener is allowed.
    if (m_closeListener) m_closeListener->onOptionLayerClose();
    setVisible(false);
}
