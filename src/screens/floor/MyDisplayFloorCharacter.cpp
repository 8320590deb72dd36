/*
 * Drives a cook through a round of work and walks. A startAnimation method places her, plays a
 * skeleton and sets m_phase and m_requiredLoops; completed loops come back to
 * onCompleteAnimationAtSkeleton, which reads those two and chooses what follows. moveTo(spot)
 * reserves the spot and lays out the way, moveTo() walks it leg by leg, and the path's handler
 * starts the next routine. Four skeletons share the node, with m_current the one last played.
 * Spots, flames and doors go through the manager, so init must have stored it before any routine
 * starts.
 */
#include "screens/floor/MyDisplayFloorCharacter.h"

#include <cmath>
#include <vector>

#include "engine/action/Action.h"
#include "engine/system/Clock.h"
#include "framework/app/AppSetting.h"
#include "screens/floor/MyDisplayFloorCharacterManager.h"
#include "screens/floor/MyDisplayFloorCookingStove.h"
#include "screens/floor/MyDisplayFloorGasCookerFire.h"
#include "screens/floor/MyDisplayFloorRefrigerator.h"
#include "ui/system/MySkeletonDataCache.h"

namespace {

// Six spots of 83 fill the row of 498 exactly, so a change to one constant needs the other, and
// m_frontHalfSpacing, changed too.
constexpr float kFrontSpacing = 83;
constexpr float kFrontRowWidth = 498;

// x of the spots in the kitchen row, by Position.
constexpr float kKitchenX[] = {183, 301, 397, 471, 550};

// By door, left top to right down.
constexpr const char* kOpenDoor[] = {"refrigerator_open_left_top", "refrigerator_open_left_down",
                                     "refrigerator_open_right_top", "refrigerator_open_right_down"};
// Must keep the order of kOpenDoor, since the same door numbers index both tables.
constexpr const char* kCloseDoor[] = {"refrigerator_close_left_top", "refrigerator_close_left_down",
                                      "refrigerator_close_right_top",
                                      "refrigerator_close_right_down"};
// By FrontState.
constexpr const char* kFrontAnimations[] = {"action1", "action2", "wait"};

double chance() { return eng::Clock::randomReal(); }

// Relies on the kitchen spots being numbered without a gap. kNone fails both this test and
// isFront, which is how moveTo turns it down.
bool isKitchen(int spot) {
    return spot >= MyDisplayFloorCharacter::kRefrigerator &&
           spot <= MyDisplayFloorCharacter::kGasCooker;
}
bool isFront(int spot) {
    return spot >= MyDisplayFloorCharacter::kFrontFirst &&
           spot <= MyDisplayFloorCharacter::kFrontLast;
}

}  // namespace

MyDisplayFloorCharacter::MyDisplayFloorCharacter(bool mayFinishAtStove, bool mayUseStrongFlame)
    : m_designSize(AppSetting::sharedSetting()->getDesignScreenSize()),
      m_mayFinishAtStove(mayFinishAtStove),
      m_mayUseStrongFlame(mayUseStrongFlame) {
    // Centres the front row on the design width: for a width of 640 the row starts at (640 - 498)
    // / 2 = 71.
    m_frontLeft = (m_designSize.width - kFrontRowWidth) / 2;
}

MyDisplayFloorCharacter::~MyDisplayFloorCharacter() = default;

bool MyDisplayFloorCharacter::init(MyDisplayFloorCharacterManager* manager) {
    // The manager is used later without a check and is held by a plain pointer, so it has to
    // outlive the cook's use of it.
    if (manager == nullptr) return false;
    m_manager = manager;
    return constructAnimations();
}

