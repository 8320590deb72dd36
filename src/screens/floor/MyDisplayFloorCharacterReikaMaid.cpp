/*
 * Replaces only the skeletons; the opening pose and the constructor flags come from the plain
 * Reika class.
 */
#include "screens/floor/MyDisplayFloorCharacterReikaMaid.h"

MyDisplayFloorCharacterReikaMaid* MyDisplayFloorCharacterReikaMaid::create(
    MyDisplayFloorCharacterManager* manager) {
    return eng::create<MyDisplayFloorCharacterReikaMaid>(manager);
}

// Keeps the order of Reika's list, so each picture takes the matching place.
bool MyDisplayFloorCharacterReikaMaid::constructAnimations() {
    return MyDisplayFloorCharacter::constructAnimations(
        {"skeleton/floor_reika_maid_boiled_rice", "skeleton/floor_reika_maid_front",
         "skeleton/floor_reika_maid_back", "skeleton/floor_reika_maid_walk_side"});
}
