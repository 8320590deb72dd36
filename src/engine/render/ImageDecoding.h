#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// PNG files decoded off the main thread, so that a scene's pictures decode side by side while
// the scene is built. A few workers start when there is work and end when there is none, and
// the director waits for every picture by the end of the frame, so no thread outlives the frame
// that wanted it. Whoever waits decodes what is still queued itself: a picture never waits for
// a worker to be free, nor for one that a fork left behind.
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
