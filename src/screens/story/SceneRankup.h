#pragma once

#include "screens/story/MyRankupSpeakLayer.h"
#include "screens/story/MyStoryScene.h"

// Scene 5: the story of a new shop rank (2 to 9), from key 0 of the scene parameter. It is told
// once when the floor has presented the rank-up and again from the replay menu, and goes back
// to where it came from: the floor, or else the replay menu. The back key does nothing here.
class SceneRankup : public MyStoryScene<MyRankupSpeakLayer> {
public:
    static constexpr int kRankKey = 0;

    static SceneRankup* scene() { return create(); }
    static SceneRankup* create();

    // False, so that the scene is not made, for a rank without a story.
    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void hideSpeakLayer() override;

    int getRank() const { return m_rank; }

private:
    int m_rank = 1;
    bool m_fromFloor = false;
};
