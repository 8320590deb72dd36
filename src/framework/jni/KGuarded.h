#pragma once

#include <exception>

#include "engine/base/Log.h"

// Runs a native's body so that no C++ exception crosses into Java: a failure is logged with the
// native's name and the native answers its neutral value.
template <class Result, class Body>
Result kGuarded(const char* name, Result fallback, Body body) noexcept {
    try {
        return body();
    } catch (const std::exception& e) {
        eng::log("native %s failed: %s", name, e.what());
    } catch (...) {
        eng::log("native %s failed", name);
    }
    return fallback;
}

template <class Body>
void kGuarded(const char* name, Body body) noexcept {
    kGuarded(name, 0, [&] {
        body();
        return 0;
    });
}
