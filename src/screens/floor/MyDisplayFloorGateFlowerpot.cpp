/*
 * Nine plays in ten are the usual one, with pauses of 1 to 4 seconds.
 */
#include "screens/floor/MyDisplayFloorGateFlowerpot.h"

namespace {

const MyDisplayFloorEntranceProp::Tuning kTuning{
    "skeleton/floor_gate_flowerpot", {125, 155}, {62.5f, 0}, "loop1", "loop2", 0.9f, 1, 3};

}  // namespace

bool MyDisplayFloorGateFlowerpot::init() { return initEntrance(kTuning); }
