/*
 * Keeps a prop moving in a cycle: a finished play schedules a pause, and the pause ends in the
 * next play.
 */
#include "screens/floor/MyDisplayFloorEntranceProp.h"

#include "engine/system/Clock.h"

bool MyDisplayFloorEntranceProp::initEntrance(const Tuning& tuning) {
    if (!initSkeleton(tuning.stem, tuning.size, tuning.skeletonAt)) return false;
    // Only the address is kept, so the tuning must outlive the prop.
    m_tuning = &tuning;
    play(tuning.usual, false);
    return true;
}

void MyDisplayFloorEntranceProp::onStartSkeletonAnimation() {
    const bool usual = eng::Clock::randomReal() < m_tuning->usualChance;
    play(usual ? m_tuning->usual : m_tuning->other, false);
}

void MyDisplayFloorEntranceProp::onCompleteAnimationAtSkeleton(int track, int loopCount) {
    // Reacts to the first completion only, so one play schedules one successor.
    if (loopCount != 1) return;
    const float pause =
        m_tuning->pause + m_tuning->pauseSpread * static_cast<float>(eng::Clock::randomReal());
    after(pause, &MyDisplayFloorEntranceProp::onStartSkeletonAnimation);
}
