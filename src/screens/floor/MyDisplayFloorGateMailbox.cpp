/*
 * Runs the bird as a small state machine driven by timers and finished animations. A pause leads
 * to a step, the step plays an animation, and its completion starts the next pause. The first step
 * comes after an away pause, so the mailbox starts without a bird.
 */
#include "screens/floor/MyDisplayFloorGateMailbox.h"

#include "engine/system/Clock.h"

namespace {

// Seconds: away 20 to 50, between two perched plays 1 to 2.
constexpr float kAwayPause = 20;
constexpr float kAwaySpread = 30;
constexpr float kPerchedPause = 1;
constexpr float kPerchedSpread = 1;
// Each perched play adds this much to the chance of leaving.
constexpr double kLeaveChancePerPlay = 0.03;

float chance() { return static_cast<float>(eng::Clock::randomReal()); }

}  // namespace

bool MyDisplayFloorGateMailbox::init() {
    if (!initSkeleton("skeleton/floor_mailbox", {81, 165}, {0, 0})) return false;
    updateAnimation();
    return true;
}

void MyDisplayFloorGateMailbox::updateAnimation() {
    const float pause = m_birdState == kAway ? kAwayPause + kAwaySpread * chance()
                                             : kPerchedPause + kPerchedSpread * chance();
    after(pause, &MyDisplayFloorGateMailbox::onStartSkeletonAnimation);
}

void MyDisplayFloorGateMailbox::onStartSkeletonAnimation() {
    skeleton()->clearTracks();
    switch (m_birdState) {
        case kAway:
            skeleton()->setAnimation(0, "bird_fly_landing", false);
            m_birdState = kPerched;
            break;
        case kPerched: {
            ++m_perchCount;
            // The chance grows from 3% at the first perched step to 30% at the tenth; at the 34th
            // it passes 100%, so the bird must leave by then.
            if (eng::Clock::randomReal() < kLeaveChancePerPlay * m_perchCount) {
                skeleton()->setAnimation(0, "bird_fly_takeoff", false);
                m_birdState = kFlyingOff;
                m_perchCount = 0;
                break;
            }
            const double r = eng::Clock::randomReal();
            const char* stand = r <= 0.33   ? "bird_stand_loop1"
                                : r <= 0.66 ? "bird_stand_loop2"
                                            : "bird_stand_loop3";
            skeleton()->setAnimation(0, stand, false);
            break;
        }
        case kFlyingOff:
            // This step plays nothing, so no completion will follow; the next pause has to be
            // started here or the cycle would stop.
            m_birdState = kAway;
            updateAnimation();
            break;
    }
}

void MyDisplayFloorGateMailbox::onCompleteAnimationAtSkeleton(int track, int loopCount) {
    if (loopCount == 1) updateAnimation();
}
