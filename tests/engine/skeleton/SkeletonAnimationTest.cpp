/*
 * Steps a skeleton node through time and checks what its listeners hear, where the bones end up
 * and which entry each track plays. The fixture attaches one Heard to the node before a test
 * starts, and tests call take() between steps to look at the new lines alone. An entry's start is
 * told on the first update that plays it, not when it is set, while the end of a replaced one is
 * told at once. Most step lengths are sums of powers of two, so that track times can be compared
 * exactly. The last tests let listeners replace animations, listeners or the node itself during a
 * call.
 */
#include <gtest/gtest.h>

#include "SkeletonFixture.h"

namespace {

using eng::Ref;
using eng::SkeletonNode;
using eng::TrackEntry;
using Lines = std::vector<std::string>;

// Writes down what a node's listeners hear.
struct Heard {
    Lines lines;
    // The listeners keep this object's address, so it must stay where it is for as long as the
    // node may call them. who is copied into each one and put before its lines, which tells nodes
    // apart when several write to one list.
    void listen(SkeletonNode* node, const std::string& who = "") {
        node->setStartListener([this, who](int t) { add(who + "start " + std::to_string(t)); });
        node->setEndListener([this, who](int t) { add(who + "end " + std::to_string(t)); });
        node->setCompleteListener([this, who](int t, int loops) {
            add(who + "complete " + std::to_string(t) + " " + std::to_string(loops));
        });
        node->setEventListener([this, who](int t, const std::string& name) {
            add(who + "event " + std::to_string(t) + " " + name);
        });
    }
    void add(std::string line) { lines.push_back(std::move(line)); }
    // Hands the lines over and leaves the list empty, so the next check sees only what came after
    // this one.
    Lines take() { return std::exchange(lines, {}); }
};

class SkeletonAnimation : public testutil::SkeletonTest {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        node = figure();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use node
        // without checking it.
        ASSERT_TRUE(node);
        heard.listen(node);
    }
    Ref<SkeletonNode> node;
    Heard heard;
};

TEST_F(SkeletonAnimation, EveryLoopOfOneLongFrameCompletesInOrder) {
    node->setAnimation(0, "walk", true);
    // The walk lasts 0.5, so 2.2 covers four whole loops and 0.2 of a fifth. Events and
    // completions must come loop by loop, not grouped by kind.
    node->update(2.2f);
    EXPECT_EQ(heard.take(), (Lines{
                                "start 0",
                                "event 0 step",
                                "event 0 fry_start",
                                "complete 0 1",
                                "event 0 step",
                                "event 0 fry_start",
                                "complete 0 2",
                                "event 0 step",
                                "event 0 fry_start",
                                "complete 0 3",
                                "event 0 step",
                                "event 0 fry_start",
                                "complete 0 4",
                                "event 0 step",
                            }));
    node->update(0.3f);  // to 2.5: the fifth loop ends, the sixth begins with its time-0 event
    EXPECT_EQ(heard.take(), (Lines{"event 0 fry_start", "complete 0 5", "event 0 step"}));
}

TEST_F(SkeletonAnimation, ShortFramesHearWhatOneLongFrameHears) {
    node->setAnimation(0, "walk", true);
    node->update(2.0f);
    Lines once = heard.take();
    node->setAnimation(0, "walk", true);
    heard.take();  // the replaced entry's end
    // 16 steps of 0.125 make exactly 2.0 with no rounding. A step such as 0.1 could land just
    // beside the loop's end and shift the last events.
    for (int i = 0; i < 16; ++i) node->update(0.125f);
    EXPECT_EQ(heard.take(), once);
}

TEST_F(SkeletonAnimation, TimeZeroEventsFireAlsoOnAZeroStep) {
    TrackEntry* entry = node->setAnimation(0, "walk", true);
    node->update(0);
    EXPECT_EQ(heard.take(), (Lines{"start 0", "event 0 step"}));
    // Time hasn't moved since the first zero step, so the event at time 0 must not be told again.
    node->update(0);
    EXPECT_TRUE(heard.take().empty());
    EXPECT_EQ(entry->trackTime(), 0);
}

TEST_F(SkeletonAnimation, PlayedOnceCompletesOnceAndHoldsItsLastPose) {
    node->setAnimation(0, "grow", false);
    node->update(2.2f);
    // Far beyond the end already: a second completion or a changed scale here would mean that a
    // finished entry still runs on.
    node->update(1);
    EXPECT_EQ(heard.take(), (Lines{"start 0", "complete 0 1"}));
    const eng::Bone* root = node->findBone("root");
    EXPECT_EQ(root->scale(), eng::Vec2(2, 3));
}

TEST_F(SkeletonAnimation, ZeroLengthPlayedOnceCompletesExactlyOnce) {
    TrackEntry* entry = node->setAnimation(0, "blink", false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationLength(), 0);
    node->update(0.016f);
    node->update(0.016f);
    EXPECT_EQ(heard.take(), (Lines{"start 0", "event 0 step", "complete 0 1"}));
}

