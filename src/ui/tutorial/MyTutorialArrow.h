#pragma once

#include "engine/base/Types.h"

namespace eng {
class Action;
class Sprite;
}  // namespace eng
class KCacheLocalManager;

// The arrow beside the button that the tutorial wants pressed. Each screen places and turns it
// its own way; the picture and the endless bob are the same everywhere.
struct MyTutorialArrow {
    static constexpr const char* kPicture = "image/tutorial_allow.png";
    // How far it moves away from the button, and how long each way takes.
    static constexpr float kDistance = 30;
    static constexpr float kBeat = 0.8f;

    // The arrow's sprite, counted by the screen's cache; null when the picture is missing.
    static eng::Sprite* create(KCacheLocalManager& cache);
    // Moves kDistance along `away` (a unit direction) and back, eased in and out, for ever.
    static eng::Action* bob(eng::Vec2 away);
};