bool MyDisplayFloorCharacter::constructAnimations(const Files& files) {
    // Members and stems are paired by index, so both lists must keep the same order.
    eng::Ref<eng::SkeletonNode>* members[] = {&m_rice, &m_front, &m_back, &m_side};
    const char* stems[] = {files.rice, files.front, files.back, files.side};
    for (int i = 0; i < 4; ++i) {
        const std::string json = std::string(stems[i]) + ".json";
        const std::string atlas = std::string(stems[i]) + ".atlas";
        eng::SkeletonNode* skeleton =
            MySkeletonDataCache::getInstance()->create(json.c_str(), atlas.c_str(), 1);
        // A missing skeleton fails the whole set; those before it are already children by then.
        if (skeleton == nullptr) return false;
        *members[i] = skeleton;
        // All four start hidden, and play shows the one it needs.
        skeleton->setVisible(false);
        addChild(skeleton);
        // The four skeletons report to the same methods without saying which one is calling, so
        // the completion handler goes by m_phase.
        skeleton->setStartListener([this](int track) { onStartAnimationAtSkeleton(track); });
        skeleton->setEndListener([this](int track) { onEndAnimationAtSkeleton(track); });
        skeleton->setCompleteListener(
            [this](int track, int loops) { onCompleteAnimationAtSkeleton(track, loops); });
        skeleton->setEventListener([this](int track, const std::string& event) {
            onEventAnimationAtSkeleton(track, event);
        });
    }
    // Used to mirror the side walk. It may be null, and then she walks sideways unmirrored.
    m_sideRoot = m_side->findBone("root");
    return true;
}

eng::Vec2 MyDisplayFloorCharacter::getPositionPoint(Position spot) const {
    if (isKitchen(spot)) return {kKitchenX[spot], kKitchenRow};
    if (isFront(spot)) {
        // Spots sit in the middle of their 83-wide slots. With m_frontLeft at 71, spot 5 is at 71
        // + 41.5 = 112.5 and spot 10 at 112.5 + 415 = 527.5.
        return {m_frontLeft + m_frontHalfSpacing + kFrontSpacing * (spot - kFrontFirst), kFrontRow};
    }
    return {0, 0};
}

bool MyDisplayFloorCharacter::isWalkMirrored() const {
    return m_sideRoot != nullptr && m_sideRoot->flipX();
}

void MyDisplayFloorCharacter::stopCurrent() {
    if (m_current == nullptr) return;
    // m_current keeps pointing at the hidden skeleton. Its empty track is what later tells
    // moveTo() to start the walk animation even on the same skeleton.
    m_current->clearTracks();
    m_current->setVisible(false);
}

void MyDisplayFloorCharacter::play(eng::SkeletonNode* skeleton, const char* animation, bool loop) {
    if (m_current != skeleton) stopCurrent();
    m_current = skeleton;
    skeleton->setVisible(true);
    skeleton->setAnimation(0, animation, loop);
}

void MyDisplayFloorCharacter::arrive(Position spot, eng::Vec2 at, Phase phase) {
    m_completions = 0;
    // One loop is the default, so a routine that needs another number has to set it after this
    // call.
    m_requiredLoops = 1;
    setPosition(at);
    // Her next walk sets off from here.
    m_lastWaypoint = at;
    m_position = spot;
    m_phase = phase;
}

bool MyDisplayFloorCharacter::initPosition() {
    // A number outside 0 to 10 means no spot is free, and nothing is changed then.
    const int spot = m_manager->getEmptyPositionAtRandom();
    if (spot < kRefrigerator || spot > kFrontLast) return false;
    switch (spot) {
        case kRefrigerator:
            startAnimationRefrigerator();
            break;
        case kCookingStove:
            // Placed directly she cooks rice half the time; walking here, moveTo picks rice in 80%
            // of cases.
            startAnimationCookingStove(chance() < 0.5);
            break;
        case kSinkLeft:
            startAnimationCookingSinkLeft();
            break;
        case kSinkRight:
            startAnimationCookingSinkRight();
            break;
        case kGasCooker:
            startAnimationCookingGasCooker();
            break;
        default:
            startAnimationFront(static_cast<Position>(spot));
            break;
    }
    m_manager->setUsed(static_cast<Position>(spot), true);
    return true;
}

