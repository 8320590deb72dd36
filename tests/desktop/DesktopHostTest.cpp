/*
 * Drives the desktop host as the game and a player would and checks what comes back. Requests go
 * in through the connector, dialogs open in the host's overlay, taps press their buttons, and the
 * answers are written down by the recorder. answers.take() also empties that record, so each check
 * sees only what came since the last one. Event answers are held for a later frame, so a test has
 * to run one before it looks for them.
 */
#include <gtest/gtest.h>

#include "desktop/HostFixture.h"
#include "desktop/host/AnswerQueue.h"
#include "desktop/host/EventRules.h"
#include "framework/app/AppSetting.h"

namespace {

using Calls = std::vector<std::string>;

class DesktopHostTest : public HostFixture {};

TEST_F(DesktopHostTest, EveryAwaitedEventIsAnsweredInALaterFrame) {
    const struct {
        int scene, event, result;
    } cases[] = {
        {-1, 0, 1},             // the logo goes on
        {0, 0, 0},              // the loading scene: no ads here, so event 1 is never asked
        {0, 1, 0},  {4, 0, 0},  // the floor: no reward video
        {4, 1, 0},  {7, 0, 0},  // the farm waits for any answer
    };
    for (const auto& c : cases) {
        // The 3 and 8 are payload that must come back untouched between the event and the result:
        // the first case expects onReceiveResponse(-1, 0, 3, 8, 1).
        connector.requestEvent(c.scene, c.event, 3, 8);
        EXPECT_EQ(answers.take(), Calls{}) << "answered inside the request";
        player.frame();
        const std::string expected = "onReceiveResponse(" + std::to_string(c.scene) + ", " +
                                     std::to_string(c.event) + ", 3, 8, " +
                                     std::to_string(c.result) + ")";
        EXPECT_EQ(answers.take(), Calls{expected});
        player.frame();
        EXPECT_EQ(answers.take(), Calls{}) << "answered twice";
    }
    // Events that nobody waits for get no answer.
    connector.requestEvent(4, 3, -1, -1);
    connector.requestEvent(10, 1, -1, -1);
    // Waits much longer than the one frame a normal answer takes, so that a late answer would be
    // noticed too.
    player.wait(1);
    EXPECT_EQ(answers.take(), Calls{});
}

// deliver() hands in only what was waiting when it began. Otherwise an answer that leads to
// another request could keep a single frame going without end. Here 1 posts 3 while 2 is already
// waiting, so the first delivery gives 1, 2 and the second adds 3.
TEST(AnswerQueue, AnAnswerPostedWhileAnswersAreHandedInWaitsForTheNextFrame) {
    desktop::AnswerQueue queue;
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });
    });
    queue.post([&] { order.push_back(2); });
    queue.deliver();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    queue.deliver();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(DesktopHostTest, TheExitQuestionIsAnsweredByItsButtons) {
    connector.requestExit();
    ASSERT_TRUE(host.overlay().isOpen());
    EXPECT_TRUE(shows("Close the diner for today?"));
    player.tap({270, 100});  // beside the panel: nothing happens
    EXPECT_TRUE(host.overlay().isOpen());
    tap("Keep playing");
    EXPECT_FALSE(host.overlay().isOpen());
    EXPECT_EQ(answers.take(), Calls{"onExitCancel()"});

    connector.requestExit();
    tap("Quit");
    EXPECT_EQ(answers.take(), Calls{"onExitDone()"});

    connector.requestExit();
    player.back();  // the back key keeps playing
    player.frame();
    EXPECT_EQ(answers.take(), Calls{"onExitCancel()"});
}

TEST_F(DesktopHostTest, ThePressGoesOnlyToTheButtonWhereItBeganAndEnded) {
    connector.requestExit();
    std::vector<drive::Seen> storage;
    const drive::Seen* quit = player.find("Quit", storage);
    ASSERT_NE(quit, nullptr);
    const eng::Vec2 on(quit->box.midX(), quit->box.midY());
    // The press begins in the middle of the button and ends 300 units above it. Were the press or
    // the release enough by itself to decide, this drag could set off a button; instead the dialog
    // stays open and nothing is answered.
    player.drag(on, {on.x, on.y - 300});  // slid off before letting go
    EXPECT_TRUE(host.overlay().isOpen());
    player.frame();
    EXPECT_EQ(answers.take(), Calls{});
}

