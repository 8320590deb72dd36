#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "framework/cache/KCacheLocalManager.h"

// The caption of a cleared mission: the mission's words on a paper strip. Its opacity reaches
// the strip.
class MyMissionLayer : public eng::Layer {
public:
    static MyMissionLayer* create(const std::string& text);
    bool init() override { return false; }
    bool init(const std::string& text);

private:
    KCacheLocalManager m_cache;
};
