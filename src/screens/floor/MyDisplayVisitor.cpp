/*
 * Plays a guest's visit as walks and skeleton animations, one step at a time. The model calls a
 * handler; for a walk it picks a skeleton with show(), turns it with face() where needed and
 * starts walk(), whose end runs the matching onComplete method, and that reports the arrival to
 * the model. Purchases follow the same loop, but end with an animation, a balloon or a short delay
 * instead of a walk. The handlers rely on what init sets up: the four skeletons, the floor and the
 * balloon. The guest is held weakly, so a report is dropped when the guest is gone.
 */
#include "screens/floor/MyDisplayVisitor.h"

#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/system/Language.h"
#include "model/visitor/MyVisitor.h"
#include "screens/floor/MyDisplayFloorLayer.h"
#include "screens/floor/MyDisplayTable.h"
#include "screens/floor/MyDisplayTableManager.h"
#include "ui/system/MySkeletonDataCache.h"

namespace {

constexpr float kBalloonWidth = 202;
constexpr float kBalloonHeight = 128;
constexpr float kBackRowY = 543;
constexpr float kFrontRowY = 418;
constexpr float kBackSeatY = 485;
constexpr float kFrontSeatY = 340;

// Aisle x of each table: from the floor's right edge for tables 0, 1, 4 and 5.
struct Aisle {
    bool fromRight;
    float x;
};
constexpr Aisle kAisles[] = {{true, 144}, {true, 229}, {false, 229}, {false, 144},
                             {true, 138}, {true, 223}, {false, 223}, {false, 138}};

// Tested before kAisles is indexed or a row is chosen: isBackRow alone would take -1 for the back
// row.
bool isTable(int tableNo) { return tableNo >= 0 && tableNo < MyDisplayVisitor::kTableCount; }
bool isBackRow(int tableNo) { return tableNo < 4; }
// Tables 0, 1, 4 and 5 lie right of the register.
bool isRightHalf(int tableNo) { return tableNo % 4 < 2; }

}  // namespace

MyDisplayVisitor::~MyDisplayVisitor() {
    // A floor built while this one goes (a scene replacing itself) has taken the guest over.
    const std::shared_ptr<MyVisitor> guest = visitor();
    if (guest && guest->getEventListener() == this) guest->setEventListener(nullptr);
}

bool MyDisplayVisitor::init(MyDisplayFloorLayer* floor, const std::shared_ptr<MyVisitor>& visitor,
                            const eng::Size& floorSize, eng::ActionManager* actions) {
    if (floor == nullptr || actions == nullptr || !visitor) return false;
    // Every walk runs on the floor's guest clock, which bonus time speeds up.
    setActionManager(actions);
    // Comes before the loop below, which uses all four skeletons without a null test.
    if (!constructData()) return false;
    for (eng::SkeletonNode* skeleton : {m_eat.get(), m_back.get(), m_front.get(), m_side.get()}) {
        skeleton->setVisible(false);
    }
    m_floor = floor;
    m_visitor = visitor;
    m_floorSize = floorSize;

    const char* sheet = eng::Language::current() == eng::Language::kJapanese
                            ? "image/visitors_balloon.png"
                            : "image/visitors_balloon_e.png";
    std::weak_ptr<KCacheBase> entry;
    m_balloon = m_cache.createSprite(sheet, entry);
    if (!m_balloon) return false;
    m_balloon->setTextureRect(eng::Rect(0, 0, kBalloonWidth, kBalloonHeight));
    m_balloon->setVisible(false);
    m_balloon->setAnchorPoint({0.5f, 0});
    addChild(m_balloon);

    // Listening and restoring come last, when the floor, the size, the skeletons and the balloon
    // that the handlers use are in place.
    visitor->setEventListener(this);
    m_visitorNo = visitor->getNo();
    restore(visitor->getState());
    return true;
}

