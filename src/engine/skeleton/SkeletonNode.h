#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng {

// A skeleton on stage: placed by its root (the skeleton's origin is the node's position), drawn
// slot by slot, back to front, as textured quads. A new node shows its set-up pose. Setting an
// animation replaces the running one at once (which then never completes); clearing tracks
// keeps the pose and tells nobody. Listeners may remove the node or set other animations from
// inside their calls.
class SkeletonNode : public Node {
public:
    // Null, and one log line naming the file, when the skeleton can't be loaded.
    static SkeletonNode* create(const std::string& jsonPath, const std::string& atlasPath,
                                float scale = 1);
    // Another node showing already loaded data.
    static SkeletonNode* createWithData(SkeletonData* data);
    SkeletonNode();
    ~SkeletonNode() override;
    using Node::init;
    bool init(SkeletonData* data);

    SkeletonData* data() const { return m_data; }

    // Null for an unknown name (or a track out of range).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Plays after what the track plays now, once its loop ends, and delay seconds more.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* current(int track = 0) const { return m_state->current(track); }
    // The pose stays as it is.
    void clearTracks();
    void clearTrack(int track = 0);
    void setToSetupPose();

    // An unknown skin shows the default one and answers false; a named skin shows the default
    // one's pictures where it has none of its own.
    bool setSkin(const std::string& name);
    // The node's speed; see TrackEntry::setTimeScale for how it meets the entry's.
    void setTimeScale(float scale) { m_state->setTimeScale(scale); }
    float timeScale() const { return m_state->timeScale(); }
    // Mirrors the whole skeleton about its origin.
    void setFlipX(bool flip) { m_flipX = flip; }
    bool flipX() const { return m_flipX; }
    Bone* findBone(const std::string& name);
    const SkeletonPose& pose() const {
        catchUp();
        return *m_pose;
    }

    void setStartListener(std::function<void(int)> fn) { m_listeners.start = std::move(fn); }
    void setEndListener(std::function<void(int)> fn) { m_listeners.end = std::move(fn); }
    void setCompleteListener(std::function<void(int, int)> fn) {
        m_listeners.complete = std::move(fn);
    }
    void setEventListener(std::function<void(int, const std::string&)> fn) {
        m_listeners.event = std::move(fn);
    }

    void update(float dt) override;
    void draw(DrawList& out, const Affine& toWorld) override;

private:
    // The pose is worked out when it is drawn or looked at, not at every step: most of the
    // floor's skeletons are hidden at any time, and posing them all was most of a frame.
    void catchUp() const;
    void tick(bool on);
    const Animation* animationNamed(const std::string& name) const;

    Ref<SkeletonData> m_data;
    SkeletonListeners m_listeners;
    std::unique_ptr<SkeletonPose> m_pose;
    std::unique_ptr<AnimationState> m_state;
    std::vector<Ref<Texture>> m_pages;
    // Each slot's bone, out of the shared data, which a frame then doesn't read.
    std::vector<std::size_t> m_slotBones;
    bool m_flipX = false;
    mutable bool m_poseStale = false;  // the animation has moved on since the last pose
    bool m_ticking = false;            // its update is scheduled
};

}  // namespace eng
