#pragma once

#include "screens/story/MyStorySpeakLayer.h"

class SceneEnding;

// The ending's story layer: the frame with the ending's bubble, told from showText on. Three
// skeletons stage the lines; the last part shows the final picture, which the frame picture
// zooms away from.
class MyEndingSpeakLayer : public MyStorySpeakLayer {
public:
    static constexpr float kZoomDelay = 0.8f;
    static constexpr float kZoomSeconds = 1.2f;
    static constexpr float kPictureSeconds = 2.0f;

    // Origin and size don't move it: it covers the background content size.
    static MyEndingSpeakLayer* create(SceneEnding* scene, eng::Vec2 origin, eng::Size size);

    bool init() override { return false; }
    bool init(SceneEnding* scene);

    // Hides the bubble, takes it off the layer and gives its atlas back.
    void unloadSpeakLayer();

    MySpeakNextAction& getRecord() { return m_record; }

protected:
    MySpeakNextAction* speakNextAction() override { return &m_record; }
    void buildStep(MySpeakNextAction& record) override;
    bool onTalkEnded() override;

private:
    // The final picture comes in and the frame picture zooms away before the line takes a tap.
    void showFinalPicture();

    SceneEnding* m_scene = nullptr;
    MySpeakNextAction m_record;
};
