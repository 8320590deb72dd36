#include <climits>

#include "SceneFixture.h"

namespace {

using fwtest::Lines;
using fwtest::ProbeScene;
using fwtest::ProbeSpec;

class SceneMode : public fwtest::SceneTest {};

TEST_F(SceneMode, FirstModeComesFromOnCreateOrIsIdle) {
    struct Case {
        int firstMode;
        int expected;
    };
    for (Case c : {Case{-1, -1}, Case{3, 3}}) {
        ProbeSpec spec;
        spec.firstMode = c.firstMode;
        changer.specs[c.expected + 10] = spec;
        manager.changeScene(c.expected + 10, false);
        ProbeScene* scene = current();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getNextMode(), c.expected);
        frames(3);
        EXPECT_EQ(scene->modes, (std::vector<int>{c.expected, c.expected}))
            << "the scene enters after the first frame's update";
    }
}

TEST_F(SceneMode, AModeAskedForIsSeenFromTheNextFrameOn) {
    ProbeScene* scene = enter(4, {});
    frames(1);
    EXPECT_FALSE(scene->setNextMode(-5));
    EXPECT_FALSE(scene->isTransitionMode());
    EXPECT_TRUE(scene->setNextMode(2));
    EXPECT_TRUE(scene->isTransitionMode()) << "the change is pending this frame";
    frames(1);
    EXPECT_FALSE(scene->isTransitionMode());
    frames(1);
    EXPECT_EQ(scene->modes, (std::vector<int>{-1, 2, 2}));
}

TEST_F(SceneMode, AnAnswerCountsOnlyWhileTheSceneWaitsForIt) {
    ProbeSpec spec;
    spec.firstMode = 2;
    ProbeScene* scene = enter(4, spec);
    take();
    connector.responseEvent(4, 0, 1, 5, 1);  // waits in 2, not 1
    connector.responseEvent(3, 0, 2, 5, 1);  // another scene's answer
    EXPECT_EQ(take(), Lines{});

    connector.responseEvent(4, 0, 2, 5, 0);
    EXPECT_EQ(scene->getNextMode(), 2) << "result 0 leaves it waiting";
    connector.responseEvent(4, 0, 2, -1, 1);
    EXPECT_EQ(scene->getNextMode(), 2) << "a negative next mode changes nothing";
    connector.responseEvent(4, 0, 2, 7, 1);
    EXPECT_EQ(scene->getNextMode(), 7);
    connector.responseEvent(4, 0, 2, 9, 1);  // late: the scene has moved on
    EXPECT_EQ(take(), (Lines{"Scene4 onResponseCode 0 2 5 0", "Scene4 onResponseCode 0 2 -1 1",
                             "Scene4 onResponseCode 0 2 7 1"}));
    frames(1);
    EXPECT_EQ(scene->modes.back(), 7);
}

TEST_F(SceneMode, RequestsCarryTheCurrentIndexAndDialogAnswersTheNextMode) {
    ProbeSpec spec;
    spec.firstMode = 6;
    ProbeScene* scene = enter(4, spec);
    host.take();
    scene->requestEvent(2, 10, 11);
    scene->showAlertDialog(3, "t", "m", nullptr, "d");
    scene->showReviewDialog(5, "t", "m", "later", "rate", "never");
    EXPECT_EQ(
        host.take(),
        (Lines{"onRequestEvent(4, 2, 10, 11)", "onShowAlertDialog(4, 3, \"t\", \"m\", null, \"d\")",
               "onShowReviewDialog(4, 5, \"t\", \"m\", \"later\", \"rate\", \"never\")"}));
    take();
    connector.responseDialogEvent(5, 3, 1);
    connector.responseDialogEvent(4, 3, 1);
    EXPECT_EQ(take(), Lines{"Scene4 onResponseDialogCode 6 3 1"});
}

