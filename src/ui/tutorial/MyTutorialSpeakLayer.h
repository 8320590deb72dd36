#pragma once

#include <memory>
#include <span>

#include "ui/speak/MySpeakDialogueLayer.h"
#include "ui/tutorial/MyTutorialScript.h"

class MyTutorialSpeakLayer;

// Told by a tutorial speech or an explanation: a tap went on to line nextIndex (never for line
// 0), and the talk was closed after its last line (the screen then removes the layer). A
// screen that shows both tells them apart by the layer's class.
class MyTutorialSpeakLayerEventListener {
public:
    virtual ~MyTutorialSpeakLayerEventListener() = default;
    virtual void onChangeTalkIndex(MyTutorialSpeakLayer* layer, int id, int nextIndex) = 0;
    virtual void onHideTutorialLayer(MyTutorialSpeakLayer* layer, int id) = 0;
};

// The tutorial's speech for one step, in a bubble that stays hidden until showText.
class MyTutorialSpeakLayer : public MySpeakDialogueLayer {
public:
    // How far below the valid game area's bottom a screen hangs the layer.
    static constexpr float kDrop = 55;

    // Null for an id without a speech (8, negative, above 15). Origin and size don't move it.
    static MyTutorialSpeakLayer* create(MyTutorialSpeakLayerEventListener* listener, TutorialId id,
                                        eng::Vec2 origin, eng::Size size);
    // The mission title of speeches 1, 6, 9 and 13 in the device language; "" for others.
    static const char* getTutorialTitle(TutorialId id);

    MyTutorialSpeakLayer();
    bool init() override { return false; }
    bool init(MyTutorialSpeakLayerEventListener* listener, int id, eng::Vec2 origin,
              eng::Size size);

    int getId() const { return m_id; }
    // Hangs the talk over a screen whose valid game area starts at validBottom, starts it and
    // adds it to parent at z.
    void showOver(eng::Node* parent, float validBottom, int z);

protected:
    // A new script record for the layer's talk; false for an id without one.
    virtual bool makeNextAction();
    // The lines of the layer's talk.
    virtual std::span<const MySpeakLine> script() const;

    MySpeakNextAction* speakNextAction() override { return m_record.get(); }
    void buildStep(MySpeakNextAction& record) override;
    bool onTalkEnded() override;
    void onTalkAdvanced(int nextIndex) override;

private:
    MyTutorialSpeakLayerEventListener* m_listener = nullptr;
    int m_language;
    int m_id = -1;
    std::unique_ptr<MySpeakNextAction> m_record;
};

// A one-off explanation of a later feature, told by the narrator; it reports through the same
// listener with its ExplanationId.
class MyExplanationLayer : public MyTutorialSpeakLayer {
public:
    // Null for an id outside 0 to 5.
    static MyExplanationLayer* create(MyTutorialSpeakLayerEventListener* listener, ExplanationId id,
                                      eng::Vec2 origin, eng::Size size);

protected:
    std::span<const MySpeakLine> script() const override;
};
