/*
 * Plays Grandpa's appearance and farewell. A touch empties the plot, swaps in the laughing frame
 * and runs a chain of three steps: the shake, a pause with a fade, and the hiding, each started by
 * the callback of the one before. onSprouted() undoes what that chain leaves behind, so he can
 * return.
 */
#include "screens/farm/MyDispalyFarmObjectGrandpa.h"

#include "engine/action/Action.h"
#include "engine/system/Clock.h"
#include "screens/farm/MyFarmSounds.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kWaiting = "farm_grandpa1.png";
constexpr const char* kLaughing = "farm_grandpa2.png";
constexpr double kHowls = 0.5;
constexpr float kStartScale = 0.5f;
constexpr eng::Vec2 kStep{10, 0};
constexpr eng::Vec2 kShake{20, 0};
constexpr float kStepTime = 0.01f;
constexpr float kShakeTime = 0.02f;
constexpr int kShakes = 10;
constexpr float kGrow = 0.2f;
constexpr float kLinger = 0.8f;
constexpr float kFade = 1.9f;

}  // namespace

bool MyDispalyFarmObjectGrandpa::initWithFilePath(const std::shared_ptr<MyFarmItem>& plot) {
    if (!plot || !showFrame(kWaiting)) return false;
    if (plot->isSprouted()) startAnimation();
    return follow(plot);
}

int MyDispalyFarmObjectGrandpa::hitTouch() {
    if (m_plot.expired()) return -1;
    // Called only for its effect on the plot; the result is dropped.
    collect();
    if (!showFrame(kLaughing)) return -1;
    MySounds::playEffect(eng::Clock::randomReal() < kHowls ? MyFarmSounds::kGrandpaHowl
                                                           : MyFarmSounds::kGrandpaLaugh);
    // The shake ends where the first step took him, a little to the right.
    setScale(kStartScale);
    // From his place he steps to +10, then swings between -10 and +10 ten times. That takes 0.4 s,
    // while the growth from half to full size is over after 0.2 s.
    runAction(eng::sequence({
        eng::moveBy(kStepTime, kStep),
        eng::spawn({
            eng::repeat(
                eng::sequence({eng::moveBy(kShakeTime, -kShake), eng::moveBy(kShakeTime, kShake)}),
                kShakes),
            eng::scaleTo(kGrow, 1),
        }),
        eng::call([this] { onCompleteAnimateTouch(); }),
    }));
    return -1;
}

void MyDispalyFarmObjectGrandpa::onCompleteAnimateTouch() {
    runAction(eng::sequence({
        eng::delay(kLinger),
        eng::fadeOut(kFade),
        eng::call([this] { onCompleteAnimateTouchFinish(); }),
    }));
}

void MyDispalyFarmObjectGrandpa::onCompleteAnimateTouchFinish() { setVisible(false); }

void MyDispalyFarmObjectGrandpa::onSprouted(MyFarmItem*) {
    if (!showFrame(kWaiting)) return;
    // Also cancels a fade still under way, whose last callback would hide him again.
    stopAllActions();
    // The fade leaves him fully transparent, so showing him alone would not be enough.
    setOpacity(255);
    setVisible(true);
    startAnimation();
}

void MyDispalyFarmObjectGrandpa::startAnimation() { startRocking(); }
