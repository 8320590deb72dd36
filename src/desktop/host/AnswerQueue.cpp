/*
 * Collects callbacks under a mutex and runs them a batch at a time.
 */
#include "desktop/host/AnswerQueue.h"

namespace desktop {

void AnswerQueue::post(std::function<void()> answer) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_pending.push_back(std::move(answer));
}

void AnswerQueue::deliver() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // The batch runs outside the lock, since an answer that posts another would otherwise
        // block on it.
        due.swap(m_pending);
    }
    for (auto& answer : due) answer();
}

bool AnswerQueue::empty() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_pending.empty();
}

}  // namespace desktop
