#pragma once

#include <pthread.h>

// The framework's one mutex: recursive, so a thread that holds it may take it again (the scene
// switcher calls back into itself while it holds its lock).
class KLock {
public:
    // Throws std::runtime_error when the mutex can't be made recursive.
    KLock();
    virtual ~KLock();
    KLock(const KLock&) = delete;
    KLock& operator=(const KLock&) = delete;

    bool lock();
    bool unlock();
    pthread_mutex_t* nativeHandle() { return &m_mutex; }

private:
    pthread_mutexattr_t m_attribute;
    pthread_mutex_t m_mutex;
};

// Holds a KLock for the life of the scope: every locked operation of the framework uses one.
class KSynchronized {
public:
    explicit KSynchronized(KLock& lock) : m_lock(lock) { m_lock.lock(); }
    virtual ~KSynchronized() { m_lock.unlock(); }
    KSynchronized(const KSynchronized&) = delete;
    KSynchronized& operator=(const KSynchronized&) = delete;

private:
    KLock& m_lock;
};
