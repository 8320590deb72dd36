#pragma once

#include "engine/particles/ParticleSystem.h"

namespace eng {

// The built-in trail of small pink flowers that follows a finger over the farm. Its particles
// stay where they were born, so a moving emitter leaves them behind. The flower picture is drawn
// in code: the effect needs no file.
class FlowerEffect : public ParticleSystem {
public:
    static FlowerEffect* create() { return eng::create<FlowerEffect>(); }
    bool init() override;
};

}  // namespace eng
