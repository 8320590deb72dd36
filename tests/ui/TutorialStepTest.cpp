/*
 * Checks that tutorial progress and closed explanations survive a restart, and that each step is
 * reported to the platform side. After a write the tests look in three places: the value in
 * memory, the settings file read afresh through onDisk(), and the messages the host recorded. The
 * fixture gives each test its own writable folder, so each starts with nothing stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/system/Files.h"
#include "engine/system/Settings.h"
#include "ui/UiTest.h"
#include "ui/tutorial/MyExplanationFlag.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

using TutorialStepTest = uitest::UiTest;

// What a fresh start of the game would read from the disk.
eng::Settings onDisk() { return eng::Settings(eng::Files::writableFile(eng::Settings::kFileName)); }

TEST_F(TutorialStepTest, NotBegunUntilTheOpeningEnds) {
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kNotBegun);
    EXPECT_FALSE(MyTutorialStep::isFinished());
}

TEST_F(TutorialStepTest, EveryStepIsStoredToldAndFlushed) {
    // The position in the list is the step number, so the order matters.
    const char* labels[] = {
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
    for (int step = 0; step <= 16; ++step) {
        ASSERT_TRUE(MyTutorialStep::write(step));
        EXPECT_EQ(MyTutorialStep::current(), step);
        // The fallback -1 is no valid step, so a key missing from the file can't pass for step 0.
        EXPECT_EQ(onDisk().getInt(MyTutorialStep::kKey, -1), step);
        // take() also empties the record, so each round sees its own event and a second one would
        // fail the comparison.
        EXPECT_EQ(host.take(), std::vector<std::string>{"sendGAEvent(\"Tutorail\", \"End\", \"" +
                                                        std::string(labels[step]) + "\", 0)"});
    }
    EXPECT_TRUE(MyTutorialStep::isFinished());
}

TEST_F(TutorialStepTest, ValuesOutsideTheTutorialAreRefused) {
    MyTutorialStep::write(3);
    // Drops the event of the valid write, so that the empty record at the end speaks for the
    // refused values alone.
    host.take();
    for (int step : {-1, 17, -100}) {
        EXPECT_FALSE(MyTutorialStep::write(step));
        EXPECT_EQ(MyTutorialStep::label(step), nullptr);
    }
    EXPECT_EQ(MyTutorialStep::current(), 3);
    EXPECT_TRUE(host.take().empty());
}

TEST_F(TutorialStepTest, ExplanationsAreClosedOnceForGood) {
    const char* keys[] = {
        "key_score_explanation_chat",           "key_score_explanation_bonus_time",
        "key_score_explanation_cooking_rarity", "key_score_explanation_foodstuff_wholesale",
        "key_score_explanation_buy_cookware",   "key_score_explanation_buy_precipe"};
    for (int id = 0; id < 6; ++id) {
        // Still open although the ids before it were closed, so each id has a flag of its own.
        EXPECT_FALSE(MyExplanationFlag::isClosed(id));
        EXPECT_TRUE(MyExplanationFlag::markClosed(id));
        EXPECT_TRUE(MyExplanationFlag::isClosed(id));
        EXPECT_TRUE(onDisk().getBool(keys[id], false)) << keys[id];
    }
    // One past the last id, 5, is refused, and an id below the range simply reads as not closed.
    EXPECT_FALSE(MyExplanationFlag::markClosed(6));
    EXPECT_FALSE(MyExplanationFlag::isClosed(-1));
}

}  // namespace
