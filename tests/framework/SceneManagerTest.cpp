#include "SceneFixture.h"

namespace {

using fwtest::Lines;
using fwtest::ProbeScene;
using fwtest::ProbeSpec;

class SceneSwitcher : public fwtest::SceneTest {};

ProbeSpec banners(bool defaultTop, bool defaultBottom, bool useTop, bool useBottom) {
    ProbeSpec spec;
    spec.defaultTop = defaultTop;
    spec.defaultBottom = defaultBottom;
    spec.useTop = useTop;
    spec.useBottom = useBottom;
    return spec;
}

TEST_F(SceneSwitcher, MakesTheSceneForTheIndexHandsOverTheParameterAndNamesIt) {
    ProbeScene* first = enter(4, banners(false, false, false, false));
    host.take();
    take();
    manager.getSceneParameter().add(0, 7);
    manager.getSceneParameter().add(1, std::string("bowl"));
    changer.specs[6] = banners(false, false, false, false);

    manager.changeScene(6, false);
    EXPECT_EQ(take(),
              (Lines{"Scene4 onHide 6", "create 6", "Scene6 onCreate 4", "install 6 from 4"}));
    EXPECT_EQ(host.take(), Lines{"sendGAScreenName(\"Scene6\")"});
    ProbeScene* second = current();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->indexDuringCreate, 6);
    EXPECT_EQ(second->changingIndexDuringCreate, 4);
    EXPECT_EQ(second->parameterSeen, (std::map<int, std::string>{{0, "7"}, {1, "bowl"}}));
    EXPECT_EQ(manager.getSceneParameter().size(), 0u);
    EXPECT_EQ(manager.getCurrentIndex(), 6);
    EXPECT_EQ(manager.getCurrentIndexAtChangingScene(), -1);
    frames(1);
    EXPECT_EQ(director.runningScene(), second);
}

TEST_F(SceneSwitcher, ChangingToTheCurrentIndexDoesNothing) {
    enter(4);
    take();
    host.take();
    manager.changeScene(4, false);
    EXPECT_EQ(take(), Lines{});
    EXPECT_EQ(host.take(), Lines{});
}

TEST_F(SceneSwitcher, ASceneThatCannotBeMadeLeavesTheOldOneAndTheParameter) {
    ProbeScene* first = enter(4);
    ProbeSpec failing;
    failing.created = false;
    changer.specs[12] = failing;
    manager.getSceneParameter().add(2, 5);
    take();
    host.take();

    manager.changeScene(12, false);
    manager.changeScene(13, false);  // not in the table at all
    EXPECT_EQ(take(), (Lines{"Scene4 onHide 12", "create 12", "Scene12 onCreate 4",
                             "Scene4 onHide 13", "create 13"}));
    EXPECT_EQ(host.take(), Lines{}) << "no banner, no screen name";
    EXPECT_EQ(manager.getCurrentIndex(), 4);
    EXPECT_EQ(manager.getCurrentIndexAtChangingScene(), -1);
    EXPECT_EQ(manager.getCurrentScene(), first);
    EXPECT_FALSE(manager.isTransitioning());
    EXPECT_EQ(manager.getSceneParameter().getInt(2, 0), 5);
}

// A banner is sent only when the two scenes' defaults differ.
TEST_F(SceneSwitcher, SwitchesBannersByTheTwoScenesDefaults) {
    struct Case {
        ProbeSpec from, to;
        Lines sent;
    };
    const Case cases[] = {
        {banners(false, false, false, false), banners(true, true, false, true), {"showAdBottom()"}},
        {banners(true, true, true, true),
         banners(false, false, true, true),
         {"hideAdTop()", "hideAdBottom()"}},
        {banners(true, true, true, false), banners(true, true, false, true), {}},
        {banners(false, true, false, true), banners(true, false, false, true), {"hideAdBottom()"}},
    };
    int index = 0;
    for (const Case& c : cases) {
        enter(++index, c.from);
        changer.specs[++index] = c.to;
        host.take();
        manager.changeScene(index, false);
        Lines sent = host.take();
        sent.pop_back();  // the screen name
        EXPECT_EQ(sent, c.sent) << "case ending at index " << index;
        frames(1);
    }
}

