#include "tools/soak/Soak.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/scene/Director.h"
#include "framework/connector/KConnector.h"
#include "framework/scene/KSceneManager.h"
#include "model/game/MyGameManager.h"
#include "model/game/MyTimeObject.h"
#include "model/menu/MyRecipeContainer.h"
#include "model/save/MyDatabaseManager.h"
#include "tools/soak/FailingDisk.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace soak {

namespace {

constexpr double kYear = 365.0 * 24 * 3600;
// Moves the player may take to get back to the floor: each a back key and a tap, with time.
constexpr int kMovesToTheFloor = 400;

KSceneManager& scenes() { return *KSceneManager::sharedManager(); }

}  // namespace

Soak::Soak(const SoakOptions& options, std::FILE* out)
    : m_options(options),
      m_out(out),
      m_session(options.game),
      m_random(options.game.seed * 1000003ULL + static_cast<unsigned>(options.start)) {}

bool Soak::start(const char* argv0, std::string& error) {
    if (!FailingDisk::install()) {
        error = "cannot put the failing disk under the save";
        return false;
    }
    return m_session.start(argv0, error);
}

void Soak::say(const std::string& line) {
    std::fprintf(m_out, "%s\n", line.c_str());
    std::fflush(m_out);
}

std::string Soak::status() {
    switch (MyDatabaseManager::sharedManager()->getStatus()) {
        case MyDatabaseManager::Status::kClosed:
            return "closed";
        case MyDatabaseManager::Status::kCreating:
            return "creating";
        case MyDatabaseManager::Status::kReady:
            return "ready";
        case MyDatabaseManager::Status::kUnreadable:
            return "unreadable";
        case MyDatabaseManager::Status::kFailed:
            return "failed";
    }
    return "?";
}

void Soak::storeStepOnceLoaded() {
    if (m_stepStored || m_options.step < 0) return;
    MyGameManager* game = MyGameManager::sharedManager();
    if (!game || !game->isValidId()) return;
    std::string error;
    m_stepStored = drive::DriveSession::set({"step", m_options.step}, error);
}

void Soak::frame() {
    m_session.player().frame();
    storeStepOnceLoaded();
    if (!m_options.printClock) return;
    MyGameManager* game = MyGameManager::sharedManager();
    MyTimeObject* clock = game ? game->getTimeObject() : nullptr;
    if (clock && clock->isValidId() && MyDatabaseManager::sharedManager()->isReady()) {
        say("clock " + std::to_string(clock->getCountedTime()));
    }
}

void Soak::frames(double seconds) {
    const int n = static_cast<int>(std::lround(seconds / drive::Player::kFrameSeconds));
    for (int i = 0; i < n && !ended(); ++i) frame();
}

