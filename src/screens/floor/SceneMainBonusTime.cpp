// Bonus time on the floor: its clock, notice, start button and start effect, and the offer of
// a video that brings the next one at once.

#include <algorithm>
#include <climits>

#include "engine/action/Action.h"
#include "engine/system/Settings.h"
#include "framework/app/AppSetting.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MyBonusTimeClockLayer.h"
#include "screens/floor/MyBonusTimeNoticeLayer.h"
#include "screens/floor/MyBonusTimeStartButtonLayer.h"
#include "screens/floor/MyBonusTimeStartLayer.h"
#include "screens/floor/MyBonusTimeVideoAdsConfirmLayer.h"
#include "screens/floor/MyBonusTimeVideoAdsLayer.h"
#include "screens/floor/SceneMain.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyExplanationFlag.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

// Bonus widgets lie just under the floor's buttons at 9. The start effect lies just above the
// panels at 15, and the dialog above the banner at 40.
constexpr int kBonusZ = 8;
constexpr int kStartEffectZ = 16;
constexpr int kDialogZ = 50;
constexpr float kClockLift = 118;
constexpr int kBonusTimeExplanation = 1;
constexpr const char* kOfferCountKey = "key_construct_video_ads_count";
constexpr const char* kThresholdKey = "key_video_ads_watch_show_count";
constexpr const char* kNeverKey = "key_donot_show_video_ads_watch";
// A lower limit for the stored threshold: a stored 3 counts as 10, a stored 15 stays 15.
constexpr int kLeastThreshold = 10;
// Tag of the wait for the model's start after the start button.
constexpr int kBonusStartWaitTag = 4216;

}  // namespace

// Called by onCreate only past an early tutorial step, and each layer may fail to build, so the
// other methods test these pointers before use.
void SceneMain::buildBonusTime() {
    eng::Layer* content = getContentLayer();
    AppSetting* setting = AppSetting::sharedSetting();
    const float banner = setting->getAdBannerHeight();
    m_bonusClock = MyBonusTimeClockLayer::create([this] { onCompleteAnimateBonusTime(); },
                                                 banner + kClockLift);
    if (m_bonusClock) content->addChild(m_bonusClock, kBonusZ);
    m_bonusNotice = MyBonusTimeNoticeLayer::create(setting->getVisibleOrigin(), banner);
    if (m_bonusNotice) content->addChild(m_bonusNotice, kBonusZ);
    m_startButton = MyBonusTimeStartButtonLayer::create(
        this, [this] { onPressedBonusTimeStartButton(); },
        [this] { return isVisibleVideoAdsConfirmLayer(); });
    if (m_startButton) content->addChild(m_startButton, kBonusZ);
    // Entering the floor in the middle of a bonus time shows the clock at once, without the start
    // effect.
    if (MyGameManager::sharedManager()->isBonusTimeFromTime() && m_bonusClock) {
        m_bonusClock->show();
    }
}

// Locks the floor from the press until the start effect has finished. The model's start arrives in
// onBonusTimeStart; the timed wait below covers the case where it doesn't.
void SceneMain::onPressedBonusTimeStartButton() {
    m_pressLock = true;
    if (m_sceneMenu) m_sceneMenu->setTouchEnabledMenu(false);
    // Should the model's start never come (the game put away, the clock set back), the floor
    // must not stay locked once the bonus window is over.
    m_awaitingBonusStart = true;
    // Removes an earlier wait, so that at most one is pending and it counts from the latest press.
    stopActionByTag(kBonusStartWaitTag);
    eng::Action* wait = eng::sequence({
        eng::delay(static_cast<float>(MyGameManager::kBonusTimeDuration)),
        eng::call([this] { freeBonusGatesWithoutStart(); }),
    });
    wait->setTag(kBonusStartWaitTag);
    runAction(wait);
}

void SceneMain::freeBonusGatesWithoutStart() {
    // A start that did come has cleared the flag, and the locks then belong to the start effect.
    if (!m_awaitingBonusStart) return;
    m_awaitingBonusStart = false;
    // A panel or the video holds the gates for itself.
    if (m_busy) return;
    m_pressLock = false;
    if (m_sceneMenu) m_sceneMenu->setTouchEnabledMenu(true);
}

// The video dialog decides alone while it exists: if it is hidden the answer is false, even with a
// talk on screen. The talk layer counts only when there is no video dialog.
bool SceneMain::isVisibleVideoAdsConfirmLayer() const {
    if (m_videoDialog) return m_videoDialog->isVisible();
    if (m_dialogueLayer) return m_dialogueLayer->isVisible();
    return false;
}

void SceneMain::startBonusTime() {
    // An effect still on screen is taken off first, so two never run on top of each other.
    if (m_startEffect) m_startEffect->removeFromParent();
    m_startEffect = MyBonusTimeStartLayer::create([this] { onBonusTimeStartEffectFinished(); });
    if (!m_startEffect) return;
    getContentLayer()->addChild(m_startEffect, kStartEffectZ);
    m_startEffect->show();
}

void SceneMain::onBonusTimeStartEffectFinished() {
    if (m_startEffect) m_startEffect->removeFromParent();
    m_startEffect = nullptr;
    if (m_bonusClock) m_bonusClock->show();
    // The press lock opens here when something else holds the floor or the explanation is already
    // marked closed. Otherwise it stays shut and the explanation takes over in kModeDialogue.
    if (m_busy || MyExplanationFlag::isClosed(kBonusTimeExplanation)) {
        m_pressLock = false;
        if (m_sceneMenu) m_sceneMenu->setTouchEnabledMenu(true);
    } else {
        setNextMode(kModeDialogue);
        constructExplanationLayer(getValidGameContentOrigin(), getValidGameContentSize(),
                                  kBonusTimeExplanation);
    }
}

