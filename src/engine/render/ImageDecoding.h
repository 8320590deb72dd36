#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// PNG files decoded off the main thread, so that a scene's pictures decode side by side while
// the scene is built. A few workers start when there is work and end when there is none, so no
// thread outlives a scene change; whoever waits for a picture decodes what is still queued
// itself, so waiting never depends on a worker (nor on one lost across a fork).
class ImageDecoding {
public:
    // The pixels go into store, which the caller reserves: memory taken on a worker's thread
    // would stay with that thread's heap after the picture is gone.
    static std::future<DecodedImage> decode(std::vector<std::uint8_t> file,
                                            std::vector<std::uint8_t> store);
    // Decodes every queued file on the calling thread; the workers take the rest meanwhile.
    static void runQueued();
};

}  // namespace eng
