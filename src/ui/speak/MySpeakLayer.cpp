/*
 * Shows one line of dialogue at a time and reports each finished fade to its owner. build lays the
 * parts out hidden; start brings in the box, fadeIn the line, and waitUserInput opens the bubble
 * to a tap, which onTouchBegan passes to the owner. setFaceType swaps the pictures and notes in
 * two skip flags what changed; fadeIn reads those flags, so the speaker has to be set before it.
 */
#include "ui/speak/MySpeakLayer.h"

#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/render/FrameCache.h"
#include "engine/system/Language.h"
#include "framework/action/KCallStdFunc.h"
#include "framework/cache/KCacheManager.h"

namespace {

constexpr const char* kAtlasImage = "image/speak.png";
constexpr const char* kAtlasPlist = "image/speak.plist";
constexpr const char* kBackground = "image/speak_background.png";
constexpr const char* kNextMark = "speak_next.png";
constexpr const char* kFirstFace = "speak_character_emi_0.png";
constexpr const char* kFirstPlate = "speak_label_emi.png";

constexpr float kFontSize = 24;
constexpr eng::Size kTextBox{338, 243};
constexpr eng::Vec2 kTextAt{260, 102};
constexpr eng::Vec2 kFaceAt{169, 155};
constexpr eng::Vec2 kPlateAt{169, 144};
constexpr eng::Vec2 kNextMarkAt{553, 103};  // its lower left corner
constexpr float kNextBlink = 0.6f;
constexpr float kFade = 0.3f;

struct NamePlate {
    const char* japanese;
    const char* english;
};

// By character kind - 2 (kind 1 has no plate). In English, kind 8 shows the grandpa's plate.
constexpr NamePlate kNamePlates[] = {
    {"speak_label_emi.png", "speak_label_emi_e.png"},
    {"speak_label_emi.png", "speak_label_emi_e.png"},
    {"speak_label_reika.png", "speak_label_reika_e.png"},
    {"speak_label_reika.png", "speak_label_reika_e.png"},
    {"speak_label_grandpa.png", "speak_label_grandpa_e.png"},
    {"speak_label_yamada.png", "speak_label_yamada_e.png"},
    {"speak_label_reika_grandpa.png", "speak_label_grandpa_e.png"},
    {"speak_label_system.png", "speak_label_system_e.png"},
};

// hasCurrent tells a name that was never set from a stored one; a null path matches nothing.
bool samePath(const char* path, const std::string& current, bool hasCurrent) {
    return hasCurrent && path != nullptr && current == path;
}

}  // namespace

// The language is read once, so a bubble keeps its plates' language for its whole life.
MySpeakLayer::MySpeakLayer() : m_language(eng::Language::current()) {}

std::weak_ptr<KCacheTextureAtlas> MySpeakLayer::loadTextureAtlas(KCacheLocalManager& cache) {
    return cache.loadTextureAtlas(kAtlasImage, kAtlasPlist);
}

