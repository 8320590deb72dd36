#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TempFolder.h"
#include "engine/base/Object.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/system/Files.h"

namespace testutil {

// A small figure: a body on a root, an arm on the body carrying a sign that has an English
// twin, and animations made to show each rule of the runtime.
inline const char* kFigureJson = R"({
  "format": 1,
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "at": [0, 40]},
    {"name": "arm", "parent": "body", "at": [20, 0], "turn": 90}
  ],
  "slots": [
    {"name": "body", "bone": "body", "picture": "body"},
    {"name": "sign", "bone": "arm", "picture": "sign", "tint": "ff000080"}
  ],
  "skins": {
    "default": {"body": {"body": {"region": "body", "size": [60, 40]}},
                "sign": {"sign": {"region": "sign_j", "at": [10, 0]}}},
    "english": {"sign": {"sign": {"region": "sign_e", "at": [10, 0]}}}
  },
  "events": ["fry_start", "step"],
  "animations": {
    "walk": {"length": 0.5,
             "bones": {"body": {"move": [[0, 0, 0], [0.25, 0, 10], [0.5, 0, 0]]}},
             "events": [[0, "step"], [0.25, "fry_start"]]},
    "wave": {"length": 1,
             "bones": {"arm": {"turn": [[0, 0, "inout"], [1, 90]]}},
             "slots": {"sign": {"picture": [[0, "sign"], [0.5, null]],
                                "tint": [[0, "ffffffff"], [1, "ffffff00"]]}}},
    "grow": {"length": 0.5, "bones": {"root": {"scale": [[0, 1, 1], [0.5, 2, 3]]}}},
    "blink": {"events": [[0, "step"]]}
  }
})";

inline const char* kFigureAtlas =
    "page figure.png 128 64\n"
    "region body 0 0 60 40\n"
    "region sign_j 64 0 32 16\n"
    "\n"
    "region sign_e 64 20 32 16\n";

// A one-pixel PNG: the atlas's page size, not the picture's, places the regions.
inline const unsigned char kPixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0x0f, 0x04, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0xfb, 0x5e, 0x6b, 0x2b,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Writes the figure into a fresh assets folder.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFigure(kFigureJson, kFigureAtlas);
        eng::Files::setAssetsRoot(folder.path());
    }
    // Without a director nobody ends the frame: give back what was made and not kept.
    void TearDown() override { eng::ReleasePool::shared().drain(); }

    void writeFigure(const std::string& json, const std::string& atlas) {
        folder.write("skeleton/figure.json", json);
        folder.write("skeleton/figure.atlas", atlas);
        folder.write("skeleton/figure.png",
                     std::string(reinterpret_cast<const char*>(kPixelPng), sizeof kPixelPng));
    }

    eng::SkeletonNode* figure() {
        return eng::SkeletonNode::create("skeleton/figure.json", "skeleton/figure.atlas");
    }

    TempFolder folder;
};

}  // namespace testutil
