/*
 * Runs the tutorial arrow's endless bob on a stage and samples its position at the turning points.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "ui/UiTest.h"
#include "ui/tutorial/MyTutorialArrow.h"

namespace {

class TutorialArrowTest : public uitest::UiTest {};

TEST_F(TutorialArrowTest, BobsAwayAndBackEveryScreenAlike) {
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    KCacheLocalManager cache;
    eng::Sprite* arrow = MyTutorialArrow::create(cache);
    ASSERT_NE(arrow, nullptr) << "the arrow's picture is built";
    arrow->setPosition(100, 200);
    // The direction points left, so x swings from 100 to 70 and back in 1.6 s while y stays at
    // 200.
    arrow->runAction(MyTutorialArrow::bob({-1, 0}));
    scene->addChild(arrow);

    frames(1);
    wait(0.8f);
    EXPECT_NEAR(arrow->position().x, 70, 1) << "30 away in 0.8 s";
    EXPECT_NEAR(arrow->position().y, 200, 0.01);
    wait(0.8f);
    EXPECT_NEAR(arrow->position().x, 100, 1) << "and back in as long";
    // Half way into the next swing, so the arrow has set off again.
    wait(0.4f);
    EXPECT_LT(arrow->position().x, 100) << "for ever";
}

}  // namespace
