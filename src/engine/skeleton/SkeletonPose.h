#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// A bone as a node shows it: the set-up pose plus the running animation's offsets. Mirroring a
// bone mirrors it and everything on it about the bone's own place, and stays across animations.
class Bone {
public:
    const std::string& name() const { return m_data->name; }
    void setFlipX(bool flip) {
        m_placeStale |= flip != m_flipX;
        m_flipX = flip;
    }
    bool flipX() const { return m_flipX; }
    Vec2 position() const { return m_at; }
    float rotation() const { return m_turn; }
    Vec2 scale() const { return m_scale; }
    // Bone space to skeleton space, as of the last pose.
    const Affine& worldTransform() const { return m_world; }
    Vec2 worldPosition() const { return {m_world.tx, m_world.ty}; }

private:
    friend class SkeletonPose;
    // Setting a value marks the place on the parent stale only when it changes: most bones,
    // keyed or not, hold still from one pose to the next, and the sines are most of its cost.
    void moveTo(Vec2 at) {
        m_placeStale |= at != m_at;
        m_at = at;
    }
    void turnTo(float turn) {
        m_placeStale |= turn != m_turn;
        m_turn = turn;
    }
    void scaleTo(Vec2 scale) {
        m_placeStale |= scale != m_scale;
        m_scale = scale;
    }
    // Works out the place on the parent again if it is stale; answers whether it was.
    bool placeLocal() {
        if (!m_placeStale) return false;
        place();
        return true;
    }
    void place();

    const BoneData* m_data = nullptr;
    int m_parent = -1;  // out of the data, which a frame then doesn't read
    Vec2 m_at;
    float m_turn = 0;
    Vec2 m_scale{1, 1};
    bool m_flipX = false;
    bool m_placeStale = true;
    bool m_worldMoved = true;  // in the last updateWorld
    Affine m_local;
    Affine m_world;
};

// What one slot shows: an attachment name (null: nothing) and a tint.
struct SlotState {
    const std::string* picture = nullptr;
    Tint tint;
};

// The pose of one skeleton: bones and slots, worked out from shared data.
class SkeletonPose {
public:
    explicit SkeletonPose(const SkeletonData& data);

    void setToSetupPose();
    // Puts back to the set-up pose whatever the animation moves, so that the next one starts
    // clean.
    void resetKeyedBy(const Animation& animation);
    // Cursors are the caller's, one for each of the animation's timelines (made on first use):
    // where each was last read, which a running animation keeps from one frame to the next.
    void apply(const Animation& animation, float time, std::vector<std::uint32_t>& cursors);
    // Bone transforms in skeleton space; flipX mirrors the whole skeleton about its origin.
    void updateWorld(bool flipX);

    // Unknown names fall back to the default skin (and answer false).
    bool setSkin(const std::string& name);
    const Skin& skin() const { return *m_skin; }
    // How to draw what a slot shows in the current skin, falling back to the default skin;
    // null when it shows nothing.
    const Attachment* attachment(std::size_t slot) const;

    std::vector<Bone>& bones() { return m_bones; }
    const std::vector<Bone>& bones() const { return m_bones; }
    const std::vector<SlotState>& slots() const { return m_slots; }

private:
    void resetBone(Bone& bone);
    void resetSlot(std::size_t slot);

    // The last lookup of each slot, with a copy of what it found: a slot keeps its picture for
    // many frames, the name lookup was most of what drawing a skeleton cost, and the copies lie
    // together where the attachments lie apart.
    struct Found {
        const std::string* picture = nullptr;
        const Skin* skin = nullptr;
        bool shown = false;
        Attachment attachment;
    };

    const SkeletonData* m_data;
    const Skin* m_skin;
    std::vector<Bone> m_bones;
    std::vector<SlotState> m_slots;
    mutable std::vector<Found> m_found;
    bool m_worldFlipX = false;
    bool m_worldKnown = false;
};

}  // namespace eng
