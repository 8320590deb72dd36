#include "playthrough/Life.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/TempFolder.h"
#include "engine/scene/Director.h"
#include "framework/scene/ISceneChangeListener.h"
#include "framework/scene/KSceneManager.h"
#include "model/game/MyGameManager.h"
#include "model/showcase/MyShowCaseContainer.h"
#include "playthrough/Brain.h"
#include "playthrough/Watch.h"
#include "tools/drive/DriveSession.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace playthrough {

namespace {

using Outcome = LifeReport::Outcome;

constexpr double kLook = 0.2;      // seconds of play between two looks
constexpr double kPatience = 600;  // seconds in which something must move on
constexpr double kStockShown = 2;  // seconds the floor may take to show a change of stock

// The game's own scene factory, with a note of every scene it makes and of the first it can't.
class SceneLog : public ISceneChangeListener {
public:
    explicit SceneLog(ISceneChangeListener& game) : m_game(game) {}

    KScene* onCreateScene(int index) override {
        KScene* scene = m_game.onCreateScene(index);
        if (scene) {
            entered.push_back(index);
        } else if (unbuilt == kSceneNone) {
            unbuilt = index;
        }
        return scene;
    }
    void onChangeSecne(KScene* scene, int newIndex, int prevIndex) override {
        m_game.onChangeSecne(scene, newIndex, prevIndex);
    }
    const char* getSceneName(int index) override { return m_game.getSceneName(index); }

