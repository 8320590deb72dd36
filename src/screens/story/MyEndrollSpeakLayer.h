#pragma once

#include "screens/story/MyStorySpeakLayer.h"

class SceneEndroll;

// The end roll's story layer: the end roll's animation to its own tune, a tap, the animation's
// second part, and then the narrator's six pages in a bubble made only now.
class MyEndrollSpeakLayer : public MyStorySpeakLayer {
public:
    static constexpr const char* kJson = "skeleton/endroll.json";
    static constexpr const char* kAtlas = "skeleton/endroll.atlas";
    static constexpr const char* kMusic = "sound/Sweet_time_Disco.ogg";

    // Origin and size don't move it: it covers the background content size.
    static MyEndrollSpeakLayer* create(SceneEndroll* scene, eng::Vec2 origin, eng::Size size);

    bool init() override { return false; }
    bool init(SceneEndroll* scene);

    // Starts the animation and its tune.
    void showText() override;
    void setVisibleSpeakLayer(bool visible);

    bool isTapAllowed() const { return m_tapAllowed; }
    MySpeakNextAction& getRecord() { return m_record; }

    bool onTouchBegan(eng::Touch* touch) override;

protected:
    MySpeakNextAction* speakNextAction() override { return &m_record; }
    void buildStep(MySpeakNextAction& record) override;
    bool onTalkEnded() override;

private:
    // The first part has ended: a tap starts the second.
    void onCompleteFirstPart(int loopCount);
    // The second part has ended: the pages begin.
    void onCompleteSecondPart(int loopCount);
    void showPages();

    SceneEndroll* m_scene = nullptr;
    MySpeakNextAction m_record;
    bool m_tapAllowed = false;
};