bool MySpeakLayer::init(TouchCallback onTouch, Callback onFadedIn, Callback onFadedOut) {
    // Empty callbacks are refused here because the fades and the tap call them without a test.
    if (!onTouch || !onFadedIn || !onFadedOut || !eng::Layer::init()) return false;
    if (!build()) return false;
    m_onTouch = std::move(onTouch);
    m_onFadedIn = std::move(onFadedIn);
    m_onFadedOut = std::move(onFadedOut);
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

bool MySpeakLayer::build() {
    // Locking keeps the atlas alive until build returns, while the batch is made from its texture;
    // an expired pointer gives null.
    std::shared_ptr<KCacheTextureAtlas> atlas = loadTextureAtlas(m_cache).lock();
    if (!atlas || atlas->getTexture() == nullptr) return false;
    eng::SpriteBatch* batch = eng::SpriteBatch::create(atlas->getTexture());
    m_background = m_cache.createSprite(kBackground);
    m_next = eng::Sprite::createWithSpriteFrame(findFrame(kNextMark));
    m_face = eng::Sprite::createWithSpriteFrame(findFrame(kFirstFace));
    m_namePlate = eng::Sprite::createWithSpriteFrame(findFrame(kFirstPlate));
    m_text = eng::Label::create("", "", kFontSize, kTextBox, eng::HAlign::Left, eng::VAlign::Top);
    if (!batch || !m_background || !m_next || !m_face || !m_namePlate || !m_text) return false;

    batch->setAnchorPoint({0, 0});
    batch->setPosition(0, 0);
    addChild(batch, 1);

    m_background->setVisible(false);
    batch->setContentSize(m_background->contentSize());
    m_background->setPosition(m_background->contentSize().centre());
    addChild(m_background, 0);

    m_text->setColor({0, 0, 0});
    m_text->setVisible(false);
    m_text->setAnchorPoint({0, 0});
    m_text->setPosition(kTextAt);
    addChild(m_text, 2);

    m_face->setVisible(false);
    // Anchored at the middle of its lower edge, the face keeps its foot in place while the bounce
    // stretches it.
    m_face->setAnchorPoint({0.5f, 0});
    m_face->setPosition(kFaceAt);
    batch->addChild(m_face, 1);

    m_namePlate->setVisible(false);
    // The plate hangs from its upper edge at y 144, 11 below the face's foot at 155.
    m_namePlate->setAnchorPoint({0.5f, 1});
    m_namePlate->setPosition(kPlateAt);
    batch->addChild(m_namePlate, 1);

    m_next->setVisible(false);
    m_next->setPosition(kNextMarkAt + m_next->contentSize().centre());
    // The blink is started once and repeats; waitUserInput and fadeOut just switch the mark's
    // visibility.
    m_next->runAction(
        eng::repeatForever(eng::sequence({eng::fadeOut(kNextBlink), eng::fadeIn(kNextBlink)})));
    batch->addChild(m_next, 1);
    return true;
}

eng::SpriteFrame* MySpeakLayer::findFrame(const char* name) {
    eng::FrameCache& frames = eng::FrameCache::shared();
    if (eng::SpriteFrame* frame = frames.get(name)) return frame;
    KCacheManager::getInstance()->reload();
    // This can still be null: build then fails, while setFaceType and showNamePlateOf keep the
    // picture they had.
    return frames.get(name);
}

void MySpeakLayer::setString(const char* text) { m_text->setString(text ? text : ""); }

void MySpeakLayer::setFaceType(MySpeakFaceTypeBase&& face) {
    const int kind = face.getCharacterKind();
    const char* path = face.getFeelTypeSpriteFramePath();
    // Both parts count as unchanged until shown otherwise, so the early returns below leave
    // nothing to fade in. Going from Emi with feel 0 to feel 3 clears the face's flag alone, as
    // the kind stays 2.
    m_skipFaceFadeIn = true;
    m_skipNameFadeIn = true;
    // A kind such as 0 or 10 would index outside kNamePlates.
    if (kind < MySpeakFaceTypeBase::kNoFace || kind > MySpeakFaceTypeBase::kSystem) return;
    if (kind == m_characterKind && samePath(path, m_faceFrame, m_hasFaceFrame)) return;

    // The narrator's bounce goes on through its lines; everyone else stands still.
    if (kind != MySpeakFaceTypeBase::kSystem) {
        // The bounce can be stopped at any stretch between 0.9 and 1.05, so the scale is put back
        // as well.
        m_face->stopAllActions();
        m_face->setScale(1);
    }
    if (kind == MySpeakFaceTypeBase::kNoFace) {
        // No plate and no face: both stay hidden, the face keeps its frame.
        m_characterKind = kind;
        // Overwriting the stored name makes the earlier speaker count as changed on return, so
        // that the face fades in again.
        if (path) {
            m_faceFrame = path;
            m_hasFaceFrame = true;
        }
        return;
    }
    if (kind != m_characterKind) {
        showNamePlateOf(kind);
        m_skipNameFadeIn = false;
        m_characterKind = kind;
    }
    // The plate is dealt with before this return, so a new kind with no frame for its feel still
    // gets its own plate.
    if (path == nullptr || samePath(path, m_faceFrame, m_hasFaceFrame)) return;
    m_faceFrame = path;
    m_hasFaceFrame = true;
    if (*path == '\0') return;  // "" is never looked up
    if (eng::SpriteFrame* frame = findFrame(path)) m_face->setSpriteFrame(frame);
    m_skipFaceFadeIn = false;
    if (kind == MySpeakFaceTypeBase::kSystem) bounceFace();
}

void MySpeakLayer::showNamePlateOf(int kind) {
    // Kind 9 gives index 7, the last entry. Kind 1 would give -1, but setFaceType returns before
    // it gets here.
    const NamePlate& plate = kNamePlates[kind - MySpeakFaceTypeBase::kEmi];
    const char* name = m_language == eng::Language::kJapanese ? plate.japanese : plate.english;
    if (eng::SpriteFrame* frame = findFrame(name)) m_namePlate->setSpriteFrame(frame);
}

// Swaps a wide, low shape with a narrow, tall one, half a unit of time each way, without end.
void MySpeakLayer::bounceFace() {
    constexpr float kHalfBounce = 0.5f;
    m_face->runAction(eng::repeatForever(eng::sequence({
        eng::sineInOut(eng::scaleTo(kHalfBounce, 1.05f, 0.9f)),
        eng::sineInOut(eng::scaleTo(kHalfBounce, 0.9f, 1.05f)),
    })));
}

void MySpeakLayer::start() {
    m_busy = true;
    // A leaving face that is still fading would otherwise hide itself in the middle of the new
    // dialogue.
    m_face->stopActionByTag(kFaceFadeOutTag);
    m_face->setScale(1);
    m_background->stopAllActions();
    m_background->setOpacity(0);
    m_background->setVisible(true);
    m_background->runAction(eng::fadeIn(kFade));
}

void MySpeakLayer::fadeIn() {
    // A face kept on screen by setSkipFadeOutFace is still visible, so a new expression shows at
    // once instead of fading up from nothing.
    if (!m_skipFaceFadeIn && !m_face->isVisible()) {
        // Stopping by tag spares the narrator's bounce, which runs on the same sprite.
        m_face->stopActionByTag(kFaceFadeOutTag);
        m_face->setOpacity(0);
        m_face->setVisible(true);
        m_face->runAction(eng::fadeIn(kFade));
    }
    if (!m_skipNameFadeIn && !m_namePlate->isVisible()) {
        m_namePlate->stopAllActions();
        m_namePlate->setOpacity(0);
        m_namePlate->setVisible(true);
        m_namePlate->runAction(eng::fadeIn(kFade));
    }
    m_text->stopAllActions();
    m_text->setOpacity(0);
    m_text->setVisible(true);
    // The callback is copied to a local first, so the function being run stays alive even if the
    // owner drops the bubble from inside it.
    m_text->runAction(eng::sequence({eng::fadeIn(kFade), KCallStdFunc::create([this] {
                                         Callback done = m_onFadedIn;
                                         done();
                                     })}));
}

void MySpeakLayer::fadeOut() {
    m_next->setVisible(false);
    if (!m_skipFaceFadeOut) {
        eng::Action* leave = eng::sequence({eng::fadeOut(kFade), eng::hide()});
        leave->setTag(kFaceFadeOutTag);
        m_face->runAction(leave);
    }
    if (!m_skipNameFadeOut) {
        m_namePlate->runAction(eng::sequence({eng::fadeOut(kFade), eng::hide()}));
    }
    // The keep requests are cleared before the callback, because the owner builds the next line
    // inside it and may ask again; clearing afterwards would wipe that new request. Each request
    // therefore lasts for one fade-out.
    m_text->runAction(eng::sequence({eng::fadeOut(kFade), eng::hide(), KCallStdFunc::create([this] {
                                         m_skipFaceFadeOut = false;
                                         m_skipNameFadeOut = false;
                                         Callback done = m_onFadedOut;
                                         done();
                                     })}));
}

void MySpeakLayer::waitUserInput() {
    // From here until the handler answers true, a tap on the box gets through.
    m_busy = false;
    m_next->setVisible(true);
}

bool MySpeakLayer::onTouchBegan(eng::Touch* touch) {
    if (m_busy || !isVisibleOnStage()) return false;
    // The box is a child of this layer, so its bounds and the converted touch share the layer's
    // coordinates.
    if (!m_background->boundingBox().contains(touch->locationInNode(this))) return false;
    // The owner may release the bubble from inside its handler (the ending does): the bubble
    // and the handler live until the answer is stored.
    eng::Ref<MySpeakLayer> alive = eng::keepAlive(this);
    TouchCallback handler = m_onTouch;
    // The answer overwrites whatever the handler did to the flag. After a tap that goes on, the
    // dialogue layer answers true, which blocks further taps through both fades until
    // waitUserInput.
    m_busy = handler();
    return m_busy;
}
