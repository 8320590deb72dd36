#pragma once

#include <memory>

#include "ui/speak/MySpeakLayer.h"

// The ending's speech bubble: the same bubble drawn from an atlas of its own, which it gives
// back as soon as the ending has no more use for it.
class MySpeakLayerAtEnding : public MySpeakLayer {
public:
    static constexpr const char* kAtlasImage = "image/speak_ending.png";
    static constexpr const char* kAtlasPlist = "image/speak_ending.plist";

    std::weak_ptr<KCacheTextureAtlas> loadTextureAtlas(KCacheLocalManager& cache) override;
    // Gives the atlas back now, when it is still held.
    void releaseCache();

private:
    std::weak_ptr<KCacheTextureAtlas> m_atlas;
};
