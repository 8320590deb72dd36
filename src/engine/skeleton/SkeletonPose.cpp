#include "engine/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The key a time falls on or after; the first key also stands for earlier times.
template <class K>
std::size_t keyBefore(const std::vector<K>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const K& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

// How far between key i and the next one a time lies, eased; 0 on the last key.
template <class K>
float progress(const std::vector<K>& keys, std::size_t i, float time) {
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
    for (std::size_t i = 0; i < m_bones.size(); ++i) m_bones[i].m_data = &data.bones[i];
    setToSetupPose();
}

void SkeletonPose::resetBone(Bone& bone) {
    bone.m_at = bone.m_data->at;
    bone.m_turn = bone.m_data->turn;
    bone.m_scale = bone.m_data->scale;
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

void SkeletonPose::apply(const Animation& animation, float time) {
    for (const BoneTimeline& timeline : animation.bones) {
        Bone& bone = m_bones[static_cast<std::size_t>(timeline.bone)];
        const std::vector<BoneKey>& keys = timeline.keys;
        std::size_t i = keyBefore(keys, time);
        float t = progress(keys, i, time);
        std::size_t j = std::min(i + 1, keys.size() - 1);
        float a = mix(keys[i].a, keys[j].a, t), b = mix(keys[i].b, keys[j].b, t);
        const BoneData& setup = *bone.m_data;
        switch (timeline.kind) {
            case BoneTimeline::Kind::Move:
                bone.m_at = setup.at + Vec2(a, b);
                break;
            case BoneTimeline::Kind::Turn:
                bone.m_turn = setup.turn + a;
                break;
            case BoneTimeline::Kind::Scale:
                bone.m_scale = {setup.scale.x * a, setup.scale.y * b};
                break;
        }
    }
    for (const TintTimeline& timeline : animation.tints) {
        const std::vector<TintKey>& keys = timeline.keys;
        std::size_t i = keyBefore(keys, time);
        float t = progress(keys, i, time);
        const Tint& from = keys[i].tint;
        const Tint& to = keys[std::min(i + 1, keys.size() - 1)].tint;
        m_slots[static_cast<std::size_t>(timeline.slot)].tint = {
            mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
    }
    for (const PictureTimeline& timeline : animation.pictures) {
        const PictureKey& key = timeline.keys[keyBefore(timeline.keys, time)];
        m_slots[static_cast<std::size_t>(timeline.slot)].picture =
            key.picture ? &*key.picture : nullptr;
    }
}

void SkeletonPose::updateWorld(bool flipX) {
    Affine mirror = flipX ? Affine{-1, 0, 0, 1, 0, 0} : Affine::identity();
    for (Bone& bone : m_bones) {
        Affine parent = bone.m_data->parent < 0
                            ? mirror
                            : m_bones[static_cast<std::size_t>(bone.m_data->parent)].m_world;
        bone.m_world = parent * placedOnParent(bone.m_at, bone.m_turn, bone.m_scale, bone.m_flipX);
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
    if (last.picture == name && last.skin == m_skin) return last.attachment;
    last = {name, m_skin, nullptr};
    for (const Skin* skin : {m_skin, &m_data->defaultSkin()}) {
        if (slot >= skin->slots.size()) continue;
        auto found = skin->slots[slot].find(*name);
        if (found != skin->slots[slot].end()) {
            last.attachment = &found->second;
            break;
        }
    }
    return last.attachment;
}

}  // namespace eng