void Soak::tapSomethingSeen() {
    std::vector<drive::Seen> seen = m_session.player().seen();
    if (seen.empty()) return;
    // The front of the list is what a player sees first: lean towards it.
    const std::size_t n = seen.size();
    const std::size_t pick =
        n - 1 - (chance(2) ? chance(static_cast<int>(n)) : chance(std::min<int>(n, 8)));
    const eng::Rect& box = seen[pick].box;
    m_session.player().tap({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

// What a phone's activity might hand in at any moment: answers to questions never asked, for
// another scene, with results out of range, or long after the question.
void Soak::answerWrongly() {
    KConnector& connector = *KConnector::sharedConnector();
    const int scene = chance(kSceneReplay + 3) - 1;
    if (chance(2)) {
        connector.responseEvent(scene, chance(12) - 1, chance(4) - 1, chance(4) - 1, chance(5) - 2);
    } else if (chance(4)) {
        connector.responseDialogEvent(scene, chance(12) - 1, chance(6) - 2);
    } else {
        connector.exitProcessed(false);
    }
}

void Soak::input() {
    drive::Player& player = m_session.player();
    const float w = static_cast<float>(m_options.game.width);
    const float h = static_cast<float>(m_options.game.height);
    auto anywhere = [&] {
        return eng::Vec2{static_cast<float>(chance(static_cast<int>(w))),
                         static_cast<float>(chance(static_cast<int>(h)))};
    };
    const int roll = chance(1000);
    if (roll < 400) {
        tapSomethingSeen();
    } else if (roll < 600) {
        player.tap(anywhere());
    } else if (roll < 680) {
        player.drag(anywhere(), anywhere());
    } else if (roll < 740) {
        // A second finger, put down and held across the moves that follow, then lifted.
        const eng::Vec2 p = anywhere();
        if (m_secondFinger) {
            eng::Director::shared().touchesEnded({{1, p.x, p.y}});
        } else {
            eng::Director::shared().touchesBegan({{1, p.x, p.y}});
            eng::Director::shared().touchesMoved({{1, p.x + 5, p.y - 5}});
        }
        m_secondFinger = !m_secondFinger;
    } else if (roll < 800) {
        if (m_mayQuit) player.back();
    } else if (roll < 900) {
        frames(chance(2) ? chance(20) / 100.0 : chance(300) / 100.0);
    } else if (roll < 920) {
        player.away(chance(2) ? chance(60) : chance(48 * 3600));
    } else if (roll < 950) {
        // Every index the scene table may hold, so that a screen added later is visited too; the
        // loading scene is the start's, which each start of the game goes through, and the
        // others are reached only from a loaded save.
        std::string error;
        if (loaded()) drive::DriveSession::set({"scene", 1 + chance(kSceneReplay)}, error);
    } else if (roll < 955) {
        // The device's date set a year off for a while, then put right.
        eng::VirtualClock& clock = m_session.clock();
        const double jump = chance(2) ? kYear : -kYear;
        clock.setWall(clock.wallSeconds() + jump);
        frames(chance(120) / 60.0);
        clock.setWall(clock.wallSeconds() - jump);
    } else {
        answerWrongly();
    }
    frame();
}

// The screens are reached from the floor, which the loading scene opens once the save is read.
bool Soak::loaded() {
    const MyDatabaseManager::Status status = MyDatabaseManager::sharedManager()->getStatus();
    return status != MyDatabaseManager::Status::kClosed &&
           status != MyDatabaseManager::Status::kCreating &&
           scenes().getCurrentIndex() != kSceneLoading;
}

bool Soak::atFloor() {
    return scenes().getCurrentIndex() == kSceneMain && !scenes().isTransitioning();
}

bool Soak::reachFloor() {
    if (m_secondFinger) {
        eng::Director::shared().touchesEnded({{1, 0, 0}});
        m_secondFinger = false;
    }
    for (int move = 0; move < kMovesToTheFloor && !ended(); ++move) {
        frames(0.5);
        if (atFloor()) return true;
        if (move % 2 == 0) {
            m_session.player().back();
        } else {
            tapSomethingSeen();
        }
    }
    frames(2);
    return atFloor();
}

int Soak::play() {
    say("status " + status());
    for (; m_played < m_options.inputs && !ended(); ++m_played) input();
    say("played " + std::to_string(m_played));
    const bool reached = !ended() && reachFloor();
    // The player quit by the game's own exit: the next start goes on.
    if (ended()) {
        say("status " + status());
        say("ended");
        return 0;
    }
    say("status " + status());
    if (!reached) {
        // What the player was left looking at, for the report.
        say(m_session.player().tree());
        say("floor not reached from scene " + std::to_string(scenes().getCurrentIndex()));
        return 3;
    }
    say("floor reached");
    return 0;
}

int Soak::diskTrial() {
    frames(12);
    if (!MyDatabaseManager::sharedManager()->isReady()) {
        say("status " + status());
        return 3;
    }
    // The back key may end the game through its exit; this trial plays on to the end.
    m_mayQuit = false;
    FailingDisk::setFailing(true);
    std::string error;
    const int money = 4321 + chance(1000);
    drive::DriveSession::set({"money", money}, error);
    for (int i = 0; i < 100; ++i) input();
    writeAtOnce();
    frames(5);
    const bool wentOn = !ended();
    FailingDisk::setFailing(false);
    // Only the lazily saved rows are what this is about: set the money once more after the play.
    drive::DriveSession::set({"money", money}, error);
    frames(1);
    say("money " + std::to_string(MyGameManager::sharedManager()->getMoney()));
    sayWrittenAtOnce();
    say("status " + status());
    return wentOn ? 0 : 3;
}

// What is written at once rather than by the write-back: cookware and recipe books bought, a
// table and a showcase added, showcases upgraded, dishes put out and a portion sold.
void Soak::writeAtOnce() {
    MyGameManager& game = *MyGameManager::sharedManager();
    for (auto& [id, cookware] : game.getCookwareContainer()->items()) cookware.purchase();
    MyRecipeContainer& books = *game.getReceipeContainer();
    for (int id = 0; MyRecipeItem* book = books.getRecipeItem(id); ++id) book->purchase();
    game.getFloorContainer()->addTable();
    MyShowCaseContainer& counter = *game.getShowcaseContainer();
    counter.addShowcase();
    for (const auto& showcase : counter.showcases()) showcase->updateNextGrade();
    for (MenuId id : {1, 2, 3}) {
        MyMenuItem* dish = game.getMenu()->getItem(id);
        dish->setDiscovered(true, false);
        counter.addItem(dish);
    }
    for (const auto& showcase : counter.showcases()) {
        showcase->iterate([](MyShowCase*, const std::shared_ptr<MyShowCaseItem>& item) {
            item->decreaseSize();
            return false;
        });
    }
}

// The immediate rows as the game holds them, in the form the proof reads them from the file.
void Soak::sayWrittenAtOnce() {
    MyGameManager& game = *MyGameManager::sharedManager();
    std::string cookware;
    for (const auto& [id, item] : game.getCookwareContainer()->items()) {
        if (id != 0 && item.isPurchased()) cookware += std::to_string(id) + ",";
    }
    say("cookware " + cookware);
    std::string books;
    MyRecipeContainer& recipes = *game.getReceipeContainer();
    for (int id = 0; MyRecipeItem* book = recipes.getRecipeItem(id); ++id) {
        if (book->isPurchased()) books += std::to_string(id) + ",";
    }
    say("books " + books);
    say("tables " + std::to_string(game.getFloorContainer()->getTableSize()));
    // By row id, as the proof reads them.
    std::map<long long, std::string> showcases, items;
    for (const auto& showcase : game.getShowcaseContainer()->showcases()) {
        showcases[showcase->getId()] =
            std::to_string(showcase->getId()) + ":" + std::to_string(showcase->getGrade()) + ",";
        showcase->iterate([&](MyShowCase*, const std::shared_ptr<MyShowCaseItem>& item) {
            items[item->getId()] = std::to_string(item->getId()) + ":" +
                                   std::to_string(item->getMenuId()) + ":" +
                                   std::to_string(item->getSize()) + ",";
            return true;
        });
    }
    auto joined = [](const std::map<long long, std::string>& rows) {
        std::string all;
        for (const auto& [id, row] : rows) all += row;
        return all;
    };
    say("showcases " + joined(showcases));
    say("dishes " + joined(items));
    say("notifications " + std::to_string(game.getNotificationContainer()->getSize()));
}

}  // namespace soak