    std::vector<int> entered;
    int unbuilt = kSceneNone;

private:
    ISceneChangeListener& m_game;
};

// Where the game stands: the scene, step, rank, sums of money and experience, and the words on
// screen.
std::string progressMark(int scene, const std::vector<drive::Seen>& seen) {
    std::ostringstream mark;
    mark << scene << ' ' << MyTutorialStep::current();
    if (MyGameManager* game = MyGameManager::sharedManager(); game && game->isValidId()) {
        mark << ' ' << int(game->getRank()) << ' ' << game->getTotalExperiencePoints() << ' '
             << game->getMoney();
    }
    for (const drive::Seen& s : seen) {
        if (s.kind == drive::Seen::Kind::Text) mark << '|' << s.name;
    }
    return mark.str();
}

// The floor's stock ("dishes / places") when it differs from what the showcases hold, else "".
std::string wrongStock(const std::vector<drive::Seen>& seen) {
    const drive::Seen* stock = nullptr;
    for (const drive::Seen& s : seen) {
        if (s.name == "floor_status_background_stock.png") stock = &s;
    }
    MyGameManager* game = MyGameManager::sharedManager();
    if (stock == nullptr || !game || !game->isValidId()) return "";
    const MyShowCaseContainer& showcases = *game->getShowcaseContainer();
    const std::string held = std::to_string(showcases.getShowcaseItemSize()) + "/" +
                             std::to_string(showcases.getShowcaseItemLimitSize());
    for (const drive::Seen& s : seen) {
        if (s.kind == drive::Seen::Kind::Text && stock->box.contains(s.box.centre()) &&
            s.name.find('/') != std::string::npos) {
            return s.name == held ? "" : s.name + " while the showcases hold " + held;
        }
    }
    return "";
}

int rankNow() {
    MyGameManager* game = MyGameManager::sharedManager();
    return game && game->isValidId() ? int(game->getRank()) : 0;
}

bool quitNow(const LifePlan& plan, int firstStep, int firstRank) {
    switch (plan.quit) {
        case Quit::Never:
            return false;
        case Quit::AtEachStep:
            return MyTutorialStep::current() != firstStep;
        case Quit::AtEachRank:
            return rankNow() != firstRank ||
                   (firstStep != MyTutorialStep::kAllFinish && MyTutorialStep::isFinished());
    }
    return false;
}

// The child's whole life: the game started, played by the brain until the plan or the game
// ends it.
LifeReport play(const LifePlan& plan) {
    LifeReport report;
    drive::DriveOptions options;
    options.dataDir = plan.dataDir;
    options.language = plan.language;
    options.time = plan.wall;
    options.seed = plan.seed;
    // Drawing is what takes the time, and what the player looks at is all in the scene.
    options.draw = false;
    drive::DriveSession session(options);
    if (!session.start(nullptr, report.why)) return report;
    KSceneManager& manager = *KSceneManager::sharedManager();
    ISceneChangeListener* game = manager.getSceneChangeListener();
    SceneLog scenes(*game);
    manager.setSceneChangeListener(&scenes);

    Watch watch;
    Brain brain;
    drive::Player& player = session.player();
    const int firstStep = MyTutorialStep::current();
    int firstRank = -1;  // known once the save is loaded
    std::set<std::string> marks;
    double played = 0, movedAt = 0;
    bool sawEndRoll = false;
    int roundsAtRank = -1;
    double wrongSince = -1;
    report.outcome = Outcome::OutOfTime;
    while (played < plan.seconds) {
        player.wait(kLook);
        played += kLook;
        const std::vector<drive::Seen> seen = player.seen();
        watch.look(seen);
        watch.listen(player.calls());
        const int scene = manager.getCurrentIndex();
        sawEndRoll = sawEndRoll || scene == kSceneEndroll;
        if (scenes.unbuilt != kSceneNone) {
            report.outcome = Outcome::Unbuilt;
            report.why = "the game asked for scene " + std::to_string(scenes.unbuilt);
            break;
        }
        if (eng::Director::shared().isChangingScene() || manager.isTransitioning()) continue;
        // The floor's stock follows the showcases, once its animations are through.
        const std::string stock = scene == kSceneMain ? wrongStock(seen) : "";
        wrongSince = stock.empty() ? -1 : wrongSince < 0 ? played : wrongSince;
        if (wrongSince >= 0 && played - wrongSince > kStockShown) {
            report.findings.push_back("stock shown as " + stock);
            wrongSince = -1;
        }
        // A rank is reached once a whole round has been played at it.
        if (roundsAtRank < 0 && plan.rank > 0 && rankNow() >= plan.rank) {
            roundsAtRank = brain.rounds();
        }
        const bool done = plan.tutorialOnly ? MyTutorialStep::isFinished()
                          : plan.rank > 0   ? roundsAtRank >= 0 && brain.rounds() > roundsAtRank
                                            : sawEndRoll;
        if (done && scene == kSceneMain) {
            report.outcome = Outcome::Finished;
            break;
        }
        if (firstRank < 0 && scene == kSceneMain) firstRank = rankNow();
        if (firstRank >= 0 && quitNow(plan, firstStep, firstRank)) {
            report.outcome = Outcome::Quit;
            break;
        }
        // Going round in circles is not moving on: only what wasn't seen before counts.
        if (marks.insert(progressMark(scene, seen)).second) {
            movedAt = played;
        } else if (played - movedAt > kPatience) {
            report.outcome = Outcome::Stuck;
            report.why = brain.where() + "\n" + player.tree();
            break;
        }
        brain.move(player, scene, seen);
    }
    if (report.outcome == Outcome::OutOfTime) report.why = brain.where() + "\n" + player.tree();
    report.wall = session.wallSeconds();
    report.scenes = scenes.entered;
    for (std::string& finding : watch.take()) report.findings.push_back(std::move(finding));
    for (std::string& finding : brain.takeFindings()) report.findings.push_back(std::move(finding));
    manager.setSceneChangeListener(game);
    return report;
}

void write(const LifeReport& report, const std::string& file) {
    std::ofstream out(file);
    out.precision(17);
    out << int(report.outcome) << ' ' << report.wall << '\n' << report.scenes.size();
    for (int scene : report.scenes) out << ' ' << scene;
    out << '\n' << report.findings.size() << '\n';
    for (const std::string& finding : report.findings) out << finding << '\n';
    out << report.why;
}

LifeReport read(const std::string& file) {
    LifeReport report;
    std::ifstream in(file);
    int outcome = int(Outcome::Crashed);
    std::size_t count = 0;
    if (!(in >> outcome >> report.wall >> count)) return report;
    report.outcome = Outcome(outcome);
    report.scenes.resize(count);
    for (int& scene : report.scenes) in >> scene;
    in >> count;
    in.ignore(1);
    report.findings.resize(count);
    for (std::string& finding : report.findings) std::getline(in, finding);
    report.why.assign(std::istreambuf_iterator<char>(in), {});
    return report;
}

}  // namespace

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Finished:
            return "finished";
        case Outcome::Quit:
            return "quit";
        case Outcome::Stuck:
            return "stuck";
        case Outcome::Unbuilt:
            return "unbuilt";
        case Outcome::OutOfTime:
            return "out of time";
        case Outcome::Crashed:
            break;
    }
    return "crashed";
}

LifeReport live(const LifePlan& plan) {
    testutil::TempFolder folder;
    const std::string file = folder.file("report.txt");
    const pid_t child = fork();
    if (child == 0) {
        // A test stopped from outside (a timeout) takes its game with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        write(play(plan), file);
        // The test program's own teardown belongs to the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    LifeReport report = read(file);
    if (!WIFEXITED(status)) {
        report.outcome = Outcome::Crashed;
        report.why = "the game died of signal " + std::to_string(WTERMSIG(status));
    }
    return report;
}

}  // namespace playthrough
