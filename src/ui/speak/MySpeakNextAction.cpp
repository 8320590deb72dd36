#include "ui/speak/MySpeakNextAction.h"

#include <utility>

MySpeakNextAction::~MySpeakNextAction() = default;

void MySpeakNextAction::prepareStep() {
    if (!fadeInAction) fadeInAction = defaultFadeInAction;
    if (!animationEndAction) animationEndAction = defaultAnimationEndAction;
    eventAction = defaultEventAction;
}

void MySpeakNextAction::advance() {
    if (!isFinished()) ++stepIndex;
}

// The one-shot actions are taken out before they run, so that one which arms a new action of
// its kind keeps what it armed.
void MySpeakNextAction::runFadeInAction() {
    FadeInAction action = std::exchange(fadeInAction, nullptr);
    if (action) action();
}

void MySpeakNextAction::runAnimationEndAction(int track, int loopCount) {
    AnimationEndAction action = std::exchange(animationEndAction, nullptr);
    if (action) action(track, loopCount);
}

void MySpeakNextAction::runEventAction(int track, const std::string& event) {
    if (!eventAction) return;
    // A copy: the action may replace itself (a script copying a new one into the slot).
    EventAction action = eventAction;
    action(track, event);
}
