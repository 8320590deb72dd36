#pragma once

#include "framework/scene/ISceneChangeListener.h"

// The game's scene factory: makes the scene of each index, installs it with a cut or a short
// fade through black, and names it for analytics. It holds no state.
class MySceneChanger : public ISceneChangeListener {
public:
    static constexpr float kFadeSeconds = 0.2f;

    // Null for an index outside 0 to 18, for a screen the game doesn't have yet, and when the
    // scene can't be made.
    KScene* onCreateScene(int index) override;
    // Into the loading scene, and from it onto the restaurant floor, the change cuts; every
    // other change fades.
    void onChangeSecne(KScene* scene, int newIndex, int prevIndex) override;
    // "" outside 0 to 18.
    const char* getSceneName(int index) override;

    static bool cutsBetween(int newIndex, int prevIndex);
    // False for an index outside 0 to 18 and for a screen the game doesn't have yet.
    static bool hasScene(int index);
};
