/*
 * Lets a test start actions on a single node and advance them by exact amounts of time, without a
 * director or a clock.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Object.h"
#include "engine/scene/Node.h"

// A node on stage with an action manager of its own, stepped by hand.
class ActionFixture : public testing::Test {
protected:
    ActionFixture() {
        node->setActionManager(manager);
        node->onEnter();
    }
    ~ActionFixture() override {
        // Actions go first and the pool is drained after them, so that what they release dies
        // within this test and not during the next.
        manager->removeAllActions();
        eng::ReleasePool::shared().drain();
    }

    eng::Action* run(eng::Action* action) { return node->runAction(action); }
    void step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) manager->update(dt);
    }

    eng::Ref<eng::ActionManager> manager = eng::ActionManager::create();
    eng::Ref<eng::Node> node = eng::Node::create();
};
