#pragma once

#include "screens/story/MyStorySpeakLayer.h"

class SceneOpening;

// The opening's story layer: Emi's monologue. It waits for the player's first tap, which zooms
// the frame picture in over the skeleton, and then tells its eight lines.
class MyOpeningSpeakLayer : public MyStorySpeakLayer {
public:
    static constexpr float kZoomSeconds = 0.2f;

    // Origin and size don't move it: it covers the background content size.
    static MyOpeningSpeakLayer* create(SceneOpening* scene, eng::Vec2 origin, eng::Size size);

    bool init() override { return false; }
    bool init(SceneOpening* scene);

    // The talk begins with the first tap instead.
    void showText() override {}
    // The first tap's zoom has ended: the first line comes.
    void onCompleteAnimateEmi();

    bool onTouchBegan(eng::Touch* touch) override;

protected:
    MySpeakNextAction* speakNextAction() override { return &m_record; }
    void buildStep(MySpeakNextAction& record) override;
    bool onTalkEnded() override;

private:
    void zoomIn();

    SceneOpening* m_scene = nullptr;
    MySpeakNextAction m_record;
};
