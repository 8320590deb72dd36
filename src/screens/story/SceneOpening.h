#pragma once

#include "screens/story/MyOpeningSpeakLayer.h"
#include "screens/story/MyStoryScene.h"

// Scene 1: the opening, told once before the tutorial. Its last tap stores the tutorial's first
// step and goes on to the restaurant floor. The back key does nothing here.
class SceneOpening : public MyStoryScene<MyOpeningSpeakLayer> {
public:
    static SceneOpening* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    // No banner, and no room kept for one.
    bool useAdBannerBottom() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return false; }

    void hideSpeakLayer() override;
};
