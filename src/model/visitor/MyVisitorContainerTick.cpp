/*
 * Runs the simulation once per clock update, using the stamps of the previous update to find out
 * how long the diner was away. The register is served through m_purchaser and the front of m_line,
 * and visitors leave m_waiting when they go shopping. Attempts to send them are paid for from
 * m_allowance, which both the floor and the off-floor path fill and spend.
 */
#include <algorithm>

#include "engine/system/Clock.h"
#include "model/game/MyGameManager.h"
#include "model/game/MySceneQuery.h"
#include "model/showcase/MyPurchaseItemContainer.h"
#include "model/visitor/MyVisitorContainer.h"
#include "model/visitor/MyVisitorTuning.h"

// The container's second: catch-up sales, the register, then the walks.

void MyVisitorContainer::onUpdate(long elapsed, long now, long previous) {
    const MyModelClock::Steady steadyNow = MyModelClock::steadyNow();
    const MyModelClock::System systemNow = MyModelClock::systemNow();
    // Must run before the stamps are replaced, since the gap is measured from the old
    // m_steadyTime. The register comes after them, because updatePurchase compares the new stamp
    // with the visitor's start time.
    catchUpSales(steadyNow);
    m_systemTime = systemNow;
    m_steadyTime = steadyNow;
    serveRegister(elapsed, now, previous);
    const MySceneQuery& scene = MySceneQuery::shared();
    if (!scene.isTransitioning()) {
        if (scene.getCurrentIndex() == MySceneQuery::kSceneRestaurant) {
            sendOneShopping(elapsed);
        } else {
            stepEveryone(elapsed);
        }
    }
    markChanged();
}

void MyVisitorContainer::catchUpSales(MyModelClock::Steady now) {
    MyGameManager* game = MyGameManager::sharedManager();
    MyShowCaseContainer* showcases = game->getShowcaseContainer();
    if (showcases->getShowcaseItemSize() <= 0) return;
    MyModelClock::Steady gap = now - m_steadyTime;
    MyPurchaseItemContainer basket;
    // Every whole period gives one pass for each visitor, whatever they are doing; what is left
    // of the gap under a period is dropped.
    while (gap >= MyVisitorTuning::kCatchUpPeriod) {
        // A gap of 100 s with 4 visitors gives two periods, so up to 8 passes, and 10 s are
        // dropped. An empty showcase ends everything early.
        for (std::size_t pass = 0; pass < m_visitors.size(); ++pass) {
            if (showcases->collectItems(basket) && basket.purchase(true) > 0) {
                game->getEarningsBank()->addMoney(basket.getTotalPayment());
                game->addNumberOfVisitors(1);
            }
            if (showcases->getShowcaseItemSize() == 0) return;
        }
        gap -= MyVisitorTuning::kCatchUpPeriod;
    }
}

void MyVisitorContainer::serveRegister(long elapsed, long now, long previous) {
    if (m_purchaser) {
        m_purchaser->updatePurchase(elapsed, now, previous);
        return;
    }
    // A front visitor still walking to its place waits for a later second.
    if (m_line.empty() || m_line.front()->getState() != MyVisitor::kStateWaitAtLine) return;
    // The copy keeps the visitor at hand after its slot in the queue is erased. Those behind it
    // move up only when it reaches the register.
    std::shared_ptr<MyVisitor> front = m_line.front();
    m_line.erase(m_line.begin());
    m_purchaser = front;
    markChanged();
    front->goCashier();
}

bool MyVisitorContainer::sendShopping(const std::shared_ptr<MyVisitor>& visitor) {
    if (!visitor->goShop()) return false;
    auto it = std::find(m_waiting.begin(), m_waiting.end(), visitor);
    // The argument may refer to an element of m_waiting itself, as in sendOneShopping, so it must
    // not be used after this erase.
    if (it != m_waiting.end()) m_waiting.erase(it);
    return true;
}

void MyVisitorContainer::sendOneShopping(long elapsed) {
    // A negative elapsed time leaves the allowance as it was. One attempt is spent per call, so 5
    // s arriving at once are used up over five calls.
    m_allowance = std::max(m_allowance, m_allowance + elapsed);
    if (m_allowance < 1) return;
    // Spent even if nobody is waiting or the draw fails.
    --m_allowance;
    if (m_waiting.empty() || !isAddShop()) return;
    sendShopping(m_waiting[eng::Clock::randomInt(static_cast<int>(m_waiting.size()))]);
}

void MyVisitorContainer::stepEveryone(long elapsed) {
    const float factor =
        MyGameManager::sharedManager()->isBonusTime() ? MyVisitorTuning::kBonusTimeFactor : 1.0f;
    // Unlike on the floor, several attempts can be spent in one pass, one for each waiting visitor
    // in id order.
    m_allowance = std::max(m_allowance, m_allowance + elapsed);
    // Steps change the lists but never the visitors themselves.
    for (const auto& [id, visitor] : m_visitors) step(visitor, factor);
}

void MyVisitorContainer::step(const std::shared_ptr<MyVisitor>& visitor, float factor) {
    if (visitor->getState() == MyVisitor::kStateWait) {
        if (m_allowance < 1) return;
        --m_allowance;
        if (isAddShop()) sendShopping(visitor);
        return;
    }
    // Waiting in the queue and standing at the register have no entry, as serveRegister ends those
    // states. A call completes one step at most.
    const MyVisitorTuning::Step* step = MyVisitorTuning::offFloorStep(visitor->getState());
    if (step && visitor->getElapsedTime() > step->seconds * factor) {
        ((*visitor).*(step->complete))();
    }
}
