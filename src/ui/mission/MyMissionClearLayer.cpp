/*
 * Plays a celebration as a chain of actions on several nodes, each stage started by a callback at
 * the end of the one before. init builds all the parts hidden or off screen; show resets them and
 * starts two independent strands, the caption's rise and the chain of dimming, music, label and
 * heroine. The chain ends in revealCloseButton, which makes the button usable, and a press leads
 * to onClosePressed, which restores the music, hides the layer and tells the listener.
 */
#include "ui/mission/MyMissionClearLayer.h"

#include <vector>

#include "engine/action/Action.h"
#include "engine/audio/Audio.h"
#include "framework/action/KBackgroundMusic.h"
#include "framework/action/KCallStdFunc.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kAtlasImage = "image/mission.png";
constexpr const char* kAtlasPlist = "image/mission.plist";
constexpr const char* kSunray = "mission_clear_sunray.png";
constexpr const char* kLabel = "mission_clear_label.png";
constexpr const char* kHeroine = "mission_character_emi.png";
constexpr const char* kCloseOff = "mission_clear_close_button_off.png";
constexpr const char* kCloseOn = "mission_clear_close_button_on.png";
constexpr const char* kShine = "image/rank_up_particle_shine.plist";

// Heights above the valid game area's bottom.
constexpr float kCentreHeight = 478;
constexpr float kCloseHeight = 16;
constexpr float kCaptionRise = 167;
constexpr float kCaptionRest = 93;

constexpr std::uint8_t kDimmed = 128;
constexpr float kDim = 0.4f;
constexpr float kMusicFade = 0.4f;
constexpr float kCaptionUp = 0.4f;
constexpr float kCaptionSettle = 0.5f;
constexpr float kLabelSpin = 0.4f;
constexpr float kLabelTurns = 1440;
constexpr float kRayIn = 0.6f;
constexpr float kRayTurnPerSecond = 10;
constexpr float kHeroineRun = 0.6f;
constexpr float kCloseFadeIn = 0.5f;
constexpr float kRate = 2;

}  // namespace

MyMissionClearLayer* MyMissionClearLayer::create(MyMissionClearLayerEventListener* listener,
                                                 const std::string& text, eng::Size screenSize,
                                                 eng::Vec2 contentOrigin, eng::Size contentSize) {
    return eng::create<MyMissionClearLayer>(listener, text, screenSize, contentOrigin, contentSize);
}

bool MyMissionClearLayer::init(MyMissionClearLayerEventListener* listener, const std::string& text,
                               eng::Size screenSize, eng::Vec2 contentOrigin,
                               eng::Size contentSize) {
    if (listener == nullptr || !eng::ColorLayer::init({0, 0, 0, 255}, screenSize)) return false;
    // The layer starts fully transparent so that show can fade it in up to kDimmed, 128 of 255,
    // about half black.
    setOpacity(0);
    m_screenSize = screenSize;
    m_contentOrigin = contentOrigin;
    m_contentSize = contentSize;
    m_listener = listener;

    eng::SpriteBatch* batch = m_cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist);
    if (batch == nullptr) return false;
    addChild(batch);
    const eng::Vec2 centre(contentOrigin.x + contentSize.width / 2,
                           contentOrigin.y + kCentreHeight);
    m_sunray = m_cache.createWithSpriteFrameName(kSunray);
    m_label = m_cache.createWithSpriteFrameName(kLabel);
    m_heroine = m_cache.createWithSpriteFrameName(kHeroine);
    m_caption = MyMissionLayer::create(text);
    eng::MenuItemImage* close = m_cache.createMenuItemImage(
        kCloseOff, kCloseOn, [this](eng::MenuItem*) { onClosePressed(); });
    // One test covers the required parts, and a missing one makes creation fail. The shine loaded
    // further down is optional, so later uses test it for null.
    if (!m_sunray || !m_label || !m_heroine || !m_caption || !close) return false;

    m_sunray->setPosition(centre);
    m_label->setPosition(centre);
    // Half her width beyond the right edge puts her just out of sight; show sets the same start
    // again.
    m_heroine->setPosition(screenSize.width + m_heroine->contentSize().width / 2, centre.y);
    batch->addChild(m_sunray);
    batch->addChild(m_label);
    batch->addChild(m_heroine);

    m_caption->setVisible(false);
    addChild(m_caption);

    // The item is placed by its centre, so half its height is added to keep its lower edge 16
    // above the game area. A button 60 high gets its centre at 16 + 30 = 46.
    close->setPosition(screenSize.width / 2,
                       contentOrigin.y + kCloseHeight + close->contentSize().height / 2);
    m_closeMenu = eng::Menu::create({close});
    // The menu covers the screen from 0, 0, so the item's position can be given in screen
    // coordinates.
    m_closeMenu->setContentSize(screenSize);
    m_closeMenu->setPosition(0, 0);
    m_closeMenu->setEnabled(false);
    m_closeMenu->setVisible(false);
    addChild(m_closeMenu);

    m_shine = eng::ParticleSystem::create(kShine);
    if (m_shine) {
        m_shine->setVisible(false);
        m_shine->setPosition(screenSize.width / 2, screenSize.height / 2);
        addChild(m_shine, 1);
    }
    setVisible(false);
    return true;
}

