/*
 * Drives a car over the town map in an endless chain of rides. initialize draws a course and an
 * exit and sends the car to its first corner or straight out; the callback at the end of each leg
 * picks the next leg, and the last one calls initialize again. m_course, m_corner and m_exit carry
 * the ride from leg to leg, so they must be set before drive is called. The manager's one flag,
 * shared by all cars, keeps two of them from heading for the parking place at once.
 */
#include "screens/town/MyShoppingCarSprite.h"

#include <array>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/FrameCache.h"
#include "engine/system/Clock.h"
#include "framework/action/KCallStdFunc.h"
#include "framework/cache/KCacheManager.h"
#include "screens/town/MyShoppingCarManager.h"

// The ends of the roads: x -19 on the left side, x 739 on the right and y 974 at the top. Rides
// start and end there, except for those to and from the parking place.
const eng::Vec2 MyShoppingCarSprite::g_pointLeft1{-19, 106};
const eng::Vec2 MyShoppingCarSprite::g_pointLeft2{-19, 275};
const eng::Vec2 MyShoppingCarSprite::g_pointLeft3{-19, 335};
const eng::Vec2 MyShoppingCarSprite::g_pointLeft4{-19, 517};
const eng::Vec2 MyShoppingCarSprite::g_pointLeft5{-19, 547};
const eng::Vec2 MyShoppingCarSprite::g_pointLeft6{-19, 765};
const eng::Vec2 MyShoppingCarSprite::g_pointUp1{-5, 974};
const eng::Vec2 MyShoppingCarSprite::g_pointUp2{719, 974};
const eng::Vec2 MyShoppingCarSprite::g_pointRight1{739, 542};
const eng::Vec2 MyShoppingCarSprite::g_pointRight2{739, 542};
const eng::Vec2 MyShoppingCarSprite::g_pointRight3{739, 775};
// The parking place; cars enter and leave it by way of X9.
const eng::Vec2 MyShoppingCarSprite::g_pointShop{111, 770};
// The corners where a ride may turn.
const eng::Vec2 MyShoppingCarSprite::g_pointX1{126, 189};
const eng::Vec2 MyShoppingCarSprite::g_pointX2{339, 311};
const eng::Vec2 MyShoppingCarSprite::g_pointX3{554, 435};
const eng::Vec2 MyShoppingCarSprite::g_pointX4{140, 426};
const eng::Vec2 MyShoppingCarSprite::g_pointX5{354, 550};
const eng::Vec2 MyShoppingCarSprite::g_pointX6{539, 658};
const eng::Vec2 MyShoppingCarSprite::g_pointX7{170, 656};
const eng::Vec2 MyShoppingCarSprite::g_pointX8{357, 764};
const eng::Vec2 MyShoppingCarSprite::g_pointX9{60, 720};

