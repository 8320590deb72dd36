/*
 * Checks the host that tests use in place of a real one: it writes down each call from the
 * connector and gives only the answers chosen beforehand. Answers wait for deliver(), and both
 * recorders are emptied by take().
 */
#include <gtest/gtest.h>

#include "framework/RecordingHost.h"
#include "framework/connector/KConnector.h"
#include "support/ScriptedHost.h"

namespace {

using Calls = std::vector<std::string>;

class ScriptedHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        connector.setCustomEventResponseListener(&answers);
        host.install();
    }
    KConnector connector;
    RecordingHost answers;
    // Declared after the connector it is built with, so it is also destroyed before it.
    ScriptedHost host{connector};
};

TEST_F(ScriptedHostTest, RecordsEveryCallAndGivesTheChosenAnswersInTheNextFrame) {
    host.answerEvent(4, 0, 1);
    host.answerDialog(10, 0, 2);
    host.answerExit(false);
    connector.requestEvent(4, 0, 1, 4);
    connector.requestEvent(4, 1, 2, 4);  // no answer chosen: it stays unanswered
    connector.showReviewDialog(10, 0, "t", "m", "later", "rate", "never");
    connector.requestExit();
    connector.sendGAEvent("Lobi", "Scene Main", "Click", 0);
    EXPECT_EQ(answers.take(), Calls{}) << "answered inside the request";
    EXPECT_EQ(host.take(),
              (Calls{"onRequestEvent(4, 0, 1, 4)", "onRequestEvent(4, 1, 2, 4)",
                     "onShowReviewDialog(10, 0, \"t\", \"m\", \"later\", \"rate\", \"never\")",
                     "onRequestExit()", "sendGAEvent(\"Lobi\", \"Scene Main\", \"Click\", 0)"}));
    // Answers come in the order of the requests. For the event, 1 and 4 are returned from the
    // request and the final 1 is the chosen answer.
    host.deliver();
    EXPECT_EQ(answers.take(), (Calls{"onReceiveResponse(4, 0, 1, 4, 1)",
                                     "onReceiveDialogResponse(10, 0, 2)", "onExitCancel()"}));
    host.deliver();
    EXPECT_EQ(answers.take(), Calls{});
}

}  // namespace
