#pragma once

#include "engine/scene/Layer.h"

// An opaque black strip as high as the bottom ad banner, which screens lay under the banner so
// that nothing of the game shows through around it.
class MyVornakestBannerLayer : public eng::ColorLayer {
public:
    static MyVornakestBannerLayer* create(eng::Size size, float height);
    using eng::ColorLayer::init;
    bool init(eng::Size size, float height);
};
