/*
 * Keeps the writable path and the language for the whole process, open to several threads: the
 * path is copied in and out under a lock, the language is an atomic.
 */
#include "framework/system/KDevice.h"

#include <atomic>

#include "framework/system/KLock.h"

namespace {

KLock& pathLock() {
    static KLock lock;
    return lock;
}

std::string g_writablePath = "./";
std::atomic<int> g_language{0};

}  // namespace

std::string KDevice::writablePath() {
    KSynchronized hold(pathLock());
    return g_writablePath;
}

void KDevice::setWritablePath(std::string path) {
    // "save" becomes "save/", while an empty path stays empty.
    if (!path.empty() && path.back() != '/') path += '/';
    KSynchronized hold(pathLock());
    g_writablePath = std::move(path);
}

int KDevice::language() { return g_language.load(); }

void KDevice::setLanguage(int code) { g_language.store(code); }
