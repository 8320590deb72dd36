#pragma once

#include <memory>

#include "screens/story/MySpeakNextActionAtRankup.h"
#include "screens/story/MyStorySpeakLayer.h"
#include "ui/speak/MySpeakNextAction.h"

class SceneRankup;

// The rank-up story's layer: the frame with the script of the rank, told from showText on.
class MyRankupSpeakLayer : public MyStorySpeakLayer {
public:
    // Null for a rank without a story (outside 2 to 9). Origin and size don't move it.
    static MyRankupSpeakLayer* create(SceneRankup* scene, int rank, eng::Vec2 origin,
                                      eng::Size size, bool fromFloor);

    bool init() override { return false; }
    bool init(SceneRankup* scene, int rank, bool fromFloor);

    int getRank() const { return m_rank; }
    bool isFromSceneMain() const { return m_fromFloor; }
    MySpeakNextActionAtRankup* getScript() const { return m_script.get(); }

protected:
    MySpeakNextAction* speakNextAction() override { return m_script.get(); }
    void buildStep(MySpeakNextAction& record) override;
    bool onTalkEnded() override;

private:
    SceneRankup* m_scene = nullptr;
    int m_rank = 1;
    bool m_fromFloor = false;
    std::unique_ptr<MySpeakNextActionAtRankup> m_script;
};
