#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The key a time falls on or after; the first key also stands for earlier times. The cursor is
// where the timeline was last read: a running animation stays on that key or moves to the next
// from one frame to the next, and searching from the start met each key in a cold cache.
template <class K>
std::size_t keyBefore(std::span<const K> keys, float time, std::uint32_t& cursor) {
    constexpr std::size_t kSteps = 2;
    std::size_t i = cursor;
    bool found = false;
    if (i < keys.size() && keys[i].time <= time) {
        for (std::size_t step = 0; step <= kSteps; ++step) {
            if (i + 1 >= keys.size() || keys[i + 1].time > time) {
                found = true;
                break;
            }
            ++i;
        }
    }
    if (!found) {
        auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const K& key) { return t < key.time; });
        i = after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
    }
    cursor = static_cast<std::uint32_t>(i);
    return i;
}

// How far between key i and the next one a time lies, eased; 0 on the last key.
template <class K>
float progress(std::span<const K> keys, std::size_t i, float time) {
    if (i + 1 >= keys.size()) return 0;
    float span = keys[i + 1].time - keys[i].time;
    if (span <= 0) return 1;
    return keys[i].curve.apply((time - keys[i].time) / span);
}

float mix(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : m_data(&data),
      m_skin(&data.defaultSkin()),
      m_bones(data.bones.size()),
      m_slots(data.slots.size()),
      m_found(data.slots.size()) {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        m_bones[i].m_data = &data.bones[i];
        m_bones[i].m_parent = data.bones[i].parent;
    }
    setToSetupPose();
}

void SkeletonPose::resetBone(Bone& bone) {
    bone.moveTo(bone.m_data->at);
    bone.turnTo(bone.m_data->turn);
    bone.scaleTo(bone.m_data->scale);
}

void SkeletonPose::resetSlot(std::size_t slot) {
    const SlotData& data = m_data->slots[slot];
    m_slots[slot].picture = data.picture ? &*data.picture : nullptr;
    m_slots[slot].tint = data.tint;
}

void SkeletonPose::setToSetupPose() {
    for (Bone& bone : m_bones) resetBone(bone);
    for (std::size_t i = 0; i < m_slots.size(); ++i) resetSlot(i);
}

void SkeletonPose::resetKeyedBy(const Animation& animation) {
    for (const BoneTimeline& timeline : animation.bones) {
        resetBone(m_bones[static_cast<std::size_t>(timeline.bone)]);
    }
    for (const TintTimeline& timeline : animation.tints) {
        resetSlot(static_cast<std::size_t>(timeline.slot));
    }
    for (const PictureTimeline& timeline : animation.pictures) {
        resetSlot(static_cast<std::size_t>(timeline.slot));
    }
}

void SkeletonPose::apply(const Animation& animation, float time,
                         std::vector<std::uint32_t>& cursors) {
    cursors.resize(animation.bones.size() + animation.tints.size() + animation.pictures.size());
    std::uint32_t* cursor = cursors.data();
    // The keys and bones a frame reads lie apart and meet it in a cold cache: ask for each
    // timeline's as the one before it is worked out, not one miss after another.
    auto askFor = [&](std::size_t n) {
        if (n >= animation.bones.size()) return;
        const BoneTimeline& next = animation.bones[n];
        const std::size_t at = next.keys.first + std::min(cursors[n], next.keys.count - 1);
        __builtin_prefetch(&animation.boneKeys[at]);
        __builtin_prefetch(&m_bones[static_cast<std::size_t>(next.bone)]);
    };
    askFor(0);
    for (const BoneTimeline& timeline : animation.bones) {
        askFor(static_cast<std::size_t>(cursor - cursors.data()) + 1);
        Bone& bone = m_bones[static_cast<std::size_t>(timeline.bone)];
        const std::span<const BoneKey> keys = animation.keysOf(timeline);
        std::size_t i = keyBefore(keys, time, *cursor++);
        float t = progress(keys, i, time);
        std::size_t j = std::min(i + 1, keys.size() - 1);
        float a = mix(keys[i].a, keys[j].a, t), b = mix(keys[i].b, keys[j].b, t);
        const BoneData& setup = *bone.m_data;
        switch (timeline.kind) {
            case BoneTimeline::Kind::Move:
                bone.moveTo(setup.at + Vec2(a, b));
                break;
            case BoneTimeline::Kind::Turn:
                bone.turnTo(setup.turn + a);
                break;
            case BoneTimeline::Kind::Scale:
                bone.scaleTo({setup.scale.x * a, setup.scale.y * b});
                break;
        }
    }
    for (const TintTimeline& timeline : animation.tints) {
        const std::span<const TintKey> keys = animation.keysOf(timeline);
        std::size_t i = keyBefore(keys, time, *cursor++);
        float t = progress(keys, i, time);
        const Tint& from = keys[i].tint;
        const Tint& to = keys[std::min(i + 1, keys.size() - 1)].tint;
        m_slots[static_cast<std::size_t>(timeline.slot)].tint = {
            mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
    }
    for (const PictureTimeline& timeline : animation.pictures) {
        const std::span<const PictureKey> keys = animation.keysOf(timeline);
        const PictureKey& key = keys[keyBefore(keys, time, *cursor++)];
        m_slots[static_cast<std::size_t>(timeline.slot)].picture =
            key.picture ? &*key.picture : nullptr;
    }
}

void Bone::place() {
    m_local = placedOnParent(m_at, m_turn, m_scale, m_flipX);
    m_placeStale = false;
}

void SkeletonPose::updateWorld(bool flipX) {
    // A bone's world moves with its own place or its parent's; bones come parents first.
    const bool mirrorMoved = !m_worldKnown || flipX != m_worldFlipX;
    m_worldKnown = true;
    m_worldFlipX = flipX;
    const Affine mirror = flipX ? Affine{-1, 0, 0, 1, 0, 0} : Affine::identity();
    for (Bone& bone : m_bones) {
        const int parent = bone.m_parent;
        const Bone* above = parent < 0 ? nullptr : &m_bones[static_cast<std::size_t>(parent)];
        const bool placed = bone.placeLocal();
        const bool moved = placed || (above ? above->m_worldMoved : mirrorMoved);
        bone.m_worldMoved = moved;
        if (moved) bone.m_world = (above ? above->m_world : mirror) * bone.m_local;
    }
}

bool SkeletonPose::setSkin(const std::string& name) {
    const Skin* skin = m_data->findSkin(name);
    m_skin = skin ? skin : &m_data->defaultSkin();
    return skin != nullptr;
}

const Attachment* SkeletonPose::attachment(std::size_t slot) const {
    const std::string* name = m_slots[slot].picture;
    if (name == nullptr) return nullptr;
    // The names point into the shared data, which never changes once loaded.
    Found& last = m_found[slot];
    if (last.picture != name || last.skin != m_skin) {
        last.picture = name;
        last.skin = m_skin;
        last.shown = false;
        for (const Skin* skin : {m_skin, &m_data->defaultSkin()}) {
            if (slot >= skin->slots.size()) continue;
            auto found = skin->slots[slot].find(*name);
            if (found != skin->slots[slot].end()) {
                last.shown = true;
                last.attachment = found->second;
                break;
            }
        }
    }
    return last.shown ? &last.attachment : nullptr;
}

}  // namespace eng
