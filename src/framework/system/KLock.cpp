/*
 * Wraps a pthread mutex made recursive by its attribute; a thread that locks twice must unlock
 * twice before another can enter.
 */
#include "framework/system/KLock.h"

#include <stdexcept>

KLock::KLock() {
    if (pthread_mutexattr_init(&m_attribute) != 0) {
        throw std::runtime_error("KLock: no mutex attribute");
    }
    if (pthread_mutexattr_settype(&m_attribute, PTHREAD_MUTEX_RECURSIVE) != 0 ||
        pthread_mutex_init(&m_mutex, &m_attribute) != 0) {
        // The destructor doesn't run when a constructor throws, so the attribute is released here.
        pthread_mutexattr_destroy(&m_attribute);
        throw std::runtime_error("KLock: no recursive mutex");
    }
}

KLock::~KLock() {
    pthread_mutex_destroy(&m_mutex);
    pthread_mutexattr_destroy(&m_attribute);
}

bool KLock::lock() { return pthread_mutex_lock(&m_mutex) == 0; }

bool KLock::unlock() { return pthread_mutex_unlock(&m_mutex) == 0; }
