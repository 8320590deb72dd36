/*
 * Loads a skeleton, makes it the node's child and offers helpers to play it and to call a method
 * later. initSkeleton must have succeeded before play, which uses the skeleton without a check.
 * From then on the skeleton's callbacks run the prop's virtual methods.
 */
#include "screens/floor/MyDisplayFloorProp.h"

#include "engine/action/Action.h"
#include "ui/system/MySkeletonDataCache.h"

MyDisplayFloorProp::~MyDisplayFloorProp() = default;

bool MyDisplayFloorProp::initSkeleton(const char* stem, eng::Size size, eng::Vec2 skeletonAt) {
    const std::string json = std::string(stem) + ".json";
    const std::string atlas = std::string(stem) + ".atlas";
    m_skeleton = MySkeletonDataCache::getInstance()->create(json.c_str(), atlas.c_str(), 1);
    if (!m_skeleton) return false;
    setContentSize(size);
    m_skeleton->setAnchorPoint({0.5f, 0});
    m_skeleton->setPosition(skeletonAt);
    // Each lambda calls a virtual method on this, so an override in a derived prop is the one that
    // runs.
    m_skeleton->setStartListener([this](int track) { onStartAnimationAtSkeleton(track); });
    m_skeleton->setEndListener([this](int track) { onEndAnimationAtSkeleton(track); });
    m_skeleton->setCompleteListener(
        [this](int track, int loops) { onCompleteAnimationAtSkeleton(track, loops); });
    m_skeleton->setEventListener(
        [this](int track, const std::string& event) { onEventAnimationAtSkeleton(track, event); });
    addChild(m_skeleton);
    return true;
}

void MyDisplayFloorProp::play(const char* animation, bool loop) {
    m_skeleton->clearTracks();
    m_skeleton->setAnimation(0, animation, loop);
}

void MyDisplayFloorProp::after(float seconds, void (MyDisplayFloorProp::*fn)()) {
    runAction(eng::sequence({eng::delay(seconds), eng::call([this, fn] { (this->*fn)(); })}));
}