TEST_F(DesktopHostTest, TheReviewDialogAnswersRateNeverOrLater) {
    const struct {
        const char* button;
        int answer;
    } cases[] = {{"Rate now!", 1}, {"No Thanks.", 2}, {"Remind me later.", 0}};
    for (const auto& c : cases) {
        // With every text null the dialog falls back on wording of its own. The button pressed
        // becomes the last number of the answer, so "No Thanks." gives onReceiveDialogResponse(10,
        // 0, 2).
        connector.showReviewDialog(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_TRUE(shows("Like my app?"));
        tap(c.button);
        EXPECT_EQ(answers.take(),
                  Calls{"onReceiveDialogResponse(10, 0, " + std::to_string(c.answer) + ")"})
            << c.button;
    }
}

TEST_F(DesktopHostTest, TheDialogsSpeakTheGamesLanguage) {
    // The language is global, and the fixture's SetUp puts English back before the next test. It
    // has to be set before the dialog is requested, as the texts are looked for right afterwards.
    eng::Language::set(eng::Language::kJapanese);
    connector.requestExit();
    EXPECT_TRUE(shows("今日はお店をしめますか？"));
    tap("つづける");
    connector.showReviewDialog(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(shows("いますぐ評価する"));
}

TEST_F(DesktopHostTest, AlertsWaitTheirTurnAndAnswerByButton) {
    connector.showAlertDialog(2, 7, "Out of rice", "Buy more?", "Buy", "Not now");
    // This alert is asked for while the first is still open, so it has to wait until that one is
    // answered. With both button texts null it gets a single OK, which answers 1, whereas the
    // refusing button of the first alert answers 2.
    connector.showAlertDialog(2, 8, "Notice", "Just so you know.", nullptr, nullptr);
    tap("Not now");
    EXPECT_EQ(answers.take(), Calls{"onReceiveDialogResponse(2, 7, 2)"});
    EXPECT_TRUE(shows("Just so you know."));
    tap("OK");
    EXPECT_EQ(answers.take(), Calls{"onReceiveDialogResponse(2, 8, 1)"});
    EXPECT_FALSE(host.overlay().isOpen());
}

TEST_F(DesktopHostTest, AShareGoesToTheClipboardAndSaysWhereThePictureIs) {
    connector.postTweet("I made a bowl! #vornakest", "/data/screenshot.png", nullptr, "Scene X");
    EXPECT_EQ(clipboard, "I made a bowl! #vornakest");
    ASSERT_TRUE(host.overlay().isOpen());
    // The message is copied because the dialog it belongs to is closed by the tap on OK below.
    const std::string said = host.overlay().dialog()->message;
    EXPECT_NE(said.find("clipboard"), std::string::npos) << said;
    EXPECT_NE(said.find("/data/screenshot.png"), std::string::npos) << said;
    tap("OK");
    EXPECT_EQ(answers.take(), Calls{}) << "a share is not answered";

    // Facebook posts carry no words of their own, only the link.
    AppSetting::sharedSetting()->setInstalledFacebook(true);
    connector.postFacebook(nullptr, "/p.png", "https://pomeldy.example.invalid/get", "Scene X");
    EXPECT_EQ(clipboard, "https://pomeldy.example.invalid/get");
    tap("OK");
    // Words and link are joined by one line break. No picture path is given, so the dialog must
    // not mention a picture.
    connector.postAnyActivity("Share me", nullptr, "https://link.example.invalid", "Scene X");
    EXPECT_EQ(clipboard, "Share me\nhttps://link.example.invalid");
    EXPECT_EQ(host.overlay().dialog()->message.find("picture"), std::string::npos);
    tap("OK");

    // Makes the fixture's clipboard function return false, as a failed copy would. The dialog then
    // has to admit the failure instead of claiming that the text was copied.
    clipboardWorks = false;
    connector.postLine("Words", nullptr, nullptr, "Scene X");
    EXPECT_NE(host.overlay().dialog()->message.find("could not"), std::string::npos);
}

TEST_F(DesktopHostTest, PhoneOnlyButtonsSaySoInALineThatFades) {
    const struct {
        std::function<void()> press;
        const char* line;
    } cases[] = {
        {[this] { connector.showLeaderboard(nullptr); },
         "The leaderboard belongs to the phone version."},
        {[this] { connector.requestEvent(4, 2, -1, -1); },
         "The chat belongs to the phone version."},
        {[this] { connector.requestEvent(10, 1, -1, -1); },
         "The chat belongs to the phone version."},
        {[this] { connector.openUrl("market://details?id=invalid.example.pomeldy"); },
         "The store belongs to the phone version."},
        {[this] { connector.openGooglePlay("market://search?q=pub:invalid.example"); },
         "The store belongs to the phone version."},
    };
    for (const auto& c : cases) {
        c.press();
        player.frame();
        EXPECT_TRUE(shows(c.line)) << c.line;
        EXPECT_FALSE(host.overlay().isOpen()) << "a line takes no clicks";
        // The extra 0.1 s carries the wait past the moment the line ends, so the check does not
        // hang on the exact last frame.
        player.wait(desktop::HostOverlay::kNoticeSeconds + 0.1);
        EXPECT_FALSE(shows(c.line)) << c.line;
    }
    EXPECT_EQ(answers.take(), Calls{});
}

TEST_F(DesktopHostTest, ThePrivacyButtonSaysNothingLeavesTheComputer) {
    // This event opens a dialog, yet it gets no answer even after OK and another frame.
    connector.requestEvent(16, 0, -1, -1);
    ASSERT_TRUE(host.overlay().isOpen());
    EXPECT_NE(host.overlay().dialog()->message.find("sends nothing"), std::string::npos);
    tap("OK");
    player.frame();
    EXPECT_EQ(answers.take(), Calls{});
}

// Nothing in the game waits for the hand-shake, but should something ask, it must come back.
TEST_F(DesktopHostTest, CompletesTheHandShakeFromAnotherThread) {
    connector.initializedOnGameLayer();
    SUCCEED();
}

TEST_F(DesktopHostTest, GoesAwayWithoutLeavingItselfInTheConnector) {
    {
        desktop::DesktopHost other(connector);
        // Takes the place of the fixture's host on the same connector. When it is destroyed the
        // connector is left with no listener at all; the earlier host does not return. That is why
        // the request (-1, 0), which is otherwise answered with 1, brings nothing here.
        other.install();
    }
    connector.requestEvent(-1, 0, 1, 2);  // no listener: dropped, not a dangling call
    player.frame();
    EXPECT_EQ(answers.take(), Calls{});
}

}  // namespace
