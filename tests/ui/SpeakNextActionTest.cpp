#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/speak/MySpeakNextAction.h"

namespace {

// A script record as the story layers use it: defaults, and actions armed by single steps.
class SpeakNextActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        record.lastStepIndex = 2;
        record.defaultFadeInAction = [this] { heard.push_back("wait for a tap"); };
        record.defaultAnimationEndAction = [this](int, int) { heard.push_back("default end"); };
    }
    MySpeakNextAction record;
    std::vector<std::string> heard;
};

TEST_F(SpeakNextActionTest, AStepsOwnFadeInReplacesTheDefaultOnce) {
    record.prepareStep();
    record.fadeInAction = [this] { heard.push_back("own fade-in"); };
    record.advance();
    record.runFadeInAction();
    record.runFadeInAction();  // emptied by running
    record.prepareStep();
    record.advance();
    record.runFadeInAction();
    EXPECT_EQ(heard, (std::vector<std::string>{"own fade-in", "wait for a tap"}));
}

TEST_F(SpeakNextActionTest, AnAnimationEndNotYetReachedStaysArmedIntoTheNextStep) {
    record.prepareStep();
    record.animationEndAction = [this](int track, int loops) {
        heard.push_back("loop form " + std::to_string(track) + " " + std::to_string(loops));
    };
    record.advance();
    record.prepareStep();  // the next step finds it armed and keeps it
    record.advance();
    record.runAnimationEndAction(0, 1);
    record.runAnimationEndAction(0, 2);  // once only
    record.prepareStep();
    record.runAnimationEndAction(0, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"loop form 0 1", "default end"}));
}

TEST_F(SpeakNextActionTest, EventActionsLastAStepUnlessTheyAreTheDefault) {
    record.prepareStep();
    record.eventAction = [this](int, const std::string& event) {
        heard.push_back("step " + event);
    };
    record.runEventAction(0, "fry_start");
    record.runEventAction(0, "fry_start");  // it stays while the step lasts
    record.prepareStep();
    record.runEventAction(0, "fry_start");  // gone with the step
    record.defaultEventAction = [this](int, const std::string& event) {
        heard.push_back("always " + event);
    };
    record.prepareStep();
    record.runEventAction(1, "step");
    EXPECT_EQ(heard, (std::vector<std::string>{"step fry_start", "step fry_start", "always step"}));
}

TEST_F(SpeakNextActionTest, TheStepStopsBeyondTheScript) {
    for (int i = 0; i < 5; ++i) record.advance();
    EXPECT_EQ(record.stepIndex, 3);
    EXPECT_TRUE(record.isFinished());
}

// An action may arm the next one of its kind while it runs.
TEST_F(SpeakNextActionTest, AnActionMayArmTheNextOne) {
    record.fadeInAction = [this] {
        heard.push_back("first");
        record.fadeInAction = [this] { heard.push_back("second"); };
    };
    record.runFadeInAction();
    record.runFadeInAction();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