bool MyDisplayVisitor::constructSkeletons(const char* stem) {
    static constexpr const char* kSuffixes[] = {"_eat", "_walk_back", "_walk_front", "_walk_side"};
    eng::Ref<eng::SkeletonNode>* members[] = {&m_eat, &m_back, &m_front, &m_side};
    for (int i = 0; i < 4; ++i) {
        // A second call swaps the skeletons for those of another stem. Suffixes and members pair
        // up by index: the stem "guest" gives m_eat the files guest_eat.json and guest_eat.atlas.
        if (*members[i]) (*members[i])->removeFromParent();
        const std::string base = std::string(stem) + kSuffixes[i];
        *members[i] = MySkeletonDataCache::getInstance()->create((base + ".json").c_str(),
                                                                 (base + ".atlas").c_str(), 1);
        if (!*members[i]) return false;
        addChild(*members[i]);
    }
    return true;
}

void MyDisplayVisitor::setBalloonHeights(float standing, float seated) {
    m_standingBalloonHeight = standing;
    m_seatedBalloonHeight = seated;
}

bool MyDisplayVisitor::getPositionTableP1(int tableNo, eng::Vec2& point) const {
    if (!isTable(tableNo)) return false;
    point = {kRegisterX, isBackRow(tableNo) ? kBackRowY : kFrontRowY};
    return true;
}

bool MyDisplayVisitor::getPositionTableP2(int tableNo, eng::Vec2& point) const {
    if (!isTable(tableNo)) return false;
    const Aisle& aisle = kAisles[tableNo];
    // On a floor 800 wide table 1 gives (800 - 229, 543) = (571, 543), and its mirror, table 2,
    // (229, 543).
    point = {aisle.fromRight ? m_floorSize.width - aisle.x : aisle.x,
             isBackRow(tableNo) ? kBackRowY : kFrontRowY};
    return true;
}

bool MyDisplayVisitor::getPositionTableSitDown(int tableNo, eng::Vec2& point) const {
    if (!getPositionTableP2(tableNo, point)) return false;
    // Keeps the x of P2, so the last stretch to the seat runs straight down: 543 to 485 in the
    // back row, 418 to 340 in the front.
    point.y = isBackRow(tableNo) ? kBackSeatY : kFrontSeatY;
    return true;
}

eng::Vec2 MyDisplayVisitor::queuePlace(int place) const {
    // Place 0 is the head of the line at y 561; place 2 stands at 561 - 2 * 77 = 407.
    return {kEntranceX, kFrontOfQueueY - kQueueSpacing * place};
}

eng::TrackEntry* MyDisplayVisitor::show(eng::SkeletonNode* skeleton, const char* animation,
                                        bool loop, MyDisplayVisitorCurrentAnimation& current) {
    // Clearing the tracks makes an animation start afresh even on the skeleton already showing; a
    // different one is hidden first, so that a single figure is visible.
    if (current.current == skeleton) {
        skeleton->clearTracks();
    } else if (current.current) {
        current.current->clearTracks();
        current.current->setVisible(false);
    }
    current.current = skeleton;
    skeleton->setVisible(true);
    return skeleton->setAnimation(0, animation, loop);
}

// Turns only the skeleton showing now, so it has to follow show(), not precede it.
void MyDisplayVisitor::face(bool right) {
    // The art faces left.
    if (m_current.current) m_current.current->setFlipX(right);
}

// start only sets the duration; the move itself begins wherever the node stands. From (400, 561)
// to (319, 561) is 81 units, so 0.81 seconds. A walk of no length takes 0 seconds and still calls
// done, without which the model would go on waiting for the arrival.
void MyDisplayVisitor::walk(eng::Vec2 start, eng::Vec2 end, Callback done) {
    const float length = std::hypot(end.x - start.x, end.y - start.y);
    const float seconds = length > 0 ? length / kWalkSpeed : 0;
    runAction(
        eng::sequence({eng::moveTo(seconds, end), eng::call([this, done] { (this->*done)(); })}));
}

// Stands in for an animation's end, so that the purchase still gets finished.
void MyDisplayVisitor::later(Callback done) {
    runAction(eng::sequence({eng::delay(1), eng::call([this, done] { (this->*done)(); })}));
}

MyDisplayTable* MyDisplayVisitor::table(int tableNo) const {
    const std::shared_ptr<MyDisplayTableManager> tables = m_floor->getTableManagerPtr();
    return tables ? tables->getDisplayTable(tableNo) : nullptr;
}

