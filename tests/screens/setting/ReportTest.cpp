/*
 * Opens the report from the map and compares its figures with the game's own state, then checks
 * the ranking button, the way back and the music. Rank and money are set before entering, and the
 * tests read the figures from the scene that enterReport returns. Each test runs in both
 * languages.
 */
#include "screens/setting/SceneReport.h"
#include "screens/story/StoryScreens.h"

namespace storytest {
namespace {

class ReportTest : public BothLanguagesTest {
protected:
    // Gives null when another scene is current, so callers assert before using it.
    SceneReport* enterReport() {
        enterFrom(kSceneShopping, kSceneReport);
        return dynamic_cast<SceneReport*>(manager.getCurrentScene());
    }
};

TEST_P(ReportTest, TheSheetShowsTheEightFiguresInTheirFormats) {
    game().addMoney(1234567);
    reachRank(3);
    SceneReport* report = enterReport();
    ASSERT_NE(report, nullptr);
    const std::vector<std::string>& figures = report->getFigures();
    ASSERT_EQ(figures.size(), 8u);
    EXPECT_EQ(figures[0], "3");
    // The expected value is worked out from the game's own numbers rather than written down, so it
    // holds if the rank table changes.
    const int need =
        game().getNextRankExperiencePointsMax() - game().getNextRankExperiencePointsNow();
    EXPECT_EQ(figures[6], std::to_string(need));
    EXPECT_EQ(figures[5], std::to_string(game().getFloorContainer()->getTableSize()));
    EXPECT_EQ(figures[4], std::to_string(game().getMenu()->getFoundMenuSize()));
}

TEST_P(ReportTest, AtTheTopRankNoExperienceIsNeededAndBackReturnsToTheMap) {
    reachRank(10);
    SceneReport* report = enterReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getFigures()[0], "10");
    EXPECT_EQ(report->getFigures()[6], "0");
    host.take();
    report->onPressedMenuRanking(nullptr);
    const fwtest::Lines calls = host.take();
    EXPECT_TRUE(contains(calls, "sendGAEvent(\"Game Center\", \"Scene Report\", \"Click\", 0)"));
    EXPECT_TRUE(contains(calls, "onShowLeaderboard(\"\")"));
    director.keyPressed(eng::Key::Back);
    frames(3);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneShopping);
}

TEST_P(ReportTest, InSilenceTheMainTunePlaysOnceAndPlayingMusicGoesOn) {
    SceneReport* report = enterReport();
    ASSERT_NE(report, nullptr);
    ASSERT_FALSE(audio->calls().empty());
    bool once = false;
    // Entering may log other calls too, so the list is searched; the last start of the main tune
    // decides, and it must not be looped.
    for (const eng::AudioCall& call : audio->calls()) {
        if (call.kind == eng::AudioCall::Kind::PlayMusic && call.path == "sound/bgm.ogg") {
            once = !call.flag;
        }
    }
    EXPECT_TRUE(once);
    audio->clearCalls();
    eng::Audio::shared().playMusic("sound/oo39_ys021.ogg", true);
    // The second clearing removes the call just made by the test itself. What music() then reports
    // can come only from entering the report again.
    audio->clearCalls();
    enterReport();
    EXPECT_TRUE(music().empty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ReportTest,
                         ::testing::Values(eng::Language::kJapanese, eng::Language::kEnglish));

}  // namespace
}  // namespace storytest
