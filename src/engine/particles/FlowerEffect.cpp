/*
 * Builds the particle settings and paints the flower texture pixel by pixel, then hands both to
 * ParticleSystem::init. Each pixel's distance from the centre is compared with a petal outline
 * that varies with the angle, and with a smaller round heart; the results give colour and alpha.
 */
#include "engine/particles/FlowerEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr int kPictureSize = 32;
constexpr int kPetals = 5;
constexpr float kPetalReach = 15;  // pixels from the centre to a petal's tip
constexpr float kHeartRadius = 3.5f;
constexpr Color3 kPetalColor{255, 255, 255};  // tinted pink by the particles' colour
constexpr Color3 kHeartColor{255, 226, 140};

ParticleConfig flowerConfig() {
    ParticleConfig c;
    c.maxParticles = 80;
    // 80 * 0.6 gives 48 living particles at the mean lifespan, below the cap of 80.
    c.emissionRate = 80;
    c.lifespan = 0.6f;
    c.lifespanVariance = 0.2f;
    c.angle = 90;
    c.angleVariance = 180;
    c.speed = 30;
    c.speedVariance = 15;
    c.gravityY = -40;
    c.startSize = 16;
    c.startSizeVariance = 6;
    c.endSize = 6;
    c.endSizeVariance = 2;
    c.startSpinVariance = 180;
    c.endSpinVariance = 360;
    c.startColor = {1, 0.72f, 0.82f, 1};
    c.startColorVariance = {0, 0.15f, 0.12f, 0};
    c.endColor = {1, 0.86f, 0.92f, 0};
    c.positionVarianceX = 4;
    c.positionVarianceY = 4;
    c.positionType = ParticlePositionType::Free;
    return c;
}

// How much of the pixel at distance r from the centre the flower covers, 0..1, with
// one pixel of soft edge.
float coverage(float r, float reach) { return std::clamp(reach - r + 0.5f, 0.0f, 1.0f); }

// Five rounded petals around a small heart, premultiplied.
Image flowerPicture() {
    Image image;
    image.width = image.height = kPictureSize;
    image.pixels.resize(std::size_t(kPictureSize) * kPictureSize * 4);
    const float centre = kPictureSize / 2.0f;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            // The half pixel measures from pixel centres: dx runs from -15.5 to 15.5, so the grid
            // is centred on the flower.
            const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::atan2(dy, dx);
            // Five lobes, 72 degrees apart: at 0 degrees the cosine is 1 and the reach 15, at 36
            // degrees it is 0 and the reach 8.25. Even there the heart, which fades out at 4, lies
            // inside the body.
            const float petal = kPetalReach * (0.55f + 0.45f * std::abs(std::cos(a * kPetals / 2)));
            const float body = coverage(r, petal);
            const float heart = coverage(r, kHeartRadius);
            auto mix = [&](std::uint8_t petalChannel, std::uint8_t heartChannel) {
                // At the heart's edge, where heart is 0.5 and body 1, green is 255 - 29 * 0.5 =
                // 240.5, stored as 241.
                const float straight = petalChannel + (heartChannel - petalChannel) * heart;
                return static_cast<std::uint8_t>(std::lround(straight * body));
            };
            std::uint8_t* pixel = &image.pixels[(std::size_t(y) * kPictureSize + x) * 4];
            pixel[0] = mix(kPetalColor.r, kHeartColor.r);
            pixel[1] = mix(kPetalColor.g, kHeartColor.g);
            pixel[2] = mix(kPetalColor.b, kHeartColor.b);
            pixel[3] = static_cast<std::uint8_t>(std::lround(255 * body));
        }
    }
    return image;
}

}  // namespace

bool FlowerEffect::init() {
    return ParticleSystem::init(flowerConfig(),
                                Texture::createWithImage(flowerPicture(), "flower effect"));
}

}  // namespace eng