TEST_F(SkeletonAnimation, ZeroLengthLoopCompletesOnceAStep) {
    node->setAnimation(0, "blink", true);
    // A loop of length 0 fits into a step without limit, so dividing the step by the length is no
    // way to count. One completion per step is the rule, and the loop count still rises from 1 to
    // 2.
    node->update(1);
    node->update(1);
    EXPECT_EQ(heard.take(),
              (Lines{"start 0", "event 0 step", "complete 0 1", "event 0 step", "complete 0 2"}));
}

TEST_F(SkeletonAnimation, ReplacedAnimationEndsAndNeverCompletes) {
    Heard own;
    TrackEntry* walk = node->setAnimation(0, "walk", false);
    walk->setCompleteListener([&](int, int) { own.add("walk complete"); });
    walk->setEndListener([&](int) { own.add("walk end"); });
    // Stops at 0.4, before the walk's end at 0.5, so no completion is due yet when the wave
    // replaces it.
    node->update(0.4f);
    heard.take();

    TrackEntry* wave = node->setAnimation(0, "wave", false);
    EXPECT_EQ(node->current(0), wave);
    // An entry's own listener and the node's both hear the end. It comes from within setAnimation,
    // before any further update.
    EXPECT_EQ(own.take(), Lines{"walk end"});
    EXPECT_EQ(heard.take(), Lines{"end 0"});
    node->update(5);
    EXPECT_TRUE(own.take().empty());
    EXPECT_EQ(heard.take(), (Lines{"start 0", "complete 0 1"}));
}

TEST_F(SkeletonAnimation, UnknownNameAnswersNullAndLeavesTheTrack) {
    testutil::LogCapture log;
    TrackEntry* walk = node->setAnimation(0, "walk", true);
    EXPECT_EQ(node->setAnimation(0, "run", true), nullptr);
    EXPECT_EQ(node->addAnimation(0, "run", true), nullptr);
    EXPECT_EQ(node->setAnimation(-1, "walk", true), nullptr);
    EXPECT_EQ(node->current(0), walk);
    // Only lines that mention "run" are counted, so the refused track -1 has no part in the 2.
    EXPECT_EQ(testutil::LogCapture::count("run"), 2);
}

TEST_F(SkeletonAnimation, ClearingKeepsThePoseAndTellsNobody) {
    node->setAnimation(0, "walk", true);
    node->setAnimation(1, "wave", true);
    node->update(0.125f);
    heard.take();
    eng::Vec2 body = node->findBone("body")->position();
    float arm = node->findBone("arm")->rotation();
    // The walk has moved the body from its set-up height of 40 to 45. This makes the later checks
    // meaningful: a pose thrown away by clearing would show as 40.
    EXPECT_EQ(body, eng::Vec2(0, 45));

    node->clearTracks();
    node->update(3);
    EXPECT_TRUE(heard.take().empty());
    EXPECT_EQ(node->current(0), nullptr);
    EXPECT_EQ(node->current(1), nullptr);
    EXPECT_EQ(node->findBone("body")->position(), body);
    EXPECT_EQ(node->findBone("arm")->rotation(), arm);

    // What starts next starts clean: the cleared animation's offsets go back to the set-up pose.
    node->setAnimation(0, "grow", false);
    // The new animation doesn't move the body, so only a return to the set-up pose can bring 45
    // back to 40.
    EXPECT_EQ(node->findBone("body")->position(), eng::Vec2(0, 40));
}

// A skeleton is posed when it is looked at or drawn, not at every step: clearing after steps
// nobody looked at keeps the pose of the last step, not of the last look.
TEST_F(SkeletonAnimation, ClearingUnlookedStepsKeepsThePoseOfTheLastStep) {
    node->setAnimation(0, "walk", true);
    EXPECT_EQ(node->findBone("body")->position(), eng::Vec2(0, 40));
    node->update(0.125f);
    node->clearTracks();
    // 40 here would mean the tracks were dropped before the pending step was applied to the bones.
    EXPECT_EQ(node->findBone("body")->position(), eng::Vec2(0, 45));
}