float MyDisplayVisitor::elapsed() const {
    const std::shared_ptr<MyVisitor> guest = visitor();
    return guest ? guest->getElapsedTime() : 0;
}

bool MyDisplayVisitor::setTimeScale(float scale) {
    if (scale <= 0) return false;
    for (eng::SkeletonNode* skeleton : {m_eat.get(), m_back.get(), m_front.get(), m_side.get()}) {
        skeleton->setTimeScale(scale);
        if (eng::TrackEntry* entry = skeleton->current(0)) entry->setTimeScale(scale);
    }
    return true;
}

void MyDisplayVisitor::onGoShop(MyVisitor& visitor, bool leftStart) {
    show(m_side, "walk", true);
    // The position is set before walk reads it as the start: from the left, -75 to 400 is 475
    // units, or 4.75 seconds.
    setPosition(leftStart ? leftEnd() : rightEnd());
    face(leftStart);
    walk(position(), {kEntranceX, kStreetY}, &MyDisplayVisitor::onCompleteMoveShop);
}

void MyDisplayVisitor::onGoLine(MyVisitor& visitor, int place) {
    show(m_back, "walk", true);
    walk({kEntranceX, kStreetY}, queuePlace(place), &MyDisplayVisitor::onCompleteMoveLine);
}

void MyDisplayVisitor::onUpdateLine(MyVisitor& visitor, int place) {
    // The line can move up while the guest is still walking; the old walk has to go, or it would
    // pull against the new one and report its own arrival.
    stopAllActions();
    show(m_back, "walk", true);
    walk({kEntranceX, position().y}, queuePlace(place), &MyDisplayVisitor::onCompleteMoveLine);
}

void MyDisplayVisitor::onGoCashier(MyVisitor& visitor) {
    stopAllActions();
    show(m_side, "walk", true);
    face(false);
    walk(queuePlace(0), {kRegisterX, kFrontOfQueueY}, &MyDisplayVisitor::onCompleteMoveCashier);
}

// A purchase ends in onCompletePurchase by one of three ways: the good animation completes, the
// balloon closes, or, without a track entry, a second passes. A guest without a table gets the bag
// animation.
void MyDisplayVisitor::onPurchase(MyVisitor& visitor, PurchaseEvent event, int payment,
                                  int tableNo) {
    if (event == kPurchaseBought) {
        eng::TrackEntry* entry = tableNo == MyVisitor::kNoTable
                                     ? setPurchaseGoodBagAnimation(m_current)
                                     : setPurchaseGoodAnimation(m_current);
        m_floor->showPayment(payment);
        purchase(entry);
        return;
    }
    if (event != kPurchaseNothingBought && event != kPurchaseNothingOnOffer) return;
    eng::TrackEntry* entry = setPurchaseBadAnimation(m_current);
    const int cell =
        event == kPurchaseNothingBought ? kBalloonNothingBought : kBalloonNothingOnOffer;
    if (!showBalloon(
            cell, entry, [this] { onCompletePurchase(); }, m_standingBalloonHeight, 1)) {
        later(&MyDisplayVisitor::onCompletePurchase);
    }
}

void MyDisplayVisitor::purchase(eng::TrackEntry* entry) {
    if (entry == nullptr) {
        later(&MyDisplayVisitor::onCompletePurchase);
        return;
    }
    entry->setCompleteListener([this](int, int) { onCompletePurchase(); });
}

void MyDisplayVisitor::onGoTableP1(MyVisitor& visitor, int tableNo) {
    eng::Vec2 p1;
    if (!getPositionTableP1(tableNo, p1)) return;
    show(m_front, "walk_tray", true);
    walk({kRegisterX, kFrontOfQueueY}, p1, &MyDisplayVisitor::onCompleteMoveTableP1);
}

