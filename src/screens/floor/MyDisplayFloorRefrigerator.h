#pragma once

#include "framework/system/KCreateFunc.h"
#include "screens/floor/MyDisplayFloorProp.h"

// The kitchen's refrigerator, whose four doors the cooks open and close.
class MyDisplayFloorRefrigerator : public MyDisplayFloorProp,
                                   public KCreateFunc<MyDisplayFloorRefrigerator> {
public:
    using KCreateFunc<MyDisplayFloorRefrigerator>::create;

    enum State : int { kClosed = -1, kLeftTop = 0, kLeftDown, kRightTop, kRightDown };

    bool init() override;
    void open(State door);
    // Closes the door that is open; answers which it was (kClosed when none).
    State close();
    State state() const { return m_state; }

private:
    State m_state = kClosed;
};
