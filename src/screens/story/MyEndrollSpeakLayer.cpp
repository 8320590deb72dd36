/*
 * Stages the end roll as a chain of callbacks. showText starts the first part with the tune; its
 * completion starts a waiting loop and lets a tap through; the tap starts the second part, whose
 * completion makes the bubble and hands the pages to the base class. The busy flag and
 * m_tapAllowed gate the tap together. Where an animation can't be started, the next stage is
 * called directly, so the story doesn't stall there.
 */
#include "screens/story/MyEndrollSpeakLayer.h"

#include "engine/audio/Audio.h"
#include "screens/story/SceneEndroll.h"
#include "ui/system/MySounds.h"

using namespace story;

namespace {

// The pig's last words, over the end roll's final picture.
constexpr MyStoryStep kPages[] = {
    {{narrator(0),
      kFaceAndName,
      {"今回のストーリーはここまでだブー！\n次のアプリがあったとしたら\nエミはどのような話を紡いで"
       "くれるだろな？",
       "That's the end of this story, oink oink.\nWhat will Emi do for next app version?"}}},
    {{narrator(0),
      kFaceAndName,
      {"えみと麗華の\nどんぶり屋さんは 今日も\n大にぎわいだブー",
       "Emi and Reika's diner\nis busy as ever, oink."}}},
    {{narrator(0),
      kFaceAndName,
      {"チョコかつ丼が メニューに\nのったかどうかは......\nナイショだブー",
       "And the chocolate\ncutlet bowl...?\nThat's a secret, oink."}}},
    {{narrator(0),
      kFaceAndName,
      {"最後まで 遊んでくれて\nありがとうだブー！",
       "Thanks for playing\nright to the end, oink!"}}},
    {{narrator(0),
      kFaceAndName,
      {"お店は これからも\n開いてるブー\nお客さんが 待ってるブー",
       "The diner's still open, oink.\nYour guests are waiting!"}}},
    {{narrator(0), kNone, {"それじゃ また\nお店で会おうだブー！", "See you\nat the diner, oink!"}}},
};

constexpr const char* kFirstPart = "scene1";
constexpr const char* kWaiting = "scene1_loop";
constexpr const char* kSecondPart = "scene2";

}  // namespace

MyEndrollSpeakLayer* MyEndrollSpeakLayer::create(SceneEndroll* scene, eng::Vec2, eng::Size) {
    return eng::create<MyEndrollSpeakLayer>(scene);
}

bool MyEndrollSpeakLayer::init(SceneEndroll* scene) {
    m_scene = scene;
    if (!initBare(scene->getBackgroundContentSize())) return false;
    // Steps count from 0, so the six pages give 5.
    m_record.lastStepIndex = static_cast<int>(std::size(kPages)) - 1;
    // A skeleton that can't be built doesn't fail init: the later methods test for null and go on
    // without it. A built one stays hidden until showText has set its first animation.
    if (constructSkeletonData(kJson, kAtlas, 1.0f)) {
        getSkeleton()->setPosition(contentSize().width / 2, 0);
        getSkeleton()->setVisible(false);
    }
    return true;
}

void MyEndrollSpeakLayer::showText() {
    m_tapAllowed = false;
    eng::SkeletonNode* skeleton = getSkeleton();
    eng::TrackEntry* first = nullptr;
    if (skeleton) {
        // The tune begins with the animation, and only once.
        skeleton->setStartListener([](int) { eng::Audio::shared().playMusic(kMusic, false); });
        first = skeleton->setAnimation(0, kFirstPart, false);
        skeleton->setVisible(true);
    }
    if (first == nullptr) {
        // Nothing to watch: the tune plays, and the first tap goes on.
        if (skeleton) skeleton->setStartListener([this](int t) { onStartAnimationAtSkeleton(t); });
        eng::Audio::shared().playMusic(kMusic, false);
        // The 1 reports one completed run, which also starts the waiting loop if there is a
        // skeleton; another count would just allow the tap.
        onCompleteFirstPart(1);
        return;
    }
    first->setCompleteListener([this](int, int loops) { onCompleteFirstPart(loops); });
}

void MyEndrollSpeakLayer::onCompleteFirstPart(int loopCount) {
    setBusy(false);
    m_tapAllowed = true;
    if (loopCount != 1) return;
    eng::SkeletonNode* skeleton = getSkeleton();
    if (skeleton == nullptr) return;
    // This runs inside the first part's own listener, which the loop below replaces.
    skeleton->setStartListener([this](int track) { onStartAnimationAtSkeleton(track); });
    skeleton->setCompleteListener(
        [this](int track, int loops) { onCompleteAnimationAtSkeleton(track, loops); });
    // Must follow the change of start listener: under the one from showText, this start would play
    // the tune again.
    skeleton->setAnimation(0, kWaiting, true);
}

bool MyEndrollSpeakLayer::onTouchBegan(eng::Touch*) {
    if (isBusy()) return false;
    // A tap that comes too early also sets the flag; onCompleteFirstPart clears it, so the layer
    // isn't locked for good.
    setBusy(true);
    if (!m_tapAllowed) return false;
    m_tapAllowed = false;
    MySounds::playEffect(MySounds::kCursor);
    eng::TrackEntry* second =
        getSkeleton() ? getSkeleton()->setAnimation(0, kSecondPart, false) : nullptr;
    if (second == nullptr) {
        showPages();
        return false;
    }
    second->setCompleteListener([this](int, int loops) { onCompleteSecondPart(loops); });
    return false;
}

void MyEndrollSpeakLayer::onCompleteSecondPart(int loopCount) {
    if (loopCount == 1) showPages();
}

void MyEndrollSpeakLayer::showPages() {
    // An existing bubble means the pages have begun, so a second call changes nothing.
    if (getSpeakLayer() || !makeSpeakLayer(kBubbleAt, kBubbleZ)) return;
    armDefaultActions(m_record);
    // The base version is named outright, since a plain showText() would run this class's override
    // and start the animation over.
    MyStorySpeakLayer::showText();
}

void MyEndrollSpeakLayer::setVisibleSpeakLayer(bool visible) {
    if (getSpeakLayer()) getSpeakLayer()->setVisible(visible);
}

void MyEndrollSpeakLayer::buildStep(MySpeakNextAction& record) {
    if (record.isFinished()) return;
    // Played before advance(), while stepIndex still points at this row.
    playStep(kPages[record.stepIndex], record);
    record.advance();
}

bool MyEndrollSpeakLayer::onTalkEnded() {
    if (m_scene) m_scene->hideSpeakLayer();
    return false;
}