bool MyDisplayFloorCharacter::startAnimationRefrigerator() {
    stopCurrent();
    arrive(kRefrigerator, getPositionPoint(kRefrigerator), kPhaseRefrigeratorOpen);
    // The same number picks the manager's door and her matching animation.
    const int door = eng::Clock::randomInt(4);
    m_manager->openRefrigerator(static_cast<MyDisplayFloorRefrigerator::State>(door));
    play(m_back, kOpenDoor[door], false);
    return true;
}

bool MyDisplayFloorCharacter::startAnimationCookingStove(bool rice) {
    stopCurrent();
    if (rice) {
        arrive(kCookingStove, {kRiceX, kKitchenRow}, kPhaseRice);
        play(m_rice, "loop", true);
        // With chance() from 0 up to but not including 1, this gives 3 to 12 loops. The fire lit
        // here is put out by the completion handler in kPhaseRice.
        m_requiredLoops = 3 + static_cast<int>(10 * chance());
        m_manager->fireOnCookingStove();
    } else {
        arrive(kCookingStove, getPositionPoint(kCookingStove), kPhaseStoveCover);
        // Plays once, so the single loop set by arrive is enough to end it.
        play(m_back, "cooking_stove_open", false);
        m_manager->openCookingStoveCover();
    }
    return true;
}

bool MyDisplayFloorCharacter::startAnimationCookingSinkLeft() {
    stopCurrent();
    // Both sinks use one phase, so they end in the same way.
    arrive(kSinkLeft, getPositionPoint(kSinkLeft), kPhaseSink);
    play(m_back, "action1", true);
    m_requiredLoops = 3;
    return true;
}

bool MyDisplayFloorCharacter::startAnimationCookingSinkRight() {
    stopCurrent();
    arrive(kSinkRight, getPositionPoint(kSinkRight), kPhaseSink);
    play(m_back, "action1", true);
    m_requiredLoops = 3;
    return true;
}

bool MyDisplayFloorCharacter::startAnimationCookingGasCooker() {
    stopCurrent();
    arrive(kGasCooker, getPositionPoint(kGasCooker), kPhaseGasCooker);
    play(m_back, "action1", true);
    m_requiredLoops = 3;
    // A cook allowed the strong flame uses it when the draw is 0.6 or more, about 40% of the time;
    // others get the normal one.
    if (m_mayUseStrongFlame && chance() >= 0.6) {
        m_manager->gasRangeFireOnHard();
    } else {
        m_manager->gasRangeFireOnNormal();
    }
    return true;
}

bool MyDisplayFloorCharacter::startAnimationFront(Position spot) {
    // Loops played at the front keep counting, so that she grows ever likelier to leave.
    if (m_current == m_front) {
        m_front->clearTracks();
        const unsigned completions = m_completions;
        arrive(spot, getPositionPoint(spot), kPhaseFront);
        m_completions = completions;
    } else {
        stopCurrent();
        arrive(spot, getPositionPoint(spot), kPhaseFront);
    }
    // Never the same action twice in a row.
    static const std::vector<FrontState> kNext[] = {
        {kAction2, kWait, kAction1}, {kAction2, kWait}, {kWait, kAction1}, {kAction2, kAction1}};
    // The + 1 makes room for kFrontNone: -1 picks the first row with all three actions, kAction1
    // (0) the second, kWait (2) the last. m_frontState survives a trip to the kitchen, so the rule
    // holds across visits too.
    const std::vector<FrontState>& choices = kNext[m_frontState + 1];
    const FrontState next = choices[eng::Clock::randomInt(static_cast<int>(choices.size()))];
    if (next < kAction1 || next > kWait) return false;
    m_frontState = next;
    // Waiting lasts 1 to 5 loops, while an action runs once.
    m_requiredLoops = next == kWait ? 1 + static_cast<int>(5 * chance()) : 1;
    play(m_front, kFrontAnimations[next], true);
    return true;
}

