#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MySceneChanger.h"
#include "screens/NewGameTest.h"
#include "ui/speak/MySpeakLayer.h"
#include "ui/system/MySceneIndex.h"

namespace storytest {

// The stories, the replay menu, the settings and the report are real; every other screen is a
// probe that only says it was made.
class ScreensChanger : public ISceneChangeListener {
public:
    KScene* onCreateScene(int index) override {
        for (int real : {kSceneOpening, kSceneEnding, kSceneEndroll, kSceneRankup, kSceneSetting,
                         kSceneReport, kSceneReplay}) {
            if (index != real) continue;
            // A screen the game doesn't have yet is a probe too.
            if (KScene* scene = m_game.onCreateScene(index)) return scene;
        }
        return eng::create<fwtest::ProbeScene>("Scene" + std::to_string(index), fwtest::ProbeSpec{},
                                               nullptr);
    }
    void onChangeSecne(KScene* scene, int, int) override { KSceneManager::replaceScene(scene); }
    const char* getSceneName(int index) override { return m_game.getSceneName(index); }

private:
    MySceneChanger m_game;
};

// The animations and events a skeleton file holds.
struct Rig {
    std::set<std::string> animations;
    std::set<std::string> events;
};

inline Rig rigOf(const std::string& stem) {
    Rig rig;
    std::ifstream in(std::string(POMELDY_TEST_ASSETS) + "/" + stem + ".json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return rig;
    for (const auto& [name, animation] : doc["animations"].items()) {
        rig.animations.insert(name);
        for (const auto& event : animation.value("events", nlohmann::json::array())) {
            rig.events.insert(event[1].get<std::string>());
        }
    }
    return rig;
}

// The line on a bubble when it doesn't read as written: set smaller to fit, or broken where
// the box chose rather than where the line says. Empty when it fits.
inline std::string misfit(const MySpeakLayer* bubble) {
    const eng::Label* text = bubble->getText();
    const std::string& line = text->string();
    const auto lines = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\n') + 1);
    if (!text->didShrink() && text->layout().lines.size() == lines) return {};
    return line;
}

// A new game with the story's screens, in the language of the test.
class ScreensTest : public screenstest::NewGameTest {
protected:
    ISceneChangeListener& screens() override { return m_screens; }

    // Enters index from the scene at from, which is a probe.
    void enterFrom(int from, int index) {
        manager.changeScene(from, false);
        frames(2);
        manager.changeScene(index, false);
        frames(2);
    }
    void tapAt(eng::Vec2 p) {
        director.touchesBegan({{1, p.x, 960 - p.y}});
        director.touchesEnded({{1, p.x, 960 - p.y}});
    }
    // Taps the bubble every 4 s (longer than any animation a line waits for) until the scene
    // changes or stop says so; the number of taps, or -1 when it never does. Each line the
    // bubble, when given, shows before its tap that doesn't read as written goes to misfits.
    template <class Stop>
    int tapUntil(int most, Stop stop, const std::function<MySpeakLayer*()>& bubble = {}) {
        for (int taps = 1; taps <= most; ++taps) {
            seconds(4);
            if (MySpeakLayer* shown = bubble ? bubble() : nullptr) {
                if (std::string line = misfit(shown); !line.empty()) misfits.push_back(line);
            }
            tapAt({360, 200});
            seconds(0.5f);
            if (stop()) return taps;
        }
        return -1;
    }
    std::vector<std::string> played(eng::AudioCall::Kind kind) const {
        std::vector<std::string> paths;
        for (const eng::AudioCall& call : audio->calls()) {
            if (call.kind == kind) paths.push_back(call.path);
        }
        return paths;
    }
    std::vector<std::string> effects() const { return played(eng::AudioCall::Kind::PlayEffect); }
    std::vector<std::string> music() const { return played(eng::AudioCall::Kind::PlayMusic); }
    static bool contains(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    bool japanese() const { return eng::Language::current() == eng::Language::kJapanese; }

    std::vector<std::string> misfits;

private:
    ScreensChanger m_screens;
};

// The same in both languages.
class BothLanguagesTest : public ScreensTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        eng::Language::set(GetParam());
    }
};

}  // namespace storytest
