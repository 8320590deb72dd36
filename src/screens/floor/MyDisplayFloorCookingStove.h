#pragma once

#include "framework/system/KCreateFunc.h"
#include "screens/floor/MyDisplayFloorProp.h"

// The rice stove: idle, its cover opening, or its fire burning. An opened cover goes back to
// idle by itself.
class MyDisplayFloorCookingStove : public MyDisplayFloorProp,
                                   public KCreateFunc<MyDisplayFloorCookingStove> {
public:
    using KCreateFunc<MyDisplayFloorCookingStove>::create;

    enum State : int { kIdle = 0, kCoverOpening = 1, kFire = 2 };

    bool init() override;
    void openCover();
    void fireOn();
    void fireOff();
    State state() const { return m_state; }

    void onCompleteAnimationAtSkeleton(int track, int loopCount) override;

private:
    State m_state = kIdle;
};
