#pragma once

#include "framework/system/KCreateFunc.h"
#include "screens/floor/MyDisplayFloorProp.h"

// The mailbox by the street, where a bird now and then lands, preens a while and flies off.
class MyDisplayFloorGateMailbox : public MyDisplayFloorProp,
                                  public KCreateFunc<MyDisplayFloorGateMailbox> {
public:
    using KCreateFunc<MyDisplayFloorGateMailbox>::create;

    enum BirdState : int { kAway = 0, kPerched = 1, kFlyingOff = 3 };

    bool init() override;
    // The bird's next step after a pause: long while it is away, short while it is here.
    void updateAnimation();
    void onStartSkeletonAnimation();
    void onCompleteAnimationAtSkeleton(int track, int loopCount) override;

    BirdState birdState() const { return m_birdState; }
    int perchCount() const { return m_perchCount; }

private:
    BirdState m_birdState = kAway;
    int m_perchCount = 0;
};
