#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonNode.h"

// What every prop of the floor shares: one skeleton, its only child, whose four listeners come
// to the prop. Only the completion does something, and only where a prop says so.
class MyDisplayFloorProp : public eng::Node {
public:
    ~MyDisplayFloorProp() override;

    virtual void onStartAnimationAtSkeleton(int track) {}
    virtual void onEndAnimationAtSkeleton(int track) {}
    virtual void onCompleteAnimationAtSkeleton(int track, int loopCount) {}
    virtual void onEventAnimationAtSkeleton(int track, const std::string& event) {}

    eng::SkeletonNode* skeleton() const { return m_skeleton; }

protected:
    // Loads "<stem>.json" with "<stem>.atlas", standing at skeletonAt in a prop of the size.
    bool initSkeleton(const char* stem, eng::Size size, eng::Vec2 skeletonAt);
    // Clears the tracks and plays the animation on track 0.
    void play(const char* animation, bool loop);
    // fn after the pause, on the prop's own actions, which end with it.
    void after(float seconds, void (MyDisplayFloorProp::*fn)());
    template <class T>
    void after(float seconds, void (T::*fn)()) {
        after(seconds, static_cast<void (MyDisplayFloorProp::*)()>(fn));
    }

private:
    eng::Ref<eng::SkeletonNode> m_skeleton;
};