namespace {

using Car = MyShoppingCarSprite;

// A choice without a corner drives straight to its exit.
constexpr int kStraight = -1;
// The exit of a choice that parks when it can.
constexpr int kPark = -1;
// Course 5's second choice: to the shop's corner when the place is free, else to X7 and Left6.
constexpr int kParkFromLeft6 = -2;
// Indices into kCornerPoints, so both must keep the same order.
constexpr int kX1 = 0, kX2 = 1, kX3 = 2, kX4 = 3, kX5 = 4, kX6 = 5, kX7 = 6, kX8 = 7;

// One way through a course: the first corner and where the ride ends. kStraight and kPark are both
// -1 and are told apart by the field they stand in.
struct Choice {
    int corner;
    int exit;
};

// The start, the car's look on the first leg and the choices to draw from. choiceCount bounds the
// draw: the unused places are filled with zeros, which would read as a real choice through X1.
struct Course {
    int start;
    bool up;
    bool mirrored;
    int choiceCount;
    std::array<Choice, 6> choices;
};

// Each choice of a course is equally likely, so repeating a corner makes it more frequent. The
// first row starts at Left1; its second choice drives to X2 and from there out at Left4.
constexpr std::array<Course, Car::kCourseCount> kCourses = {{
    {Car::kLeft1,
     true,
     true,
     5,
     {{{kX1, Car::kLeft2},
       {kX2, Car::kLeft4},
       {kX3, Car::kLeft6},
       {kX3, kPark},
       {kStraight, Car::kRight1}}}},
    {Car::kLeft2, false, true, 2, {{{kX1, Car::kLeft1}, {kX1, Car::kRight1}}}},
    {Car::kLeft3,
     true,
     true,
     4,
     {{{kX4, Car::kLeft4}, {kX5, kPark}, {kX6, Car::kUp1}, {kStraight, Car::kRight3}}}},
    {Car::kLeft4,
     false,
     true,
     4,
     {{{kX4, Car::kLeft3}, {kX2, Car::kLeft1}, {kX4, Car::kRight3}, {kX2, Car::kRight1}}}},
    {Car::kLeft5,
     true,
     true,
     5,
     {{{kX7, Car::kLeft6},
       {kX7, kPark},
       {kX8, Car::kUp1},
       {kX8, Car::kRight2},
       {kStraight, Car::kUp2}}}},
    {Car::kLeft6,
     false,
     true,
     6,
     {{{kX7, Car::kLeft5},
       {kX7, kParkFromLeft6},
       {kX5, Car::kLeft3},
       {kX5, Car::kRight3},
       {kX3, Car::kLeft1},
       {kX3, Car::kRight1}}}},
    {Car::kUp1,
     false,
     true,
     5,
     {{{kX8, Car::kLeft5},
       {kX8, Car::kUp2},
       {kX6, Car::kLeft3},
       {kX6, Car::kRight3},
       {kStraight, Car::kRight2}}}},
    {Car::kUp2,
     false,
     false,
     5,
     {{{kX8, Car::kUp1},
       {kX8, Car::kRight2},
       {kX7, Car::kLeft6},
       {kX7, kPark},
       {kStraight, Car::kRight2}}}},
    {Car::kRight1,
     false,
     false,
     5,
     {{{kX3, Car::kLeft6},
       {kX3, kPark},
       {kX2, Car::kLeft4},
       {kX1, Car::kLeft2},
       {kStraight, Car::kLeft1}}}},
    {Car::kRight2,
     true,
     false,
     5,
     {{{kX6, Car::kLeft3},
       {kX6, Car::kRight3},
       {kX8, Car::kLeft5},
       {kX8, Car::kUp2},
       {kStraight, Car::kUp1}}}},
    {Car::kRight3,
     false,
     false,
     6,
     {{{kX6, Car::kUp1},
       {kX6, Car::kRight2},
       {kX5, Car::kLeft6},
       {kX5, kPark},
       {kX4, Car::kLeft4},
       {kStraight, Car::kLeft3}}}},
}};

// The exits a car leaving the parking place draws from.
constexpr std::array<int, 7> kDepartures = {Car::kLeft6,  Car::kLeft5, Car::kUp2,   Car::kLeft3,
                                            Car::kRight3, Car::kLeft1, Car::kRight1};

// The look of the last leg to each exit; Left1 keeps the frame it comes with.
struct ExitLeg {
    // Keeps the up or down picture of the leg before; the mirroring is set from the row all the
    // same.
    bool keepFrame;
    bool up;
    bool mirrored;
};
// Indexed by exit, so the rows follow the exits' order. The parking place has no row: its last leg
// is handled before this table is read.
constexpr std::array<ExitLeg, Car::kShop> kExitLegs = {{
    {true, false, false},   // Left1
    {false, true, false},   // Left2
    {false, false, false},  // Left3
    {false, true, false},   // Left4
    {false, false, false},  // Left5
    {false, true, false},   // Left6
    {false, true, false},   // Up1
    {false, true, true},    // Up2
    {false, true, true},    // Right1
    {false, false, true},   // Right2
    {false, true, true},    // Right3
}};

// Indexed by exit, with the parking place last. The entries point at the constants above, so each
// coordinate is written once.
const std::array<const eng::Vec2*, Car::kShop + 1> kExitPoints = {
    &Car::g_pointLeft1,  &Car::g_pointLeft2,  &Car::g_pointLeft3,  &Car::g_pointLeft4,
    &Car::g_pointLeft5,  &Car::g_pointLeft6,  &Car::g_pointUp1,    &Car::g_pointUp2,
    &Car::g_pointRight1, &Car::g_pointRight2, &Car::g_pointRight3, &Car::g_pointShop,
};
const std::array<const eng::Vec2*, Car::kCornerCount> kCornerPoints = {
    &Car::g_pointX1, &Car::g_pointX2, &Car::g_pointX3, &Car::g_pointX4, &Car::g_pointX5,
    &Car::g_pointX6, &Car::g_pointX7, &Car::g_pointX8, &Car::g_pointX9,
};

}  // namespace

