#pragma once

#include <pthread.h>

#include "framework/system/KLock.h"

// A condition with its lock, for one thread to wait until another has changed some state.
// The state is read and written only under lock(), so a wake-up sent before the waiter got
// to wait is never lost: the waiter sees the state and doesn't wait at all.
class KMonitor {
public:
    // Throws std::runtime_error when the condition can't be made.
    KMonitor();
    virtual ~KMonitor();
    KMonitor(const KMonitor&) = delete;
    KMonitor& operator=(const KMonitor&) = delete;

    KLock& lock() { return m_lock; }

    // Waits until ready() holds. The caller holds lock() exactly once (a KSynchronized); it is
    // let go while waiting and held again whenever ready() is asked.
    template <class Ready>
    bool waitUntil(Ready ready) {
        while (!ready()) {
            if (pthread_cond_wait(&m_condition, m_lock.nativeHandle()) != 0) return false;
        }
        return true;
    }
    bool notify();
    bool notifyAll();

private:
    KLock m_lock;
    pthread_condattr_t m_attribute;
    pthread_cond_t m_condition;
};
