#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace eng {

namespace {

struct UpdateEntry {
    const void* target;
    std::function<void(float)> fn;
    int priority;
    bool removed = false;
};

struct Timer {
    const void* target;
    std::string key;
    std::function<void(float)> fn;
    double interval;
    double delay;
    std::uint32_t repeat;
    std::uint64_t fired = 0;
    double elapsed = 0;
    bool waitingForDelay;
    bool removed = false;

    bool finished() const {
        return repeat != Scheduler::kRepeatForever && fired > static_cast<std::uint64_t>(repeat);
    }
};

template <class T>
void eraseWhere(std::vector<std::shared_ptr<T>>& list, auto&& pred) {
    for (auto it = list.begin(); it != list.end();) {
        if (pred(**it)) {
            (*it)->removed = true;
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

// Entries live in shared pointers: an update walks a copy of each list, so that a call may
// schedule or unschedule anything (itself included) while its function stays alive. What is
// scheduled during an update first runs in the next one.
struct Scheduler::State {
    std::vector<std::shared_ptr<UpdateEntry>> updates;  // by priority, then by arrival
    std::vector<std::shared_ptr<Timer>> timers;         // by arrival
    std::unordered_set<const void*> paused;

    bool isPaused(const void* target) const { return paused.count(target) != 0; }
    void setPaused(const void* target, bool on) {
        if (on) {
            paused.insert(target);
        } else {
            paused.erase(target);
        }
    }
    bool stopped(const Timer& timer) const { return timer.removed || isPaused(timer.target); }
    void remove(const Timer& timer) {
        eraseWhere(timers, [&](const Timer& t) { return &t == &timer; });
    }

    void fire(Timer& timer, float dt) {
        ++timer.fired;
        // The function may replace or drop its own timer; the update's copy keeps it alive.
        timer.fn(dt);
        if (!timer.removed && timer.finished()) remove(timer);
    }

    void advance(Timer& timer, float dt) {
        timer.elapsed += dt;
        if (timer.waitingForDelay) {
            if (timer.elapsed < timer.delay) return;
            timer.elapsed -= timer.delay;
            timer.waitingForDelay = false;
            fire(timer, static_cast<float>(timer.delay));
            if (timer.interval <= 0) timer.elapsed = 0;
            return;
        }
        if (timer.interval <= 0) {
            const double elapsed = timer.elapsed;
            timer.elapsed = 0;
            fire(timer, static_cast<float>(elapsed));
            return;
        }
        // A long frame fires once per interval it covers; the rest carries into the next.
        while (timer.elapsed >= timer.interval && !stopped(timer)) {
            timer.elapsed -= timer.interval;
            fire(timer, static_cast<float>(timer.interval));
        }
    }
};

Scheduler::Scheduler() : m_state(std::make_unique<State>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(const void* target, std::function<void(float)> fn, int priority,
                               bool paused) {
    if (!fn) return;
    unscheduleUpdate(target);
    auto& updates = m_state->updates;
    auto at = std::upper_bound(updates.begin(), updates.end(), priority,
                               [](int p, const auto& entry) { return p < entry->priority; });
    updates.insert(at, std::make_shared<UpdateEntry>(UpdateEntry{target, std::move(fn), priority}));
    m_state->setPaused(target, paused);
}

void Scheduler::unscheduleUpdate(const void* target) {
    eraseWhere(m_state->updates, [&](const UpdateEntry& e) { return e.target == target; });
}

void Scheduler::schedule(const void* target, const std::string& key, std::function<void(float)> fn,
                         float interval, std::uint32_t repeat, float delay, bool paused) {
    if (!fn) return;
    unschedule(target, key);
    m_state->timers.push_back(
        std::make_shared<Timer>(Timer{target, key, std::move(fn), std::max(0.0f, interval),
                                      std::max(0.0f, delay), repeat, 0, 0, delay > 0}));
    m_state->setPaused(target, paused);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    eraseWhere(m_state->timers, [&](const Timer& t) { return t.target == target && t.key == key; });
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return std::any_of(m_state->timers.begin(), m_state->timers.end(),
                       [&](const auto& t) { return t->target == target && t->key == key; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    eraseWhere(m_state->timers, [&](const Timer& t) { return t.target == target; });
    m_state->paused.erase(target);
}

void Scheduler::unscheduleAll() {
    eraseWhere(m_state->updates, [](const UpdateEntry&) { return true; });
    eraseWhere(m_state->timers, [](const Timer&) { return true; });
    m_state->paused.clear();
}

void Scheduler::pauseTarget(const void* target) { m_state->paused.insert(target); }

void Scheduler::resumeTarget(const void* target) { m_state->paused.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return m_state->isPaused(target); }

void Scheduler::update(float dt) {
    dt *= m_timeScale;
    State& state = *m_state;
    const auto updates = state.updates;
    for (const auto& entry : updates) {
        if (!entry->removed && !state.isPaused(entry->target)) entry->fn(dt);
    }
    const auto timers = state.timers;
    for (const auto& timer : timers) {
        if (!state.stopped(*timer)) state.advance(*timer, dt);
    }
}

}  // namespace eng
