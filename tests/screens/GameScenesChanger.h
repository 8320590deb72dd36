#pragma once

#include <set>
#include <string>
#include <utility>

#include "app/MySceneChanger.h"
#include "framework/SceneFixture.h"

namespace screenstest {

// The screens that a test names, made by the game's own factory; a probe scene stands in for
// every other screen, so that a test sees where its screens lead.
class GameScenesChanger : public fwtest::TestSceneChanger {
public:
    explicit GameScenesChanger(std::set<int> real) : m_real(std::move(real)) {}
    KScene* onCreateScene(int index) override {
        if (log) log->push_back("create " + std::to_string(index));
        if (m_real.count(index)) return m_game.onCreateScene(index);
        return eng::create<fwtest::ProbeScene>("Scene" + std::to_string(index), fwtest::ProbeSpec{},
                                               log);
    }

private:
    std::set<int> m_real;
    MySceneChanger m_game;
};

}  // namespace screenstest
