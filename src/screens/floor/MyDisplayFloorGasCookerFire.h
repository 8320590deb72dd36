#pragma once

#include "framework/system/KCreateFunc.h"
#include "screens/floor/MyDisplayFloorProp.h"

// The flame of the gas cooker, seen only while a cook uses it.
class MyDisplayFloorGasCookerFire : public MyDisplayFloorProp,
                                    public KCreateFunc<MyDisplayFloorGasCookerFire> {
public:
    using KCreateFunc<MyDisplayFloorGasCookerFire>::create;

    bool init() override;
    void fireOnNormal();
    void fireOnHard();
    void fireOff();
};
