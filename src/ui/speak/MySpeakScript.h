#pragma once

#include "engine/system/Language.h"
#include "ui/speak/MySpeakFaceType.h"

class MySpeakLayer;

// What the fade-out at the end of a line keeps on screen for the next line of the same
// speaker.
enum class MySpeakKeep { kNone, kName, kFace, kFaceAndName };

// The speaker of a line in a script table: a face class and a feel.
struct MySpeaker {
    void (*apply)(MySpeakLayer& box, int feel);
    int feel;

    template <class Face>
    static void applyFace(MySpeakLayer& box, int feel);
};

// One line of a script table: speaker, what stays for the next line, and the words.
struct MySpeakLine {
    MySpeaker speaker;
    MySpeakKeep keeps;
    eng::TextPair text;

    // Sets the line on the bubble: the words in the language (Japanese for 9, English for every
    // other), the speaker, and the keep flags for the fade-out that ends it.
    void sayOn(MySpeakLayer& box, int language) const;
};

template <class Face>
constexpr MySpeaker speakerOf(int feel) {
    return {&MySpeaker::applyFace<Face>, feel};
}
constexpr MySpeaker noFace(int feel) { return speakerOf<MySpeakFaceTypeNoFace>(feel); }
constexpr MySpeaker emi(int feel) { return speakerOf<MySpeakFaceTypeEmi>(feel); }
constexpr MySpeaker emiKimono(int feel) { return speakerOf<MySpeakFaceTypeEmiKimono>(feel); }
constexpr MySpeaker reika(int feel) { return speakerOf<MySpeakFaceTypeReika>(feel); }
constexpr MySpeaker reikaMaid(int feel) { return speakerOf<MySpeakFaceTypeReikaMaid>(feel); }
constexpr MySpeaker grandpa(int feel) { return speakerOf<MySpeakFaceTypeGrandpa>(feel); }
constexpr MySpeaker max(int feel) { return speakerOf<MySpeakFaceTypeMax>(feel); }
constexpr MySpeaker reikaGrandpa(int feel) { return speakerOf<MySpeakFaceTypeReikaGrandpa>(feel); }
constexpr MySpeaker narrator(int feel) { return speakerOf<MySpeakFaceTypeSystem>(feel); }
