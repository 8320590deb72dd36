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
    bool paused = false;  // mirrors the target's pause, which changes seldom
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
    bool paused = false;
    bool removed = false;

    bool finished() const {
        return repeat != Scheduler::kRepeatForever && fired > static_cast<std::uint64_t>(repeat);
    }
};

// Updates by priority, then by arrival; timers by arrival.
void place(std::vector<UpdateEntry>& list, UpdateEntry entry) {
    auto at = std::upper_bound(list.begin(), list.end(), entry.priority,
                               [](int p, const UpdateEntry& e) { return p < e.priority; });
    list.insert(at, std::move(entry));
}
void place(std::vector<Timer>& list, Timer entry) { list.push_back(std::move(entry)); }

// One list of entries, held by value and side by side, as a frame walks them all. While the list
// is walked it doesn't change, so that a call may unschedule anything, itself included, while its
// function runs: what leaves is only marked, and what arrives waits beside the list, both settled
// when the walk ends, so that what is scheduled during a walk first runs in the next one.
template <class T>
class Entries {
public:
    void add(T entry) {
        if (m_walks > 0) {
            m_arrivals.push_back(std::move(entry));
        } else {
            place(m_live, std::move(entry));
        }
    }

    template <class Pred>
    void eraseWhere(Pred&& pred) {
        for (std::size_t i = 0; i < m_live.size();) {
            T& entry = m_live[i];
            if (entry.removed || !pred(entry)) {
                ++i;
                continue;
            }
            entry.removed = true;
            if (m_walks > 0) {
                m_marked = true;
                ++i;
            } else {
                m_live.erase(m_live.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        std::erase_if(m_arrivals, [&](const T& entry) { return pred(entry); });
    }

    template <class F>
    bool any(F&& test) const {
        auto live = [&](const T& entry) { return !entry.removed && test(entry); };
        return std::any_of(m_live.begin(), m_live.end(), live) ||
               std::any_of(m_arrivals.begin(), m_arrivals.end(), live);
    }

    template <class F>
    void forEachOf(const void* target, F&& f) {
        for (T& entry : m_live) {
            if (entry.target == target) f(entry);
        }
        for (T& entry : m_arrivals) {
            if (entry.target == target) f(entry);
        }
    }

    // Visits every entry not removed, in order; an entry removed on the way is passed by.
    template <class F>
    void walk(F&& visit) {
        Walk walk(*this);
        // By index: arrivals wait, so the list neither grows nor moves during the walk.
        for (std::size_t i = 0; i < m_live.size(); ++i) {
            T& entry = m_live[i];
            if (!entry.removed) visit(entry);
        }
    }

private:
    // Ends a walk even when a call throws.
    class Walk {
    public:
        explicit Walk(Entries& entries) : m_entries(entries) { ++m_entries.m_walks; }
        ~Walk() {
            if (--m_entries.m_walks == 0) m_entries.settle();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        Entries& m_entries;
    };

    void settle() {
        if (m_marked) {
            std::erase_if(m_live, [](const T& entry) { return entry.removed; });
            m_marked = false;
        }
        std::vector<T> arrivals = std::move(m_arrivals);
        m_arrivals.clear();
        for (T& entry : arrivals) place(m_live, std::move(entry));
    }

    std::vector<T> m_live;
    std::vector<T> m_arrivals;  // scheduled during a walk
    int m_walks = 0;
    bool m_marked = false;  // removed entries wait in m_live for the walk to end
};

}  // namespace

struct Scheduler::State {
    Entries<UpdateEntry> updates;
    Entries<Timer> timers;
    std::unordered_set<const void*> paused;

    bool isPaused(const void* target) const { return paused.count(target) != 0; }
    void setPaused(const void* target, bool on) {
        const bool changed = on ? paused.insert(target).second : paused.erase(target) > 0;
        if (!changed) return;
        // Every entry of a target mirrors its pause, so only a change needs telling.
        updates.forEachOf(target, [&](UpdateEntry& entry) { entry.paused = on; });
        timers.forEachOf(target, [&](Timer& timer) { timer.paused = on; });
    }
    static bool stopped(const Timer& timer) { return timer.removed || timer.paused; }
    void remove(const Timer& timer) {
        timers.eraseWhere([&](const Timer& t) { return &t == &timer; });
    }

    void fire(Timer& timer, float dt) {
        ++timer.fired;
        // The function may replace or drop its own timer; the walked list keeps it meanwhile.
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
    m_state->updates.add(UpdateEntry{target, std::move(fn), priority, paused});
    m_state->setPaused(target, paused);
}

void Scheduler::unscheduleUpdate(const void* target) {
    m_state->updates.eraseWhere([&](const UpdateEntry& e) { return e.target == target; });
}

void Scheduler::schedule(const void* target, const std::string& key, std::function<void(float)> fn,
                         float interval, std::uint32_t repeat, float delay, bool paused) {
    if (!fn) return;
    unschedule(target, key);
    m_state->timers.add(Timer{target, key, std::move(fn), std::max(0.0f, interval),
                              std::max(0.0f, delay), repeat, 0, 0, delay > 0, paused});
    m_state->setPaused(target, paused);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    m_state->timers.eraseWhere([&](const Timer& t) { return t.target == target && t.key == key; });
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return m_state->timers.any([&](const Timer& t) { return t.target == target && t.key == key; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    m_state->timers.eraseWhere([&](const Timer& t) { return t.target == target; });
    m_state->paused.erase(target);
}

void Scheduler::unscheduleAll() {
    m_state->updates.eraseWhere([](const UpdateEntry&) { return true; });
    m_state->timers.eraseWhere([](const Timer&) { return true; });
    m_state->paused.clear();
}

void Scheduler::pauseTarget(const void* target) { m_state->setPaused(target, true); }

void Scheduler::resumeTarget(const void* target) { m_state->setPaused(target, false); }

bool Scheduler::isTargetPaused(const void* target) const { return m_state->isPaused(target); }

void Scheduler::update(float dt) {
    dt *= m_timeScale;
    State& state = *m_state;
    state.updates.walk([&](UpdateEntry& entry) {
        if (!entry.paused) entry.fn(dt);
    });
    state.timers.walk([&](Timer& timer) {
        if (!State::stopped(timer)) state.advance(timer, dt);
    });
}

}  // namespace eng
