#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "framework/cache/KCacheLocalManager.h"
#include "screens/story/MyStoryStep.h"
#include "ui/speak/MySpeakDialogueLayer.h"

// The frame every story is told in: a background picture, the story's skeleton, a frame picture
// with a window over it and the speech bubble, back to front. A script plays on it step by
// step; a step may swap the skeleton, set its animation, give the background back and arm the
// one-shot actions of the script record, which the skeleton's completions and events run. A
// file that is missing never stops the talk: a line that would wait for an animation that
// can't play takes a tap once it has faded in.
class MyStorySpeakLayer : public MySpeakDialogueLayer {
public:
    using PictureSetup = std::function<void(eng::Sprite*)>;

    // The skeleton sits here on the stage, the pictures' fixed points lie on the centre line.
    static constexpr float kSkeletonY = 445;
    static constexpr float kBackgroundY = 535;
    static constexpr float kOverlayY = 654;
    static constexpr const char* kOverlay = "image/opening_background.png";
    static constexpr const char* kBackground = "image/opening_background_001.png";
    static constexpr eng::Vec2 kBubbleAt{0, 15};
    static constexpr int kBubbleZ = 4;
    // Laid over the bubble's box for a line nobody speaks, so that the speaker's empty arch
    // doesn't show: a frame of the bubble's atlas at the box's size, found on the bubble by tag.
    static constexpr const char* kNarrationFrame = "speak_narration.png";
    static constexpr int kNarrationTag = 7100;

    MyStorySpeakLayer();

    // Replaces the skeleton with the one in the files; false, leaving none, when they can't be
    // loaded, and false, changing nothing, for a null path.
    bool constructSkeletonData(const char* jsonPath, const char* atlasPath, float scale);
    // Replaces the background picture; the setup places the new one.
    void constructBackgroundImage(const char* path, const PictureSetup& setup);
    // Gives the background's texture back at once; the picture stays on the layer.
    void releaseBackgroundCache();
    // Stops the skeleton and takes it off the layer; a story may go on without one.
    void removeSkeleton();
    // Takes the frame picture off the layer for good.
    void removeOverlay();
    // Places a picture with its bottom edge on the layer's, centred, about the point y up.
    void placeOnBottom(eng::Sprite* sprite, float y) const;

    // Plays one row of a script: the line, the skeleton work and the actions it arms.
    void playStep(const MyStoryStep& step, MySpeakNextAction& record);
    // The same without the line, for what a story sets up before its first line.
    void playStage(const MyStoryStep& step, MySpeakNextAction& record);
    // Arms a step's sound cues on the record's event action (and its default, when kept).
    void armCues(const MyStoryCues& cues, MySpeakNextAction& record);
    // Sets an animation on track 0 of the current skeleton; false when there is none or it
    // lacks the animation.
    bool playAnimation(const char* name, bool loop);

    eng::SkeletonNode* getSkeleton() const { return m_skeleton; }
    // The narration picture on the bubble; null until a line nobody speaks has shown it.
    eng::Sprite* getNarration() const;
    eng::Sprite* getBackgroundPicture() const { return m_background; }
    eng::Sprite* getOverlayPicture() const { return m_overlay; }
    int getLanguage() const { return m_language; }
    bool isBusy() const { return m_busy; }

    // The record's defaults: a line that has faded in waits for a tap; an animation's end does
    // nothing.
    void defaultCompleteFadeInAction() { getSpeakLayer()->waitUserInput(); }
    void defaultCompleteAnimationAction(int track, int loopCount) {}

    virtual void onStartAnimationAtSkeleton(int track) {}
    virtual void onEndAnimationAtSkeleton(int track) {}
    virtual void onCompleteAnimationAtSkeleton(int track, int loopCount);
    virtual void onEventAnimationAtSkeleton(int track, const std::string& event);

    // A touch on the layer marks it busy; it never takes the touch, the bubble gets it.
    bool onTouchBegan(eng::Touch* touch) override;
    void onCompleteFadeIn() override;

protected:
    // The layer's size, the frame picture (shown or hidden) and the bubble, of the look given;
    // false when the engine layer or the bubble can't be made.
    template <class Bubble = MySpeakLayer>
    bool initFrame(eng::Size size, bool overlayVisible) {
        if (!initStage(size, overlayVisible) || !makeSpeakLayer<Bubble>(kBubbleAt, kBubbleZ)) {
            return false;
        }
        enableTouch();
        return true;
    }
    void onTalkAdvanced(int nextIndex) override;
    void setBusy(bool busy) { m_busy = busy; }
    // Sets the record's default fade-in and animation-end actions to the two above.
    void armStoryDefaults(MySpeakNextAction& record);
    KCacheLocalManager& cache() { return m_cache; }

    // The layer's size and touch only, for a story that makes its bubble later.
    bool initBare(eng::Size size);

private:
    bool initStage(eng::Size size, bool overlayVisible);
    void enableTouch();
    // A line nobody speaks fades the narration picture in with its words.
    void showNarration(bool unnamed);
    // Arms the record's animation-end action of a step.
    void armAtEnd(const MyStoryAtEnd& atEnd, MySpeakNextAction& record);

    KCacheLocalManager m_cache;
    eng::Ref<eng::Sprite> m_background;
    std::weak_ptr<KCacheBase> m_backgroundEntry;
    eng::Ref<eng::Sprite> m_overlay;
    eng::Ref<eng::SkeletonNode> m_skeleton;
    bool m_busy = false;
    int m_language;
};
