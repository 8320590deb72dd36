/*
 * Maps an explanation id to its settings key, then reads or sets the flag stored there. Both go
 * through key(), whose null for an unknown id makes the read answer false and the write do
 * nothing.
 */
#include "ui/tutorial/MyExplanationFlag.h"

#include <iterator>

#include "engine/system/Settings.h"

namespace {

// By ExplanationId. "precipe" is how the key has always been spelt.
constexpr const char* kKeys[] = {
    "key_score_explanation_chat",           "key_score_explanation_bonus_time",
    "key_score_explanation_cooking_rarity", "key_score_explanation_foodstuff_wholesale",
    "key_score_explanation_buy_cookware",   "key_score_explanation_buy_precipe",
};

}  // namespace

const char* MyExplanationFlag::key(ExplanationId id) {
    return id >= 0 && id < static_cast<int>(std::size(kKeys)) ? kKeys[id] : nullptr;
}

bool MyExplanationFlag::isClosed(ExplanationId id) {
    const char* name = key(id);
    // A flag that was never stored reads as false, so its explanation still counts as unseen.
    return name != nullptr && eng::Settings::shared().getBool(name, false);
}

bool MyExplanationFlag::markClosed(ExplanationId id) {
    const char* name = key(id);
    if (name == nullptr) return false;
    eng::Settings& store = eng::Settings::shared();
    store.setBool(name, true);
    store.flush();
    return true;
}
