/*
 * Drives touches and keys through the director and compares the order in which handlers hear them
 * with an expected log. Recorder nodes write their label and the call into one shared log, and a
 * flag decides whether they claim a touch when asked. Registration order matters throughout: among
 * equals the handler registered last is asked first, so the order of add calls in a test fixes the
 * order of the lines it expects. Several tests change the handlers while a touch is in progress.
 */
#include <functional>

#include "EngineTestSupport.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Menu.h"

namespace {

using namespace enginetest;
using eng::TouchMode;

// Gives the tests a stage and one log shared by the recorders. The base's SetUp runs before
// stage() is called.
struct TouchDispatch : EngineTest {
    Log log;
    eng::Scene* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        scene = stage();
    }
    // With claims false the recorder still logs that it was asked, but lets the touch go on to the
    // next handler. A null parent means the scene itself.
    Recorder* add(std::string label, bool claims = true, eng::Node* parent = nullptr) {
        Recorder* r = Recorder::make(std::move(label), log, claims);
        (parent ? parent : scene)->addChild(r);
        return r;
    }
};

TEST_F(TouchDispatch, AsksByPriorityThenTheLastRegisteredFirst) {
    add("early");
    Recorder* parent = add("parent", false);
    add("child", false, parent);  // registered after its parent, so asked before it
    add("late", false);
    // Lower numbers are asked earlier, so -5 goes ahead of the recorders left at the default
    // priority, whatever the order of registration.
    add("urgent", false)->setTouchPriority(-5);
    // A menu is asked before everyone, here even before a handler registered after it.
    struct AskedMenu : eng::Menu {
        Log* log = nullptr;
        // Logs the question and leaves the answer to the menu. Having no items here, it doesn't
        // take the touch, and the others are asked after it.
        bool onTouchBegan(eng::Touch* t) override {
            log->push_back("menu began");
            return Menu::onTouchBegan(t);
        }
    };
    auto* menu = eng::create<AskedMenu>();
    menu->log = &log;
    scene->addChild(menu);
    add("later", false);
    began({10, 10});
    EXPECT_EQ(log, (Log{"menu began", "urgent began", "later began", "late began", "child began",
                        "parent began", "early began"}));
    log.clear();
    ended({10, 10});
    // Only the recorder that claimed the touch hears its end; those that refused are not told.
    EXPECT_EQ(log, (Log{"early ended"}));
}

TEST_F(TouchDispatch, PlainLayersTakeTouchesWhileHidden) {
    Recorder* hidden = add("hidden");
    hidden->setVisible(false);
    eng::Node* parent = eng::Node::create();
    parent->setVisible(false);
    scene->addChild(parent);
    // Added last and so asked first. It refuses, which lets the same tap show that the hidden
    // layer behind it is asked too.
    add("inside", false, parent);
    tap({1, 1});
    EXPECT_EQ(log, (Log{"inside began", "hidden began", "hidden ended"}));
}

TEST_F(TouchDispatch, ClaimsSwallowOnlyWhenTheHandlerSwallows) {
    add("bottom");
    add("all", false)->setTouchMode(TouchMode::AllAtOnce);
    Recorder* sharing = add("sharing");
    sharing->setSwallowsTouches(false);
    add("refusing", false);
    began({1, 1});
    moved({2, 2});
    ended({2, 2});
    // The refusal lets the touch on; the sharing claim keeps it going; the bottom one swallows
    // it, so the all-at-once handler gets nothing.
    EXPECT_EQ(log, (Log{"refusing began", "sharing began", "bottom began", "sharing moved",
                        "bottom moved", "sharing ended", "bottom ended"}));
}

TEST_F(TouchDispatch, AllAtOnceHandlersGetWhatOneByOneHandlersLeft) {
    // Registered before the one-by-one handler, yet served after it: the all-at-once handler gets
    // the touches that are still unclaimed.
    Recorder* all = add("all", false);
    all->setTouchMode(TouchMode::AllAtOnce);
    struct LeftOnly : Recorder {
        bool onTouchBegan(eng::Touch* t) override { return t->location().x < 100; }
    };
    auto* left = eng::create<LeftOnly>();
    left->label = "left", left->log = &log, left->setTouchEnabled(true);
    scene->addChild(left);
    // Touch 1 at x 10 is under 100 and goes to the left handler; touches 2 and 3 are left over,
    // hence "began 2". The later move carries touch 2 alone for this handler, hence "moved 1", and
    // the end again brings two.
    director.touchesBegan({raw(1, {10, 10}), raw(2, {500, 10}), raw(3, {600, 10})});
    director.touchesMoved({raw(1, {11, 10}), raw(2, {501, 10})});
    director.touchesEnded({raw(1, {11, 10}), raw(2, {501, 10}), raw(3, {600, 10})});
    EXPECT_EQ(log, (Log{"all all began 2", "left moved", "all all moved 1", "left ended",
                        "all all ended 2"}));
}

