#include "framework/widget/KUIBaseButton.h"

void KUIBaseButton::onEnter() {
    touchStageEntered();
    eng::Node::onEnter();
}

void KUIBaseButton::onExit() {
    touchStageExited();
    eng::Node::onExit();
}
