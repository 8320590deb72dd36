/*
 * Gives Emi her opening pose and her four skeletons; the base class does the rest.
 */
#include "screens/floor/MyDisplayFloorCharacterEmi.h"

MyDisplayFloorCharacterEmi* MyDisplayFloorCharacterEmi::create(
    MyDisplayFloorCharacterManager* manager) {
    return eng::create<MyDisplayFloorCharacterEmi>(manager);
}

bool MyDisplayFloorCharacterEmi::openingPosition() {
    return startOpening(static_cast<Position>(7), "wait");
}

// The qualified call is needed because this override hides the base overload that takes a list.
bool MyDisplayFloorCharacterEmi::constructAnimations() {
    return MyDisplayFloorCharacter::constructAnimations(
        {"skeleton/floor_emi_boiled_rice", "skeleton/floor_emi_front", "skeleton/floor_emi_back",
         "skeleton/floor_emi_walk_side"});
}
