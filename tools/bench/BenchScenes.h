#pragma once

#include "BenchDiner.h"
#include "app/MySceneChanger.h"
#include "framework/scene/ISceneChangeListener.h"
#include "framework/scene/KScene.h"

// The game's own screens on the bench's diner, on a 540 x 960 frame as the driver has it, with
// no GL unless a case sets a renderer. Every change is a cut, so that a screen is built and
// entered in one call and one frame; between two screens a blank one lets the caches go cold.
class BenchScenes : public ISceneChangeListener {
public:
    static constexpr int kBlank = 99;
    static constexpr int kWidth = 540, kHeight = 960;

    static BenchScenes& shared() {
        static BenchScenes scenes;
        return scenes;
    }

    BenchDiner& diner() { return m_diner; }
    // A frame of 1/60 s on the virtual clock.
    void frame();
    // Changes to the screen and lets it enter; false when the game has no such screen yet or it
    // refused to be built.
    bool show(int index);
    // A blank screen, the last one gone, and the engine's texture and frame caches emptied.
    void goCold();
    // Frames until the screen's enter has finished (a second at most).
    void settle();
    // Every screen's one-off explanation as closed, as a player long past the tutorial has
    // them (the start), or as still to come.
    void setExplanationsSeen(bool seen);

    KScene* onCreateScene(int index) override;
    void onChangeSecne(KScene* scene, int newIndex, int prevIndex) override;
    const char* getSceneName(int index) override;

private:
    BenchScenes();

    BenchDiner& m_diner;
    MySceneChanger m_game;
};