TEST_F(SceneSwitcher, TheFirstSceneShowsTheBannersItWants) {
    changer.specs[0] = banners(true, true, true, true);
    manager.changeScene(0, false);
    EXPECT_EQ(host.take(),
              (Lines{"showAdTop()", "showAdBottom()", "sendGAScreenName(\"Scene0\")"}));
}

TEST_F(SceneSwitcher, AChangeAskedForDuringAFadeStillGoesThrough) {
    enter(4);
    changer.fadeSeconds = 0.2f;
    changer.specs[5] = {};
    changer.specs[6] = {};
    take();
    manager.changeScene(5, false);
    EXPECT_TRUE(manager.isTransitioning());
    frames(6);  // a tenth of a second into the fade
    manager.changeScene(6, false);
    EXPECT_EQ(take(),
              (Lines{"Scene4 onHide 5", "create 5", "Scene5 onCreate 4", "install 5 from 4",
                     "Scene5 onHide 6", "create 6", "Scene6 onCreate 5", "install 6 from 5"}));
    EXPECT_TRUE(manager.isTransitioning());
    EXPECT_EQ(manager.getCurrentIndex(), 6);

    frames(30);
    EXPECT_FALSE(manager.isTransitioning()) << "the last fade has ended";
}

TEST_F(SceneSwitcher, ACutEndsTheTransitionOnceTheSceneHasEntered) {
    changer.specs[4] = {};
    manager.changeScene(4, false);
    EXPECT_TRUE(manager.isTransitioning());
    EXPECT_TRUE(current()->isTransitionMode());
    frames(1);
    EXPECT_FALSE(manager.isTransitioning());
    EXPECT_TRUE(current()->isTransitionMode()) << "its first frame has not run yet";
    frames(1);
    EXPECT_FALSE(current()->isTransitionMode());
}

TEST_F(SceneSwitcher, AnswersReachOnlyTheCurrentScene) {
    connector.responseEvent(-1, 0, 1, 2, 1);
    connector.responseDialogEvent(-1, 0, 1);
    connector.exitProcessed(false);
    EXPECT_EQ(take(), Lines{}) << "no scene yet";

    ProbeSpec spec;
    spec.firstMode = 1;
    enter(4, spec);
    frames(1);
    take();
    connector.responseEvent(5, 0, 1, 2, 1);
    connector.responseEvent(4, 0, 1, 2, 1);
    connector.exitProcessed(false);
    EXPECT_EQ(take(), (Lines{"Scene4 onResponseCode 0 1 2 1", "Scene4 onExitCancel 1"}));
}

TEST_F(SceneSwitcher, AnswersTheNativesQueries) {
    ISceneQueries* queries = KSceneQueries::current();
    ASSERT_EQ(queries, &manager);
    EXPECT_EQ(queries->getCurrentIndex(), -1);
    EXPECT_FALSE(queries->useCurrentSceneAdBannerBottom());
    enter(7, banners(true, true, false, true));
    EXPECT_EQ(queries->getCurrentIndex(), 7);
    EXPECT_FALSE(queries->useCurrentSceneAdBannerTop());
    EXPECT_TRUE(queries->useCurrentSceneAdBannerBottom());
}

TEST_F(SceneSwitcher, ReplacingTheListenerDoesNotDeleteTheOldOne) {
    int destroyed = 0;
    {
        fwtest::TestSceneChanger other;
        other.destroyed = &destroyed;
        manager.setSceneChangeListener(&other);
        manager.setSceneChangeListener(&changer);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(manager.getSceneChangeListener(), &changer);
}

TEST(SceneParameter, KeepsIntegersAsDecimalText) {
    KSceneParameter parameter;
    parameter.add(3, -12);
    EXPECT_STREQ(parameter.get(3), "-12");
    EXPECT_EQ(parameter.getInt(3, 0), -12);
    EXPECT_EQ(parameter.getInt(9, 5), 5);
    EXPECT_EQ(parameter.get(9), nullptr);
    EXPECT_EQ(parameter.get(9, "none"), "none");
    parameter.add(3, std::string("abc"));
    EXPECT_EQ(parameter.getInt(3, 5), 0);
    parameter.add(4, std::string("  42x"));
    EXPECT_EQ(parameter.getInt(4, 0), 42);
    EXPECT_TRUE(parameter.hasKey(4));
    parameter.removeAll();
    EXPECT_FALSE(parameter.hasKey(3));
}

}  // namespace
