/*
 * Plays story rows on a stage of background, skeleton, frame picture and bubble. For each row
 * playStep writes the words, then playStage changes the skeleton and arms the script record's
 * actions. The skeleton's listeners later pass completions and events back to that record, which
 * starts the follow-up loop, rings a cue or opens the line for a tap. The layer refers to one
 * skeleton and one background at a time, and missing pictures or animations are tolerated along
 * the way.
 */
#include "screens/story/MyStorySpeakLayer.h"

#include <string_view>

#include "engine/action/Action.h"
#include "engine/system/Language.h"
#include "ui/system/MySounds.h"

namespace {

constexpr int kBackgroundZ = 0;
constexpr int kSkeletonZ = 1;
constexpr int kOverlayZ = 3;
constexpr const char* kJapaneseSkin = "japanese";
constexpr const char* kEnglishSkin = "english";
// The bubble's own parts fade in and out in this time.
constexpr float kNarrationFade = 0.3f;

std::string withExtension(const char* stem, const char* extension) {
    return std::string(stem) + extension;
}

}  // namespace

MyStorySpeakLayer::MyStorySpeakLayer() : m_language(eng::Language::current()) {}

bool MyStorySpeakLayer::initStage(eng::Size size, bool overlayVisible) {
    if (!eng::Layer::init()) return false;
    setContentSize(size);
    // A missing frame picture is no failure: m_overlay stays null and the stage is built without
    // it.
    if (eng::Sprite* overlay = m_cache.createSprite(kOverlay)) {
        m_overlay = overlay;
        placeOnBottom(overlay, kOverlayY);
        overlay->setVisible(overlayVisible);
        addChild(overlay, kOverlayZ);
    }
    return true;
}

bool MyStorySpeakLayer::initBare(eng::Size size) {
    if (!eng::Layer::init()) return false;
    setContentSize(size);
    enableTouch();
    return true;
}

void MyStorySpeakLayer::enableTouch() {
    setTouchEnabled(true);
    setTouchMode(eng::TouchMode::OneByOne);
}

void MyStorySpeakLayer::armStoryDefaults(MySpeakNextAction& record) {
    // The actions capture this layer, so the record must not run them once the layer is gone.
    record.defaultFadeInAction = [this] { defaultCompleteFadeInAction(); };
    record.defaultAnimationEndAction = [this](int track, int loopCount) {
        defaultCompleteAnimationAction(track, loopCount);
    };
}

void MyStorySpeakLayer::placeOnBottom(eng::Sprite* sprite, float y) const {
    const float height = sprite->contentSize().height;
    // Choosing the anchor as y / height puts the bottom edge at 0 while the node sits at y. For y
    // 654 and a height of 1000 the anchor is 0.654, and 654 - 0.654 * 1000 = 0. A height of zero
    // would divide by zero, hence the test.
    sprite->setAnchorPoint({0.5f, height > 0 ? y / height : 0});
    sprite->setPosition(contentSize().width / 2, y);
}

bool MyStorySpeakLayer::constructSkeletonData(const char* jsonPath, const char* atlasPath,
                                              float scale) {
    if (jsonPath == nullptr || atlasPath == nullptr) return false;
    // From here the old skeleton is gone even if loading fails. playAnimation then returns false,
    // and playStage leaves the line to wait for a tap.
    removeSkeleton();
    eng::SkeletonNode* skeleton = eng::SkeletonNode::create(jsonPath, atlasPath, scale);
    if (skeleton == nullptr) return false;
    m_skeleton = skeleton;
    addChild(skeleton, kSkeletonZ);
    // The listeners are attached before any animation is set on the new skeleton, so its first
    // events are not missed.
    skeleton->setStartListener([this](int track) { onStartAnimationAtSkeleton(track); });
    skeleton->setEndListener([this](int track) { onEndAnimationAtSkeleton(track); });
    skeleton->setCompleteListener(
        [this](int track, int loops) { onCompleteAnimationAtSkeleton(track, loops); });
    skeleton->setEventListener(
        [this](int track, const std::string& event) { onEventAnimationAtSkeleton(track, event); });
    return true;
}

void MyStorySpeakLayer::constructBackgroundImage(const char* path, const PictureSetup& setup) {
    KCacheLocalManager::releaseCache(m_backgroundEntry);
    m_background = nullptr;
    // The entry passed along here is the handle by which releaseBackgroundCache later gives the
    // texture back.
    eng::Sprite* picture = m_cache.createSprite(path, m_backgroundEntry);
    if (picture == nullptr) return;
    m_background = picture;
    // The setup may be empty; calling an empty std::function would throw.
    if (setup) setup(picture);
    addChild(picture, kBackgroundZ);
}

void MyStorySpeakLayer::removeSkeleton() {
    if (!m_skeleton) return;
    m_skeleton->clearTracks();
    m_skeleton->removeFromParent();
    m_skeleton = nullptr;
}

void MyStorySpeakLayer::removeOverlay() {
    if (!m_overlay) return;
    m_overlay->removeFromParent();
    m_overlay = nullptr;
}

void MyStorySpeakLayer::releaseBackgroundCache() {
    m_background = nullptr;
    KCacheLocalManager::releaseCache(m_backgroundEntry);
}

bool MyStorySpeakLayer::playAnimation(const char* name, bool loop) {
    return m_skeleton && m_skeleton->setAnimation(0, name, loop) != nullptr;
}

void MyStorySpeakLayer::playStep(const MyStoryStep& step, MySpeakNextAction& record) {
    // The bubble must exist by now, so a story begun with initBare has to make it before its first
    // playStep.
    step.line.sayOn(*getSpeakLayer(), m_language);
    showNarration(isUnnamed(step.line.speaker));
    playStage(step, record);
}

