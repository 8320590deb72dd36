#pragma once

#include <span>

#include "engine/system/Language.h"
#include "ui/speak/MySpeakScript.h"

// A tutorial speech: speech N is shown while the stored tutorial step holds N. 8 has none;
// -1 is none.
using TutorialId = int;
// A one-off explanation: 0 chat button, 1 bonus time, 2 dish rarity, 3 foodstuff wholesale
// shop, 4 cookware shop, 5 recipe-book shop.
using ExplanationId = int;

// The words of the tutorial: every line of its speeches and of the explanations, and the four
// mission titles.
class MyTutorialScript {
public:
    // Empty for an id without a speech.
    static std::span<const MySpeakLine> tutorial(TutorialId id);
    static std::span<const MySpeakLine> explanation(ExplanationId id);
    // The titles of the missions that speeches 1, 6, 9 and 13 begin; null for other ids.
    static const eng::TextPair* missionTitle(TutorialId id);
};