void MyMissionClearLayer::show() {
    // Shown again, it starts over: the button waits for the heroine once more.
    for (eng::Node* part : {static_cast<eng::Node*>(m_sunray), static_cast<eng::Node*>(m_label),
                            static_cast<eng::Node*>(m_heroine), static_cast<eng::Node*>(m_caption),
                            static_cast<eng::Node*>(m_closeMenu)}) {
        // The sun-ray's turning has no end of its own, so without this a second show would add
        // another turn to it. Stopping the other parts also keeps an unfinished run from moving
        // them or revealing the button early.
        part->stopAllActions();
    }
    m_heroine->setPosition(m_screenSize.width + m_heroine->contentSize().width / 2,
                           m_contentOrigin.y + kCentreHeight);
    m_closeMenu->setEnabled(false);
    m_closeMenu->setVisible(false);
    if (m_shine) m_shine->setVisible(false);
    setOpacity(0);
    m_sunray->setOpacity(0);
    m_sunray->setScale(0);
    m_label->setScale(0);
    // The volume is read before the fade-out and set again after it, so the jingle plays at the
    // level the music had.
    const float volume = eng::Audio::shared().musicVolume();

    runAction(eng::sequence({
        eng::fadeTo(kDim, kDimmed),
        KBackgroundMusicFadeOut::create(kMusicFade),
        KBackgroundMusicVolume::create(volume),
        KBackgroundMusic::create(MySounds::kMissionClear, false),
        KCallStdFunc::create([this] {
            // 1440 degrees are four whole turns, so the label comes to rest at the angle it
            // started from; a value that is not a multiple of 360 would leave it tilted.
            m_label->runAction(eng::sequence({
                eng::easeIn(eng::spawn({eng::scaleTo(kLabelSpin, 1),
                                        eng::rotateBy(kLabelSpin, kLabelTurns)}),
                            kRate),
                KCallStdFunc::create([this] {
                    m_sunray->runAction(eng::sequence({
                        eng::spawn({eng::fadeIn(kRayIn), eng::scaleTo(kRayIn, 1)}),
                        eng::repeatForever(eng::rotateBy(1, kRayTurnPerSecond)),
                    }));
                    // The heroine starts running as the ray begins to open, both for 0.6 s. The
                    // end of her run, not the ray's, brings the close button.
                    const eng::Vec2 beside(m_screenSize.width / 2,
                                           m_contentOrigin.y + kCentreHeight);
                    m_heroine->runAction(eng::sequence({
                        eng::moveTo(kHeroineRun, beside),
                        KCallStdFunc::create([this] { revealCloseButton(); }),
                    }));
                }),
            }));
        }),
    }));

    const eng::Size caption = m_caption->contentSize();
    const float x = (m_screenSize.width - caption.width) / 2;
    // The caption starts just below the screen, rises to 167 above the game area's bottom and
    // settles at 93 after 0.4 + 0.5 = 0.9 s, without waiting for the dimming or the label. A
    // caption 540 wide on a screen of 640 stands at x = 50.
    m_caption->setPosition(x, -caption.height);
    m_caption->runAction(eng::sequence({
        eng::easeIn(eng::moveTo(kCaptionUp, {x, m_contentOrigin.y + kCaptionRise}), kRate),
        eng::easeInOut(eng::moveTo(kCaptionSettle, {x, m_contentOrigin.y + kCaptionRest}), kRate),
    }));
    m_caption->setVisible(true);
    setVisible(true);
}

void MyMissionClearLayer::revealCloseButton() {
    m_closeMenu->setOpacity(0);
    m_closeMenu->setVisible(true);
    // The button can be pressed from the start of its half-second fade-in.
    m_closeMenu->setEnabled(true);
    m_closeMenu->runAction(eng::fadeIn(kCloseFadeIn));
    if (m_shine) {
        m_shine->resetSystem();
        m_shine->setVisible(true);
    }
}

void MyMissionClearLayer::onClosePressed() {
    MySounds::playEffect(MySounds::kCursor);
    const float volume = eng::Audio::shared().musicVolume();
    const std::string& music = AudioEngineManager::getInstance()->getBackgroundMusicFilePath();
    // The jingle is faded to 0 first and the old volume set afterwards, otherwise the screen's
    // music would return silent. With an empty path just the volume is restored.
    std::vector<eng::Action*> comeBack = {KBackgroundMusicFadeTo::create(kMusicFade, 0),
                                          KBackgroundMusicVolume::create(volume)};
    if (!music.empty()) comeBack.push_back(KBackgroundMusic::create(music.c_str(), true));
    runAction(eng::sequence(comeBack));
    setVisible(false);
    // The listener is called last, with the layer already hidden. The music's return runs as
    // actions of this layer, so it depends on the layer living on after this call.
    m_listener->onClose(this);
}
