/*
 * Gives list cells a shared hit test and blink, both of which accept a missing part.
 */
#include "ui/list/MyScrollViewCell.h"

#include "engine/action/Action.h"

namespace {
constexpr float kBlink = 0.4f;
}  // namespace

bool MyScrollViewCellBase::isTouched(const eng::Node* part, eng::Vec2 point) {
    if (part == nullptr) return false;
    // With the margin of 20, a part spanning x 50 to 150 answers from 30 to 170.
    return part->boundingBox().grown(kTouchMargin).contains(point);
}

void MyScrollViewCellBase::blinkForever(eng::Node* mark) {
    if (mark == nullptr) return;
    mark->runAction(eng::repeatForever(eng::sequence({eng::fadeOut(kBlink), eng::fadeIn(kBlink)})));
}
