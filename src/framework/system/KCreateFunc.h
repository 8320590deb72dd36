#pragma once

#include <utility>

#include "engine/base/Object.h"

// Makes an engine object the framework's way: allocated without throwing, initialised with the
// arguments, handed to the release pool on success, destroyed (yielding null) on failure.
template <class T>
class KCreateFunc {
public:
    template <class... Args>
    static T* create(Args&&... args) {
        return eng::create<T>(std::forward<Args>(args)...);
    }
};
