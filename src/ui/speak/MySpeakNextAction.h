#pragma once

#include <functional>
#include <string>

// The record of a running script: the step that the next text construction builds, the last
// step, and the actions armed for the current step. A step's fade-in and animation-end actions
// run once and are emptied; before each step is built they take the defaults where they are
// empty, so an action a step arms replaces the default for that step only and one left over
// from an earlier step stays armed. The event action runs on every skeleton event and is
// replaced by the default before each step.
class MySpeakNextAction {
public:
    using FadeInAction = std::function<void()>;
    using AnimationEndAction = std::function<void(int track, int loopCount)>;
    // The event's name; scripts compare only its beginning.
    using EventAction = std::function<void(int track, const std::string& event)>;

    MySpeakNextAction() = default;
    virtual ~MySpeakNextAction();
    MySpeakNextAction(const MySpeakNextAction&) = delete;
    MySpeakNextAction& operator=(const MySpeakNextAction&) = delete;

    // The talk is over once the step to build lies beyond the last one.
    bool isFinished() const { return stepIndex > lastStepIndex; }
    // Refills the step's actions from the defaults; called before each step is built.
    void prepareStep();
    // A step was built: the next one comes. Nothing beyond the script.
    void advance();

    // The line has faded in: the fade-in action runs once and is emptied.
    void runFadeInAction();
    // An animation of the skeleton completed: the animation-end action runs once and is emptied.
    void runAnimationEndAction(int track, int loopCount);
    // The skeleton fired an event: the event action runs and stays.
    void runEventAction(int track, const std::string& event);

    int stepIndex = 0;
    int lastStepIndex = 0;
    FadeInAction fadeInAction;
    AnimationEndAction animationEndAction;
    EventAction eventAction;
    FadeInAction defaultFadeInAction;
    AnimationEndAction defaultAnimationEndAction;
    EventAction defaultEventAction;
};
