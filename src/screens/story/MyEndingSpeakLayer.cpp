/*
 * Plays the ending's script line by line on a stage of skeletons and pictures, with a speech layer
 * for the words. init prepares the record and the first stage; buildStep then plays the record's
 * current line, adds what a few marked steps need and moves the record on. The closing zoom holds
 * back the player's tap until it has run its course.
 */
#include "screens/story/MyEndingSpeakLayer.h"

#include "engine/action/Action.h"
#include "engine/audio/Audio.h"
#include "screens/story/MyEndingScript.h"
#include "screens/story/MySpeakLayerAtEnding.h"
#include "screens/story/SceneEnding.h"

namespace {

constexpr float kPictureStartScale = 1.3f;
// The frame picture grows until its window frames the whole screen.
constexpr float kOverlayFarWidth = 2706;

}  // namespace

MyEndingSpeakLayer* MyEndingSpeakLayer::create(SceneEnding* scene, eng::Vec2, eng::Size) {
    return eng::create<MyEndingSpeakLayer>(scene);
}

bool MyEndingSpeakLayer::init(SceneEnding* scene) {
    m_scene = scene;
    if (!initFrame<MySpeakLayerAtEnding>(scene->getBackgroundContentSize(), true)) return false;
    // Steps count from 0, so a script of 49 lines ends at index 48.
    m_record.lastStepIndex = static_cast<int>(endingScript().size()) - 1;
    armDefaultActions(m_record);
    playStage({.stage = story::swapTo(ending::kKitchen, "scene0")}, m_record);
    return true;
}

// The marked steps are compared with the index taken before advance(), so they mean the line being
// played. The final picture is set up after playStep, because it replaces the stage and the
// fade-in action that are then in force.
void MyEndingSpeakLayer::buildStep(MySpeakNextAction& record) {
    if (record.isFinished()) return;
    const int index = record.stepIndex;
    if (index == ending::kEmiStep) eng::Audio::shared().playMusic(ending::kEmiMusic, true);
    playStep(endingScript()[index], record);
    if (index == ending::kFinalPictureStep) showFinalPicture();
    if (index == ending::kOverlayGoneStep) removeOverlay();
    record.advance();
}

void MyEndingSpeakLayer::showFinalPicture() {
    constructBackgroundImage(ending::kFinalPicture, [this](eng::Sprite* picture) {
        placeOnBottom(picture, kBackgroundY);
        picture->setScale(kPictureStartScale);
    });
    removeSkeleton();
    // With no fade-in action the line doesn't open for a tap by itself; the end of the zoom does
    // that instead.
    m_record.fadeInAction = nullptr;
    if (eng::Sprite* picture = getBackgroundPicture()) {
        picture->runAction(eng::easeIn(eng::scaleTo(kPictureSeconds, 1.0f), 2.5f));
    }
    eng::Sprite* overlay = getOverlayPicture();
    if (overlay == nullptr || overlay->contentSize().width <= 0) {
        // Without the frame picture there is nothing to zoom: the line takes a tap at once.
        m_record.fadeInAction = [this] { getSpeakLayer()->waitUserInput(); };
        return;
    }
    // Scale at which the overlay reaches its far width: a picture 902 wide grows to 3 times its
    // size. The check above keeps a zero width out of this division.
    const float far = kOverlayFarWidth / overlay->contentSize().width;
    overlay->runAction(eng::sequence({
        eng::delay(kZoomDelay),
        eng::spawn(
            {eng::fadeOut(kZoomSeconds), eng::easeIn(eng::scaleTo(kZoomSeconds, far), 2.0f)}),
        eng::hide(),
        eng::call([this] {
            // The call comes after the delay and the zoom, when the speech layer may already have
            // been released.
            if (getSpeakLayer()) getSpeakLayer()->waitUserInput();
        }),
    }));
}

// The extra reference keeps the bubble alive past releaseSpeakLayer(), so its cache can still be
// released afterwards. A second call finds no layer and returns.
void MyEndingSpeakLayer::unloadSpeakLayer() {
    auto* bubble = static_cast<MySpeakLayerAtEnding*>(getSpeakLayer());
    if (bubble == nullptr) return;
    eng::Ref<MySpeakLayerAtEnding> alive = eng::keepAlive(bubble);
    releaseSpeakLayer();
    bubble->releaseCache();
}

bool MyEndingSpeakLayer::onTalkEnded() {
    if (m_scene) m_scene->hideSpeakLayer();
    return false;
}
