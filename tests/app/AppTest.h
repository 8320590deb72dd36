#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/MySceneChanger.h"
#include "framework/SceneFixture.h"
#include "framework/WritableFolder.h"
#include "model/game/MyGameManager.h"

namespace apptest {

// The game's own scene factory for one screen (the loading scene unless told otherwise); a probe
// scene stands in for every other, so that a test sees which one the screen asked for.
class GameSceneChanger : public ISceneChangeListener {
public:
    explicit GameSceneChanger(fwtest::Lines& log, int real = 0) : m_log(log), m_real(real) {}

    KScene* onCreateScene(int index) override {
        m_log.push_back("create " + std::to_string(index));
        if (index == m_real) return m_game.onCreateScene(index);
        return eng::create<fwtest::ProbeScene>("Scene" + std::to_string(index), fwtest::ProbeSpec{},
                                               &m_log);
    }
    void onChangeSecne(KScene* scene, int newIndex, int prevIndex) override {
        m_game.onChangeSecne(scene, newIndex, prevIndex);
    }
    const char* getSceneName(int index) override { return m_game.getSceneName(index); }

private:
    MySceneChanger m_game;
    fwtest::Lines& m_log;
    int m_real;
};

// The game started as far as its first scene, in a writable folder of its own, on a clock
// that moves with the frames.
class AppTest : public fwtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        manager.setSceneChangeListener(&game);
    }

    // A save made by an earlier run of the game: the model built in a child process.
    static bool saveFromEarlierRun() {
        const pid_t child = fork();
        if (child == 0) {
            struct : MyGameManagerLoadingEventListener {
                void onLoading(MyGameManager*, float, const char*) override {}
            } loading;
            std::exit(MyGameManager::sharedManager()->initialize(&loading) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    WritableFolder folder;
    GameSceneChanger game{log};
};

}  // namespace apptest
