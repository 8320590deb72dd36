/*
 * Shows Emi's home from afar and waits for a tap. The first tap runs zoomIn, which enlarges
 * skeleton and background while the frame picture shrinks into place; its end calls
 * onCompleteAnimateEmi, which brings up the bubble with the first line. From then on buildStep
 * takes the lines from openingScript one by one, and the scene is told when the talk ends.
 */
#include "screens/story/MyOpeningSpeakLayer.h"

#include "engine/action/Action.h"
#include "screens/story/MyOpeningScript.h"
#include "screens/story/SceneOpening.h"

namespace {

constexpr const char* kHomeJson = "skeleton/op001.json";
constexpr const char* kHomeAtlas = "skeleton/op001.atlas";
constexpr const char* kHomeAnimation = "animation";
constexpr float kHomeY = 511;
// The skeleton waits at 0.8 and zoomIn takes it to 1, so it grows by a quarter.
constexpr float kFarScale = 0.8f;
// The frame picture starts so large that its window frames the whole screen.
constexpr float kOverlayFarWidth = 2706;
constexpr float kBackgroundNearScale = 1.3f;

}  // namespace

MyOpeningSpeakLayer* MyOpeningSpeakLayer::create(SceneOpening* scene, eng::Vec2, eng::Size) {
    return eng::create<MyOpeningSpeakLayer>(scene);
}

bool MyOpeningSpeakLayer::init(SceneOpening* scene) {
    m_scene = scene;
    if (!initFrame(scene->getBackgroundContentSize(), false)) return false;
    constructBackgroundImage(
        kBackground, [this](eng::Sprite* picture) { placeOnBottom(picture, kBackgroundY); });
    // Eight lines give 7, the index of the last one.
    m_record.lastStepIndex = static_cast<int>(openingScript().size()) - 1;
    armStoryDefaults(m_record);
    if (constructSkeletonData(kHomeJson, kHomeAtlas, 1.0f)) {
        playAnimation(kHomeAnimation, true);
        getSkeleton()->setScale(kFarScale);
        getSkeleton()->setPosition(contentSize().width / 2, kHomeY);
    }
    return true;
}

bool MyOpeningSpeakLayer::onTouchBegan(eng::Touch* touch) {
    if (isBusy()) return false;
    MyStorySpeakLayer::onTouchBegan(touch);
    // buildStep moves stepIndex on with the first line, so later taps get just the base class's
    // handling.
    if (m_record.stepIndex == 0) zoomIn();
    return false;
}

void MyOpeningSpeakLayer::zoomIn() {
    if (eng::SkeletonNode* skeleton = getSkeleton()) {
        skeleton->runAction(eng::easeIn(eng::scaleTo(kZoomSeconds, 1.0f), 2.5f));
    }
    if (eng::Sprite* background = getBackgroundPicture()) {
        background->runAction(eng::easeIn(eng::scaleTo(kZoomSeconds, kBackgroundNearScale), 2.5f));
    }
    eng::Sprite* overlay = getOverlayPicture();
    // The width is a divisor below, so an empty picture is treated like a missing one: the first
    // line comes without waiting for the zoom.
    if (overlay == nullptr || overlay->contentSize().width <= 0) {
        runAction(eng::call([this] { onCompleteAnimateEmi(); }));
        return;
    }
    overlay->setOpacity(0);
    overlay->setVisible(true);
    // A picture 1353 wide would start at 2706 / 1353 = 2 and shrink to 1.
    overlay->setScale(kOverlayFarWidth / overlay->contentSize().width);
    overlay->runAction(eng::sequence({
        eng::spawn(
            {eng::fadeIn(kZoomSeconds), eng::easeIn(eng::scaleTo(kZoomSeconds, 1.0f), 2.0f)}),
        eng::call([this] { onCompleteAnimateEmi(); }),
    }));
}

void MyOpeningSpeakLayer::onCompleteAnimateEmi() {
    constructText();
    getSpeakLayer()->setVisible(true);
    getSpeakLayer()->start();
    getSpeakLayer()->fadeIn();
    // Cleared last, so that taps are let in once the first line is up.
    setBusy(false);
}

void MyOpeningSpeakLayer::buildStep(MySpeakNextAction& record) {
    if (record.isFinished()) return;
    playStep(openingScript()[record.stepIndex], record);
    record.advance();
}

bool MyOpeningSpeakLayer::onTalkEnded() {
    if (m_scene) m_scene->hideSpeakLayer();
    return false;
}
