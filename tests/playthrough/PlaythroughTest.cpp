// The whole game played by touch and the passing of time, from a new save to the end roll and
// back to the floor, quit and started again along the way, in both languages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "engine/TempFolder.h"
#include "engine/system/Clock.h"
#include "playthrough/Life.h"
#include "ui/system/MySceneIndex.h"

namespace {

using playthrough::LifeReport;
using Outcome = LifeReport::Outcome;

constexpr int kMostLives = 80;
constexpr double kGameSeconds = 60.0 * 24 * 60 * 60;  // on the game's clock, the phone put down too
constexpr double kQuitSeconds = 30;                   // the phone lies unused between two lives

const std::set<int> kAllScenes = [] {
    std::set<int> all;
    for (int scene = kSceneLoading; scene <= kSceneReplay; ++scene) all.insert(scene);
    return all;
}();

// What the tutorial shows of the game: the floor, the kitchen, the farm, the town.
const std::set<int> kTutorialScenes = {
    kSceneLoading,    kSceneOpening,          kSceneMain,     kSceneCooking,           kSceneFarm,
    kSceneMenuCreate, kSceneMenuCreateResult, kSceneShopping, kSceneShoppingFurniture,
};

// The game saves at the end of every frame that its clock runs, many thousands of them here: in
// memory, where the machine has a folder for that, a busy disk doesn't set the pace.
std::filesystem::path saveFolderBase() {
    std::error_code ec;
    std::filesystem::path memory = "/dev/shm";
    if (std::filesystem::is_directory(memory, ec) && access(memory.c_str(), W_OK | X_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

struct Playthrough {
    LifeReport last;
    int lives = 0;
    std::set<int> scenes;
    std::vector<std::string> findings;
};

class PlaythroughTest : public ::testing::Test {
protected:
    // Lives after lives on one save, until the game is finished or a life ends otherwise than
    // by the plan's quitting.
    Playthrough play(int language, playthrough::Quit quit, bool tutorialOnly = false,
                     int rank = 0) {
        Playthrough run;
        playthrough::LifePlan plan;
        plan.dataDir = folder.path();
        plan.language = language;
        plan.wall = eng::VirtualClock::kDefaultWall;
        plan.quit = quit;
        plan.tutorialOnly = tutorialOnly;
        plan.rank = rank;
        double played = 0;
        std::set<std::string> told;
        for (; run.lives < kMostLives && played < kGameSeconds; ++run.lives) {
            plan.seed = run.lives + 1;
            plan.seconds = kGameSeconds - played;
            run.last = playthrough::live(plan);
            played += run.last.wall - plan.wall;
            plan.wall = run.last.wall + kQuitSeconds;
            run.scenes.insert(run.last.scenes.begin(), run.last.scenes.end());
            for (const std::string& finding : run.last.findings) {
                if (told.insert(finding).second) run.findings.push_back(finding);
            }
            if (run.last.outcome != Outcome::Quit) break;
        }
        return run;
    }

    // Everything a player must not meet, then how far the game let the player come.
    static void judge(const Playthrough& run, const std::set<int>& scenes = kAllScenes) {
        std::ostringstream found;
        for (const std::string& finding : run.findings) found << "\n  " << finding;
        EXPECT_TRUE(run.findings.empty()) << run.findings.size() << " findings:" << found.str();
        std::ostringstream entered;
        for (int scene : run.scenes) entered << ' ' << scene;
        const std::string where = "after " + std::to_string(run.lives + 1) +
                                  " lives, having entered scenes" + entered.str();
        switch (run.last.outcome) {
            case Outcome::Finished:
                EXPECT_EQ(run.scenes, scenes) << where;
                return;
            case Outcome::Unbuilt:
                GTEST_SKIP() << run.last.why << ", a screen still to come; " << where;
            default:
                FAIL() << playthrough::outcomeName(run.last.outcome) << " " << where << ": "
                       << run.last.why;
        }
    }

    testutil::TempFolder folder{saveFolderBase()};
};

// Each step is stored where the game would be killed next, so every one of them must lead on.
TEST_F(PlaythroughTest, TheTutorialInEnglishQuittingAtEveryStep) {
    judge(play(0, playthrough::Quit::AtEachStep, true), kTutorialScenes);
}

TEST_F(PlaythroughTest, TheTutorialInJapaneseInOneGo) {
    judge(play(9, playthrough::Quit::Never, true), kTutorialScenes);
}

// Past the tutorial to the third rank, by the player's whole round: the farm, inventing, the
// four shops, cooking, the phone put down while the guests buy, the rank-up stories, the menu
// book, the report and a story told again from the settings.
TEST_F(PlaythroughTest, TheGameInJapaneseToTheThirdRankQuittingAtEveryRank) {
    std::set<int> scenes = kAllScenes;
    scenes.erase(kSceneEnding);
    scenes.erase(kSceneEndroll);
    judge(play(9, playthrough::Quit::AtEachRank, false, 3), scenes);
}

// To the end roll and back to the floor: some seven hundred rounds, held back by the showcases'
// room (upgrades come only with the ranks), in about two minutes, most of it the pictures
// decoded anew at each change of scene, as the game does. Under the sanitizers it would take
// most of an hour; there the run to rank 3 stands for it.
TEST_F(PlaythroughTest, TheWholeGameInJapaneseQuittingAtEveryRank) {
#ifdef POMELDY_SANITIZE
    GTEST_SKIP() << "the whole game is played in the normal build";
#endif
    judge(play(9, playthrough::Quit::AtEachRank));
}

}  // namespace
