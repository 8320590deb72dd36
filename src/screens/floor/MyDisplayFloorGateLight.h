#pragma once

#include "framework/system/KCreateFunc.h"
#include "screens/floor/MyDisplayFloorEntranceProp.h"

// One of the two lamps beside the door, flickering; the right-hand one is the left one
// mirrored.
class MyDisplayFloorGateLight : public MyDisplayFloorEntranceProp,
                                public KCreateFunc<MyDisplayFloorGateLight> {
public:
    using KCreateFunc<MyDisplayFloorGateLight>::create;

    bool init() override { return init(false); }
    bool init(bool mirrored);
};
