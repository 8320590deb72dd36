#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Object.h"

namespace eng {

// Calls functions every frame or at intervals, on behalf of targets (nodes, the action
// manager, the game clock). Per-frame updates run in priority order (lower first), then the
// keyed timers. Time left over from a long frame carries into the timer's next call, and a
// timer that falls several intervals behind fires once per interval missed. A scheduler with a
// time scale stretches the dt it hands out. Everything may be scheduled or unscheduled from
// inside a call.
class Scheduler : public Object {
public:
    static constexpr std::uint32_t kRepeatForever = 0xffffffffu;
    // Priority of the director's action manager: before every node's update.
    static constexpr int kSystemPriority = -2147483647;

    static Scheduler* create() { return eng::create<Scheduler>(); }
    Scheduler();
    ~Scheduler() override;
    bool init() { return true; }

    void setTimeScale(float scale) { m_timeScale = scale; }
    float timeScale() const { return m_timeScale; }

    void scheduleUpdate(const void* target, std::function<void(float)> fn, int priority,
                        bool paused);
    void unscheduleUpdate(const void* target);
    // fn runs every interval seconds (0: every frame), repeat + 1 times (kRepeatForever: for
    // ever), the first time after delay. The same target and key again replaces the timer.
    void schedule(const void* target, const std::string& key, std::function<void(float)> fn,
                  float interval, std::uint32_t repeat, float delay, bool paused);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void update(float dt);

private:
    float m_timeScale = 1;
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace eng
