#pragma once

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "model/game/MyGameManager.h"
#include "model/game/MySceneQuery.h"
#include "model/save/MyDatabaseManager.h"

namespace modeltest {

// A fresh folder that the game takes as its writable folder, removed afterwards.
class SaveFolder {
public:
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pomeldy-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        m_path = pattern;
        eng::Files::setWritablePath(m_path.string() + "/");
    }
    ~SaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Answers the model's two questions about scenes as a test sets them.
class FakeScenes : public MySceneQuery {
public:
    int index = kSceneNone;
    bool transitioning = false;
    FakeScenes() { MySceneQuery::install(this); }
    ~FakeScenes() override { MySceneQuery::install(nullptr); }
    int getCurrentIndex() const override { return index; }
    bool isTransitioning() const override { return transitioning; }
};

// The start of the model wants a loading listener; it never calls it.
class NoLoading : public MyGameManagerLoadingEventListener {
public:
    void onLoading(MyGameManager*, float, const char*) override {}
};

// The save file read through a connection of its own, as another program would read it.
class SaveFile {
public:
    explicit SaveFile(const std::string& path) : m_db(path, SQLite::OPEN_READONLY) {}

    // Each row's columns joined by "|".
    std::vector<std::string> rows(const std::string& sql) const {
        SQLite::Statement statement(m_db, sql);
        std::vector<std::string> out;
        while (statement.executeStep()) {
            std::string row;
            for (int i = 0; i < statement.getColumnCount(); ++i) {
                if (i > 0) row += "|";
                row += statement.getColumn(i).getString();
            }
            out.push_back(row);
        }
        return out;
    }
    std::string one(const std::string& sql) const {
        std::vector<std::string> all = rows(sql);
        return all.empty() ? "<none>" : all.front();
    }
    int count(const std::string& table) const {
        return std::stoi(one("SELECT count(*) FROM " + table));
    }
    std::vector<std::string> tables() const {
        return rows(
            "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'");
    }
    // Every row of every table: two equal dumps mean an untouched save.
    std::string dump() const {
        std::string out;
        for (const std::string& table : tables()) {
            out += table + ":\n";
            for (const std::string& row : rows("SELECT * FROM " + table)) out += row + "\n";
        }
        return out;
    }

private:
    mutable SQLite::Database m_db;
};

// Each story gets a fresh writable folder, a virtual clock at a known moment in UTC, a seeded
// generator and English texts. Model singletons live for the test's own process.
class ModelStory : public testing::Test {
protected:
    ModelStory() {
        setenv("TZ", "UTC0", 1);
        eng::Clock::install(&clock);
        eng::Clock::seed(20240101);
        eng::Language::set(eng::Language::kEnglish);
    }

    static MyGameManager& game() { return *MyGameManager::sharedManager(); }
    static MyDatabaseManager& database() { return *MyDatabaseManager::sharedManager(); }

    bool startGame() { return game().initialize(&loading); }
    static void frame() { eng::Director::shared().drawFrame(1.0f / 60); }
    // Moves both clocks and runs one frame.
    void advance(double seconds) {
        clock.advance(seconds);
        frame();
    }
    // One frame a second, for the given seconds.
    void play(long seconds) {
        for (long i = 0; i < seconds; ++i) advance(1);
    }
    // The cooking screen's part: the dish is found and one batch goes on the counter.
    static bool cook(MenuId id) {
        MyMenuItem* dish = game().getMenu()->getItem(id);
        dish->setDiscovered(true, false);
        return game().getShowcaseContainer()->addItem(dish);
    }
    // Portions left on the counter.
    static int portionsOnDisplay() {
        int portions = 0;
        game().getShowcaseContainer()->iterate([&](std::shared_ptr<MyShowCase> showcase, int) {
            showcase->iterate([&](MyShowCase*, std::shared_ptr<MyShowCaseItem> item) {
                portions += item->getSize();
                return true;
            });
            return true;
        });
        return portions;
    }
    // A bonus time that lasts the whole story.
    static void longBonusTime() {
        const long now = static_cast<long>(eng::Clock::now());
        game().setBonusTimeFromDB(true, now, now + 100'000'000, now + 100'000'000);
    }

    // One second at a time until the condition holds; false when the deadline passed first.
    template <class Condition>
    bool playUntil(Condition condition, long deadlineSeconds) {
        for (long second = 0; second < deadlineSeconds; ++second) {
            if (condition()) return true;
            advance(1);
        }
        return condition();
    }

    std::string savePath() const { return folder.file(MyDatabaseManager::kFileName).string(); }
    SaveFile save() const { return SaveFile(savePath()); }

    // Runs a story in a child process, as an earlier run of the program; true when it ended
    // without a failed check. The child leaves the folder and clock to the parent.
    static bool inEarlierRun(const std::function<void()>& story) {
        const pid_t child = fork();
        if (child == 0) {
            story();
            std::exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    SaveFolder folder;
    eng::VirtualClock clock;
    NoLoading loading;
};

}  // namespace modeltest
