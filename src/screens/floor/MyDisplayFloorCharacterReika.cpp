/*
 * Gives Reika her own opening pose and four skeletons, listed in the same order as Emi's: rice,
 * front, back, side walk.
 */
#include "screens/floor/MyDisplayFloorCharacterReika.h"

MyDisplayFloorCharacterReika* MyDisplayFloorCharacterReika::create(
    MyDisplayFloorCharacterManager* manager) {
    return eng::create<MyDisplayFloorCharacterReika>(manager);
}

bool MyDisplayFloorCharacterReika::openingPosition() {
    return startOpening(static_cast<Position>(9), "opening");
}

// The base overload must be named in full, as this override hides it.
bool MyDisplayFloorCharacterReika::constructAnimations() {
    return MyDisplayFloorCharacter::constructAnimations(
        {"skeleton/floor_reika_boiled_rice", "skeleton/floor_reika_front",
         "skeleton/floor_reika_back", "skeleton/floor_reika_walk_side"});
}
