/*
 * Plays the creation result from its drum roll to its buttons for a new dish, a known dish and a
 * failed attempt, then checks the chat button and the request for a review. open() passes an
 * Attempt through the scene parameter, and reveal() also waits out the animation, so tests that
 * need live buttons use reveal(). The review count lives in the shared settings and carries over
 * from one reveal to the next within a test. host.take() clears the recorded platform calls, so
 * later checks see what came after it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens/kitchen/MenuCreateResultTest.h"
#include "ui/system/MySounds.h"

namespace {

using resulttest::Attempt;
using resulttest::ResultTest;
using Mode = SceneMenuCreateResult::Mode;

// Fields in order: foodstuffs, cookware, dish, known before. The failure has dish -1, which stands
// for no dish.
const Attempt kNewDish{{23, 22, 33, 1}, 2, 18, false};
const Attempt kKnownDish{{1}, 0, 1, true};
const Attempt kFailure{{2, 5}, 3, -1, false};

// One row of the table below: an attempt and what the screen must show and play for it. The
// animations are listed in playing order, each name once.
struct Outcome {
    const char* name;
    Attempt attempt;
    std::vector<std::string> animations;
    const char* text;
    const char* sound;
    bool chat;
    std::size_t shareButtons;
};

// GoogleTest finds this overload by the argument's type and prints the name in messages, instead
// of the struct's raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

class OutcomeTest : public ResultTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(OutcomeTest, TheDrumRollEndsInItsOutcomeAndTheButtonsLeadBackToTheWorkbench) {
    const Outcome& outcome = GetParam();
    SceneMenuCreateResult* scene = open(outcome.attempt);
    ASSERT_TRUE(scene);
    MyMenuCreateResultLayer* layer = scene->getResultLayer();
    ASSERT_TRUE(layer);
    // This look also empties the record, so the check after the reveal sees the outcome's sound
    // without the drum roll.
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kDrumroll});

    std::vector<std::string> animations;
    bool spiralled = false;
    // The condition doubles as a sampler: until() calls it before each frame, so the animations
    // are noted as they change. It ends when the mode becomes kModeResult or the reveal's time
    // runs out.
    ASSERT_TRUE(until(
        [&] {
            noteAnimation(animations, layer->getSkeleton());
            // Latched with |=, because the spiral is over by the time the loop ends.
            spiralled |= layer->getIngredientsLayer()->isOrbiting();
            return scene->getNextMode() == Mode::kModeResult;
        },
        kRevealSeconds));
    EXPECT_TRUE(spiralled);
    // The buttons come up while the outcome's own animation plays; its loop follows.
    seconds(3);
    // One more sample picks up the loop animation. A name equal to the last one noted is skipped,
    // so a new dish gives exactly scene1, success, success_loop.
    noteAnimation(animations, layer->getSkeleton());
    EXPECT_EQ(animations, outcome.animations);
    EXPECT_EQ(layer->getOutcomeText()->string(), outcome.text);
    EXPECT_TRUE(layer->getDishSprite()->isVisible());
    EXPECT_EQ(layer->getDishSprite()->opacity(), 255);
    EXPECT_EQ(effects(), std::vector<std::string>{outcome.sound});
    // The layer has a null chat button unless the attempt failed.
    EXPECT_EQ(layer->getChatButton() != nullptr, outcome.chat);
    EXPECT_EQ(layer->getShareButtons().size(), outcome.shareButtons);

    // Picture buttons grey while pressed.
    EXPECT_EQ(layer->getBackButton()->selectedImage()->color(), (eng::Color3{166, 166, 166}));
    tap(layer->getBackButton());
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
    // Gives the scene change time to finish before the current index is read.
    frames(30);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreate);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeTest,
                         ::testing::Values(Outcome{"NewDish",
                                                   kNewDish,
                                                   {"scene1", "success", "success_loop"},
                                                   "I got a\nSashimi rice bowl",
                                                   "sound/e1-004_victory_01.ogg",
                                                   false,
                                                   2},
                                           Outcome{"KnownDish",
                                                   kKnownDish,
                                                   {"scene1", "same_menu", "same_menu_loop"},
                                                   "It was the menu\nwhich I had already made.",
                                                   "sound/e1-005_defeat_01.ogg",
                                                   false,
                                                   0},
                                           Outcome{"Failure",
                                                   kFailure,
                                                   {"scene1", "fail", "fail_loop"},
                                                   "I blew it.",
                                                   "sound/e1-005_defeat_01.ogg",
                                                   true,
                                                   0}),
                         [](const ::testing::TestParamInfo<Outcome>& info) {
                             // The name becomes the test's suffix, so it must be unique in the
                             // table and hold only characters GoogleTest accepts there.
                             return std::string(info.param.name);
                         });

TEST_F(ResultTest, TheBackKeyWaitsForTheRevealThenLeads) {
    SceneMenuCreateResult* scene = open(kFailure);
    ASSERT_TRUE(scene);
    // Three seconds in, the reveal is still running and the key must be ignored. The further
    // kRevealSeconds carry it past the end whatever part was left.
    seconds(3);
    back();
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreateResult);
    seconds(kRevealSeconds);
    back();
    frames(30);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreate);
}

// The chat button used to leave the screen waiting for an answer that never comes, with the
// back key dead.
TEST_F(ResultTest, AfterTheChatTheScreenStillAnswersTheBackKey) {
    MyMenuCreateResultLayer* layer = reveal(kFailure);
    ASSERT_TRUE(layer);
    // Drops what the reveal itself sent, leaving the calls caused by the tap.
    host.take();
    tap(layer->getChatButton());
    EXPECT_EQ(everAsked("onRequestEvent"),
              std::vector<std::string>{"onRequestEvent(10, 1, -1, -1)"});
    EXPECT_EQ(
        everAsked("sendGAEvent"),
        std::vector<std::string>{R"(sendGAEvent("Lobi", "Scene Menu Create Result", "Click", 0))"});
    frames(2);
    // Still kModeResult, not a wait for the platform; the back key below depends on that.
    EXPECT_EQ(result()->getNextMode(), Mode::kModeResult);
    back();
    frames(30);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreate);
}

// Every tenth new dish asks for a review; known dishes and failures don't count.
TEST_F(ResultTest, TheTenthNewDishAsksForAReview) {
    // Starts two short of ten. The known dish and the failure leave 8, the first new dish makes 9
    // without a dialog, and the second makes ten, which opens the dialog and puts the count back
    // to 0.
    eng::Settings::shared().setInt(SceneMenuCreateResult::kReviewKey, 8);
    for (const Attempt& other : {kKnownDish, kFailure}) {
        ASSERT_TRUE(reveal(other));
        EXPECT_EQ(reviewCount(), 8);
    }
    ASSERT_TRUE(reveal(kNewDish));
    EXPECT_EQ(reviewCount(), 9);
    EXPECT_TRUE(everAsked("onShowReviewDialog").empty());

    host.take();
    ASSERT_TRUE(reveal(kNewDish));
    // The platform's own words, as no text is given.
    const std::vector<std::string> dialogs = everAsked("onShowReviewDialog");
    ASSERT_EQ(dialogs.size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the call is the platform's wording and
    // is left unchecked.
    EXPECT_EQ(dialogs[0].rfind("onShowReviewDialog(10, 0, ", 0), 0u);
    EXPECT_EQ(reviewCount(), 0);
    EXPECT_EQ(result()->getNextMode(), Mode::kModeWaitPlatform);
    // The back key waits for the answer; "later" brings the buttons back and keeps 0.
    back();
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMenuCreateResult);
    // Button 3 is "later": the count stays at 0, so ten more new dishes are needed before the next
    // request.
    manager.onReceiveDialogResponse(kSceneMenuCreateResult, 0, 3);
    frames(1);
    EXPECT_EQ(result()->getNextMode(), Mode::kModeResult);
    EXPECT_EQ(reviewCount(), 0);
    // An answer outside the wait changes nothing.
    manager.onReceiveDialogResponse(kSceneMenuCreateResult, 0, 1);
    EXPECT_EQ(reviewCount(), 0);
    EXPECT_TRUE(everAsked("openUrl").empty());
}

// A button of the review dialog and whether it opens the store. Both answers in the table end the
// requests for good.
struct Answer {
    const char* name;
    int button;
    bool opensStore;
};

void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }

class ReviewAnswerTest : public ResultTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ReviewAnswerTest, RatingOrRefusingNeverAsksAgain) {
    // With 9 stored, the next new dish is the tenth, so a single reveal brings up the dialog.
    eng::Settings::shared().setInt(SceneMenuCreateResult::kReviewKey, 9);
    ASSERT_TRUE(reveal(kNewDish));
    host.take();
    manager.onReceiveDialogResponse(kSceneMenuCreateResult, 0, GetParam().button);
    frames(1);
    EXPECT_EQ(reviewCount(), SceneMenuCreateResult::kReviewNever);
    EXPECT_EQ(everAsked("openUrl").size(), GetParam().opensStore ? 1u : 0u);
    EXPECT_EQ(result()->getNextMode(), Mode::kModeResult);
    // Ten more new dishes would reach the request again if the answer had merely put the count
    // back to 0.
    for (int dish = 0; dish < 10; ++dish) ASSERT_TRUE(reveal(kNewDish));
    EXPECT_TRUE(everAsked("onShowReviewDialog").empty());
    EXPECT_EQ(reviewCount(), SceneMenuCreateResult::kReviewNever);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReviewAnswerTest,
                         ::testing::Values(Answer{"Rate", 1, true}, Answer{"Never", 2, false}),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
