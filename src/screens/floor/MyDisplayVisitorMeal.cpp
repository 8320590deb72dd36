// At the register and at the table: the purchase animations, the speech balloon and the meal,
// bowl by bowl.
#include <algorithm>
#include <iterator>

#include "engine/action/Action.h"
#include "engine/system/Clock.h"
#include "model/menu/MyMenuTable.h"
#include "model/visitor/MyVisitor.h"
#include "screens/floor/MyDisplayTable.h"
#include "screens/floor/MyDisplayVisitor.h"

namespace {

// The balloon sheet is a grid read row by row, three cells to a row. Sixteen cells take six rows,
// the last holding only cell 15.
constexpr float kBalloonCellWidth = 202;
constexpr float kBalloonCellHeight = 128;
constexpr int kBalloonColumns = 3;
constexpr int kSitDownBalloons = 5;       // cells 0 to 4
constexpr int kFinishedFirstBalloon = 5;  // cells 5 to 15
constexpr int kFinishedBalloons = 11;
constexpr const char* kLightBowl = "donburi1";
constexpr const char* kDarkBowl = "donburi2";

// The dishes served in the light bowl; every other dish, and every soup, in the dark one.
constexpr MenuId kLightBowlDishes[] = {1,  2,  6,  8,  9,  10, 12, 19, 23, 25, 27,
                                       29, 31, 32, 34, 35, 36, 38, 40, 42, 47, 49};
// Balloon size by table number: tables 0, 3, 4 and 7 get the smaller one. The list must have
// kTableCount entries, because seatScale checks the number against that count alone.
constexpr float kSeatScales[] = {0.65f, 1, 1, 0.65f, 0.65f, 1, 1, 0.65f};

}  // namespace

// An id the menu table doesn't know gets neither bowl. For the others the list decides: dish 6
// comes in the light bowl, dish 7 in the dark one.
std::string MyDisplayVisitor::getSkinNameFromMenu(MenuId menuId) {
    if (MyMenuTable::find(menuId) == nullptr) return "";
    const bool light = std::find(std::begin(kLightBowlDishes), std::end(kLightBowlDishes),
                                 menuId) != std::end(kLightBowlDishes);
    return light ? kLightBowl : kDarkBowl;
}

// A number outside the tables, such as that of a guest without a seat, gives full size instead of
// reading past the list.
float MyDisplayVisitor::seatScale(int tableNo) {
    return tableNo >= 0 && tableNo < kTableCount ? kSeatScales[tableNo] : 1;
}

eng::TrackEntry* MyDisplayVisitor::setPurchaseBadAnimation(
    MyDisplayVisitorCurrentAnimation& current) {
    // Goes through the front skeleton, once and without looping; the caller's record tells show
    // which animation is current.
    return show(m_front, "purchase_bad", false, current);
}

eng::TrackEntry* MyDisplayVisitor::setPurchaseGoodAnimation(
    MyDisplayVisitorCurrentAnimation& current) {
    return show(m_front, "purchase_good", false, current);
}

eng::TrackEntry* MyDisplayVisitor::setPurchaseGoodBagAnimation(
    MyDisplayVisitorCurrentAnimation& current) {
    return show(m_front, "purchase_good_bag", false, current);
}

// Cell 7 is row 2, column 1, so its rectangle starts at x 202, y 256.
void MyDisplayVisitor::updateBalloonTexture(int cell) {
    const int row = cell / kBalloonColumns;
    m_balloon->setTextureRect(eng::Rect(
        static_cast<float>(cell % kBalloonColumns) * kBalloonCellWidth,
        static_cast<float>(row) * kBalloonCellHeight, kBalloonCellWidth, kBalloonCellHeight));
}

// Pops the balloon up, lets it pulse and finishes with done, or by hiding it when done is empty.
// False means that nothing was started and done will not be called, so the caller has to carry on
// by itself.
bool MyDisplayVisitor::showBalloon(int cell, eng::TrackEntry* entry, std::function<void()> done,
                                   float height, float scale) {
    if (entry == nullptr) return false;
    // As long as the animation lasts, so a sped-up guest speaks as briefly.
    const float speed = m_current.current ? m_current.current->timeScale() : 1;
    // A 2 second clip at double speed gives d = 1. A speed of zero or less counts as 1, which
    // avoids dividing by zero.
    const float d = entry->animationLength() / (speed > 0 ? speed : 1);
    updateBalloonTexture(cell);
    // An earlier balloon may still be running; its remaining steps would fight over the scale and
    // could hide the new one or call its old done.
    m_balloon->stopAllActions();
    m_balloon->setPosition(0, height);
    m_balloon->setOpacity(0);
    m_balloon->setScale(0);
    m_balloon->setVisible(true);
    eng::Action* finish = done ? eng::call(std::move(done)) : eng::hide();
    // The shares add up to the whole of d: 0.3 for the pop and four times 0.175 for the pulses.
    // The finish therefore comes as the clip ends.
    m_balloon->runAction(eng::sequence({
        eng::spawn({eng::fadeIn(0.15f * d), eng::backOut(eng::scaleTo(0.3f * d, scale))}),
        eng::scaleTo(0.175f * d, scale + 0.05f),
        eng::scaleTo(0.175f * d, scale - 0.1f),
        eng::scaleTo(0.175f * d, scale + 0.05f),
        eng::scaleTo(0.175f * d, scale - 0.1f),
        finish,
    }));
    return true;
}

