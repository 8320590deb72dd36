#pragma once

#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace eng {

class ActionManager;
class DrawList;
class KeyDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

// How the design area maps onto the frame: one axis fits exactly and the other shows more or
// less of the design, centred.
enum class DesignPolicy { FixedWidth, FixedHeight };

// One finger on the frame, in frame pixels from the top left, as the host reports it.
struct RawTouch {
    int id = 0;
    float x = 0;
    float y = 0;
};

enum class Key { Back, Menu };

// The main loop. The host (the window, the phone's renderer, the test driver) owns the clock
// and calls drawFrame once per frame with the time since the last one; everything else (the
// scheduler, actions, scene changes, drawing and the release pool) happens inside.
class Director {
public:
    static Director& shared();

    // Geometry. The frame is the surface in pixels; the design area is what the game lays out.
    void setFrameSize(Size pixels);
    Size frameSize() const;
    void setDesignResolution(Size design, DesignPolicy policy);
    // The design-space size of the whole frame, and the lower left of what is visible.
    Size winSize() const;
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    // Frame pixels per design unit: labels rasterise at this density.
    float contentScale() const;
    Vec2 frameToDesign(Vec2 framePixelFromTopLeft) const;
    Vec2 designToFrame(Vec2 design) const;  // frame pixels from the top left
    // How design units land on the frame, as the renderer draws them.
    Viewport viewport() const;

    // Scenes. The new scene is built before the old one dies; the old one dies after the fade,
    // never inside a callback. No touch or key is delivered from the call until the change has
    // finished.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, float fadeSeconds, Color3 through);
    Scene* runningScene() const;
    bool isChangingScene() const;

    // The frame. dt is clamped after a pause so the first frame has no giant step.
    void drawFrame(float dt);
    void setAnimationInterval(float seconds);
    float animationInterval() const;
    void pause();
    void resume();
    bool isPaused() const;
    // Ends the game: the running scene exits and the host should close.
    void end();
    bool hasEnded() const;

    // Input from the host, in frame pixels.
    void touchesBegan(const std::vector<RawTouch>& touches);
    void touchesMoved(const std::vector<RawTouch>& touches);
    void touchesEnded(const std::vector<RawTouch>& touches);
    void touchesCancelled(const std::vector<RawTouch>& touches);
    void keyPressed(Key key);

    // The drawing backend; null runs the game with no GL at all.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const;
    // The draw list of the last frame, for tests and the driver's tree.
    const DrawList& lastFrame() const;
    // After a lost GL context: every texture, text included, comes back.
    void reloadGraphics();

    Scheduler& scheduler();
    ActionManager& actionManager();
    TouchDispatcher& touchDispatcher();
    KeyDispatcher& keyDispatcher();

    // Drops every scene and cached object: for tests that start over inside one process.
    void reset();

private:
    Director();
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace eng
