#pragma once

#include <optional>
#include <string>

namespace eng {

class PlistValue;

// A colour with channels from 0 to 1, straight alpha, as particle effects give them.
struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
};

enum class ParticlePositionType {
    Free,      // particles stay where they were born in the world
    Relative,  // particles move with the emitter
};

// What a particle effect emits and how its particles live, as its property list gives it.
// Angles are in degrees counter-clockwise from +x; spins in degrees clockwise, like rotations.
struct ParticleConfig {
    static constexpr float kKeepStartSize = -1;
    static constexpr float kForEver = -1;
    static constexpr int kMaxParticles = 10000;

    std::string texture;  // the picture's file name, beside the property list
    int maxParticles = 100;
    float duration = kForEver;
    float emissionRate = 0;  // 0: maxParticles / lifespan
    float lifespan = 1, lifespanVariance = 0;
    float angle = 90, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    float gravityX = 0, gravityY = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float startSize = 16, startSizeVariance = 0;
    float endSize = kKeepStartSize, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    ColorF startColor{1, 1, 1, 1}, startColorVariance;
    ColorF endColor{1, 1, 1, 0}, endColorVariance;
    float positionVarianceX = 0, positionVarianceY = 0;
    bool additive = false;
    ParticlePositionType positionType = ParticlePositionType::Free;

    // Particles a second that the emitter makes while it runs.
    float rate() const;

    // Reads the top dict of an effect's property list; absent keys keep their defaults. Nothing,
    // with the reason in why, when a value has the wrong kind or lies out of range.
    static std::optional<ParticleConfig> read(const PlistValue& root, std::string& why);
};

}  // namespace eng