// The lookup is checked: an exit outside the table throws instead of reading past it, and so does
// a corner below.
const eng::Vec2& MyShoppingCarSprite::exitPoint(int exit) { return *kExitPoints.at(exit); }

const eng::Vec2& MyShoppingCarSprite::cornerPoint(int corner) { return *kCornerPoints.at(corner); }

// Colour 2 going up gives "map_car_2u.png", and going down "map_car_2d.png".
void MyShoppingCarSprite::getSpriteFramePath(std::string& out, int colour, bool up) {
    out = "map_car_" + std::to_string(colour) + (up ? "u.png" : "d.png");
}

MyShoppingCarSprite* MyShoppingCarSprite::create(MyShoppingCarManager* manager) {
    return eng::create<MyShoppingCarSprite>(manager);
}

// Fails without a manager or when the first picture is not in the frame cache. On success the car
// is already on its first ride when this returns.
bool MyShoppingCarSprite::init(MyShoppingCarManager* manager) {
    if (manager == nullptr) return false;
    m_manager = manager;
    m_colour = eng::Clock::randomInt(kColourCount);
    std::string name;
    getSpriteFramePath(name, m_colour, true);
    eng::SpriteFrame* frame = eng::FrameCache::shared().get(name);
    if (frame == nullptr || !eng::Sprite::init(frame)) return false;
    initialize();
    return true;
}

// Takes the place when the ride is drawn, long before the car gets there, so another car drawing a
// parking ride meanwhile is sent to Left6. The flag stays up until the car has left again and
// onCompeleteParking lowers it.
int MyShoppingCarSprite::parkOrLeave() {
    if (m_manager->isReserveShopParking()) return kLeft6;
    m_manager->setReserveShopParking(true);
    return kShop;
}

// Starts the next ride. m_exit still holds where the last one ended, which tells a parked car from
// one that has driven off the map.
void MyShoppingCarSprite::initialize() {
    m_frameUp = false;
    m_corner = -1;
    if (m_exit == kShop) {
        m_course = kCourseLeaveShop;
        m_corner = kCornerShop;
        m_exit = kDepartures[eng::Clock::randomInt(static_cast<int>(kDepartures.size()))];
        // The parked car keeps its colour and position, waits out its parking time and backs onto
        // X9; the exit drawn above is used from there on.
        drive(g_pointX9, false, false, &MyShoppingCarSprite::onCompeleteMoveCorner,
              kParkingSeconds);
        return;
    }
    // The car stands at the end of a road here, so it can take another colour and jump to another
    // start.
    m_colour = eng::Clock::randomInt(kColourCount);
    m_course = eng::Clock::randomInt(kCourseCount);
    const Course& course = kCourses[m_course];
    const Choice& choice = course.choices[eng::Clock::randomInt(course.choiceCount)];
    m_corner = choice.corner;
    // With the place free, the car goes from Left6 directly to the shop's corner. With it taken,
    // parkOrLeave gives Left6, and the car turns at X7 and drives back out.
    if (choice.exit == kParkFromLeft6) {
        m_exit = parkOrLeave();
        m_corner = m_exit == kShop ? kCornerShop : kX7;
    } else {
        m_exit = choice.exit == kPark ? parkOrLeave() : choice.exit;
    }
    // Must come before drive, which works out the leg's time from the present position.
    setPosition(exitPoint(course.start));
    if (m_corner == kStraight) {
        drive(exitPoint(m_exit), course.up, course.mirrored,
              &MyShoppingCarSprite::onCompeleteMoveFinish);
    } else {
        drive(cornerPoint(m_corner), course.up, course.mirrored,
              &MyShoppingCarSprite::onCompeleteMoveCorner);
    }
}

