/*
 * Steps the loading scene through time and plays the platform's part by answering its event
 * requests. The scene factory logs "create N" for each scene asked for, which created looks up, so
 * the tests see where loading leads. asked returns the recorded calls of one name and clears them,
 * so a later check sees new calls alone. Settings and saves have to be prepared before begin,
 * because the scene acts on them from its first frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppTest.h"
#include "app/SceneLoading.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "engine/system/Settings.h"
#include "model/save/MyDatabaseManager.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

using fwtest::Lines;

class LoadingTest : public apptest::AppTest {
protected:
    // The loading scene entered, and its first frame run.
    void begin() {
        enter(0);
        frames(1);
    }
    // The request "onRequestEvent(0, 0, 2, 3)" is answered by answer(0, 2, 3, result): the event
    // id, then its two modes.
    void answer(int eventId, int waitMode, int nextMode, int result) {
        connector.responseEvent(0, eventId, waitMode, nextMode, result);
    }
    bool created(int index) const {
        const std::string line = "create " + std::to_string(index);
        for (const std::string& entry : log) {
            // Whole lines are compared, so "create 1" isn't found in "create 16".
            if (entry == line) return true;
        }
        return false;
    }
    std::string savePath() const { return eng::Files::writableFile(MyDatabaseManager::kFileName); }
    MyGameManager& model() { return *MyGameManager::sharedManager(); }
};

TEST_F(LoadingTest, WithoutASaveTheModelIsMadeAtOnceAndTheOpeningFollows) {
    begin();
    EXPECT_TRUE(model().isInitialized());
    EXPECT_TRUE(MyDatabaseManager::isExist(MyDatabaseManager::kFileName));
    EXPECT_TRUE(asked("onRequestEvent").empty());
    // 4.9 and then 0.2 more seconds close in on the five-second wait from both sides.
    seconds(4.9f);
    EXPECT_FALSE(created(1));
    seconds(0.2f);
    EXPECT_EQ(asked("onRequestEvent"), Lines{"onRequestEvent(0, 2, 7, 9)"});
    EXPECT_TRUE(created(1));
    EXPECT_FALSE(model().getTimeObject()->isRunning());
}

TEST_F(LoadingTest, WithASaveTwoEventsComeFirst) {
    // The save is made in a child process, so the model in this process is still uninitialized
    // when the scene starts.
    ASSERT_TRUE(saveFromEarlierRun());
    eng::Settings::shared().setInt(MyTutorialStep::kKey, 2);
    begin();
    EXPECT_EQ(asked("onRequestEvent"), Lines{"onRequestEvent(0, 0, 2, 3)"});
    seconds(0.5f);
    answer(0, 2, 3, 1);
    // The answer came at 0.5 and the time is now 0.9. The second request still waits until a full
    // second has passed since the first.
    seconds(0.4f);
    EXPECT_TRUE(asked("onRequestEvent").empty()) << "a second after the first request";
    seconds(0.2f);
    EXPECT_EQ(asked("onRequestEvent"), Lines{"onRequestEvent(0, 1, 4, 5)"});
    EXPECT_FALSE(model().isInitialized()) << "waiting for the second answer";
    seconds(2);
    answer(1, 4, 5, 0);  // any answer goes on
    frames(1);
    EXPECT_TRUE(model().isInitialized());
    // Five seconds from the second request.
    seconds(2.8f);
    // The second request went out at about 1.0 and the time is now about 5.9, so the change is due
    // at about 6.0 and must have come by 6.2.
    EXPECT_FALSE(created(4));
    seconds(0.3f);
    EXPECT_TRUE(created(4));
    EXPECT_EQ(asked("onRequestEvent"), Lines{"onRequestEvent(0, 2, 7, 9)"});
}

TEST_F(LoadingTest, ANoToTheFirstEventSkipsTheSecond) {
    ASSERT_TRUE(saveFromEarlierRun());
    eng::Settings::shared().setInt(MyTutorialStep::kKey, 16);
    begin();
    // Clears the first request, so that the last check sees just the one made at the end.
    asked("onRequestEvent");
    seconds(0.3f);
    answer(0, 2, 3, 0);
    frames(1);
    EXPECT_TRUE(model().isInitialized());
    // Five seconds from the first request, then the floor.
    seconds(4.5f);
    // 0.3 + 4.5 is 4.8 seconds, just short of five; the next 0.3 passes it.
    EXPECT_FALSE(created(4));
    seconds(0.3f);
    EXPECT_TRUE(created(4));
    EXPECT_EQ(asked("onRequestEvent"), Lines{"onRequestEvent(0, 2, 7, 9)"});
}

TEST_F(LoadingTest, AnswersForOtherModesAreIgnored) {
    ASSERT_TRUE(saveFromEarlierRun());
    begin();
    answer(1, 4, 5, 1);  // not what it waits for
    answer(0, 7, 9, 1);
    seconds(2);
    EXPECT_FALSE(model().isInitialized());
    // Neither answer matched the pending request's event and modes, so the scene keeps waiting and
    // asks for nothing further.
    EXPECT_EQ(asked("onRequestEvent"), Lines{"onRequestEvent(0, 0, 2, 3)"});
}

// Where each stored step leads, with a cut or a fade, and whether the clock runs on.
struct StepCase {
    int step;
    int scene;
    bool fades;
    bool clockRuns;
};

class LoadingStepTest : public LoadingTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LoadingStepTest, TheStoredStepChoosesTheFirstScreen) {
    const StepCase& c = GetParam();
    // For -1 nothing is stored, which tests the default for a missing key.
    if (c.step != MyTutorialStep::kNotBegun) {
        eng::Settings::shared().setInt(MyTutorialStep::kKey, c.step);
    }
    begin();
    seconds(5.0f);
    frames(2);
    ASSERT_TRUE(created(c.scene));
    // Checked right after the change, while a fade is still under way; the 0.3 seconds below let
    // it finish before the current scene is read.
    EXPECT_EQ(director.isChangingScene(), c.fades);
    EXPECT_EQ(model().getTimeObject()->isRunning(), c.clockRuns);
    seconds(0.3f);
    EXPECT_EQ(manager.getCurrentIndex(), c.scene);
}

// Steps 3 and 4 lie on either side of the point from which the clock runs on.
INSTANTIATE_TEST_SUITE_P(
    Steps, LoadingStepTest,
    ::testing::Values(StepCase{-1, 1, true, false}, StepCase{0, 4, false, false},
                      StepCase{3, 4, false, false}, StepCase{4, 4, false, true},
                      StepCase{16, 4, false, true}),
    [](const ::testing::TestParamInfo<StepCase>& info) {
        const int step = info.param.step;
        // Test names can't hold a minus sign, so -1 gets a word.
        return step < 0 ? std::string("NotBegun") : "Step" + std::to_string(step);
    });

TEST_F(LoadingTest, ADamagedSaveIsToldAndLeftAlone) {
    const std::string damaged = "not a save at all";
    {
        std::FILE* file = std::fopen(savePath().c_str(), "wb");
        ASSERT_TRUE(file);
        std::fwrite(damaged.data(), 1, damaged.size(), file);
        std::fclose(file);
    }
    begin();
    asked("onRequestEvent");
    // The damaged file still counts as a save, so the event is asked first; a no leads straight to
    // reading the file.
    answer(0, 2, 3, 0);
    frames(2);
    const Lines alerts = asked("onShowAlertDialog");
    ASSERT_EQ(alerts.size(), 1u);
    // rfind from position 0 can match just at the start, which makes this a check of the alert's
    // beginning.
    EXPECT_EQ(
        alerts[0].rfind("onShowAlertDialog(0, 0, \"Can't read the save\", \"The save file \"" +
                            savePath() + "\"",
                        0),
        0u)
        << alerts[0];
    EXPECT_NE(alerts[0].find("\"OK\", null)"), std::string::npos);

    // Twice the usual five seconds pass, to show that no scene follows while the alert is open.
    seconds(10);
    EXPECT_FALSE(created(1));
    EXPECT_FALSE(created(4));
    EXPECT_FALSE(director.hasEnded());
    // The game ends on the answer to the alert, not when the alert appears.
    connector.responseDialogEvent(0, 0, 1);
    EXPECT_TRUE(director.hasEnded());
    // The contents are compared in full, so a save replaced or rewritten by the failed start would
    // show.
    EXPECT_EQ(folder.read(MyDatabaseManager::kFileName), damaged);
}

TEST_F(LoadingTest, TheScreenSpeaksTheDeviceLanguage) {
    for (int language : {eng::Language::kJapanese, eng::Language::kEnglish}) {
        eng::Language::set(language);
        // A new scene is made for each language, since the background is chosen while the scene is
        // built.
        eng::Ref<SceneLoading> scene = SceneLoading::scene();
        ASSERT_TRUE(scene);
        std::string pictures;
        for (eng::Node* child : scene->getContentLayer()->children()) {
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) {
                pictures += sprite->pictureName() + " ";
            }
        }
        // The joined names also fix the order of the sprites: the background comes before the
        // label.
        EXPECT_EQ(pictures,
                  language == eng::Language::kJapanese
                      ? "image/loading_background.png image/loading_label_loading.png "
                      : "image/loading_background_e.png image/loading_label_loading.png ");
    }
}

}  // namespace
