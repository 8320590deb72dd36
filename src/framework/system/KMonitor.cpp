/*
 * Makes the condition that waitUntil() sleeps on and wakes one waiter or all; a woken waiter asks
 * for its state again before going on.
 */
#include "framework/system/KMonitor.h"

#include <stdexcept>

KMonitor::KMonitor() {
    if (pthread_condattr_init(&m_attribute) != 0) {
        throw std::runtime_error("KMonitor: no condition attribute");
    }
    if (pthread_cond_init(&m_condition, &m_attribute) != 0) {
        // No destructor follows the throw, so the attribute is released here.
        pthread_condattr_destroy(&m_attribute);
        throw std::runtime_error("KMonitor: no condition");
    }
}

KMonitor::~KMonitor() {
    pthread_cond_destroy(&m_condition);
    pthread_condattr_destroy(&m_attribute);
}

bool KMonitor::notify() { return pthread_cond_signal(&m_condition) == 0; }

bool KMonitor::notifyAll() { return pthread_cond_broadcast(&m_condition) == 0; }
