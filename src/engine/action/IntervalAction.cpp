#include "engine/action/IntervalAction.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool IntervalAction::init(float duration) {
    // A negative or undefined length behaves as an instant.
    m_duration = std::isnan(duration) || duration < 0 ? 0 : duration;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

double IntervalAction::advance(double dt) {
    if (m_done || m_target == nullptr) return dt;
    m_elapsed += std::max(dt, 0.0);
    if (m_elapsed < m_duration) {
        update(static_cast<float>(m_elapsed / m_duration));
        return 0;
    }
    double left = m_elapsed - m_duration;
    m_elapsed = m_duration;
    m_done = true;
    update(1);
    return left;
}

void InstantAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_ran = false;
}

void InstantAction::update(float) {
    if (m_ran || m_target == nullptr) return;
    m_ran = true;
    run();
}

}  // namespace eng
