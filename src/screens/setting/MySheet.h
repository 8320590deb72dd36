#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/cache/KCacheLocalManager.h"

// What the settings, the report and the replay menu stand on: the screen's atlas in the device's
// language, a batch on it, and a background picture of its own under everything.
struct MySheet {
    bool loaded = false;
    // Null when the engine can't make it; the screen is then shown without its frames.
    eng::SpriteBatch* batch = nullptr;
};

// Loads "<atlas>.png" with "<atlas>.plist" in Japanese, the "_e" pair otherwise, through the
// cache, and puts a batch on it into content at batchZ and the background from its file at z 0
// with its corner on the origin. Not loaded, and nothing added, when the atlas is missing.
MySheet buildSheet(KCacheLocalManager& cache, eng::Layer* content, bool japanese, const char* atlas,
                   const char* background, int batchZ);