void MyDisplayVisitor::onGoTableP2(MyVisitor& visitor, int tableNo) {
    eng::Vec2 p2;
    if (!getPositionTableP2(tableNo, p2)) return;
    show(m_side, "walk_tray", true);
    // Table 5 gives 5 % 4 = 1, so the figure turns right; table 6 gives 2 and it faces left.
    face(isRightHalf(tableNo));
    walk(position(), p2, &MyDisplayVisitor::onCompleteMoveTableP2);
}

void MyDisplayVisitor::onGoTable(MyVisitor& visitor, int tableNo) {
    eng::Vec2 seat;
    if (!getPositionTableSitDown(tableNo, seat)) return;
    show(m_front, "walk_tray", true);
    walk(position(), seat, &MyDisplayVisitor::onCompleteMoveTable);
}

void MyDisplayVisitor::onGoHomeFromTable(MyVisitor& visitor, int tableNo) {
    eng::Vec2 p2;
    if (!getPositionTableP2(tableNo, p2)) return;
    show(m_back, "walk", true);
    // Cleared at the start of the walk, not on arrival, so the table is empty as the guest leaves
    // it.
    if (MyDisplayTable* display = table(tableNo)) display->releaseMenu();
    walk(position(), p2, &MyDisplayVisitor::onCompleteMoveGoHomeFromTable);
}

void MyDisplayVisitor::onGoHomeFromTableP2(MyVisitor& visitor, int tableNo) {
    eng::Vec2 p1;
    if (!getPositionTableP1(tableNo, p1)) return;
    show(m_side, "walk", true);
    face(!isRightHalf(tableNo));
    walk(position(), p1, &MyDisplayVisitor::onCompleteMoveGoHomeFromTableP2);
}

void MyDisplayVisitor::onComeBackEntranceFromRegister(MyVisitor& visitor) {
    show(m_front, visitor.hasMenu() ? "walk_bag" : "walk", true);
    // The height is taken from the figure so that the duration fits: from 561 down to 112 is 449
    // units, 4.49 seconds.
    walk({kRegisterX, position().y}, {kRegisterX, kStreetY},
         &MyDisplayVisitor::onCompleteMoveGoHomeFromRegister);
}

void MyDisplayVisitor::onGoHome(MyVisitor& visitor, bool leftStart) {
    if (visitor.hasMenu()) {
        show(m_side, "walk_bag", true);
    } else if (m_current.current != m_side || m_side->current(0) == nullptr) {
        // A guest turning away at the door walks on in step.
        show(m_side, "walk", true);
    }
    setPosition(position().x, kStreetY);
    face(leftStart);
    // leftStart sends the guest out at the right end, the far side from where onGoShop lets it in.
    walk(position(), leftStart ? rightEnd() : leftEnd(), &MyDisplayVisitor::onCompleteMoveHome);
}

void MyDisplayVisitor::onCompleteMoveShop() {
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtEntrance();
}

void MyDisplayVisitor::onCompleteMoveLine() {
    // The waiting pose has to start before the report: the model may answer with the next step at
    // once, whose animation would otherwise be replaced by this one.
    show(m_back, "wait", true);
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtLine();
}

void MyDisplayVisitor::onCompleteMoveCashier() {
    show(m_back, "wait", true);
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtCashier();
}

void MyDisplayVisitor::onCompletePurchase() {
    // Hidden before the report, since the next step may start within it; when no balloon was up
    // this changes nothing.
    m_balloon->setVisible(false);
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->finishPurchaseEvent();
}

void MyDisplayVisitor::onCompleteMoveTableP1() {
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtTableP1();
}

void MyDisplayVisitor::onCompleteMoveTableP2() {
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtTableP2();
}

void MyDisplayVisitor::onCompleteMoveTable() {
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtTable();
}

void MyDisplayVisitor::onCompleteMoveGoHomeFromTable() {
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtGoHomeFromTable();
}

void MyDisplayVisitor::onCompleteMoveGoHomeFromTableP2() {
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtGoHomeFromTableP2();
}

void MyDisplayVisitor::onCompleteMoveGoHomeFromRegister() {
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtEntranceFromRegister();
}

void MyDisplayVisitor::onCompleteMoveHome() {
    // The local shared pointer keeps the model alive until its call returns, even if its owner
    // lets the guest go during it.
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->arrivalAtHome();
}
