/*
 * Implements the transitions of one visit, each checking the current state, entering the next one
 * and then telling the listener. Queue places, the register and the waiting list belong to the
 * container, so the steps that touch them call back into it. The path splits at the purchase: a
 * buyer with a reserved table walks there, eats and returns, while the others go straight back to
 * the entrance. Both paths meet again in arrivalAtEntranceFromRegister.
 */
#include <chrono>

#include "engine/system/Clock.h"
#include "model/game/MyGameManager.h"
#include "model/game/MySceneQuery.h"
#include "model/visitor/MyVisitor.h"
#include "model/visitor/MyVisitorContainer.h"

// The visitor's steps, in the order of a visit.

namespace {

// A visitor stands at the register this long before buying, bonus time or not.
constexpr auto kTimeAtRegister = std::chrono::seconds(1);
constexpr double kLeftStartChance = 0.5;

}  // namespace

bool MyVisitor::idle() {
    if (m_state == kStateWait) return false;
    enter(kStateWait);
    return true;
}

bool MyVisitor::goShop() {
    if (m_state != kStateWait) return false;
    // Drawn once per visit and passed again to onGoHome.
    m_leftStart = eng::Clock::randomReal() < kLeftStartChance;
    enter(kStateWalkToEntrance);
    tell([&](auto& listener) { listener.onGoShop(*this, m_leftStart); });
    return true;
}

void MyVisitor::turnBack() {
    enter(kStateGoHome);
    tell([&](auto& listener) { listener.onGoHome(*this, m_leftStart); });
}

bool MyVisitor::arrivalAtEntrance() {
    if (m_state != kStateWalkToEntrance) return false;
    MyGameManager* game = MyGameManager::sharedManager();
    const bool bonus = game->isBonusTime();
    // The queue draw is made even when there is nothing on display.
    const bool drawn = !bonus && m_container->isAddLine();
    // Bonus time replaces the draw only; an empty showcase or a queue of five still turns the
    // visitor away.
    const bool joins = game->getShowcaseContainer()->getShowcaseItemSize() > 0 &&
                       !m_container->isFullLine() && (bonus || drawn);
    if (!joins) {
        turnBack();
        return true;
    }
    // Read before addLine, which raises the count: with two in the queue the newcomer gets place
    // 2.
    const int place = m_container->getLineCount();
    if (!m_container->addLine(*this)) {
        // The visitor heads home here as well, so this false comes with a change of state.
        turnBack();
        return false;
    }
    m_lineNo = place;
    enter(kStateWalkToLine);
    tell([&](auto& listener) { listener.onGoLine(*this, place); });
    return true;
}

bool MyVisitor::arrivalAtLine() {
    if (m_state != kStateWalkToLine) return false;
    enter(kStateWaitAtLine);
    return true;
}

bool MyVisitor::goCashier() {
    if (m_state != kStateWaitAtLine) return false;
    // The container has already taken the visitor out of the queue, so it holds no place any more.
    m_lineNo = kNoPlace;
    enter(kStateWalkToRegister);
    tell([&](auto& listener) { listener.onGoCashier(*this); });
    return true;
}

bool MyVisitor::arrivalAtCashier() {
    if (m_state != kStateWalkToRegister) return false;
    enter(kStateWaitAtRegisiter);
    // The rest of the queue moves up only now, when the front visitor has reached the register.
    m_container->updateLine();
    return true;
}

bool MyVisitor::updateLine(int place) {
    if (m_state != kStateWalkToLine && m_state != kStateWaitAtLine) return false;
    m_lineNo = place;
    // A visitor already standing in the queue walks again and has to arrive once more before
    // serveRegister can call it.
    enter(kStateWalkToLine);
    tell([&](auto& listener) { listener.onUpdateLine(*this, place); });
    return true;
}

bool MyVisitor::updatePurchase(long, long, long) {
    if (m_state != kStateWaitAtRegisiter) return false;
    // Measured against the stamp onUpdate has just set, not a fresh clock reading.
    if (m_container->getSteadyTimeNow() - m_startTime < kTimeAtRegister) return false;
    MyGameManager* game = MyGameManager::sharedManager();
    MyShowCaseContainer* showcases = game->getShowcaseContainer();
    m_foodMenuId = MyMenuItem::kNone;
    m_drinkMenuId = MyMenuItem::kNone;
    m_basket.initialize();
    // The purchase scene's time counts from the arrival at the register.
    auto buysNothing = [&](MyVisitorEventListener::PurchaseEvent event) {
        enter(kStateWaitToComeBackHome, false);
        tell([&](auto& listener) { listener.onPurchase(*this, event, 0, kNoTable); });
        return true;
    };
    if (showcases->getShowcaseItemSize() == 0) {
        return buysNothing(MyVisitorEventListener::kPurchaseNothingOnOffer);
    }
    if (!showcases->collectItems(m_basket)) {
        return buysNothing(MyVisitorEventListener::kPurchaseNothingBought);
    }
    if (m_basket.getSize() == 0) {
        return buysNothing(MyVisitorEventListener::kPurchaseNothingOnOffer);
    }
    // Items were collected but none was bought, which is told apart from having nothing on offer.
    if (m_basket.purchase(false) == 0) {
        return buysNothing(MyVisitorEventListener::kPurchaseNothingBought);
    }
    // Soup fills the drink slot and every other kind the food slot; if two items share a slot, the
    // later one stays.
    m_basket.iterate([&](MenuKind kind, MyPurchaseItem& item) {
        const MenuId id = item.getMenuItem()->getMenuId();
        (kind == MyMenuItem::kKindSoup ? m_drinkMenuId : m_foodMenuId) = id;
        return true;
    });
    const int payment = m_basket.getTotalPayment();
    // With the restaurant on screen the money is paid out at once, otherwise it goes to the
    // earnings bank.
    if (MySceneQuery::isRestaurantShown()) {
        game->addMoney(payment);
    } else {
        game->getEarningsBank()->addMoney(payment);
    }
    game->addNumberOfVisitors(1);
    std::shared_ptr<MyTable> table = game->getFloorContainer()->getVacantTable();
    // The sale stands even if there is no vacant table or the reservation is refused; the buyer
    // then goes home without sitting down.
    const bool seated = table && table->reserve();
    m_reserveTableNo = seated ? table->getNo() : kNoTable;
    enter(seated ? kStateWaitToWalkTable : kStateWaitToComeBackHome, false);
    tell([&](auto& listener) {
        listener.onPurchase(*this, MyVisitorEventListener::kPurchaseBought, payment,
                            m_reserveTableNo);
    });
    return true;
}

