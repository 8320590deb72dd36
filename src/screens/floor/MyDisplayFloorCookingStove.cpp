/*
 * Plays one animation per state and records the state beside it, so that a finished animation can
 * be judged by what was running.
 */
#include "screens/floor/MyDisplayFloorCookingStove.h"

bool MyDisplayFloorCookingStove::init() {
    if (!initSkeleton("skeleton/floor_cooking_stove", {134, 141}, {0, 0})) return false;
    fireOff();
    return true;
}

void MyDisplayFloorCookingStove::openCover() {
    play("open", false);
    m_state = kCoverOpening;
}

void MyDisplayFloorCookingStove::fireOn() {
    play("fire", true);
    m_state = kFire;
}

void MyDisplayFloorCookingStove::fireOff() {
    play("loop", true);
    m_state = kIdle;
}

// Completions while idle or burning are ignored; only the opening cover leads back to idle.
void MyDisplayFloorCookingStove::onCompleteAnimationAtSkeleton(int track, int loopCount) {
    if (m_state == kCoverOpening) fireOff();
}