TEST_F(SceneMode, KeysAndTheExitAnswerReceiveTheModeOfTheLastFrame) {
    ProbeSpec spec;
    spec.firstMode = 3;
    ProbeScene* scene = enter(4, spec);
    frames(1);
    scene->setNextMode(8);  // not yet run
    take();
    director.keyPressed(eng::Key::Back);
    director.keyPressed(eng::Key::Menu);
    EXPECT_EQ(take(), (Lines{"Scene4 onBackPressed 3", "Scene4 onMenuPressed 3"}));

    host.take();
    scene->requestExit();
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(host.take(), Lines{"onRequestExit()"});
    connector.exitProcessed(false);
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(take(), Lines{"Scene4 onExitCancel 3"});

    scene->requestExit();
    connector.exitProcessed(true);
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(take(), Lines{"Scene4 onExitDone 3"});
}

TEST_F(SceneMode, ValidGameAreaLeavesRoomForTheBannersItUsesAndTheStatusBar) {
    struct Case {
        bool top, bottom;
        float statusBar;
        eng::Size size;
        eng::Vec2 origin;
    };
    setting.setAdBannerHeight(100);
    setting.setScreenScale(0.5f, 0.5f);  // 50 design units
    const Case cases[] = {
        {false, false, 0, {540, 960}, {90, 0}},
        {false, true, 0, {540, 910}, {90, 50}},
        {true, true, 0, {540, 860}, {90, 50}},
        {true, false, 40, {540, 890}, {90, 0}},
    };
    int index = 0;
    for (const Case& c : cases) {
        setting.setStatusBarHeight(c.statusBar);
        ProbeSpec spec;
        spec.useTop = c.top;
        spec.useBottom = c.bottom;
        changer.specs[++index] = spec;
        manager.changeScene(index, false);
        ProbeScene* scene = current();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getValidGameContentSize(), c.size) << index;
        EXPECT_EQ(scene->getValidGameContentOrigin(), c.origin) << index;
        frames(1);
    }
    eng::Layer* layer = eng::Layer::create();
    current()->fitContentGeometryWithValidGameContent(layer);
    EXPECT_EQ(layer->contentSize(), eng::Size(540, 890));
    EXPECT_EQ(layer->position(), eng::Vec2(0, 0));
    current()->fitContentGeometryWithValidGameContent(nullptr);
}

// The content layer sits at the design origin below everything; bars cover what the device
// shows beyond the design area, above everything.
TEST_F(SceneMode, ContentLayerAndLetterboxBars) {
    struct Case {
        eng::Size frame;
        eng::DesignPolicy policy;
        std::vector<eng::Rect> bars;
        eng::Color3 color;
    };
    const Case cases[] = {
        {{720, 960}, eng::DesignPolicy::FixedHeight, {}, {}},
        {{2048, 1536},
         eng::DesignPolicy::FixedHeight,
         {{0, 0, 280, 960}, {1000, 0, 280, 960}},
         {0, 0, 0}},
        {{720, 1200},
         eng::DesignPolicy::FixedWidth,
         {{0, 0, 720, 120}, {0, 1080, 720, 120}},
         {58, 58, 58}},
    };
    setting.setDesignScreenOrigin({-90, 105});
    int index = 0;
    for (const Case& c : cases) {
        director.setDesignResolution({720, 960}, c.policy);
        director.setFrameSize(c.frame);
        changer.specs[++index] = {};
        manager.changeScene(index, false);
        KScene* scene = current();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getContentLayer()->contentSize(), eng::Size(720, 960));
        EXPECT_EQ(scene->getContentLayer()->position(), eng::Vec2(-90, 105));
        EXPECT_EQ(scene->getContentLayer()->zOrder(), INT_MIN);
        std::vector<eng::Rect> bars;
        for (eng::Node* child : scene->children()) {
            if (child->zOrder() != INT_MAX) continue;
            bars.push_back({child->position(), child->contentSize()});
            EXPECT_EQ(child->color(), c.color);
            EXPECT_EQ(child->opacity(), 255);
        }
        EXPECT_EQ(bars, c.bars) << index;
        frames(1);
    }
}

}  // namespace
