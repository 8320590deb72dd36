#include "screens/kitchen/MyMenuCreateAtlas.h"

#include "engine/action/Action.h"

namespace {

constexpr float kTouchLabelLift = 53;
constexpr float kTouchLabelBlink = 0.8f;

}  // namespace

void MyMenuCreateAtlas::placeTouchLabel(eng::Sprite* label, eng::Size panel) {
    label->setPosition(panel.width / 2, label->contentSize().height / 2 + kTouchLabelLift);
    label->runAction(eng::repeatForever(
        eng::sequence({eng::fadeOut(kTouchLabelBlink), eng::fadeIn(kTouchLabelBlink)})));
}
