/*
 * Turns a speaker's feel into the name of a sprite frame in the speech atlas. Speakers with
 * several expressions index a table through faceFor; the others answer with one fixed name
 * whatever the feel.
 */
#include "ui/speak/MySpeakFaceType.h"

#include <cstddef>

namespace {

// The position in the table is the feel, so reordering the names changes the faces of existing
// scripts.
constexpr const char* kEmiFaces[] = {
    "speak_character_emi_0.png", "speak_character_emi_1.png", "speak_character_emi_2.png",
    "speak_character_emi_3.png", "speak_character_emi_4.png", "speak_character_emi_5.png",
    "speak_character_emi_6.png",
};
constexpr const char* kEmiKimonoFaces[] = {
    "speak_character_emi2_0.png", "speak_character_emi2_1.png", "speak_character_emi2_2.png",
    "speak_character_emi2_3.png", "speak_character_emi2_4.png", "speak_character_emi2_5.png",
    "speak_character_emi2_6.png",
};
constexpr const char* kReikaFaces[] = {
    "speak_character_reika_0.png", "speak_character_reika_1.png", "speak_character_reika_2.png",
    "speak_character_reika_3.png", "speak_character_reika_4.png", "speak_character_reika_5.png",
    "speak_character_reika_6.png",
};
constexpr const char* kReikaMaidFaces[] = {
    "speak_character_reika2_0.png", "speak_character_reika2_1.png", "speak_character_reika2_2.png",
    "speak_character_reika2_3.png", "speak_character_reika2_4.png", "speak_character_reika2_5.png",
    "speak_character_reika2_6.png",
};
// Feels 1 and 2 take the frames numbered 2 and 1: the frames were drawn in the other order.
constexpr const char* kReikaGrandpaFaces[] = {
    "speak_character_reika_grandpa_0.png",
    "speak_character_reika_grandpa_2.png",
    "speak_character_reika_grandpa_1.png",
};

// The table's length is deduced from the argument, so a table can grow without a count to update.
// With seven frames, feel 6 gives the last one, while 7 and -1 give null.
template <std::size_t N>
const char* faceFor(const char* const (&faces)[N], int feel) {
    return feel >= 0 && static_cast<std::size_t>(feel) < N ? faces[feel] : nullptr;
}

}  // namespace

const char* MySpeakFaceTypeEmi::getFeelTypeSpriteFramePath() const {
    return faceFor(kEmiFaces, getFeelType());
}

const char* MySpeakFaceTypeEmiKimono::getFeelTypeSpriteFramePath() const {
    return faceFor(kEmiKimonoFaces, getFeelType());
}

const char* MySpeakFaceTypeReika::getFeelTypeSpriteFramePath() const {
    return faceFor(kReikaFaces, getFeelType());
}

// By default this speaker has the same kind as plain Reika, so a switch between the two is seen by
// the bubble through the differing path.
const char* MySpeakFaceTypeReikaMaid::getFeelTypeSpriteFramePath() const {
    return faceFor(kReikaMaidFaces, getFeelType());
}

const char* MySpeakFaceTypeGrandpa::getFeelTypeSpriteFramePath() const {
    return "speak_character_grandpa_0.png";
}

const char* MySpeakFaceTypeMax::getFeelTypeSpriteFramePath() const {
    return "speak_character_max_0.png";
}

const char* MySpeakFaceTypeReikaGrandpa::getFeelTypeSpriteFramePath() const {
    return faceFor(kReikaGrandpaFaces, getFeelType());
}

// The path is the same for each line, so the bubble finds nothing changed between two narrator
// lines and leaves the running bounce alone.
const char* MySpeakFaceTypeSystem::getFeelTypeSpriteFramePath() const {
    return "speak_character_system_0.png";
}
