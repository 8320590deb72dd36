/*
 * Plays animations on numbered tracks, each with a current entry and a queue linked through
 * m_next. update moves each track's time on, tells listeners of starts, events, completions and
 * ends, and switches to queued entries; apply then writes the current entries into a pose.
 * Listeners may change tracks in the middle of a step, so the functions that tell them report
 * whether the entry is still current, and advance stops when it isn't. An animation that gives way
 * to another is noted in the track's resets, which the next apply undoes before posing.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr int kMostTracks = 16;

// Each happening goes to the entry's listener, then to the node's. The entry stays alive and
// each function is copied first, so a listener may replace either or remove the node.
template <class Fn, class... Args>
void tell(const Fn& listener, Args&&... args) {
    if (!listener) return;
    Fn copy = listener;
    copy(std::forward<Args>(args)...);
}

}  // namespace

bool TrackEntry::init(const Animation* animation, int track, bool loop) {
    m_animation = animation;
    m_track = track;
    m_loop = loop;
    return animation != nullptr;
}

// With make set this may grow m_tracks, which invalidates track pointers and references obtained
// earlier.
AnimationState::Track* AnimationState::track(int index, bool make) {
    if (index < 0 || index >= kMostTracks) return nullptr;
    auto i = static_cast<std::size_t>(index);
    if (i >= m_tracks.size()) {
        if (!make) return nullptr;
        m_tracks.resize(i + 1);
    }
    return &m_tracks[i];
}

TrackEntry* AnimationState::current(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<std::size_t>(index)].current;
}

void AnimationState::begin(Track& track, TrackEntry* entry) {
    // Each once: a hidden skeleton may change animations many times before it is posed again.
    if (track.shown &&
        std::find(track.resets.begin(), track.resets.end(), track.shown) == track.resets.end()) {
        track.resets.push_back(track.shown);
    }
    track.shown = &entry->animation();
}

TrackEntry* AnimationState::setAnimation(int index, const Animation* animation, bool loop) {
    Track* t = track(index, true);
    if (t == nullptr || animation == nullptr) return nullptr;
    Ref<TrackEntry> old = t->current;
    TrackEntry* entry = create<TrackEntry>(animation, index, loop);
    t->current = entry;
    begin(*t, entry);
    if (old) {
        // Cuts off the old queue: entries waiting behind the replaced one will not play.
        old->m_next = nullptr;
        // Replaced at once: it ends here and never completes.
        if (old->m_started) tellEnd(old);
    }
    return entry;
}

TrackEntry* AnimationState::addAnimation(int index, const Animation* animation, bool loop,
                                         float delay) {
    Track* t = track(index, true);
    if (t == nullptr || animation == nullptr) return nullptr;
    TrackEntry* entry = create<TrackEntry>(animation, index, loop);
    if (!t->current) {
        // On an empty track there is nothing to follow, so the delay is a plain wait in unscaled
        // seconds. The entry is current at once but poses nothing until the wait is over.
        entry->m_wait = std::max(0.0f, delay);
        t->current = entry;
        if (entry->m_wait <= 0) begin(*t, entry);
        return entry;
    }
    TrackEntry* last = t->current;
    while (last->m_next) last = last->m_next;
    entry->m_delay = delay;
    last->m_next = entry;
    return entry;
}

// Tells no end and queues no reset. The track's shown animation is remembered, so the next one to
// begin there resets what it keyed.
void AnimationState::clearTrack(int index) {
    Track* t = track(index, false);
    if (t == nullptr || !t->current) return;
    t->current->m_next = nullptr;
    t->current = nullptr;
}

void AnimationState::clearTracks() {
    for (std::size_t i = 0; i < m_tracks.size(); ++i) clearTrack(static_cast<int>(i));
}

float AnimationState::scaleOf(const TrackEntry* entry) const {
    // The entry's own scale replaces the common one, it doesn't multiply it: 2 against a common
    // 0.5 gives 2, while an entry at 1 takes the 0.5. Below zero counts as 0, so time never runs
    // backwards.
    float scale = entry->m_timeScale != 1 ? entry->m_timeScale : m_timeScale;
    return std::max(0.0f, scale);
}

bool AnimationState::stillCurrent(TrackEntry* entry) const {
    return current(entry->m_track) == entry;
}

// A queued animation follows the loop in progress when it is first looked at, then its delay.
double AnimationState::startAtOf(TrackEntry* previous, TrackEntry* next) const {
    // Negative means not yet worked out. The result is kept at 0 or above, so it is fixed from the
    // first look on.
    if (next->m_startAt < 0) {
        double length = previous->animationLength();
        double end = length;
        if (previous->m_loop && length > 0) {
            // In the previous entry's own time: a loop of length 2 at time 3.5 ends at 4, and a
            // delay of 0.5 makes the next start at 4.5. At time 0 the first loop still counts in
            // full.
            end = std::max(length, std::ceil(previous->m_time / length) * length);
        }
        next->m_startAt = std::max(0.0, end + next->m_delay);
    }
    return next->m_startAt;
}

void AnimationState::update(float dt) {
    // The size is read anew on each turn, so a track added by a listener is advanced in the same
    // update.
    for (std::size_t i = 0; i < m_tracks.size(); ++i) advance(static_cast<int>(i), dt);
}

void AnimationState::advance(int index, float dt) {
    Ref<TrackEntry> entry = current(index);
    double real = std::max(0.0f, dt);
    while (entry) {
        if (entry->m_wait > 0) {
            double used = std::min(real, entry->m_wait);
            entry->m_wait -= used;
            real -= used;
            if (entry->m_wait > 0) return;
            begin(m_tracks[static_cast<std::size_t>(index)], entry);
        }
        // Start is told on the first advance, not when the entry is set, which leaves the caller
        // time to attach listeners.
        if (!entry->m_started && !tellStart(entry)) return;
        double scale = scaleOf(entry);
        double t0 = entry->m_time;
        double t1 = t0 + real * scale;
        TrackEntry* next = entry->m_next;
        bool switching = next && t1 >= startAtOf(entry, next);
        // A start time already past, as a negative delay can give, switches now without turning
        // the time back.
        double end = switching ? std::max(t0, next->m_startAt) : t1;
        if (!fire(entry, t0, end)) return;
        entry->m_time = end;
        if (!switching) return;

        // Holds the next entry before the link to it is cut below.
        Ref<TrackEntry> following = entry->m_next;
        entry->m_next = nullptr;
        // Looked up afresh, since listeners called by fire may have grown m_tracks.
        Track& t = m_tracks[static_cast<std::size_t>(index)];
        t.current = following;
        begin(t, following);
        tellEnd(entry);
        if (!stillCurrent(following)) return;
        // The rest goes on in unscaled seconds: at scale 2, a step of 0.2 from 1.8 reaches 2.2;
        // with a switch at 2, the next entry gets 0.1 and applies its own scale. The loop lets
        // several short entries pass in one step.
        real = scale > 0 ? (t1 - end) / scale : 0;
        entry = following;
    }
}

bool AnimationState::fire(TrackEntry* entry, double t0, double t1) {
    const Animation& animation = entry->animation();
    const std::vector<std::string>& names = m_data.events;
    double length = animation.length;
    // The first step of an entry includes time 0; later ones start just after their t0.
    bool fromStart = std::exchange(entry->m_fresh, false);
    auto within = [&](double at) { return (fromStart ? at >= t0 : at > t0) && at <= t1; };
    auto events = [&](double base) {
        for (const EventKey& key : animation.events) {
            double at = base + key.time;
            // Relies on the keys being sorted by time.
            if (at > t1) break;
            if (within(at) && !tellEvent(entry, names[static_cast<std::size_t>(key.event)])) {
                return false;
            }
        }
        return true;
    };

    if (!entry->m_loop) {
        if (entry->m_loops > 0) return true;  // done: it holds its last pose
        if (!events(0)) return false;
        if (!within(length)) return true;
        // Time keeps growing after this, so a queued entry with a delay still gets its turn, but
        // no further events or completions are told.
        entry->m_loops = 1;
        return tellComplete(entry);
    }
    if (length <= 0) {
        // A looping animation of no length makes one loop a step, its events all at once.
        for (const EventKey& key : animation.events) {
            if (!tellEvent(entry, names[static_cast<std::size_t>(key.event)])) return false;
        }
        ++entry->m_loops;
        return tellComplete(entry);
    }
    // One loop early, in case the division rounds up: the window skips what it doesn't hold.
    for (double k = std::max(0.0, std::floor(t0 / length) - 1); k * length <= t1; ++k) {
        // With length 1, a step from 0.9 to 2.1 completes loop 1 at 1 and loop 2 at 2, then tells
        // the events of the third loop up to 0.1. Each loop's events come before its completion.
        double base = k * length;
        if (!events(base)) return false;
        if (base + length > t1) break;
        if (within(base + length)) {
            entry->m_loops = static_cast<int>(k) + 1;
            if (!tellComplete(entry)) return false;
        }
    }
    return true;
}

float AnimationState::localTime(const TrackEntry& entry) {
    double length = entry.animationLength();
    if (length <= 0) return 0;
    // At an exact multiple of the length a loop is back at 0, while a single run stays at its end.
    double t = entry.m_loop ? std::fmod(entry.m_time, length) : std::min(entry.m_time, length);
    return static_cast<float>(t);
}

void AnimationState::apply(SkeletonPose& pose) {
    for (Track& t : m_tracks) {
        // All tracks are reset before one is posed; otherwise a later track's reset could wipe
        // what an earlier track had just applied.
        for (const Animation* animation : t.resets) pose.resetKeyedBy(*animation);
        t.resets.clear();
    }
    for (Track& t : m_tracks) {
        if (t.current && t.current->m_wait <= 0)
            pose.apply(t.current->animation(), localTime(*t.current), t.current->m_cursors);
    }
}

bool AnimationState::tellStart(TrackEntry* entry) {
    Ref<TrackEntry> keep(entry);
    // Set before the listeners run, so an entry replaced from its own start listener is still told
    // its end.
    entry->m_started = true;
    tell(entry->m_listeners.start, entry->m_track);
    tell(m_nodeListeners.start, entry->m_track);
    return stillCurrent(entry);
}

void AnimationState::tellEnd(TrackEntry* entry) {
    Ref<TrackEntry> keep(entry);
    tell(entry->m_listeners.end, entry->m_track);
    tell(m_nodeListeners.end, entry->m_track);
}

bool AnimationState::tellComplete(TrackEntry* entry) {
    Ref<TrackEntry> keep(entry);
    // Copied so that both listeners get the same count.
    int loops = entry->m_loops;
    tell(entry->m_listeners.complete, entry->m_track, loops);
    tell(m_nodeListeners.complete, entry->m_track, loops);
    return stillCurrent(entry);
}

bool AnimationState::tellEvent(TrackEntry* entry, const std::string& name) {
    Ref<TrackEntry> keep(entry);
    tell(entry->m_listeners.event, entry->m_track, name);
    tell(m_nodeListeners.event, entry->m_track, name);
    return stillCurrent(entry);
}

}  // namespace eng
