/*
 * Starts hidden and shows one of two looping flames on request.
 */
#include "screens/floor/MyDisplayFloorGasCookerFire.h"

bool MyDisplayFloorGasCookerFire::init() {
    if (!initSkeleton("skeleton/floor_gas_range", {64, 10}, {0, 0})) return false;
    setVisible(false);
    return true;
}

void MyDisplayFloorGasCookerFire::fireOnNormal() {
    play("fire1", true);
    setVisible(true);
}

void MyDisplayFloorGasCookerFire::fireOnHard() {
    play("fire2", true);
    setVisible(true);
}

// Clearing the tracks as well as hiding ends the loop, so no old flame remains set.
void MyDisplayFloorGasCookerFire::fireOff() {
    setVisible(false);
    skeleton()->clearTracks();
}
