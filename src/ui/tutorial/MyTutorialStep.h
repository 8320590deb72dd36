#pragma once

// The stored tutorial step: which part of the tutorial the player has reached. It only grows
// during play. Every screen that ends a part of the tutorial writes the next step here, which
// stores it, tells analytics and flushes the store.
class MyTutorialStep {
public:
    enum Step : int {
        kNotBegun = -1,
        kOpeningFinish = 0,
        kMissionCoffeeStart = 1,
        kCookingStart = 2,
        kCookingFinish = 3,
        kMissionCoffeeEnd = 4,
        kShowFarmButton = 5,
        kMissionFarmStart = 6,
        kMissionFarmEnd = 7,
        kAddFoodstuff = 8,
        kMissionMenuCreateStart = 9,
        kGoingHint = 10,
        kSelectFoodstuff = 11,
        kMenuCreateSuccess = 12,
        kMissionBuyTableSetStart = 13,
        kGoingFuniture = 14,
        kMissionBuyTableSetEnd = 15,
        kAllFinish = 16,
    };

    static constexpr const char* kKey = "key_score_tutorial";
    static constexpr const char* kEventCategory = "Tutorail";
    static constexpr const char* kEventAction = "End";

    // The stored step; kNotBegun when nothing is stored.
    static int current();
    static bool isFinished() { return current() == kAllFinish; }
    // Stores the step, sends its analytics event and flushes the store; false, doing nothing,
    // for a value outside 0 to 16.
    static bool write(int step);
    // The analytics label of a step ("04_kTutorialMissionCoffeeEnd"); null outside 0 to 16.
    static const char* label(int step);
};
