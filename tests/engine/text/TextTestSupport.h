#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/TempFolder.h"
#include "engine/render/Texture.h"

namespace eng::test {

using testutil::LogCapture;
using testutil::TempFolder;

// An opaque white picture of the given size, saved as PNG.
inline void writeWhitePng(const std::string& path, int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(std::size_t(width) * height * 4, 255);
    ASSERT_TRUE(image.savePng(path));
}

}  // namespace eng::test
