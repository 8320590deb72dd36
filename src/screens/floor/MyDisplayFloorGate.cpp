/*
 * Both animations are equally likely, with pauses of 1 to 3 seconds.
 */
#include "screens/floor/MyDisplayFloorGate.h"

namespace {

const MyDisplayFloorEntranceProp::Tuning kTuning{
    "skeleton/floor_gate", {644, 228}, {322, 0}, "loop", "loop2", 0.5f, 1, 2};

}  // namespace

bool MyDisplayFloorGate::init() { return initEntrance(kTuning); }