bool MyDisplayFloorCharacter::startOpening(Position spot, const char* animation) {
    m_manager->setUsed(spot, true);
    stopCurrent();
    arrive(spot, getPositionPoint(spot), kPhaseFront);
    // A value below 1 marks the opening pose for the completion handler, which then repeats
    // openingPosition instead of choosing a walk. It must follow arrive, which resets it to 1.
    m_requiredLoops = -1;
    play(m_front, animation, false);
    return true;
}

bool MyDisplayFloorCharacter::walkToRandomFree() {
    // If the number is no valid spot, moveTo returns before changing anything: she keeps her
    // place, and a looping routine can try again when its next loop completes.
    return moveTo(static_cast<Position>(m_manager->getEmptyPositionAtRandom()));
}

void MyDisplayFloorCharacter::onCompleteAnimationAtSkeleton(int track, int loopCount) {
    ++m_completions;
    // loopCount belongs to the running animation, while m_completions also adds up over successive
    // front actions.
    const bool done = loopCount >= m_requiredLoops;
    switch (m_phase) {
        case kPhaseRefrigeratorOpen:
            if (!done) return;
            // The phase moves on before the pause of 2 to 5 s, so that the next completion, from
            // the closing animation, is read as the end of the visit.
            m_phase = kPhaseRefrigeratorClose;
            m_requiredLoops = 1;
            runAction(
                eng::sequence({eng::delay(2 + 3 * static_cast<float>(chance())), eng::call([this] {
                                   const int door = m_manager->closeRefrigerator();
                                   m_back->clearTracks();
                                   if (door >= 0 && door < 4) {
                                       m_back->setAnimation(0, kCloseDoor[door], false);
                                   }
                               })}));
            return;
        case kPhaseRefrigeratorClose:
        case kPhaseStoveCover: {
            if (!done) return;
            // After the refrigerator or the stove cover she prefers a sink or the gas cooker, each
            // free one equally likely, and takes any other spot only when all three are in use.
            std::vector<Position> free;
            for (Position spot : {kSinkLeft, kSinkRight, kGasCooker}) {
                if (!m_manager->isUsed(spot)) free.push_back(spot);
            }
            if (free.empty()) {
                walkToRandomFree();
            } else {
                moveTo(free[eng::Clock::randomInt(static_cast<int>(free.size()))]);
            }
            return;
        }
        case kPhaseRice:
            if (!done) return;
            // The fire goes out in both cases, before the finishing action or the walk.
            m_manager->fireOffCookingStove();
            if (m_mayFinishAtStove && chance() < 0.7) {
                m_phase = kPhaseRiceFinish;
                m_requiredLoops = 1;
                m_rice->clearTracks();
                m_rice->setAnimation(0, "action1", false);
            } else {
                walkToRandomFree();
            }
            return;
        case kPhaseRiceFinish:
            if (done) walkToRandomFree();
            return;
        case kPhaseSink:
            if (!done) return;
            // From the sink she goes on to the gas cooker whenever it is free.
            if (!m_manager->isUsed(kGasCooker)) {
                moveTo(kGasCooker);
            } else {
                walkToRandomFree();
            }
            return;
        case kPhaseGasCooker:
            if (!done) return;
            // Must come before she leaves, as no later phase turns this flame off.
            m_manager->gasRangeFireOff();
            walkToRandomFree();
            return;
        case kPhaseFront:
            if (m_requiredLoops < 1) {
                runAction(eng::sequence({eng::delay(3 + 5 * static_cast<float>(chance())),
                                         eng::call([this] { openingPosition(); })}));
                return;
            }
            if (!done) return;
            // The chance to leave grows with the loops played: 0.33 after one, 0.66 after two,
            // 0.99 after three, and from the fourth on she always leaves. A wait of five loops is
            // thus followed by a walk.
            if (chance() < 0.33 * m_completions) {
                walkToRandomFree();
            } else {
                startAnimationFront(m_position);
            }
            return;
        default:
            return;
    }
}

