#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "ui/speak/MySpeakLayer.h"
#include "ui/speak/MySpeakNextAction.h"

// The dialogue protocol that every talk of the game follows, written once: the owner of a
// speech bubble and of a script record. showText builds the first line and fades it in; when a
// line has faded in, its fade-in action runs (by default the bubble waits for a tap); a tap
// ends the talk after the last line, or else fades the line out; when it has faded out the next
// line is built and fades in. Each talk says how a line is built, what a tap after the last line
// does and what a tap that goes on adds.
class MySpeakDialogueLayer : public eng::Layer {
public:
    // Builds the first line, shows the bubble and fades the line in.
    virtual void showText();
    // Refills the step's actions from the defaults, then builds the line of the record's step.
    virtual void constructText();

    // The bubble's three callbacks.
    virtual bool onTouchHandler();
    virtual void onCompleteFadeIn();
    virtual void onCompleteFadeOut();

    MySpeakLayer* getSpeakLayer() const { return m_speakLayer; }

protected:
    // Makes the bubble (of the given kind: another look may load another atlas), hidden, at the
    // place and depth; false when it can't be made.
    template <class Bubble = MySpeakLayer>
    bool makeSpeakLayer(eng::Vec2 position, int z) {
        return adoptSpeakLayer(new (std::nothrow) Bubble(), position, z);
    }
    // The record's defaults: a faded-in line waits for a tap, an animation's end does nothing.
    void armDefaultActions(MySpeakNextAction& record);
    // Hides the bubble, takes it off the layer and forgets it; safe from inside its own tap.
    void releaseSpeakLayer();

    // The script record of the talk; null while there is none.
    virtual MySpeakNextAction* speakNextAction() = 0;
    // Sets the line at the record's step on the bubble and advances the step; nothing beyond
    // the script.
    virtual void buildStep(MySpeakNextAction& record) = 0;
    // A tap after the last line; answers whether the bubble stays busy.
    virtual bool onTalkEnded() = 0;
    // A tap that goes on to the line at nextIndex, after the line began to fade out.
    virtual void onTalkAdvanced(int nextIndex) {}

private:
    bool adoptSpeakLayer(MySpeakLayer* bubble, eng::Vec2 position, int z);

    eng::Ref<MySpeakLayer> m_speakLayer;
};
