#pragma once

#include "framework/system/KCreateFunc.h"
#include "screens/floor/MyDisplayFloorEntranceProp.h"

// At the entrance, the flowerpot by the door, its flowers nodding in the breeze.
class MyDisplayFloorGateFlowerpot : public MyDisplayFloorEntranceProp,
                                    public KCreateFunc<MyDisplayFloorGateFlowerpot> {
public:
    using KCreateFunc<MyDisplayFloorGateFlowerpot>::create;

    bool init() override;
};
