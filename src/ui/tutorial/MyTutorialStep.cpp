/*
 * Keeps the tutorial's progress as one integer in the settings. write looks up the step's label
 * first, and that one lookup serves both as the range check and as the name in the analytics
 * event.
 */
#include "ui/tutorial/MyTutorialStep.h"

#include <iterator>

#include "engine/system/Settings.h"
#include "framework/connector/KConnector.h"

namespace {

constexpr const char* kLabels[] = {
    "00_kTutorialOpeningFinish",     "01_kTutorialMissionCoffeeStart",
    "02_kTutorialCookingStart",      "03_kTutorialCookingFinish",
    "04_kTutorialMissionCoffeeEnd",  "05_kTutorialShowFarmButton",
    "06_kTutorialMissionFarmStart",  "07_kTutorialMissionFarmEnd",
    "08_kTutorialAddFoodstuff",      "09_kTutorialMissionMenuCreateStart",
    "10_kTutorialGoingHint",         "11_kTutorialSelectFoodstuff",
    "12_kTutorialMenuCreateSuccess", "13_kTutorialMissionBuyTableSetStart",
    "14_kTutorialGoingFuniture",     "15_kTutorialMissionBuyTableSetEnd",
    "16_kTutorialAllFinish",
};
// kAllFinish is 16, so 17 labels are needed. This catches a missing label but not two in the wrong
// order, as label uses the step itself as the index.
static_assert(std::size(kLabels) == MyTutorialStep::kAllFinish + 1);

}  // namespace

int MyTutorialStep::current() { return eng::Settings::shared().getInt(kKey, kNotBegun); }

const char* MyTutorialStep::label(int step) {
    return step >= kOpeningFinish && step <= kAllFinish ? kLabels[step] : nullptr;
}

bool MyTutorialStep::write(int step) {
    const char* name = label(step);
    // kNotBegun has no label, so it can't be written back.
    if (name == nullptr) return false;
    eng::Settings& store = eng::Settings::shared();
    store.setInt(kKey, step);
    KConnector::sharedConnector()->sendGAEvent(kEventCategory, kEventAction, name, 0);
    store.flush();
    return true;
}