bool MyDisplayFloorCharacter::moveTo(Position spot) {
    if (!isKitchen(spot) && !isFront(spot)) return false;
    stopCurrent();
    m_completions = 0;
    m_requiredLoops = 1;
    m_path.clear();
    // Changing rows takes a corner, so that each leg is purely vertical or level. From (112.5,
    // 683) to the left sink she goes up to (112.5, 707), then along to (397, 707). The corner has
    // to be added before the target.
    if (isFront(m_position) && isKitchen(spot)) m_path.add(position().x, kKitchenRow);
    if (isKitchen(m_position) && isFront(spot)) m_path.add(position().x, kFrontRow);

    eng::Vec2 target = getPositionPoint(spot);
    switch (spot) {
        case kRefrigerator:
            m_path.setCompleteHandler([this] { return startAnimationRefrigerator(); });
            break;
        case kCookingStove: {
            // Decided before the walk because rice is cooked at x 248 instead of 301. The handler
            // captures the choice; drawing again on arrival could make her jump by 53.
            const bool rice = chance() < 0.8;
            if (rice) target.x = kRiceX;
            m_path.setCompleteHandler([this, rice] { return startAnimationCookingStove(rice); });
            break;
        }
        case kSinkLeft:
            m_path.setCompleteHandler([this] { return startAnimationCookingSinkLeft(); });
            break;
        case kSinkRight:
            m_path.setCompleteHandler([this] { return startAnimationCookingSinkRight(); });
            break;
        case kGasCooker:
            m_path.setCompleteHandler([this] { return startAnimationCookingGasCooker(); });
            break;
        default:
            m_path.setCompleteHandler([this, spot] { return startAnimationFront(spot); });
            break;
    }
    m_path.add(target.x, target.y);
    // Release first, then reserve: if the new spot is the one she holds, the other order would
    // leave it marked free. m_position itself changes only on arrival.
    if (m_position != kNone) m_manager->setUsed(m_position, false);
    m_manager->setUsed(spot, true);
    return moveTo();
}

bool MyDisplayFloorCharacter::moveTo() {
    // With no leg left, the handler set by moveTo(spot) starts the routine.
    if (m_path.isEmpty()) return m_path.completeMove();
    m_nextWaypoint = m_path.pop();
    const eng::Vec2 from = m_lastWaypoint, to = m_nextWaypoint;
    eng::SkeletonNode* walker = m_side;
    // Upwards she shows her back, downwards her front, and on a level leg her side, mirrored when
    // going right.
    if (to.y > from.y) {
        walker = m_back;
    } else if (to.y < from.y) {
        walker = m_front;
    } else if (m_sideRoot) {
        m_sideRoot->setFlipX(to.x > from.x);
    }
    // A leg with the same skeleton keeps the walk cycle running without a restart. After
    // stopCurrent the track is empty, so the animation starts again.
    if (walker != m_current || walker->current(0) == nullptr) {
        m_completions = 0;
        play(walker, "walk", true);
    }
    // Completed walk loops fall to the default case of the handler, so only reaching the waypoint
    // moves things on.
    m_phase = kPhaseWalk;
    setPosition(from);
    // Dividing by the speed keeps the pace equal on legs of any length: the 24 between the rows
    // take 0.384 s, a leg of 125 takes 2 s.
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    runAction(eng::sequence({eng::moveTo(length / kWalkSpeed, to), eng::call([this] {
                                 // The next leg measures its direction and length from here, so
                                 // this has to be set before moveTo() runs again.
                                 m_lastWaypoint = m_nextWaypoint;
                                 moveTo();
                             })}));
    return true;
}
