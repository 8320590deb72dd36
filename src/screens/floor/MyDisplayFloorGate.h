#pragma once

#include "framework/system/KCreateFunc.h"
#include "screens/floor/MyDisplayFloorEntranceProp.h"

// At the entrance, the shop front: its awning and sign stir now and then.
class MyDisplayFloorGate : public MyDisplayFloorEntranceProp,
                           public KCreateFunc<MyDisplayFloorGate> {
public:
    using KCreateFunc<MyDisplayFloorGate>::create;

    bool init() override;
};
