/*
 * Tests how the director fits the design to the screen and how it changes scenes, pauses and ends.
 * Scenes and layers write their callbacks into logs, and the tests compare these word for word, so
 * the order of callbacks is part of what is promised. A requested change doesn't happen in the
 * call: it waits until the updates of the next frame are over. From the request to the end of the
 * change no input is delivered, and an old scene dies after its last callback.
 */
#include "EngineTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scheduler.h"

namespace {

using namespace enginetest;
using eng::DesignPolicy;
using eng::Size;

struct Geometry {
    Size frame, design;
    DesignPolicy policy;
    Size win;
    float scale;
};

TEST(DirectorGeometry, OneAxisFitsAndTheOtherShowsTheRest) {
    // The fixed axis sets the scale and the other follows from it: 1920 / 960 = 2, so a width of
    // 1080 shows 540 units. With a height of 1921 the width would be 539.7 and is expected as a
    // whole 540.
    const Geometry cases[] = {
        {{1080, 1920}, {720, 960}, DesignPolicy::FixedHeight, {540, 960}, 2},
        {{1080, 2340}, {540, 960}, DesignPolicy::FixedWidth, {540, 1170}, 2},
        {{1536, 2048}, {720, 960}, DesignPolicy::FixedHeight, {720, 960}, 2048.0f / 960},
        {{2048, 1536}, {720, 960}, DesignPolicy::FixedHeight, {1280, 960}, 1.6f},
        {{1080, 1921}, {720, 960}, DesignPolicy::FixedHeight, {540, 960}, 1921.0f / 960},
    };
    eng::Director& director = eng::Director::shared();
    for (const Geometry& c : cases) {
        director.setDesignResolution(c.design, c.policy);
        director.setFrameSize(c.frame);
        EXPECT_EQ(director.winSize(), c.win) << c.frame.width << " x " << c.frame.height;
        EXPECT_EQ(director.visibleSize(), c.win);
        EXPECT_EQ(director.visibleOrigin(), (eng::Vec2{0, 0}));
        EXPECT_FLOAT_EQ(director.contentScale(), c.scale);
    }
    // The top left pixel is the design's top left; the bottom right its lower right.
    director.setDesignResolution({540, 960}, DesignPolicy::FixedWidth);
    director.setFrameSize({1080, 2340});
    // Frame coordinates run down from the top, design coordinates up from the bottom, so y is
    // flipped as well as scaled.
    EXPECT_EQ(director.frameToDesign({0, 0}), (eng::Vec2{0, 1170}));
    EXPECT_EQ(director.frameToDesign({1080, 2340}), (eng::Vec2{540, 0}));
}

// A scene that notes its life, and its updates, into a shared log.
int g_inCallback = 0;
struct LifeScene : eng::Scene {
    std::string label;
    Log* log = nullptr;
    static LifeScene* make(std::string label, Log& log) {
        auto* scene = eng::create<LifeScene>();
        scene->label = std::move(label);
        scene->log = &log;
        scene->scheduleUpdate();
        return scene;
    }
    // The log must outlive the scene, as the destructor still writes to it. The counter is above
    // zero while an update runs, so a scene freed too early shows up with a different line.
    ~LifeScene() override {
        log->push_back(label + (g_inCallback ? " dies in a callback" : " dies"));
    }
    void note(const std::string& what) { log->push_back(label + " " + what); }
    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("leaving");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void update(float) override {
        ++g_inCallback;
        note("update");
        --g_inCallback;
    }
};

struct SceneChange : EngineTest {
    Log log;
    LifeScene* first = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        first = LifeScene::make("A", log);
        director.runWithScene(first);
        // The first frame brings A on stage; clearing the log then leaves the tests with what they
        // cause themselves.
        frames(1);
        log.clear();
    }
};

