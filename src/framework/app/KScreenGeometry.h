#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Director.h"

// How the launch fits the design area onto the device's frame, as pure functions of the sizes
// so that every kind of screen can be checked without a window.
struct KScreenGeometry {
    struct Resolution {
        eng::Size size;
        eng::DesignPolicy policy = eng::DesignPolicy::FixedHeight;
    };

    // Where the launch puts the design area, the game strip and the visible part of it.
    struct Layout {
        eng::Vec2 visibleOrigin;
        eng::Size visibleSize;
        eng::Vec2 gameScreenOrigin;
        eng::Vec2 designScreenOrigin;
    };

    // A frame narrower than the game strip's aspect gets the strip at a fixed width; any other
    // (the strip's own aspect included) the whole design at a fixed height.
    static Resolution chooseDesignResolution(eng::Size frame, eng::Size design, eng::Size game,
                                             float gameAspect);

    // The layout once the engine has applied the resolution and reports the visible origin and
    // size.
    static Layout layout(eng::Size frame, eng::Size design, eng::Size game, float gameAspect,
                         eng::Vec2 engineVisibleOrigin, eng::Size engineVisibleSize);

    // Seconds a frame: 1 / fps, or 1/60 s for a rate below 1.
    static double frameInterval(int framesPerSecond);
};
