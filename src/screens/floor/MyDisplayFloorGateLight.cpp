/*
 * Flickers with pauses of half a second to one second.
 */
#include "screens/floor/MyDisplayFloorGateLight.h"

namespace {

const MyDisplayFloorEntranceProp::Tuning kTuning{
    "skeleton/floor_gate_light", {40, 37}, {20, 0}, "loop1", "loop2", 0.9f, 0.5f, 0.5f};

}  // namespace

bool MyDisplayFloorGateLight::init(bool mirrored) {
    if (!initEntrance(kTuning)) return false;
    // A skeleton without a "root" bone stays unmirrored, and init still succeeds.
    if (eng::Bone* root = skeleton()->findBone("root")) root->setFlipX(mirrored);
    return true;
}