TEST_F(TouchDispatch, SwitchingOffAHolderCancelsAndSwitchingOnRegistersAnew) {
    Recorder* a = add("a");
    // Registered after a, so asked first; it refuses, and the touch goes to a. Once a registers
    // anew the order is reversed, and a's claim keeps b from being asked.
    Recorder* b = add("b", false);
    began({1, 1});
    a->setTouchEnabled(false);
    EXPECT_EQ(log.back(), "a cancelled");
    a->setTouchEnabled(true);  // back on during the touch: it doesn't get the rest of it
    log.clear();
    moved({2, 2});
    ended({2, 2});
    EXPECT_TRUE(log.empty());
    began({1, 1});  // registered anew, so now before b
    EXPECT_EQ(log, (Log{"a began"}));
    (void)b;
}

TEST_F(TouchDispatch, HandlersAddedOrDestroyedDuringDispatch) {
    struct Hook : Recorder {
        std::function<void()> onBegan;
        bool onTouchBegan(eng::Touch* t) override {
            Recorder::onTouchBegan(t);
            if (onBegan) onBegan();
            return false;
        }
    };
    Recorder* victim = add("victim");
    eng::Ref<Recorder> keepVictim;
    auto* hook = eng::create<Hook>();
    hook->label = "hook", hook->log = &log, hook->setTouchEnabled(true);
    scene->addChild(hook);
    hook->onBegan = [&] {
        victim->removeFromParent();  // dies here: nobody else counts it
        add("newcomer");             // registered during the touch: doesn't get it
        hook->removeFromParent();    // its own node: alive until the callback returns
        hook->onBegan = nullptr;
    };
    // Gives up the pool's counts so that the scene is the sole owner of victim and hook. Otherwise
    // removing them in the callback wouldn't destroy them during the dispatch.
    eng::ReleasePool::shared().drain();
    began({1, 1});
    ended({1, 1});
    EXPECT_EQ(log, (Log{"hook began"}));
    log.clear();
    tap({1, 1});
    EXPECT_EQ(log, (Log{"newcomer began", "newcomer ended"}));
}

TEST_F(TouchDispatch, OneFingersClaimIsFollowedByItsIdOnly) {
    add("a");
    // The same handler claims two fingers, 7 and 8. Ending 8 must leave the claim on 7 alone, so
    // the last end still arrives.
    began({1, 1}, 7);
    began({5, 5}, 8);
    log.clear();
    moved({2, 2}, 7);
    ended({6, 6}, 8);
    ended({2, 2}, 7);
    EXPECT_EQ(log, (Log{"a moved", "a ended", "a ended"}));
}

TEST_F(TouchDispatch, TouchesArriveInDesignSpace) {
    struct Where : eng::Layer {
        eng::Vec2 at, start, previous;
        bool onTouchBegan(eng::Touch* t) override {
            start = t->startLocation();
            return true;
        }
        void onTouchMoved(eng::Touch* t) override {
            at = t->location(), previous = t->previousLocation();
        }
    };
    director.setFrameSize({1080, 1920});  // fixed height: 540 x 960, two pixels a unit
    auto* where = eng::create<Where>();
    where->setTouchEnabled(true);
    where->setPosition(100, 100);
    scene->addChild(where);
    // Raw positions are in pixels with y counted from the top. Pixel (200, 1720) is 200 from the
    // bottom, which at two pixels a unit gives (100, 100); the move to (300, 1520) gives (150,
    // 200).
    director.touchesBegan({{1, 200, 1920 - 200}});
    director.touchesMoved({{1, 300, 1920 - 400}});
    EXPECT_EQ(where->start, (eng::Vec2{100, 100}));
    EXPECT_EQ(where->previous, (eng::Vec2{100, 100}));
    EXPECT_EQ(where->at, (eng::Vec2{150, 200}));
    eng::Ref<eng::Touch> t = eng::Touch::create(1, {150, 200});
    // The layer stands at (100, 100), so (150, 200) on the stage is (50, 100) inside it.
    EXPECT_EQ(t->locationInNode(where), (eng::Vec2{50, 100}));
}

TEST_F(TouchDispatch, KeysGoToKeypadLayersTheLastRegisteredFirst) {
    Recorder* a = add("a");
    Recorder* b = add("b");
    a->setKeypadEnabled(true);
    b->setKeypadEnabled(true);
    director.keyPressed(eng::Key::Back);
    b->setKeypadEnabled(false);
    director.keyPressed(eng::Key::Menu);
    // Unlike a claimed touch, the first key reaches both layers. After b is switched off, the
    // second reaches a alone.
    EXPECT_EQ(log, (Log{"b back", "a back", "a menu"}));
}

}  // namespace
