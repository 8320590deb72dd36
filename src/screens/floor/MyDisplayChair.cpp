/*
 * Builds the chair from a cached frame; its position marks the middle of its bottom edge.
 */
#include "screens/floor/MyDisplayChair.h"

#include "engine/render/FrameCache.h"

bool MyDisplayChair::init() {
    eng::SpriteFrame* frame = eng::FrameCache::shared().get("floor_chair.png");
    if (frame == nullptr || !eng::Sprite::init(frame)) return false;
    setAnchorPoint({0.5f, 0});
    return true;
}