bool MyVisitor::finishPurchaseEvent() {
    // Remembered before m_state is overwritten, because the choice of event below still depends on
    // it.
    const bool seated = m_state == kStateWaitToWalkTable;
    if (!seated && m_state != kStateWaitToComeBackHome) return false;
    m_state = seated ? kStateWalkToTableAtP1 : kStateComeBackEntranceFromRegister;
    markChanged();
    // Frees the register, so a later serveRegister can call the next in the queue.
    m_container->finishPurchase(*this);
    if (seated) {
        tell([&](auto& listener) { listener.onGoTableP1(*this, m_reserveTableNo); });
    } else {
        tell([&](auto& listener) { listener.onComeBackEntranceFromRegister(*this); });
    }
    // Set after the listener call, so during that call getStartTime still gives the earlier time.
    m_startTime = MyModelClock::steadyNow();
    return true;
}

// Shared step for the walks whose event takes the table number; a state other than the expected
// one changes nothing.
bool MyVisitor::walkOn(State from, State to,
                       void (MyVisitorEventListener::*event)(MyVisitor&, int tableNo)) {
    if (m_state != from) return false;
    enter(to);
    tell([&](auto& listener) { (listener.*event)(*this, m_reserveTableNo); });
    return true;
}

bool MyVisitor::arrivalAtTableP1() {
    return walkOn(kStateWalkToTableAtP1, kStateWalkToTableAtP2,
                  &MyVisitorEventListener::onGoTableP2);
}

bool MyVisitor::arrivalAtTableP2() {
    return walkOn(kStateWalkToTableAtP2, kStateWalkToTable, &MyVisitorEventListener::onGoTable);
}

bool MyVisitor::arrivalAtTable() {
    return walkOn(kStateWalkToTable, kStateSitDown, &MyVisitorEventListener::onSitSeat);
}

bool MyVisitor::eatFood() {
    return walkOn(kStateSitDown, kStateEat, &MyVisitorEventListener::onEatFood);
}

bool MyVisitor::finishEatFood() {
    // Checked here as well as in walkOn, so that a late call can't clear the menu ids in another
    // state. They are cleared before the event, so the listener already sees a visitor without a
    // menu.
    if (m_state != kStateEat) return false;
    m_foodMenuId = MyMenuItem::kNone;
    m_drinkMenuId = MyMenuItem::kNone;
    return walkOn(kStateEat, kStateComeBackFromTable, &MyVisitorEventListener::onGoHomeFromTable);
}

bool MyVisitor::arrivalAtGoHomeFromTable() {
    return walkOn(kStateComeBackFromTable, kStateComeBackToLineAtP2,
                  &MyVisitorEventListener::onGoHomeFromTableP2);
}

bool MyVisitor::arrivalAtGoHomeFromTableP2() {
    if (m_state != kStateComeBackToLineAtP2) return false;
    enter(kStateComeBackEntranceFromTable);
    // This event takes no table number, so walkOn can't be used here.
    tell([&](auto& listener) { listener.onComeBackEntranceFromRegister(*this); });
    return true;
}

bool MyVisitor::arrivalAtEntranceFromRegister() {
    if (m_state != kStateComeBackEntranceFromRegister &&
        m_state != kStateComeBackEntranceFromTable) {
        return false;
    }
    enter(kStateGoHome);
    // The table stays reserved during the whole walk back and is released only here. A null
    // result, when no such table is found, skips the release.
    if (std::shared_ptr<MyTable> table =
            MyGameManager::sharedManager()->getFloorContainer()->getTable(m_reserveTableNo)) {
        table->leave();
    }
    m_reserveTableNo = kNoTable;
    tell([&](auto& listener) { listener.onGoHome(*this, m_leftStart); });
    return true;
}

bool MyVisitor::arrivalAtHome() {
    if (m_state != kStateGoHome) return false;
    // Both this and the state change below are needed before the next trip: sendOneShopping picks
    // from the waiting list, and goShop accepts only kStateWait.
    m_container->goneHome(*this);
    m_foodMenuId = MyMenuItem::kNone;
    m_drinkMenuId = MyMenuItem::kNone;
    enter(kStateWait, false);
    return true;
}
