/*
 * Turns the frame, design and game sizes into the resolution to request and, once the engine has
 * applied it, into the positions of the areas on screen. Both steps use the same aspect test, so
 * they must get the same frame and gameAspect or the layout won't match the chosen policy. Nothing
 * is kept between calls.
 */
#include "framework/app/KScreenGeometry.h"

namespace {

constexpr int kDefaultFramesPerSecond = 60;

bool narrowerThanGame(eng::Size frame, float gameAspect) {
    return frame.width / frame.height < gameAspect;
}

}  // namespace

KScreenGeometry::Resolution KScreenGeometry::chooseDesignResolution(eng::Size frame,
                                                                    eng::Size design,
                                                                    eng::Size game,
                                                                    float gameAspect) {
    if (narrowerThanGame(frame, gameAspect)) {
        return {{game.width, design.height}, eng::DesignPolicy::FixedWidth};
    }
    return {design, eng::DesignPolicy::FixedHeight};
}

KScreenGeometry::Layout KScreenGeometry::layout(eng::Size frame, eng::Size design, eng::Size game,
                                                float gameAspect, eng::Vec2 vo, eng::Size vs) {
    Layout out;
    if (narrowerThanGame(frame, gameAspect)) {
        const float ratio = frame.width / frame.height;
        // At a fixed width the screen shows game.width / ratio units of height, and what exceeds
        // the design is split evenly: a 1:2 frame with game.width 600 shows 1200, so a design 1000
        // high gets a margin of 100.
        const float margin = (game.width / ratio - design.height) / 2;
        out.visibleOrigin = {vo.x + (design.width - game.width) / 2, vo.y + margin};
        out.visibleSize = {game.width, design.height};
        out.gameScreenOrigin = {vo.x + (vs.width - game.width) / 2, vo.y};
        out.designScreenOrigin = {vo.x + (game.width - design.width) / 2, vo.y + margin};
        return out;
    }
    if (design.width < vs.width) {
        out.visibleOrigin = {0, vo.y};
        out.visibleSize = {design.width, vs.height};
    } else if (design.width > vs.width) {
        // A design 1000 wide in a view 800 wide loses 100 on each side: the visible part starts
        // 100 in, and designScreenOrigin below lies 100 left of vo.x.
        out.visibleOrigin = {vo.x + (design.width - vs.width) / 2, vo.y};
        out.visibleSize = vs;
    } else {
        out.visibleOrigin = vo;
        out.visibleSize = vs;
    }
    out.gameScreenOrigin = {vo.x + (vs.width - game.width) / 2, vo.y};
    out.designScreenOrigin = {vo.x + (vs.width - design.width) / 2, vo.y};
    return out;
}

double KScreenGeometry::frameInterval(int framesPerSecond) {
    // Keeps a rate of 0 out of the division and a negative interval out of the result.
    if (framesPerSecond < 1) framesPerSecond = kDefaultFramesPerSecond;
    return 1.0 / framesPerSecond;
}