void SceneMain::onBonusTimeStart(MyGameManager*, long) {
    // Flag and timer go first, so the fallback can't open the gates while the start effect runs.
    m_awaitingBonusStart = false;
    stopActionByTag(kBonusStartWaitTag);
    startBonusTime();
    if (m_videoOffer) m_videoOffer->hide();
    // The listener outlives onHide, so a start may come during a scene change; the music is then
    // left alone.
    if (!isTransitionMode()) {
        AudioEngineManager::getInstance()->playBackgroundMusic(kMusicBonusTime, true);
    }
}

void SceneMain::onBonusTimeUpdate(MyGameManager*, long) {
    if (m_bonusClock) m_bonusClock->updateValue();
}

void SceneMain::onBonusTimeEnd(MyGameManager*) {
    if (m_bonusClock) m_bonusClock->hide();
    // During a fade the next screen's music is already chosen.
    if (!isTransitionMode()) {
        AudioEngineManager::getInstance()->playBackgroundMusic(MySounds::kMusic, true);
    }
}

// Handed to the clock as its callback. The notice appears first and the video offer is asked for
// with a delay, unlike the undelayed one after the availability answer.
void SceneMain::onCompleteAnimateBonusTime() {
    if (m_bonusNotice) m_bonusNotice->show();
    constructBonusTimeVideoAdsLayer(true);
}

// Offers a video only after enough calls have been counted. With nothing stored and a threshold of
// 10, the first nine calls store 1 to 9 and return; the tenth reaches 10 and goes on. That 10 is
// not stored, so later calls pass as well until the counter is reset.
void SceneMain::constructBonusTimeVideoAdsLayer(bool delayed) {
    if (m_tutorialStep < MyTutorialStep::kAllFinish) return;
    MyGameManager* manager = MyGameManager::sharedManager();
    // No offer, and no counting either, while a bonus time can be started, is running, or an offer
    // already exists.
    if (manager->canStartBonustTime() || manager->isBonusTime() || m_videoOffer) return;
    eng::Settings& settings = eng::Settings::shared();
    if (settings.getBool(kNeverKey, false)) return;
    const int threshold =
        std::max(settings.getInt(kThresholdKey, kLeastThreshold), kLeastThreshold);
    const int count = settings.getInt(kOfferCountKey, 0);
    // Stops at INT_MAX, since adding one there would overflow a signed int.
    const int next = count < INT_MAX ? count + 1 : count;
    if (next < threshold) {
        settings.setInt(kOfferCountKey, next);
        settings.flush();
        return;
    }
    // The counter is left as it is, so the next call gets this far again and can make the offer if
    // a video has become available.
    if (!m_videoAvailable) {
        requestEvent(kEventNoVideo, -1, -1);
        return;
    }
    // The first callback takes the offer off the floor and clears the pointer, without which the
    // test above would block every later offer. The second opens the question.
    m_videoOffer = MyBonusTimeVideoAdsLayer::create(
        this,
        [this] {
            if (!m_videoOffer) return;
            m_videoOffer->removeFromParent();
            m_videoOffer = nullptr;
        },
        [this] {
            eng::Settings& store = eng::Settings::shared();
            // Reset when the question is asked for, whatever the player answers, so the next offer
            // needs at least ten more counted calls.
            store.setInt(kOfferCountKey, 0);
            store.flush();
            // A second call while the question is open must not stack another one on it.
            if (m_videoDialog) return;
            m_videoDialog = MyBonusTimeVideoAdsConfirmLayer::create(
                [this] { onPressedPlayAtVideoAds(); }, [this] { onPressedCancelAtVideoAds(); });
            if (!m_videoDialog) return;
            const eng::Size background = getBackgroundContentSize();
            const eng::Size size = m_videoDialog->contentSize();
            m_videoDialog->setPosition((background.width - size.width) / 2,
                                       (background.height - size.height) / 2);
            getContentLayer()->addChild(m_videoDialog, kDialogZ);
        });
    if (!m_videoOffer) return;
    getContentLayer()->addChild(m_videoOffer, kBonusZ);
    m_videoOffer->show(delayed);
}

// Closes both gates until the answer arrives in onResponseCode under kModeVideoPlaying, which also
// resumes the music paused here. The request names kModeIdle as the mode to go on with.
void SceneMain::onPressedPlayAtVideoAds() {
    m_busy = true;
    m_pressLock = true;
    m_awaitingVideo = true;
    MySounds::playEffect(MySounds::kCursor);
    if (m_videoDialog) m_videoDialog->removeFromParent();
    m_videoDialog = nullptr;
    AudioEngineManager::getInstance()->pauseBackgroundMusic();
    setNextMode(kModeVideoPlaying);
    requestEvent(kEventPlayVideo, kModeVideoPlaying, kModeIdle);
}

// No gate was closed for the question, so there is none to open; the offer itself is not touched
// here.
void SceneMain::onPressedCancelAtVideoAds() {
    MySounds::playEffect(MySounds::kCursor);
    if (m_videoDialog) m_videoDialog->removeFromParent();
    m_videoDialog = nullptr;
}
