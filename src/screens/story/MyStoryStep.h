#pragma once

#include <array>

#include "ui/speak/MySpeakScript.h"

// One step of a story as a row of a screenplay: the line, what the skeleton does while it is
// said, whether it waits for the animation, what the animation's end starts and which events
// ring which sounds.

// The skeleton work of a step, done before its line fades in.
struct MyStoryStage {
    // A skeleton file without its extension ("skeleton/rank3_2"), loaded in place of the
    // current one and placed at the stage's centre; null keeps the current skeleton.
    const char* skeleton = nullptr;
    // Set on track 0 of the current skeleton; null leaves its animation alone.
    const char* animation = nullptr;
    bool loop = false;
    bool clearTracks = false;
    // Places the current skeleton at the stage's centre.
    bool place = false;
    // The "japanese" or "english" skin by the story's language.
    bool skin = false;
    // Gives the background picture's texture back now (the picture stays on the layer).
    bool releaseBackground = false;
};

// When the line takes a tap: once it has faded in, or only when the animation-end action says so.
enum class MyStoryFadeIn { kWait, kNone };

// What the end of the step's animation does once: start a looping animation, let the line take
// a tap, or both. Empty keeps the default (nothing).
struct MyStoryAtEnd {
    const char* loop = nullptr;
    bool wait = false;

    constexpr bool empty() const { return loop == nullptr && !wait; }
};

// An event whose name begins with the prefix plays the sound once.
struct MyStoryCue {
    const char* prefix = nullptr;
    const char* sound = nullptr;
};

// The cues of a step, first match wins; kept cues stay active in every later step until a
// step keeps others.
struct MyStoryCues {
    std::array<MyStoryCue, 3> cues{};
    bool kept = false;

    constexpr bool empty() const { return cues[0].prefix == nullptr; }
};

struct MyStoryStep {
    MySpeakLine line{};
    MyStoryStage stage{};
    MyStoryFadeIn fadeIn = MyStoryFadeIn::kWait;
    MyStoryAtEnd atEnd{};
    MyStoryCues cues{};
};

// A line nobody speaks: no face and no name plate, so the story lays its narration picture over
// the speaker's place.
constexpr bool isUnnamed(const MySpeaker& speaker) { return speaker.apply == noFace(0).apply; }

// Shorthands that make the tables read as a screenplay.
namespace story {

constexpr MySpeakKeep kNone = MySpeakKeep::kNone;
constexpr MySpeakKeep kName = MySpeakKeep::kName;
constexpr MySpeakKeep kFace = MySpeakKeep::kFace;
constexpr MySpeakKeep kFaceAndName = MySpeakKeep::kFaceAndName;

// An animation on the current skeleton.
constexpr MyStoryStage play(const char* animation, bool loop = false) {
    return {.animation = animation, .loop = loop};
}
constexpr MyStoryStage clearAndPlay(const char* animation) {
    return {.animation = animation, .clearTracks = true};
}
// A new skeleton, placed, playing its animation once.
constexpr MyStoryStage swapTo(const char* skeleton, const char* animation, bool loop = false) {
    return {.skeleton = skeleton, .animation = animation, .loop = loop, .place = true};
}
constexpr MyStoryStage releaseBackground() { return {.releaseBackground = true}; }

constexpr MyStoryAtEnd loopAfter(const char* animation) { return {.loop = animation}; }
constexpr MyStoryAtEnd loopThenWait(const char* animation) {
    return {.loop = animation, .wait = true};
}
constexpr MyStoryAtEnd waitAfter() { return {.wait = true}; }

constexpr MyStoryCues on(MyStoryCue a, MyStoryCue b = {}, MyStoryCue c = {}) {
    return {.cues = {a, b, c}};
}
constexpr MyStoryCues keep(MyStoryCue a, MyStoryCue b = {}, MyStoryCue c = {}) {
    return {.cues = {a, b, c}, .kept = true};
}

}  // namespace story