TEST_F(SkeletonAnimation, QueuedAnimationFollowsTheCurrentLoop) {
    node->setAnimation(0, "grow", false);
    TrackEntry* walk = node->addAnimation(0, "walk", true);
    node->update(0.375f);
    EXPECT_EQ(heard.take(), Lines{"start 0"});
    // Time goes from 0.375 to 0.625. The 0.125 beyond the end of grow is handed on to the walk, so
    // a queued animation loses no time to the frame's length.
    node->update(0.25f);  // grow ends at 0.5; walk runs on for 0.125
    EXPECT_EQ(heard.take(), (Lines{"complete 0 1", "end 0", "start 0", "event 0 step"}));
    EXPECT_EQ(node->current(0), walk);
    EXPECT_DOUBLE_EQ(walk->trackTime(), 0.125);
    EXPECT_EQ(node->findBone("body")->position(), eng::Vec2(0, 45));

    // Behind a loop, with a delay: after the loop in progress, then the delay.
    node->update(0.25f);  // walk at 0.375
    heard.take();
    // Queued at 0.375, within the first loop. That loop ends at 0.5 and the delay adds 0.25, so
    // the wave is due when the walk reaches 0.75.
    TrackEntry* wave = node->addAnimation(0, "wave", false, 0.25f);
    node->update(0.25f);  // walk at 0.625: its first loop is over, the delay isn't
    EXPECT_EQ(node->current(0), walk);
    node->update(0.25f);
    EXPECT_EQ(node->current(0), wave);
    // The walk would have reached 0.875, which is 0.125 past the moment the wave was due.
    EXPECT_DOUBLE_EQ(wave->trackTime(), 0.125);
}

TEST_F(SkeletonAnimation, AddedToAnEmptyTrackWaitsItsDelay) {
    // With nothing to follow, the delay counts from now: 0.75 is too early, and 1.125 leaves 0.125
    // of playing time.
    TrackEntry* walk = node->addAnimation(2, "walk", true, 1);
    node->update(0.75f);
    EXPECT_TRUE(heard.take().empty());
    EXPECT_EQ(node->findBone("body")->position(), eng::Vec2(0, 40));
    node->update(0.375f);
    EXPECT_EQ(heard.take(), (Lines{"start 2", "event 2 step"}));
    EXPECT_DOUBLE_EQ(walk->trackTime(), 0.125);
}

TEST_F(SkeletonAnimation, TimeScalesDoNotMultiply) {
    struct Case {
        float node, entry, expected;
    };
    // An entry's scale other than 1 wins, and at 1 the node's counts. A step of 0.25 with 3 and 3
    // gives 0.75, not 2.25; with 2 and 0.5 it gives 0.125; a node at 0 stops an entry left at 1.
    constexpr Case kCases[] = {{3, 3, 0.75}, {3, 1, 0.75},    {1, 3, 0.75},
                               {1, 1, 0.25}, {2, 0.5, 0.125}, {0, 1, 0}};
    for (const Case& c : kCases) {
        node->setTimeScale(c.node);
        TrackEntry* entry = node->setAnimation(0, "wave", true);
        entry->setTimeScale(c.entry);
        node->update(0.25f);
        EXPECT_DOUBLE_EQ(entry->trackTime(), c.expected) << c.node << " " << c.entry;
    }
}

TEST_F(SkeletonAnimation, ListenerMayReplaceTheAnimationMidFrame) {
    // On the first completion the walk gives way to a wave: later loops of the frame are gone.
    int completions = 0;
    // The body goes on using what it captured after it has taken itself off the node, so the
    // running function must be kept alive until it returns. Taking it off also keeps the wave's
    // completion out of the count.
    node->setCompleteListener([&](int track, int) {
        ++completions;
        if (node->current(track)->animationName() == "walk") {
            node->setCompleteListener(nullptr);  // replacing itself while it runs
            node->setAnimation(track, "wave", false);
        }
    });
    node->setAnimation(0, "walk", true);
    node->update(2.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node->current(0)->animationName(), "wave");
}

TEST_F(SkeletonAnimation, ListenerMayRemoveItsOwnNode) {
    Ref<eng::Node> parent = eng::Node::create();
    SkeletonNode* child = figure();
    parent->addChild(child);
    // Shared and captured by value, so both listeners can count after the node has let them go.
    // The expected 2 is one event at time 0 and one completion at 0.5.
    auto flag = std::make_shared<int>(0);
    TrackEntry* entry = child->setAnimation(0, "walk", true);
    entry->setCompleteListener([child, flag](int, int) {
        // Takes away the last count while update() is still running. The node must last until that
        // call is over, as the next lines and the rest of the step use it.
        child->removeFromParent();
        child->setAnimation(0, "wave", true);
        child->current(0)->setCompleteListener(nullptr);
        ++*flag;
    });
    child->setEventListener([child, flag](int, const std::string&) {
        child->setEventListener(nullptr);  // drops this very function while it runs
        ++*flag;
    });
    eng::ReleasePool::shared().drain();  // now the parent holds the only other count
    child->update(0.75f);
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_EQ(*flag, 2);
}

TEST_F(SkeletonAnimation, EndListenerMayDropTheLastCount) {
    SkeletonNode* raw = figure();
    raw->retain();
    eng::ReleasePool::shared().drain();  // only this count is left
    raw->setAnimation(0, "walk", true);
    raw->update(0.1f);
    raw->setEndListener([raw](int) { raw->release(); });
    // The end listener gives up the last count in the middle of this call. The result is only
    // compared with null and not followed, because the entry may go together with its node.
    EXPECT_NE(raw->setAnimation(0, "wave", true), nullptr);
    eng::ReleasePool::shared().drain();
}

}  // namespace
