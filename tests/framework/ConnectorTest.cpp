/*
 * Checks that KConnector hands each call to its listener, refuses calls whose conditions fail, and
 * fills in missing dialog texts. One RecordingHost plays all four listeners and writes every call
 * it gets as a line of text, with null shown as null. A test makes its calls first and then
 * compares the whole log, so a missing, extra or reordered call fails it. Some calls also depend
 * on flags in the shared AppSetting.
 */
#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "engine/system/Language.h"
#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"

namespace {

using Calls = std::vector<std::string>;

// The connector passes nothing on until its listeners are set, so SetUp registers the host for all
// four roles. The settings object is shared by the process and keeps its flags between tests, so
// the tests on Facebook and scores set the flags they need first.
class Connector : public testing::Test {
protected:
    void SetUp() override {
        connector.setAdEventListener(&host);
        connector.setMessageEventListener(&host);
        connector.setCustomEventListener(&host);
        connector.setCustomEventResponseListener(&host);
    }

    KConnector connector;
    RecordingHost host;
    AppSetting& setting = *AppSetting::sharedSetting();
};

TEST_F(Connector, PassesEveryCallOnWithItsArguments) {
    // postFacebook and both forms of postScore get through only while these flags are on.
    setting.setInstalledFacebook(true);
    setting.setEnableGameCenter(true);
    connector.showAdTop();
    connector.hideAdTop();
    connector.showAdBottom();
    connector.hideAdBottom();
    EXPECT_TRUE(connector.postTweet("ごはん", "/shot.png", nullptr, "Scene Setting"));
    EXPECT_TRUE(connector.postFacebook("m", nullptr, nullptr, "Scene Ending"));
    // Null texts alone do not stop this call. It reaches the host with four nulls and still
    // reports success.
    EXPECT_TRUE(connector.postLine(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(connector.postAnyActivity("m", "p", "t", "s"));
    EXPECT_TRUE(connector.openGooglePlay("market://x"));
    EXPECT_TRUE(connector.openUrl("https://example.com"));
    EXPECT_TRUE(connector.sendGAEvent("Tutorail", "End", "00_kTutorialOpeningFinish", 0));
    EXPECT_TRUE(connector.sendGAScreenName("Loading"));
    connector.postScore("board", 100);
    // The float form is a separate overload. Its value appears in the log with six decimals, 1.5
    // as 1.500000, followed by the third argument unchanged.
    connector.postScore("board", 1.5f, 1);
    connector.showLeaderboard("board");
    connector.requestEvent(4, 2, 10, 11);
    connector.showAlertDialog(4, 3, "t", "m", nullptr, "d");
    connector.requestExit();
    connector.gc();
    connector.responseEvent(4, 2, 10, 11, 1);
    connector.responseDialogEvent(10, 0, 2);
    // One method ends in two different listener calls: true becomes onExitDone, false becomes
    // onExitCancel.
    connector.exitProcessed(true);
    connector.exitProcessed(false);
    EXPECT_EQ(host.take(),
              (Calls{
                  "showAdTop()",
                  "hideAdTop()",
                  "showAdBottom()",
                  "hideAdBottom()",
                  "onPostTweet(\"ごはん\", \"/shot.png\", null, \"Scene Setting\")",
                  "onPostFacebook(\"m\", null, null, \"Scene Ending\")",
                  "onPostLine(null, null, null, null)",
                  "onPostAnyActivity(\"m\", \"p\", \"t\", \"s\")",
                  "onOpenGooglePlay(\"market://x\")",
                  "openUrl(\"https://example.com\")",
                  "sendGAEvent(\"Tutorail\", \"End\", \"00_kTutorialOpeningFinish\", 0)",
                  "sendGAScreenName(\"Loading\")",
                  "onPostScore(\"board\", 100)",
                  "onPostScore(\"board\", 1.500000, 1)",
                  "onShowLeaderboard(\"board\")",
                  "onRequestEvent(4, 2, 10, 11)",
                  "onShowAlertDialog(4, 3, \"t\", \"m\", null, \"d\")",
                  "onRequestExit()",
                  "onGC()",
                  "onReceiveResponse(4, 2, 10, 11, 1)",
                  "onReceiveDialogResponse(10, 0, 2)",
                  "onExitDone()",
                  "onExitCancel()",
              }));
}

// Goes through the conditions one at a time. Several of these methods return nothing, so for them
// the empty log at the end is the only evidence of a refusal.
TEST_F(Connector, RefusesWhatItsConditionsRuleOut) {
    setting.setInstalledFacebook(false);
    setting.setEnableGameCenter(false);
    EXPECT_FALSE(connector.postFacebook("m", nullptr, nullptr, nullptr));
    connector.postScore("board", 100);
    connector.postScore("board", 1.5f, 1);
    // With the flag on again, the next three refusals can only come from the arguments: a null
    // board, or a 0 as the third argument of the float form.
    setting.setEnableGameCenter(true);
    connector.postScore(nullptr, 100);
    connector.postScore("board", 1.5f, 0);
    connector.postScore(nullptr, 1.5f, 1);
    EXPECT_FALSE(connector.postTweet(nullptr, "p", "t", "s"));
    // A single null text is enough to refuse the event, whether it is the third or the first.
    EXPECT_FALSE(connector.sendGAEvent("RankUp", "x", nullptr, 0));
    EXPECT_FALSE(connector.sendGAEvent(nullptr, "x", "y", 0));
    EXPECT_FALSE(connector.sendGAScreenName(nullptr));
    EXPECT_FALSE(connector.openUrl(nullptr));
    EXPECT_FALSE(connector.openGooglePlay(nullptr));
    // The dialog needs both its third and fourth arguments. The two after them may be null, as the
    // test above passes one that way.
    connector.showAlertDialog(0, 0, "t", nullptr, nullptr, nullptr);
    connector.showAlertDialog(0, 0, nullptr, "m", nullptr, nullptr);
    EXPECT_EQ(host.take(), Calls{});
}

// Unlike a score, a null board is not refused here. The host gets an empty string, so it need not
// handle null.
TEST_F(Connector, LeaderboardWithoutIdIsPassedOnWithAnEmptyOne) {
    connector.showLeaderboard(nullptr);
    EXPECT_EQ(host.take(), Calls{"onShowLeaderboard(\"\")"});
}

TEST_F(Connector, ReviewDialogFillsMissingTextsInTheDeviceLanguage) {
    // The language is a global setting read at the time of the call, so the same call gives
    // different texts before and after the switch. It stays English when the test ends.
    eng::Language::set(eng::Language::kJapanese);
    connector.showReviewDialog(-1, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    eng::Language::set(eng::Language::kEnglish);
    connector.showReviewDialog(-1, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Each text is filled in separately: the given "T" and "L" are kept, and only the three nulls
    // get the English defaults.
    connector.showReviewDialog(10, 0, "T", nullptr, "L", nullptr, nullptr);
    EXPECT_EQ(host.take(),
              (Calls{
                  "onShowReviewDialog(-1, 0, \"評価のお願い\", "
                  "\"このアプリ楽しんでいただけていますでしょうか？\n"
                  "レビューを書いてくれると今後の励みになりますm(_ _)m\", \"あとで\", "
                  "\"いますぐ評価する\", \"二度と表示しない！\")",
                  "onShowReviewDialog(-1, 0, \"Like my app?\", \"Please rate it on Google "
                  "Play!\", \"Remind me later.\", \"Rate now!\", \"No Thanks.\")",
                  "onShowReviewDialog(10, 0, \"T\", \"Please rate it on Google Play!\", \"L\", "
                  "\"Rate now!\", \"No Thanks.\")",
              }));
}

// Uses a bare connector instead of the fixture, so no listener is ever set. Methods with a result
// must return false, and the others only have to return without a crash.
TEST(ConnectorWithoutListeners, DoesNothingAndSaysSo) {
    KConnector connector;
    // With the flag on, the false from postFacebook below can only come from the missing listener.
    AppSetting::sharedSetting()->setInstalledFacebook(true);
    connector.showAdTop();
    EXPECT_FALSE(connector.sendGAScreenName("Loading"));
    EXPECT_FALSE(connector.postTweet("m", nullptr, nullptr, nullptr));
    EXPECT_FALSE(connector.postFacebook("m", nullptr, nullptr, nullptr));
    EXPECT_FALSE(connector.postLine("m", nullptr, nullptr, nullptr));
    EXPECT_FALSE(connector.postAnyActivity("m", nullptr, nullptr, nullptr));
    EXPECT_FALSE(connector.openUrl("u"));
    EXPECT_FALSE(connector.openGooglePlay("u"));
    EXPECT_FALSE(connector.sendGAEvent("a", "b", "c", 1));
    connector.showLeaderboard(nullptr);
    connector.showReviewDialog(0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    connector.responseEvent(0, 0, 0, 0, 0);
    connector.exitProcessed(true);
}

}  // namespace
