#pragma once

#include "screens/floor/MyDisplayFloorProp.h"

// A prop of the entrance that plays by itself: one animation, a random pause, the next one,
// mostly the usual one and now and then the other.
class MyDisplayFloorEntranceProp : public MyDisplayFloorProp {
public:
    struct Tuning {
        const char* stem;
        eng::Size size;
        eng::Vec2 skeletonAt;
        const char* usual;
        const char* other;
        float usualChance;  // a draw below it plays the usual animation
        float pause;        // seconds between two plays: pause + pauseSpread · r
        float pauseSpread;
    };

    // Plays the next animation: the usual one or, less often, the other.
    void onStartSkeletonAnimation();
    void onCompleteAnimationAtSkeleton(int track, int loopCount) override;

protected:
    // Loads the skeleton and plays the usual animation once.
    bool initEntrance(const Tuning& tuning);

private:
    const Tuning* m_tuning = nullptr;
};
