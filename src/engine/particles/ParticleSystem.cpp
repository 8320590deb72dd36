/*
 * Each update ages and moves the living particles, then adds the births that have come due, and
 * last checks whether the system can leave its parent. emit draws a particle's random values once
 * and turns start and end values into rates per second, so advance needs little more than the time
 * step. draw builds quads in buffers kept between frames and hands them to the DrawList. A stopped
 * system emits again only after resetSystem.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VertexColor.h"

namespace eng {

namespace {

// A particle lives at least this long, so a large negative variance can't make it immortal.
constexpr float kShortestLife = 0.001f;
// A draw call's indices are 16 bits wide.
constexpr std::size_t kMaxQuadsPerCall = 65536 / 4;
// Corners come as bottom left, bottom right, top left, top right; the two triangles share the
// diagonal from 1 to 2.
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistPath) {
    std::optional<PlistValue> root = PropertyList::load(plistPath);
    if (!root) return nullptr;
    std::string why;
    std::optional<ParticleConfig> config = ParticleConfig::read(*root, why);
    if (!config) {
        log("particle effect %s: %s", plistPath.c_str(), why.c_str());
        return nullptr;
    }
    if (config->texture.empty()) {
        log("particle effect %s: names no texture", plistPath.c_str());
        return nullptr;
    }
    // The texture cache logs a picture that can't be loaded.
    Texture* texture =
        TextureCache::shared().add(PropertyList::besideFile(plistPath, config->texture));
    // A missing picture fails here, although the other create takes a null texture for plain
    // squares.
    return texture ? create(*config, texture) : nullptr;
}

bool ParticleSystem::init(const ParticleConfig& config, Texture* texture) {
    m_config = config;
    m_texture = texture;
    m_random.seed(std::mt19937::default_seed);  // seeded from the engine's random source
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCarry = 0;
    m_particles.clear();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitCarry = 0;
}

float ParticleSystem::spread() { return std::uniform_real_distribution<float>(-1, 1)(m_random); }

void ParticleSystem::update(float dt) {
    // The last particle fills a dead one's slot, and i stays put so that it is aged in this same
    // pass. This shifts no other particles, but it changes the drawing order.
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& particle = m_particles[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0) {
            advance(particle, dt);
            ++i;
        } else {
            particle = m_particles.back();
            m_particles.pop_back();
        }
    }
    if (m_active) {
        // A negative maximum would turn into a huge unsigned number, so it counts as 0.
        const auto capacity = static_cast<std::size_t>(std::max(0, m_config.maxParticles));
        // The carry keeps fractions of a particle between updates. At 100 a second and steps of
        // 0.016 s, the first update makes 1 and keeps 0.6; the second reaches 2.2, makes 2 and
        // keeps 0.2.
        m_emitCarry += dt * m_config.rate();
        // Particles born in one update share this birth place, and they first move in the next
        // update.
        const Vec2 emitter = nodeToWorldTransform().apply({0, 0});
        while (m_emitCarry >= 1 && m_particles.size() < capacity) {
            emit(emitter);
            m_emitCarry -= 1;
        }
        // A full system doesn't save up births for a burst once particles die.
        if (m_particles.size() >= capacity) m_emitCarry = 0;
        m_elapsed += dt;
        // The test follows the births, so a duration of 0 still emits for one update; a negative
        // duration never ends.
        if (m_config.duration >= 0 && m_elapsed >= m_config.duration) stopSystem();
    }
    if (!m_active && m_particles.empty() && m_autoRemove && parent() != nullptr) {
        removeFromParent(true);
    }
}

void ParticleSystem::emit(Vec2 emitterInWorld) {
    const ParticleConfig& c = m_config;
    Particle p;
    p.position = {c.positionVarianceX * spread(), c.positionVarianceY * spread()};
    p.birthPlace = emitterInWorld;
    const float direction = radians(c.angle + c.angleVariance * spread());
    const float speed = c.speed + c.speedVariance * spread();
    p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
    p.radialAccel = c.radialAccel + c.radialAccelVariance * spread();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * spread();
    p.timeToLive = std::max(kShortestLife, c.lifespan + c.lifespanVariance * spread());

    const float life = p.timeToLive;
    auto vary = [this](float value, float variance) {
        return std::clamp(value + variance * spread(), 0.0f, 1.0f);
    };
    const ColorF start{
        vary(c.startColor.r, c.startColorVariance.r), vary(c.startColor.g, c.startColorVariance.g),
        vary(c.startColor.b, c.startColorVariance.b), vary(c.startColor.a, c.startColorVariance.a)};
    const ColorF end{
        vary(c.endColor.r, c.endColorVariance.r), vary(c.endColor.g, c.endColorVariance.g),
        vary(c.endColor.b, c.endColorVariance.b), vary(c.endColor.a, c.endColorVariance.a)};
    p.color = start;
    // Change per second: alpha from 1 to 0 over a life of 2 s gives -0.5. The shortest life keeps
    // the divisor above 0.
    p.colorDelta = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
    // A particle that keeps its size ends at its own varied start size, not the configured one, so
    // its delta is 0.
    const float endSize = c.endSize == ParticleConfig::kKeepStartSize
                              ? p.size
                              : std::max(0.0f, c.endSize + c.endSizeVariance * spread());
    p.sizeDelta = (endSize - p.size) / life;
    p.spin = c.startSpin + c.startSpinVariance * spread();
    p.spinDelta = (c.endSpin + c.endSpinVariance * spread() - p.spin) / life;
    m_particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    const float distance = p.position.length();
    // A particle right on the origin has no outward direction, so both accelerations are 0 there
    // instead of a division by 0.
    const Vec2 radial = distance > 0 ? p.position / distance : Vec2();
    // Outward turned 90 degrees counter-clockwise: (1, 0) becomes (0, 1).
    const Vec2 tangential(-radial.y, radial.x);
    const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel +
                       Vec2(m_config.gravityX, m_config.gravityY);
    p.velocity += accel * dt;
    p.position += p.velocity * dt;
    p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
               p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.spin += p.spinDelta * dt;
}

void ParticleSystem::draw(DrawList& out, const Affine& toWorld) {
    if (m_particles.empty() || displayedOpacity() == 0) return;
    // Without its translation the transform turns and scales an offset but doesn't move it.
    const Affine linear{toWorld.a, toWorld.b, toWorld.c, toWorld.d, 0, 0};
    const bool free = m_config.positionType == ParticlePositionType::Free;
    const Blend blend = m_config.additive ? Blend::Additive : Blend::Normal;
    m_vertices.clear();
    m_indices.clear();
    auto flush = [&] {
        out.addTriangles(m_texture, blend, m_vertices.data(), m_vertices.size(), m_indices.data(),
                         m_indices.size());
        m_vertices.clear();
        m_indices.clear();
    };
    for (const Particle& p : m_particles) {
        // With no turn or scale, take an emitter that was at x 100 at the birth and is now at 300:
        // an offset of 5 draws at 105 when free and at 305 when relative.
        const Vec2 centre =
            free ? p.birthPlace + linear.apply(p.position) : toWorld.apply(p.position);
        // Spin turns clockwise, like a node's rotation.
        const float angle = radians(p.spin);
        const float half = p.size / 2;
        // At a spin of 90 and no node rotation, right points down, (0, -1), and up points right,
        // (1, 0).
        const Vec2 right = linear.apply(Vec2(std::cos(angle), -std::sin(angle)) * half);
        const Vec2 up = linear.apply(Vec2(std::sin(angle), std::cos(angle)) * half);
        const Color4 color = premultiplied(Color4{channelOf(p.color.r), channelOf(p.color.g),
                                                  channelOf(p.color.b), channelOf(p.color.a)},
                                           displayedColor(), displayedOpacity());
        const auto base = static_cast<std::uint16_t>(m_vertices.size());
        const Vec2 corners[4] = {centre - right - up, centre + right - up, centre - right + up,
                                 centre + right + up};
        const float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            m_vertices.push_back({corners[i].x, corners[i].y, uv[i][0], uv[i][1], color});
        }
        for (std::uint16_t index : kQuadIndices) m_indices.push_back(base + index);
        // 16384 quads use the indices 0 to 65535; one more would wrap around in 16 bits, so the
        // buffers go out and base starts again at 0.
        if (m_vertices.size() / 4 == kMaxQuadsPerCall) flush();
    }
    if (!m_vertices.empty()) flush();
}

}  // namespace eng