eng::Sprite* MyStorySpeakLayer::getNarration() const {
    MySpeakLayer* bubble = getSpeakLayer();
    return bubble ? dynamic_cast<eng::Sprite*>(bubble->getChildByTag(kNarrationTag)) : nullptr;
}

void MyStorySpeakLayer::showNarration(bool unnamed) {
    MySpeakLayer* bubble = getSpeakLayer();
    // A named line returns without touching the picture, since onTalkAdvanced has already begun to
    // fade it out.
    if (!unnamed || bubble == nullptr) return;
    eng::Sprite* narration = getNarration();
    if (narration == nullptr) {
        narration = eng::Sprite::createWithSpriteFrameName(kNarrationFrame);
        eng::Sprite* box = bubble->getBackground();
        if (narration == nullptr || box == nullptr) return;
        // Over the box and under the bubble's face, plate and words, at the box's own place.
        narration->setAnchorPoint(box->anchorPoint());
        narration->setPosition(box->position());
        bubble->addChild(narration, 0, kNarrationTag);
    }
    // A quick tap can bring the next unnamed line within the 0.3 s fade-out. Left running, that
    // sequence would end in hide() and take away the picture just shown again.
    narration->stopAllActions();
    narration->setOpacity(0);
    narration->setVisible(true);
    narration->runAction(eng::fadeIn(kNarrationFade));
}

void MyStorySpeakLayer::playStage(const MyStoryStep& step, MySpeakNextAction& record) {
    const MyStoryStage& stage = step.stage;
    if (stage.skeleton) {
        // The joined strings are temporaries that last until this call returns.
        constructSkeletonData(withExtension(stage.skeleton, ".json").c_str(),
                              withExtension(stage.skeleton, ".atlas").c_str(), 1.0f);
    }
    // A row without an animation counts as playing, so its cues and end action are still armed
    // below.
    bool playing = stage.animation == nullptr;
    if (stage.animation) {
        if (m_skeleton && stage.clearTracks) m_skeleton->clearTracks();
        playing = playAnimation(stage.animation, stage.loop);
    }
    // A new skeleton is placed even when the row doesn't ask for it.
    if (m_skeleton && (stage.place || stage.skeleton)) {
        m_skeleton->setPosition(contentSize().width / 2, kSkeletonY);
    }
    if (m_skeleton && stage.skin) {
        m_skeleton->setSkin(m_language == eng::Language::kJapanese ? kJapaneseSkin : kEnglishSkin);
    }
    if (stage.releaseBackground) releaseBackgroundCache();
    // An animation that could not start never ends: the line then waits for a tap as usual.
    if (!playing) return;
    // With kNone the end of the fade-in no longer opens the line for a tap, so the row's atEnd has
    // to do it, as waitAfter() does in the rank 9 table.
    if (step.fadeIn == MyStoryFadeIn::kNone) record.fadeInAction = nullptr;
    armAtEnd(step.atEnd, record);
    armCues(step.cues, record);
}

void MyStorySpeakLayer::armCues(const MyStoryCues& cues, MySpeakNextAction& record) {
    if (cues.empty()) return;
    // The cues are captured by copy, as the action runs long after this call. A null prefix ends
    // the list, and the first match wins: with "eat" before "blow", an event "eat_2" rings the
    // first sound only. A prefix that begins another must therefore come after it.
    MySpeakNextAction::EventAction ring = [cues](int, const std::string& event) {
        for (const MyStoryCue& cue : cues.cues) {
            if (cue.prefix == nullptr) return;
            if (std::string_view(event).starts_with(cue.prefix)) {
                MySounds::playEffect(cue.sound);
                return;
            }
        }
    };
    // The default is copied before the move below, which would leave ring empty.
    if (cues.kept) record.defaultEventAction = ring;
    record.eventAction = std::move(ring);
}

void MyStorySpeakLayer::armAtEnd(const MyStoryAtEnd& atEnd, MySpeakNextAction& record) {
    if (atEnd.empty()) return;
    // Loop and wait may be combined: the loop starts first, then the line takes a tap while it
    // runs.
    record.animationEndAction = [this, atEnd](int, int) {
        if (atEnd.loop) playAnimation(atEnd.loop, true);
        if (atEnd.wait) getSpeakLayer()->waitUserInput();
    };
}

void MyStorySpeakLayer::onCompleteAnimationAtSkeleton(int track, int loopCount) {
    if (MySpeakNextAction* record = speakNextAction()) {
        record->runAnimationEndAction(track, loopCount);
    }
}

void MyStorySpeakLayer::onEventAnimationAtSkeleton(int track, const std::string& event) {
    if (MySpeakNextAction* record = speakNextAction()) record->runEventAction(track, event);
}

bool MyStorySpeakLayer::onTouchBegan(eng::Touch*) {
    // Busy lasts from a touch until the next line has faded in, where onCompleteFadeIn clears it.
    if (!m_busy) m_busy = true;
    return false;
}

void MyStorySpeakLayer::onCompleteFadeIn() {
    m_busy = false;
    MySpeakDialogueLayer::onCompleteFadeIn();
}

void MyStorySpeakLayer::onTalkAdvanced(int) {
    MySounds::playEffect(MySounds::kCursor);
    // The narration goes with the words it came with; the next line shows it again if it is
    // nobody's too.
    eng::Sprite* narration = getNarration();
    if (narration && narration->isVisible()) {
        // A fade-in still running would work against the fade-out on the same opacity. The closing
        // hide() makes isVisible() false, so later advances leave the picture alone.
        narration->stopAllActions();
        narration->runAction(eng::sequence({eng::fadeOut(kNarrationFade), eng::hide()}));
    }
}