TEST_F(SceneChange, FadeKeepsBothScenesRunningAndTheOldDiesAfterIt) {
    director.replaceScene(LifeScene::make("B", log), 0.2f, eng::Color3::black());
    EXPECT_TRUE(director.isChangingScene());
    frames(1);  // the change starts after this frame's updates
    // In a fade B enters while A is still on stage; A has been told that it is leaving but hasn't
    // exited.
    EXPECT_EQ(log, (Log{"A update", "A leaving", "B enter"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log, (Log{"A update", "B update"}));
    log.clear();
    frames(11);  // 0.2 s have passed after 12 frames of the fade
    ASSERT_GE(log.size(), 4u);
    // Just the end is compared; the updates of both scenes fill the log before it.
    EXPECT_EQ(std::vector(log.end() - 4, log.end()),
              (Log{"B update", "A exit", "B entered", "A dies"}));
    EXPECT_FALSE(director.isChangingScene());
    log.clear();
    frames(1);
    EXPECT_EQ(log, (Log{"B update"}));
}

TEST_F(SceneChange, TheFadeShowsTheOldSceneThenTheNewThroughTheColour) {
    // Paints one quad in its own colour, so the vertices of the last frame tell whether this scene
    // was drawn. The old scene draws nothing.
    struct Painted : eng::Scene {
        eng::Color3 colour;
        void draw(eng::DrawList& out, const eng::Affine&) override {
            eng::Vertex quad[4];
            for (auto& v : quad) v.color = {colour.r, colour.g, colour.b, 255};
            out.addQuad(nullptr, eng::Blend::Normal, quad);
        }
    };
    auto* next = eng::create<Painted>();
    next->colour = {0, 255, 0};
    director.replaceScene(next, 1.0f, {255, 0, 0});
    // The curtain is drawn last, over the scene, so the last vertex belongs to it.
    auto curtain = [&] { return director.lastFrame().vertices().back().color; };
    frames(1);
    EXPECT_TRUE(director.lastFrame().vertices().empty());  // the old scene as it was
    // Half of the one second: the curtain is fully opaque, and the scenes change places behind it.
    director.drawFrame(0.5f);
    EXPECT_EQ(curtain(), (eng::Color4{255, 0, 0, 255}));  // shut
    director.drawFrame(0.25f);
    EXPECT_EQ(director.lastFrame().vertices().front().color, (eng::Color4{0, 255, 0, 255}));
    // At 0.75 s the opening half is half done, so alpha is about 255 / 2.
    EXPECT_NEAR(curtain().a, 127, 1);
    director.drawFrame(0.25f);
    EXPECT_EQ(director.lastFrame().vertices().size(), 4u);  // the new scene alone
}

TEST_F(SceneChange, ACutLeavesThenEntersInOneFrame) {
    director.replaceScene(LifeScene::make("B", log));
    frames(1);
    // Without a fade the old scene exits before the new one enters, the reverse of the order
    // above.
    EXPECT_EQ(log, (Log{"A update", "A leaving", "A exit", "B enter", "B entered", "A dies"}));
}

TEST_F(SceneChange, ALaterRequestWinsAndTheDroppedSceneDiesAfterTheFrame) {
    director.replaceScene(LifeScene::make("B", log));
    director.replaceScene(LifeScene::make("C", log));
    EXPECT_TRUE(log.empty());
    frames(1);
    // B was never on stage, so its death is all it writes.
    EXPECT_EQ(log,
              (Log{"A update", "A leaving", "A exit", "C enter", "C entered", "A dies", "B dies"}));
    EXPECT_EQ(director.runningScene()->childCount(), 0u);
}

TEST_F(SceneChange, NoTouchOrKeyFromTheRequestUntilTheChangeHasFinished) {
    struct Buyer : Recorder {
        LifeScene* next = nullptr;
        bool onTouchBegan(eng::Touch* t) override {
            Recorder::onTouchBegan(t);
            if (next) eng::Director::shared().replaceScene(next, 0.2f, eng::Color3::black());
            // Cleared so that a later touch can't ask for a second change.
            next = nullptr;
            return false;  // unclaimed: without the block it would go on
        }
    };
    Log touches;
    Recorder* below = Recorder::make("below", touches);
    // With keys enabled, a Back press that got through would appear in the log too.
    below->setKeypadEnabled(true);
    first->addChild(below);
    auto* buyer = eng::create<Buyer>();
    buyer->label = "buyer", buyer->log = &touches, buyer->setTouchEnabled(true);
    LifeScene* second = LifeScene::make("B", log);
    Recorder* after = Recorder::make("after", touches);
    second->addChild(after);
    buyer->next = second;
    // Added last, so it lies above the other layer and gets the touch first.
    first->addChild(buyer);

    tap({5, 5});
    EXPECT_EQ(touches, (Log{"buyer began"}));
    // One frame starts the change and twelve make up the 0.2 s fade. Each turn uses a new finger
    // id and a key press, so input is tried all the way through.
    for (int i = 0; i < 13; ++i) {
        tap({5, 5}, 2 + i);
        director.keyPressed(eng::Key::Back);
        frames(1);
    }
    EXPECT_EQ(touches, (Log{"buyer began"}));
    EXPECT_FALSE(director.isChangingScene());
    tap({5, 5});
    EXPECT_EQ(touches, (Log{"buyer began", "after began", "after ended"}));
}

TEST_F(SceneChange, PauseStopsUpdatesAndInputAndTheFirstStepAfterIsShort) {
    struct Clock : eng::Node {
        float seen = 0;
        void update(float dt) override { seen += dt; }
    };
    auto* clock = eng::create<Clock>();
    first->addChild(clock);
    clock->scheduleUpdate();
    Log touches;
    Recorder* layer = Recorder::make("layer", touches);
    first->addChild(layer);
    began({1, 1});
    director.pause();
    ended({1, 1});  // while paused: not delivered now
    tap({2, 2}, 5);
    // Three seconds pass here, and none of them may reach the node.
    frames(3, 1.0f);
    EXPECT_EQ(clock->seen, 0);
    EXPECT_EQ(touches, (Log{"layer began"}));
    director.resume();
    director.drawFrame(30);  // the time spent in the background
    // The first step after resuming is cut from 30 s to 0.1 s, so the game doesn't leap ahead. The
    // next one, 0.5 s, counts in full and makes 0.6.
    EXPECT_FLOAT_EQ(clock->seen, 0.1f);
    // The finger lifted during the pause is cancelled once input flows again.
    EXPECT_EQ(touches, (Log{"layer began", "layer cancelled"}));
    director.drawFrame(0.5f);
    EXPECT_FLOAT_EQ(clock->seen, 0.6f);
}

TEST_F(SceneChange, EndingTheGameTakesTheSceneOffStage) {
    director.end();
    EXPECT_TRUE(director.hasEnded());
    // The scene leaves the stage within the call, but it isn't freed until the next frame, so code
    // of the scene that ends the game can still return.
    EXPECT_EQ(log, (Log{"A leaving", "A exit"}));
    frames(1);
    EXPECT_EQ(log.back(), "A dies");
}

}  // namespace
