#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

// What a skeleton tells its listeners: an animation started, ended (replaced by another),
// completed a loop (counted 1, 2, …) or reached an event.
struct SkeletonListeners {
    std::function<void(int track)> start;
    std::function<void(int track)> end;
    std::function<void(int track, int loopCount)> complete;
    std::function<void(int track, const std::string& event)> event;
};

// One animation playing, or queued, on a track of a skeleton node.
class TrackEntry : public Object {
public:
    bool init(const Animation* animation, int track, bool loop);

    const std::string& animationName() const { return m_animation->name; }
    float animationLength() const { return m_animation->length; }
    const Animation& animation() const { return *m_animation; }
    int trackIndex() const { return m_track; }
    bool isLooping() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    // The entry's speed. It and the node's don't multiply: whichever isn't 1 counts, and the
    // entry's when both aren't.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float timeScale() const { return m_timeScale; }
    // Seconds of the animation played since it started, loops included.
    double trackTime() const { return m_time; }
    bool isComplete() const { return m_loops > 0; }

    void setStartListener(std::function<void(int)> fn) { m_listeners.start = std::move(fn); }
    void setEndListener(std::function<void(int)> fn) { m_listeners.end = std::move(fn); }
    void setCompleteListener(std::function<void(int, int)> fn) {
        m_listeners.complete = std::move(fn);
    }
    void setEventListener(std::function<void(int, const std::string&)> fn) {
        m_listeners.event = std::move(fn);
    }
    const SkeletonListeners& listeners() const { return m_listeners; }

private:
    friend class AnimationState;

    const Animation* m_animation = nullptr;
    int m_track = 0;
    bool m_loop = false;
    float m_timeScale = 1;
    double m_time = 0;
    int m_loops = 0;         // loops completed
    bool m_started = false;  // its start has been told
    bool m_fresh = true;     // time 0 is still ahead: the first step includes it
    float m_delay = 0;       // queued: seconds after the previous one's loop ends
    double m_startAt = -1;   // queued: the previous one's time to give way; -1 until known
    double m_wait = 0;       // added to an empty track with a delay: seconds left to wait
    Ref<TrackEntry> m_next;  // queued after this one
    std::vector<std::uint32_t> m_cursors;  // where each timeline was last read
    SkeletonListeners m_listeners;
};

}  // namespace eng
