#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/particles/ParticleConfig.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

// Sparks, petals and shines: many small textured squares born at the node's origin, each living
// out its life under gravity and radial and tangential acceleration while its size, spin and
// colour move from start to end values. The emitter runs for its duration (or for ever) and the
// system starts emitting as soon as it is made; with auto-remove on it leaves its parent once it
// has stopped and its last particle has died.
class ParticleSystem : public Node {
public:
    // From an effect's property list under the assets folder; null and one log line when the file
    // or its picture is missing or malformed.
    static ParticleSystem* create(const std::string& plistPath);
    // A null texture draws plain coloured squares.
    static ParticleSystem* create(const ParticleConfig& config, Texture* texture) {
        return eng::create<ParticleSystem>(config, texture);
    }
    bool init(const ParticleConfig& config, Texture* texture);

    // Changes reach the particles born afterwards.
    ParticleConfig& config() { return m_config; }
    const ParticleConfig& config() const { return m_config; }
    void setTexture(Texture* texture) { m_texture = texture; }
    Texture* texture() const { return m_texture; }

    // Starts emitting from the beginning of the duration; the living particles go.
    void resetSystem();
    // Stops emitting; the living particles live on.
    void stopSystem();
    bool isActive() const { return m_active; }
    std::size_t particleCount() const { return m_particles.size(); }
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawList& out, const Affine& toWorld) override;

private:
    struct Particle {
        Vec2 position;    // from the emitter, or from the birth place for free particles
        Vec2 birthPlace;  // free particles: the emitter's world position at birth
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        ColorF color, colorDelta;
        float size = 0, sizeDelta = 0;
        float spin = 0, spinDelta = 0;
        float timeToLive = 0;
    };

    float spread();  // uniform in -1..1
    void emit(Vec2 emitterInWorld);
    void advance(Particle& particle, float dt) const;

    ParticleConfig m_config;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
    std::mt19937 m_random;
    float m_emitCarry = 0;
    float m_elapsed = 0;
    bool m_active = true;
    bool m_autoRemove = false;
};

}  // namespace eng
