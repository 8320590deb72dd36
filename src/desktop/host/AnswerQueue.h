#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace desktop {

// The platform's answers, held until the game's thread hands them in at the start of its next
// frame: a scene never hears back inside its own request, just as on the phone. An answer
// posted while answers are being handed in waits for the frame after.
class AnswerQueue {
public:
    void post(std::function<void()> answer);
    // Runs what was posted before this call, in order. On the game's thread.
    void deliver();
    bool empty() const;

private:
    mutable std::mutex m_lock;
    std::vector<std::function<void()>> m_pending;
};

}  // namespace desktop
