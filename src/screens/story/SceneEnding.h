#pragma once

#include "screens/story/MyEndingSpeakLayer.h"
#include "screens/story/MyStoryScene.h"

// Scene 2: the ending, told when the floor has presented the top rank and again from the
// replay menu. From the floor it goes on to the end roll with the game clock running again;
// from anywhere else it returns to the settings. The back key does nothing here.
class SceneEnding : public MyStoryScene<MyEndingSpeakLayer> {
public:
    static SceneEnding* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void hideSpeakLayer() override;

private:
    bool m_fromFloor = false;
};
