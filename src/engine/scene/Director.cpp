/*
 * Runs the frame loop and the life of scenes, with everything it knows held in one State.
 * drawFrame() updates the scheduler, moves scene changes on, sets the input block, records the
 * shown scene into a draw list, hands that to the renderer and then lets retired scenes go.
 * replaceScene() only files a request, which advanceScenes() starts from within a frame. The frame
 * and design sizes yield a scale and an offset, and touches pass through these into design units
 * before they reach the dispatcher.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace eng {

namespace {

constexpr Size kDefaultDesign{720, 960};
constexpr float kDefaultInterval = 1.0f / 60;
// The longest step the first frame after a pause may take.
constexpr float kMaxStepAfterPause = 0.1f;

// The frame's length in design units, rounded up; the tolerance keeps 539.99997 at 540.
float roundUp(double units) { return static_cast<float>(std::ceil(units - 1e-3)); }

}  // namespace

// reset() swaps in a whole new State, so whatever must not outlive a reset belongs in here.
struct Director::State {
    Ref<Scheduler> scheduler;
    Ref<ActionManager> actionManager;
    TouchDispatcher touches;
    KeyDispatcher keys;
    std::unique_ptr<Renderer> renderer;
    DrawList lastFrame;

    // Frame, design and window start out equal, which is what scale 1 and no offset describe, so
    // the geometry holds before the first fitDesign().
    Size frame = kDefaultDesign;
    Size design = kDefaultDesign;
    DesignPolicy policy = DesignPolicy::FixedHeight;
    Size win = kDefaultDesign;
    float scale = 1;
    Vec2 offset;  // frame pixels from the frame's lower left to the window's

    // Scene changes: one asked for and not started, and the fade under way.
    struct Change {
        Ref<Scene> scene;
        float fade = 0;
        Color3 through;
    };
    Ref<Scene> running;
    std::optional<Change> pending;
    // Set only while a fade runs, together with the curtain; changing() and drawScenes() test it
    // to know that one is under way.
    Ref<Scene> outgoing;
    Ref<ColorLayer> curtain;
    float fadeLength = 0;
    float fadeElapsed = 0;
    // Scenes that die at the end of the frame, outside every callback.
    std::vector<Ref<Scene>> graveyard;

    float interval = kDefaultInterval;
    bool paused = false;
    bool clampNextStep = false;
    bool ended = false;

    State() {
        scheduler = Scheduler::create();
        actionManager = ActionManager::create();
        ActionManager* manager = actionManager;
        // Actions advance through the scheduler's update, so a pause, which skips that update,
        // stops them as well.
        scheduler->scheduleUpdate(
            manager, [manager](float dt) { manager->update(dt); }, Scheduler::kSystemPriority,
            false);
    }

    bool changing() const { return pending.has_value() || outgoing; }
    void blockInput(bool blocked) {
        touches.setBlocked(blocked);
        keys.setBlocked(blocked);
    }
    // The one place that lifts the block, worked out afresh in every drawFrame(). The other
    // callers of blockInput() only shut input early, before the next frame.
    void syncInputBlock() { blockInput(paused || ended || changing()); }

    void fitDesign();
    void startChange(Change change);
    void finishFade();
    void advanceScenes(float dt);
    void exitAll();
    void drawScenes();
};

// Never destroyed: nodes that die during static destruction still reach their scheduler.
Director& Director::shared() {
    static Director* director = new Director();
    return *director;
}

Director::Director() : m_state(std::make_unique<State>()) {}

// Geometry

void Director::State::fitDesign() {
    // An empty frame or design would divide by zero below, so the window falls back to the design
    // size, unscaled.
    if (frame.width <= 0 || frame.height <= 0 || design.width <= 0 || design.height <= 0) {
        win = design;
        scale = 1;
        offset = {};
        return;
    }
    // A 1080 x 1920 frame with a 720 x 960 design gets scale 1.5 and a 720 x 1280 window here;
    // with the height fixed it gets scale 2 and a 540 x 960 window.
    if (policy == DesignPolicy::FixedWidth) {
        scale = frame.width / design.width;
        win = {design.width, roundUp(double(frame.height) * design.width / frame.width)};
    } else {
        scale = frame.height / design.height;
        win = {roundUp(double(frame.width) * design.height / frame.height), design.height};
    }
    // Rounding up can make the window slightly larger than the frame, and the offset then turns
    // negative. A 1001 x 1500 frame at a fixed height of 960 has scale 1.5625 and width 641, so x
    // is (1001 - 1001.5625) / 2, about -0.28.
    offset = {(frame.width - win.width * scale) / 2, (frame.height - win.height * scale) / 2};
}

void Director::setFrameSize(Size pixels) {
    m_state->frame = pixels;
    m_state->fitDesign();
}

Size Director::frameSize() const { return m_state->frame; }

void Director::setDesignResolution(Size design, DesignPolicy policy) {
    m_state->design = design;
    m_state->policy = policy;
    m_state->fitDesign();
}

Size Director::winSize() const { return m_state->win; }

// Both policies show the whole frame: what is visible is the window.
Size Director::visibleSize() const { return m_state->win; }

Vec2 Director::visibleOrigin() const { return {}; }

float Director::contentScale() const { return m_state->scale; }

Vec2 Director::frameToDesign(Vec2 p) const {
    const State& s = *m_state;
    // Frame y counts down from the top and design y up from the bottom. In a 1080 x 1920 frame at
    // scale 2, the point (100, 1720) becomes (50, 100). designToFrame() is the inverse.
    return {(p.x - s.offset.x) / s.scale, (s.frame.height - p.y - s.offset.y) / s.scale};
}

Vec2 Director::designToFrame(Vec2 d) const {
    const State& s = *m_state;
    return {d.x * s.scale + s.offset.x, s.frame.height - (d.y * s.scale + s.offset.y)};
}

Viewport Director::viewport() const { return {m_state->frame, m_state->scale, m_state->offset}; }

// Scenes

void Director::runWithScene(Scene* scene) {
    if (m_state->running || m_state->changing()) {
        replaceScene(scene);
        return;
    }
    replaceScene(scene, 0, Color3::black());
}

void Director::replaceScene(Scene* scene) { replaceScene(scene, 0, Color3::black()); }

void Director::replaceScene(Scene* scene, float fadeSeconds, Color3 through) {
    State& s = *m_state;
    if (s.ended) return;
    // A refused request leaves an earlier pending one in place.
    if (scene == nullptr || scene == s.running.get()) {
        log("Director::replaceScene: %s", scene ? "the scene already runs" : "no scene given");
        return;
    }
    // A later request wins over one that hasn't started; the dropped scene dies after the frame.
    if (s.pending) s.graveyard.push_back(s.pending->scene);
    s.pending = State::Change{scene, std::max(0.0f, fadeSeconds), through};
    // Blocks input at once, so that no touch or key reaches the old scene between this request and
    // the next frame's sync.
    s.blockInput(true);
}

Scene* Director::runningScene() const { return m_state->running; }

bool Director::isChangingScene() const { return m_state->changing(); }

void Director::State::startChange(Change change) {
    Ref<Scene> old = running;
    // The new scene takes its place before any callback runs, so runningScene() already names it
    // while the old one exits.
    running = std::move(change.scene);
    // With nothing to fade from, a requested fade is skipped.
    if (!old) {
        running->onEnter();
        running->onEnterTransitionDidFinish();
        return;
    }
    old->onExitTransitionDidStart();
    if (change.fade <= 0) {
        old->onExit();
        old->cleanup();
        // The reference kept here lets the old scene outlive the rest of the frame, including any
        // of its own code that is still on the call stack.
        graveyard.push_back(old);
        running->onEnter();
        running->onEnterTransitionDidFinish();
        return;
    }
    // Both scenes run during the fade: the old one until the curtain is shut, then the new one.
    outgoing = old;
    fadeLength = change.fade;
    fadeElapsed = 0;
    curtain = ColorLayer::create({change.through.r, change.through.g, change.through.b, 255});
    // The curtain is added to no scene: drawScenes() visits it directly, so it has to be sized to
    // the window here.
    curtain->setContentSize(win);
    curtain->setOpacity(0);
    // The matching onEnterTransitionDidFinish() waits for finishFade().
    running->onEnter();
}

void Director::State::finishFade() {
    Ref<Scene> old = std::move(outgoing);
    // Cleared before the callbacks below, so that changing() no longer counts this fade while they
    // run.
    outgoing = nullptr;
    curtain = nullptr;
    old->onExit();
    old->cleanup();
    graveyard.push_back(old);
    running->onEnterTransitionDidFinish();
}

void Director::State::advanceScenes(float dt) {
    if (outgoing) {
        fadeElapsed += dt;
        if (fadeElapsed >= fadeLength) finishFade();
    }
    // A request made during a fade waits for its end, and can then start in the same frame.
    if (!outgoing && pending) {
        Change change = std::move(*pending);
        // Emptied before startChange(), so that a replaceScene() called from a scene's onEnter()
        // is kept for later and not wiped.
        pending.reset();
        startChange(std::move(change));
    }
    if (curtain) {
        const float half = fadeLength / 2;
        // Rises from 0 to 1 over the first half and falls back over the second. In a fade of 1
        // second, 0.25 s gives 0.5 (opacity 127), 0.5 s gives 1 (255) and 0.75 s gives 0.5 again.
        // half is above zero, because startChange() makes a fade of 0 a plain cut.
        const float shut = fadeElapsed < half ? fadeElapsed / half : 2 - fadeElapsed / half;
        curtain->setOpacity(static_cast<std::uint8_t>(std::clamp(shut, 0.0f, 1.0f) * 255));
    }
}

void Director::State::exitAll() {
    for (Ref<Scene>* scene : {&outgoing, &running}) {
        if (!*scene) continue;
        (*scene)->onExitTransitionDidStart();
        (*scene)->onExit();
        (*scene)->cleanup();
        graveyard.push_back(*scene);
        *scene = nullptr;
    }
    // A pending scene has never entered, so it is retired without exit calls.
    if (pending) graveyard.push_back(pending->scene);
    pending.reset();
    curtain = nullptr;
}

// The frame

void Director::State::drawScenes() {
    lastFrame.clear();
    // The swap comes at the half-way point, when the curtain is fully opaque and hides it.
    const bool oldShown = outgoing && fadeElapsed < fadeLength / 2;
    if (Scene* shown = oldShown ? outgoing.get() : running.get()) {
        shown->visit(lastFrame, Affine::identity(), false);
    }
    // Visited last, so that it lies over the scene.
    if (curtain) curtain->visit(lastFrame, Affine::identity(), false);
}

void Director::drawFrame(float dt) {
    State& s = *m_state;
    dt = std::max(0.0f, dt);
    // While paused or after the end, time stands still but the frame is still drawn.
    if (!s.paused && !s.ended) {
        // The time spent paused may arrive as one huge step: 5 seconds are cut to 0.1. Only the
        // first frame after resume() is limited.
        if (s.clampNextStep) dt = std::min(dt, kMaxStepAfterPause);
        s.clampNextStep = false;
        s.scheduler->update(dt);
        // Comes after the scheduler, so a change requested from an update callback can start in
        // this same frame.
        s.advanceScenes(dt);
    }
    s.syncInputBlock();
    s.drawScenes();
    if (s.renderer) s.renderer->render(s.lastFrame, {s.frame, s.scale, s.offset});
    s.graveyard.clear();
    ReleasePool::shared().drain();
}

void Director::setAnimationInterval(float seconds) {
    if (seconds > 0) m_state->interval = seconds;
}

float Director::animationInterval() const { return m_state->interval; }

void Director::pause() {
    m_state->paused = true;
    m_state->blockInput(true);
}

void Director::resume() {
    if (!m_state->paused) return;
    m_state->paused = false;
    // Input stays blocked until the next drawFrame() syncs it.
    m_state->clampNextStep = true;
}

bool Director::isPaused() const { return m_state->paused; }

void Director::end() {
    State& s = *m_state;
    if (s.ended) return;
    // Set before exitAll(), so that a replaceScene() from an exit callback is refused. The scenes
    // themselves are released by the next drawFrame() or by reset().
    s.ended = true;
    s.blockInput(true);
    s.exitAll();
}

bool Director::hasEnded() const { return m_state->ended; }

// Input

namespace {
std::vector<TouchPoint> toDesign(const Director& director, const std::vector<RawTouch>& raw) {
    std::vector<TouchPoint> points;
    points.reserve(raw.size());
    for (const RawTouch& t : raw) points.push_back({t.id, director.frameToDesign({t.x, t.y})});
    return points;
}
}  // namespace

void Director::touchesBegan(const std::vector<RawTouch>& touches) {
    m_state->touches.touchesBegan(toDesign(*this, touches));
}

void Director::touchesMoved(const std::vector<RawTouch>& touches) {
    m_state->touches.touchesMoved(toDesign(*this, touches));
}

void Director::touchesEnded(const std::vector<RawTouch>& touches) {
    m_state->touches.touchesEnded(toDesign(*this, touches));
}

void Director::touchesCancelled(const std::vector<RawTouch>& touches) {
    m_state->touches.touchesCancelled(toDesign(*this, touches));
}

void Director::keyPressed(Key key) { m_state->keys.dispatch(key); }

// Services

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    m_state->renderer = std::move(renderer);
}

Renderer* Director::renderer() const { return m_state->renderer.get(); }

const DrawList& Director::lastFrame() const { return m_state->lastFrame; }

void Director::reloadGraphics() {
    if (m_state->renderer) m_state->renderer->reloadGraphics();
}

Scheduler& Director::scheduler() { return *m_state->scheduler; }

ActionManager& Director::actionManager() { return *m_state->actionManager; }

TouchDispatcher& Director::touchDispatcher() { return m_state->touches; }

KeyDispatcher& Director::keyDispatcher() { return m_state->keys; }

void Director::reset() {
    m_state->exitAll();
    // Taken out of the old State so that the scenes outlive it. The renderer is not: it goes with
    // the old State, and setRenderer() must be called again after a reset.
    std::vector<Ref<Scene>> dying = std::move(m_state->graveyard);
    // The old state goes first; the scenes then die against the new, empty one.
    std::unique_ptr<State> old = std::exchange(m_state, std::make_unique<State>());
    old->touches.clear();
    old->keys.clear();
    old.reset();
    dying.clear();
    ReleasePool::shared().drain();
}

}  // namespace eng
