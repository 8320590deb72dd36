#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/skeleton/Curve.h"
#include "engine/skeleton/TextAtlas.h"

namespace eng {

// A colour with channels from 0 to 1, as tints are blended.
struct Tint {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Tint&) const = default;
};

struct BoneData {
    std::string name;
    int parent = -1;  // bones come parents first
    Vec2 at;
    float turn = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::optional<std::string> picture;  // shown in the set-up pose
    Tint tint;
};

// A picture a slot can show: an atlas region placed relative to the slot's bone.
// A bone's or an attachment's place on its parent: turned by `turn` degrees and scaled, at
// `at`; mirrored, a bone and all on it face the other way about its own place.
inline Affine placedOnParent(Vec2 at, float turn, Vec2 scale, bool flipX = false) {
    constexpr float kRadiansPerDegree = 3.14159265359f / 180;
    const float r = turn * kRadiansPerDegree;
    const float c = std::cos(r), s = std::sin(r);
    const float fx = flipX ? -1.0f : 1.0f;
    return {fx * c * scale.x, s * scale.x, -fx * s * scale.y, c * scale.y, at.x, at.y};
}

// A picture a slot can show, as drawing it needs it, worked out once when loaded from its
// region, place, turn, scale and size: its corners on the slot's bone (bottom left, bottom right,
// top left, top right), its atlas page and its box there in texture coordinates, from the left
// and the top.
struct Attachment {
    Vec2 corners[4];
    int page = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct Skin {
    std::string name;
    // Per slot: attachment name to picture.
    std::vector<std::map<std::string, Attachment, std::less<>>> slots;
};

// A bone's key frame: time, up to two values (move, scale) or one (turn), and the ease to the next
// key.
struct BoneKey {
    float time = 0;
    float a = 0, b = 0;
    Curve curve;
};

struct TintKey {
    float time = 0;
    Tint tint;
    Curve curve;
};

struct PictureKey {
    float time = 0;
    std::optional<std::string> picture;  // none hides the slot
};

// A timeline's keys: a run of its animation's keys of that kind. An animation keeps all its keys
// of a kind in one array, so that the keys a frame reads lie together, timeline after timeline.
struct KeyRun {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

struct BoneTimeline {
    enum class Kind : std::uint8_t { Move, Turn, Scale };
    int bone = 0;
    Kind kind = Kind::Move;
    KeyRun keys;
};

struct TintTimeline {
    int slot = 0;
    KeyRun keys;
};

struct PictureTimeline {
    int slot = 0;
    KeyRun keys;
};

struct EventKey {
    float time = 0;
    int event = 0;
};

struct Animation {
    std::string name;
    float length = 0;
    std::vector<BoneTimeline> bones;
    std::vector<TintTimeline> tints;
    std::vector<PictureTimeline> pictures;
    std::vector<EventKey> events;  // by time
    std::vector<BoneKey> boneKeys;
    std::vector<TintKey> tintKeys;
    std::vector<PictureKey> pictureKeys;

    std::span<const BoneKey> keysOf(const BoneTimeline& t) const { return run(boneKeys, t.keys); }
    std::span<const TintKey> keysOf(const TintTimeline& t) const { return run(tintKeys, t.keys); }
    std::span<const PictureKey> keysOf(const PictureTimeline& t) const {
        return run(pictureKeys, t.keys);
    }

private:
    template <class K>
    static std::span<const K> run(const std::vector<K>& keys, KeyRun r) {
        return {keys.data() + r.first, r.count};
    }
};

// A loaded skeleton: bones, slots, skins, animations and the atlas, read-only once loaded and
// shared by every node that shows it.
class SkeletonData : public Object {
public:
    // The data of a skeleton file and its atlas at a scale, loaded once and then shared.
    // Null, and one log line naming the file, when either is missing or malformed; a failed
    // load is tried again next time.
    static SkeletonData* cached(const std::string& jsonPath, const std::string& atlasPath,
                                float scale = 1);
    // A fresh load, not cached.
    static SkeletonData* load(const std::string& jsonPath, const std::string& atlasPath,
                              float scale = 1);
    // From text in memory; the paths name the files in log lines, and the atlas's pages lie
    // beside atlasPath.
    static SkeletonData* parse(std::string_view json, std::string_view atlas, float scale,
                               const std::string& jsonPath, const std::string& atlasPath);
    static void clearCache();
    bool init() { return true; }

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  // "default" first
    std::vector<std::string> events;
    std::vector<Animation> animations;
    TextAtlas atlas;

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Skin& defaultSkin() const { return skins.front(); }
    const Animation* findAnimation(std::string_view name) const;
};

}  // namespace eng
