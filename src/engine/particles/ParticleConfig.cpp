/*
 * Turns a property list into a ParticleConfig. read() starts from the defaults and runs two tables
 * that pair a key with a member pointer, then handles maxParticles, the flags and the texture name
 * by hand. An absent key keeps its default, while the first bad value ends the reading with no
 * config and a reason in why; unknown keys aren't looked at.
 */
#include "engine/particles/ParticleConfig.h"

#include "engine/render/PropertyList.h"

namespace eng {

namespace {

struct NumberKey {
    const char* key;
    // A pointer to member, so one loop can fill every listed field; a new float setting needs just
    // a row in the table below.
    float ParticleConfig::*field;
};

constexpr NumberKey kNumberKeys[] = {
    {"duration", &ParticleConfig::duration},
    {"emissionRate", &ParticleConfig::emissionRate},
    {"lifespan", &ParticleConfig::lifespan},
    {"lifespanVariance", &ParticleConfig::lifespanVariance},
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVariance},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVariance},
    {"gravityX", &ParticleConfig::gravityX},
    {"gravityY", &ParticleConfig::gravityY},
    {"radialAccel", &ParticleConfig::radialAccel},
    {"radialAccelVariance", &ParticleConfig::radialAccelVariance},
    {"tangentialAccel", &ParticleConfig::tangentialAccel},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelVariance},
    {"startSize", &ParticleConfig::startSize},
    {"startSizeVariance", &ParticleConfig::startSizeVariance},
    {"endSize", &ParticleConfig::endSize},
    {"endSizeVariance", &ParticleConfig::endSizeVariance},
    {"startSpin", &ParticleConfig::startSpin},
    {"startSpinVariance", &ParticleConfig::startSpinVariance},
    {"endSpin", &ParticleConfig::endSpin},
    {"endSpinVariance", &ParticleConfig::endSpinVariance},
    {"positionVarianceX", &ParticleConfig::positionVarianceX},
    {"positionVarianceY", &ParticleConfig::positionVarianceY},
};

struct ColorKey {
    const char* key;
    ColorF ParticleConfig::*field;
};

constexpr ColorKey kColorKeys[] = {
    {"startColor", &ParticleConfig::startColor},
    {"startColorVariance", &ParticleConfig::startColorVariance},
    {"endColor", &ParticleConfig::endColor},
    {"endColorVariance", &ParticleConfig::endColorVariance},
};

// Each reader leaves an absent key alone and answers false for a value of the wrong kind.
bool readNumber(const PlistValue& root, const char* key, float& out) {
    const PlistValue* value = root.find(key);
    if (value == nullptr) return true;
    // A number written as a string is rejected, not converted.
    if (value->kind() != PlistValue::Kind::Number) return false;
    out = static_cast<float>(value->numberValue());
    return true;
}

bool readColor(const PlistValue& root, const char* key, ColorF& out) {
    const PlistValue* value = root.find(key);
    if (value == nullptr) return true;
    float rgba[4];
    // The kind is tested before text() is called, and rgba is copied out only after readNumbers
    // succeeds, so a bad colour leaves out unchanged.
    if (value->kind() != PlistValue::Kind::String || !readNumbers(value->text(), rgba, 4)) {
        return false;
    }
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

// Answers false each time, so a caller can set the reason and fail in one return; for lifespan the
// reason is "bad lifespan".
bool rejected(std::string& why, const char* key) {
    why = std::string("bad ") + key;
    return false;
}

bool readFlags(const PlistValue& root, ParticleConfig& config, std::string& why) {
    if (const PlistValue* additive = root.find("additive")) {
        if (additive->kind() != PlistValue::Kind::Bool) return rejected(why, "additive");
        config.additive = additive->boolValue();
    }
    if (const PlistValue* type = root.find("positionType")) {
        // Tested once up front so that text() is read only from a string; any other word or kind
        // is rejected.
        const bool isString = type->kind() == PlistValue::Kind::String;
        if (isString && type->text() == "free") {
            config.positionType = ParticlePositionType::Free;
        } else if (isString && type->text() == "relative") {
            config.positionType = ParticlePositionType::Relative;
        } else {
            return rejected(why, "positionType");
        }
    }
    if (const PlistValue* texture = root.find("texture")) {
        if (texture->kind() != PlistValue::Kind::String) return rejected(why, "texture");
        config.texture = texture->text();
    }
    return true;
}

}  // namespace

float ParticleConfig::rate() const {
    // A positive emissionRate wins. Otherwise the rate is what fills the system to its cap within
    // one lifespan: 80 particles and a lifespan of 0.5 give 160. A lifespan of 0 gives 0 instead
    // of a division by zero.
    if (emissionRate > 0) return emissionRate;
    return lifespan > 0 ? float(maxParticles) / lifespan : 0;
}

std::optional<ParticleConfig> ParticleConfig::read(const PlistValue& root, std::string& why) {
    if (!root.isDict()) {
        rejected(why, "top value");
        return std::nullopt;
    }
    ParticleConfig config;
    for (const NumberKey& entry : kNumberKeys) {
        if (!readNumber(root, entry.key, config.*entry.field)) {
            rejected(why, entry.key);
            return std::nullopt;
        }
    }
    for (const ColorKey& entry : kColorKeys) {
        if (!readColor(root, entry.key, config.*entry.field)) {
            rejected(why, entry.key);
            return std::nullopt;
        }
    }
    // Begins as the default, so an absent key passes through unchanged. The field is an int and
    // doesn't fit the float table, so it is read here; the range is checked before the cast, which
    // drops a fraction: 12.9 becomes 12.
    float maxParticles = float(config.maxParticles);
    if (!readNumber(root, "maxParticles", maxParticles) || maxParticles < 0 ||
        maxParticles > kMaxParticles) {
        rejected(why, "maxParticles");
        return std::nullopt;
    }
    config.maxParticles = static_cast<int>(maxParticles);
    if (!readFlags(root, config, why)) return std::nullopt;
    return config;
}

}  // namespace eng