void MyDisplayVisitor::onSitSeat(MyVisitor& visitor, int tableNo) {
    eng::TrackEntry* entry = show(m_eat, "start", false);
    if (MyDisplayTable* display = table(tableNo)) display->setMenu(visitor);
    const int cell = eng::Clock::randomInt(kSitDownBalloons);
    // The balloon's end is what moves the guest on to eating. Without an animation to time it by,
    // the same step is queued through later, so the guest doesn't stay stuck in its seat.
    if (!showBalloon(
            cell, entry, [this] { onCompleteEmotionFirst(); }, m_seatedBalloonHeight,
            seatScale(tableNo))) {
        later(&MyDisplayVisitor::onCompleteEmotionFirst);
    }
}

void MyDisplayVisitor::onCompleteEmotionFirst() {
    // With a done callback the balloon doesn't hide itself, so it is hidden here.
    m_balloon->setVisible(false);
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->eatFood();
}

void MyDisplayVisitor::onEatFood(MyVisitor& visitor, int tableNo) {
    m_bitesEaten = 0;
    m_biteTarget = 1;
    // A meal still young gets a target of 3 to 6. One picked up after kLongMeal keeps the target
    // of 1 and is soon over.
    if (elapsed() < kLongMeal) m_biteTarget = 3 + eng::Clock::randomInt(4);
    selectSkinAtEatTime(tableNo);
}

// Starts one round with a bowl: lift, eat, put down. onCompleteDownBowl comes back here until the
// target is passed, so food or soup is chosen afresh for each round.
void MyDisplayVisitor::selectSkinAtEatTime(int tableNo) {
    const std::shared_ptr<MyVisitor> guest = visitor();
    if (!guest) return;
    eng::TrackEntry* entry = show(m_eat, "up_bowl", false);
    bool food;
    if (guest->hasFoodAndDrink()) {
        food = eng::Clock::randomReal() < 0.5;
    } else {
        // With only one of the two on the tray there is no draw: an id of 1 or more means food,
        // otherwise the drink.
        food = guest->getFoodMenuId() >= 1;
    }
    m_eat->setSkin(food ? getSkinNameFromMenu(guest->getFoodMenuId()) : kDarkBowl);
    MyDisplayTable* display = table(tableNo);
    if (display) {
        // The round before hid the bowl it lifted, so both are put back on the table before the
        // next one is taken.
        display->setVisibleFood(true);
        display->setVisibleDrink(true);
    }
    if (entry == nullptr) return;
    entry->setCompleteListener([this, food, tableNo](int, int) {
        onCompleteUpBowl();
        // The bowl is in the guest's hands now.
        if (MyDisplayTable* lifted = table(tableNo)) {
            if (food) {
                lifted->setVisibleFood(false);
            } else {
                lifted->setVisibleDrink(false);
            }
        }
    });
}

void MyDisplayVisitor::onCompleteUpBowl() {
    eng::TrackEntry* entry = show(m_eat, "eat", true);
    // Two to four loops for a young meal, one for a late one.
    m_loopsWanted = elapsed() < kLongMeal ? 2 + eng::Clock::randomInt(3) : 1;
    if (entry) entry->setCompleteListener([this](int, int loops) { onEatLoop(loops); });
}

void MyDisplayVisitor::onEatLoop(int loopCount) {
    // At least: a long frame may pass over the wanted count.
    if (loopCount >= m_loopsWanted) onCompleteEat();
    // Counts loops of the eating clip, not bowls. onCompleteEat only starts the lowering, so this
    // loop is counted before onCompleteDownBowl compares.
    ++m_bitesEaten;
}

void MyDisplayVisitor::onCompleteEat() {
    m_eat->clearTracks();
    eng::TrackEntry* entry = m_eat->setAnimation(0, "down_bowl", false);
    if (entry) entry->setCompleteListener([this](int, int) { onCompleteDownBowl(); });
}

void MyDisplayVisitor::onCompleteDownBowl() {
    m_eat->clearTracks();
    const std::shared_ptr<MyVisitor> guest = visitor();
    const int tableNo = guest ? guest->getReserveTableNo() : MyVisitor::kNoTable;
    // The test lets the count reach the target and still go on. With a target of 1 and one loop a
    // bowl, the count is 1 after the first bowl, so a second follows, and at 2 the meal ends.
    if (m_bitesEaten <= m_biteTarget) {
        selectSkinAtEatTime(tableNo);
        return;
    }
    if (MyDisplayTable* display = table(tableNo)) {
        display->setVisibleFood(false);
        display->setVisibleDrink(false);
    }
    m_bitesEaten = 0;
    m_biteTarget = 1;
    eng::TrackEntry* entry = m_eat->setAnimation(0, "end", false);
    // The guest must still finish its meal when the closing clip is missing, or it would keep the
    // table.
    if (entry == nullptr) {
        later(&MyDisplayVisitor::onCompleteEatEnd);
        return;
    }
    entry->setCompleteListener([this](int, int) { onCompleteEatEnd(); });
    // No callback here: the balloon hides itself, and the clip's own listener ends the meal.
    showBalloon(kFinishedFirstBalloon + eng::Clock::randomInt(kFinishedBalloons), entry, nullptr,
                m_seatedBalloonHeight, seatScale(tableNo));
}

void MyDisplayVisitor::onCompleteEatEnd() {
    if (const std::shared_ptr<MyVisitor> guest = visitor()) guest->finishEatFood();
}
