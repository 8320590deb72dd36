/*
 * Puts one scripted line on a speech bubble: the words, the speaker's face through a stored
 * function pointer, and the flags for what stays on screen. The pointer hides the face class, so
 * one table can mix speakers of different classes.
 */
#include "ui/speak/MySpeakScript.h"

#include "ui/speak/MySpeakLayer.h"

template <class Face>
void MySpeaker::applyFace(MySpeakLayer& box, int feel) {
    box.setFaceType(Face(feel));
}

// The template's body is visible only in this source file, so a face class that a helper such as
// emi() names needs its instantiation here, or the program fails to link.
template void MySpeaker::applyFace<MySpeakFaceTypeNoFace>(MySpeakLayer&, int);
template void MySpeaker::applyFace<MySpeakFaceTypeEmi>(MySpeakLayer&, int);
template void MySpeaker::applyFace<MySpeakFaceTypeEmiKimono>(MySpeakLayer&, int);
template void MySpeaker::applyFace<MySpeakFaceTypeReika>(MySpeakLayer&, int);
template void MySpeaker::applyFace<MySpeakFaceTypeReikaMaid>(MySpeakLayer&, int);
template void MySpeaker::applyFace<MySpeakFaceTypeGrandpa>(MySpeakLayer&, int);
template void MySpeaker::applyFace<MySpeakFaceTypeMax>(MySpeakLayer&, int);
template void MySpeaker::applyFace<MySpeakFaceTypeReikaGrandpa>(MySpeakLayer&, int);
template void MySpeaker::applyFace<MySpeakFaceTypeSystem>(MySpeakLayer&, int);

void MySpeakLine::sayOn(MySpeakLayer& box, int language) const {
    box.setString(language == eng::Language::kJapanese ? text.ja : text.en);
    speaker.apply(box, speaker.feel);
    if (keeps == MySpeakKeep::kFace || keeps == MySpeakKeep::kFaceAndName) {
        box.setSkipFadeOutFace(true);
    }
    if (keeps == MySpeakKeep::kName || keeps == MySpeakKeep::kFaceAndName) {
        box.setSkipFadeOutName(true);
    }
}
