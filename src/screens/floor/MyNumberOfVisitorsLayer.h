#pragma once

#include "engine/scene/Layer.h"
#include "framework/cache/KCacheLocalManager.h"

// The card of every hundredth visitor: the count, and Grandpa (or, from rank 3, Max by chance)
// saying a word about it.
class MyNumberOfVisitorsLayer : public eng::Layer {
public:
    // Null without the card's pictures.
    static MyNumberOfVisitorsLayer* create(int visitors);
    bool init() override { return false; }
    bool init(int visitors);

private:
    KCacheLocalManager m_cache;
};
