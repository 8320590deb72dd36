/*
 * Ties touch registration to the stage: the button registers before its node enters and withdraws
 * before its node exits.
 */
#include "framework/widget/KUIBaseButton.h"

void KUIBaseButton::onEnter() {
    registerWithTouchDispatcher();
    eng::Node::onEnter();
}

void KUIBaseButton::registerWithTouchDispatcher() {
    if (touchMode() == eng::TouchMode::OneByOne) setSwallowsTouches(true);
    touchStageEntered();
}

void KUIBaseButton::onExit() {
    touchStageExited();
    eng::Node::onExit();
}
