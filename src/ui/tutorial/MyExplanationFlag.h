#pragma once

#include "ui/tutorial/MyTutorialScript.h"

// The stored one-off flags of the explanations: a screen shows an explanation while its flag
// is false and sets it when the explanation is closed.
class MyExplanationFlag {
public:
    // The cooking screen counts its visits after the tutorial before it explains dish rarity.
    static constexpr const char* kCookingRarityCountKey =
        "key_score_explanation_cooking_rarity_count";

    // The store's key for an explanation; null outside 0 to 5.
    static const char* key(ExplanationId id);
    static bool isClosed(ExplanationId id);
    // Sets the flag and flushes the store; false for an id outside 0 to 5.
    static bool markClosed(ExplanationId id);
};
