#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng {

// The tracks of one skeleton node and their time: which animation plays where, which loop
// completes and which event fires, in time order, however long the step. Listeners may do
// anything, including replacing the animation or removing the node (its owner keeps itself
// alive across a step); the state checks after each call that what it was doing still stands.
class AnimationState {
public:
    // Calls the node's listeners after the entry's own; the owner outlives every call.
    AnimationState(const SkeletonData& data, const SkeletonListeners& nodeListeners)
        : m_data(data), m_nodeListeners(nodeListeners) {}

    TrackEntry* setAnimation(int track, const Animation* animation, bool loop);
    TrackEntry* addAnimation(int track, const Animation* animation, bool loop, float delay);
    TrackEntry* current(int track) const;
    void clearTrack(int track);
    void clearTracks();
    // No track holds an entry: a step changes nothing.
    bool idle() const {
        return std::none_of(m_tracks.begin(), m_tracks.end(),
                            [](const Track& t) { return t.current != nullptr; });
    }

    void setTimeScale(float scale) { m_timeScale = scale; }
    float timeScale() const { return m_timeScale; }

    // Moves every track on by dt seconds, telling listeners as it goes.
    void update(float dt);
    // Sets the pose from what plays now.
    void apply(SkeletonPose& pose);

private:
    struct Track {
        Ref<TrackEntry> current;
        // The last animation begun here, and those whose work the next pose puts back to the
        // set-up pose, so that a new animation starts clean.
        const Animation* shown = nullptr;
        std::vector<const Animation*> resets;
    };

    Track* track(int index, bool make);
    void advance(int track, float dt);
    // Fires what lies in the step from t0 to t1 of the entry's own time; false when a listener
    // took the entry off its track.
    bool fire(TrackEntry* entry, double t0, double t1);
    bool tellStart(TrackEntry* entry);
    void tellEnd(TrackEntry* entry);
    bool tellComplete(TrackEntry* entry);
    bool tellEvent(TrackEntry* entry, const std::string& name);
    bool stillCurrent(TrackEntry* entry) const;
    float scaleOf(const TrackEntry* entry) const;
    double startAtOf(TrackEntry* previous, TrackEntry* next) const;
    static void begin(Track& track, TrackEntry* entry);
    static float localTime(const TrackEntry& entry);

    const SkeletonData& m_data;
    const SkeletonListeners& m_nodeListeners;
    std::vector<Track> m_tracks;
    float m_timeScale = 1;
};

}  // namespace eng