// Called when the car has reached m_corner. It goes on to another corner, into the parking place
// or out at m_exit; each further corner is stored in m_corner first, so the next call knows where
// it is.
void MyShoppingCarSprite::onCompeleteMoveCorner() {
    // True just once in a departure, at X9. The place is therefore freed when the car drives on
    // from that corner, not when it starts moving out of the place.
    const bool leavingShop = m_course == kCourseLeaveShop && m_corner == kCornerShop;
    const auto corner = &MyShoppingCarSprite::onCompeleteMoveCorner;
    const auto finish = &MyShoppingCarSprite::onCompeleteMoveFinish;
    // Most exits can't be reached straight from X9. A departure to Right3 goes X9, X5, Right3: at
    // X5 m_corner is no longer the shop's corner, so the second call falls through to the last
    // leg.
    if (m_corner == kCornerShop && m_exit != kShop) {
        int next = -1;
        if (m_exit == kLeft1 || m_exit == kRight1) next = kX3;
        if (m_exit == kLeft3 || m_exit == kRight3) next = kX5;
        if (m_exit == kLeft5 || m_exit == kUp1 || m_exit == kUp2) next = kX7;
        if (next >= 0) {
            m_corner = next;
            drive(cornerPoint(next), false, true, corner, 0, leavingShop);
            return;
        }
    }
    // Parking takes two calls: from any other corner the car first drives to X9, and from X9 into
    // the place, where the finish callback starts the wait.
    if (m_exit == kShop) {
        if (m_corner != kCornerShop) {
            m_corner = kCornerShop;
            drive(g_pointX9, true, false, corner, 0, leavingShop);
        } else {
            drive(g_pointShop, true, true, finish, 0, leavingShop);
        }
        return;
    }
    // m_exit is a road's end by now, so it lies within the table.
    const ExitLeg& leg = kExitLegs[m_exit];
    drive(exitPoint(m_exit), leg.keepFrame ? m_frameUp : leg.up, leg.mirrored, finish, 0,
          leavingShop);
}

void MyShoppingCarSprite::onCompeleteMoveFinish() { initialize(); }

void MyShoppingCarSprite::onCompeleteParking() { m_manager->setReserveShopParking(false); }

// Runs one leg: wait, free the parking place, move, then call next. The picture and mirroring
// change at once, so a parked car already shows its leaving look while it waits.
void MyShoppingCarSprite::drive(eng::Vec2 to, bool up, bool mirrored,
                                void (MyShoppingCarSprite::*next)(), float wait, bool freeParking) {
    m_frameUp = up;
    setFlipX(mirrored);
    showFrame();
    std::vector<eng::Action*> steps;
    if (wait > 0) steps.push_back(eng::delay(wait));
    if (freeParking) steps.push_back(KCallStdFunc::create([this] { onCompeleteParking(); }));
    // The time grows with the distance, so the speed is the same on every leg. From X9 to the
    // parking place is (51, 50), about 71 units, which gives 71 times kSecondsPerUnit.
    const float seconds = (to - position()).length() * kSecondsPerUnit;
    steps.push_back(eng::moveTo(seconds, to));
    // Comes last, because next starts a new leg from the position the move has reached.
    steps.push_back(KCallStdFunc::create([this, next] { (this->*next)(); }));
    runAction(eng::sequence(steps));
}

void MyShoppingCarSprite::showFrame() {
    std::string name;
    getSpriteFramePath(name, m_colour, m_frameUp);
    // A picture that can't be shown makes the shared cache reload, followed by one more try; if
    // that fails too, the car drives on without the change.
    if (!setDisplayFrame(name)) {
        KCacheManager::getInstance()->reload();
        setDisplayFrame(name);
    }
}
