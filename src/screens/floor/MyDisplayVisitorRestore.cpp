// Where a figure built mid-step stands: as far along the step's path as the guest has got in
// the seconds it has spent in its state, at normal speed.
#include <algorithm>
#include <cmath>

#include "model/visitor/MyVisitor.h"
#include "screens/floor/MyDisplayTable.h"
#include "screens/floor/MyDisplayVisitor.h"

namespace {

// True for tables 0, 1, 4 and 5, false for 2, 3, 6 and 7. It is asked only once the table's points
// were found, so the number is a real table.
bool isRightHalf(int tableNo) { return tableNo % 4 < 2; }

}  // namespace

// Puts the figure part of the way along the path and walks the rest, passing on the same
// completion step. If the path takes 4 seconds and the guest is 1 second in, it starts a quarter
// of the way along. Time beyond the walk is capped at the end point.
void MyDisplayVisitor::resume(eng::Vec2 start, eng::Vec2 end, Callback done) {
    const float length = std::hypot(end.x - start.x, end.y - start.y);
    // A clock set back gives negative seconds: those stand at the start.
    const float progress =
        length > 0 ? std::clamp(elapsed() / (length / kWalkSpeed), 0.0f, 1.0f) : 0.0f;
    setPosition(start + (end - start) * progress);
    walk(position(), end, done);
}

void MyDisplayVisitor::goingShop() {
    show(m_side, "walk", true);
    const std::shared_ptr<MyVisitor> guest = visitor();
    if (!guest) return;
    const bool leftStart = guest->isLeftAtStartPosition();
    // The same flag picks the facing and the starting end; both must agree or the guest would walk
    // backwards.
    face(leftStart);
    resume(leftStart ? leftEnd() : rightEnd(), {kEntranceX, kStreetY},
           &MyDisplayVisitor::onCompleteMoveShop);
}

// Sets up skeleton, facing, place and next step for one state. States that need no table are dealt
// with first and return; the others come after the check for the table's points.
void MyDisplayVisitor::restore(int state) {
    const std::shared_ptr<MyVisitor> guest = visitor();
    if (!guest) return;
    const int tableNo = guest->getReserveTableNo();
    const eng::Vec2 entrance{kEntranceX, kStreetY};
    // The trailing underscore is needed because register is a reserved word in C++.
    const eng::Vec2 register_{kRegisterX, kFrontOfQueueY};
    const eng::Vec2 door{kRegisterX, kStreetY};
    eng::Vec2 p1, p2, seat;
    // The three points are filled one after another and the chain stops at the first failure, so
    // they may be used only when this is true.
    const bool atTable = getPositionTableP1(tableNo, p1) && getPositionTableP2(tableNo, p2) &&
                         getPositionTableSitDown(tableNo, seat);

    switch (state) {
        case MyVisitor::kStateWalkToEntrance:
            goingShop();
            return;
        case MyVisitor::kStateWalkToLine:
            show(m_back, "walk", true);
            // Without a place in the queue there is no path to resume, so the guest stands at the
            // entrance with no completion step.
            if (guest->getLineNo() < 0) {
                setPosition(entrance);
                return;
            }
            resume(entrance, queuePlace(guest->getLineNo()), &MyDisplayVisitor::onCompleteMoveLine);
            return;
        case MyVisitor::kStateWaitAtLine:
            show(m_back, "wait", true);
            setPosition(queuePlace(guest->getLineNo()));
            return;
        case MyVisitor::kStateWalkToRegister:
            show(m_side, "walk", true);
            face(false);
            // Everyone goes to the register from the front of the queue, so the path starts at
            // place 0 whatever the guest's line number.
            resume(queuePlace(0), register_, &MyDisplayVisitor::onCompleteMoveCashier);
            return;
        case MyVisitor::kStateWaitAtRegisiter:
            show(m_back, "wait", true);
            setPosition(register_);
            return;
        case MyVisitor::kStateWaitToWalkTable:
            setPosition(register_);
            // No reserved table means the food is taken away, hence the clip with the bag. The
            // purchase clip starts from its beginning; elapsed time only shifts walks.
            purchase(tableNo == MyVisitor::kNoTable ? setPurchaseGoodBagAnimation(m_current)
                                                    : setPurchaseGoodAnimation(m_current));
            return;
        case MyVisitor::kStateWaitToComeBackHome:
            setPosition(register_);
            // A guest heading home from the register either carries its order in a bag or got
            // nothing, and hasMenu tells which.
            purchase(guest->hasMenu() ? setPurchaseGoodBagAnimation(m_current)
                                      : setPurchaseBadAnimation(m_current));
            return;
        case MyVisitor::kStateComeBackEntranceFromRegister:
            show(m_front, guest->hasMenu() ? "walk_bag" : "walk", true);
            resume(register_, door, &MyDisplayVisitor::onCompleteMoveGoHomeFromRegister);
            return;
        case MyVisitor::kStateGoHome: {
            show(m_side, guest->hasMenu() ? "walk_bag" : "walk", true);
            // Found on its way home, a guest goes back the way it came.
            const bool leftStart = guest->isLeftAtStartPosition();
            // The opposite facing to goingShop, since the guest heads back to the end it came
            // from.
            face(!leftStart);
            resume(door, leftStart ? leftEnd() : rightEnd(), &MyDisplayVisitor::onCompleteMoveHome);
            return;
        }
        default:
            break;
    }

    // Catches a table state whose points can't be found, and a guest at home without a table; both
    // wait at the left end.
    if (!atTable) {
        setPosition(leftEnd());
        return;
    }
    switch (state) {
        case MyVisitor::kStateWalkToTableAtP1:
            show(m_front, "walk_tray", true);
            resume(register_, p1, &MyDisplayVisitor::onCompleteMoveTableP1);
            return;
        case MyVisitor::kStateWalkToTableAtP2:
            show(m_side, "walk_tray", true);
            face(isRightHalf(tableNo));
            // This leg is level: it takes its x from p1 and its height from p2. With p1 at (300,
            // 200) and p2 at (450, 180) it runs from (300, 180) to (450, 180).
            resume({p1.x, p2.y}, p2, &MyDisplayVisitor::onCompleteMoveTableP2);
            return;
        case MyVisitor::kStateWalkToTable:
            show(m_front, "walk_tray", true);
            resume(p2, seat, &MyDisplayVisitor::onCompleteMoveTable);
            return;
        case MyVisitor::kStateSitDown:
        case MyVisitor::kStateEat:
            setPosition(seat);
            // The table display must have its menu before onEatFood runs, as the meal only shows
            // and hides the dishes. onSitSeat sets it again itself.
            if (MyDisplayTable* display = table(tableNo)) display->setMenu(*guest);
            if (state == MyVisitor::kStateSitDown) {
                onSitSeat(*guest, tableNo);
            } else {
                onEatFood(*guest, tableNo);
            }
            return;
        case MyVisitor::kStateComeBackFromTable:
            show(m_back, "walk", true);
            resume(seat, p2, &MyDisplayVisitor::onCompleteMoveGoHomeFromTable);
            return;
        case MyVisitor::kStateComeBackToLineAtP2:
            show(m_side, "walk", true);
            // Facing is reversed against the way in, on the same level leg walked back to p1's x.
            face(!isRightHalf(tableNo));
            resume(p2, {p1.x, p2.y}, &MyDisplayVisitor::onCompleteMoveGoHomeFromTableP2);
            return;
        case MyVisitor::kStateComeBackEntranceFromTable:
            show(m_front, "walk", true);
            // Shares the completion step with the walk from the register, because both end at the
            // door and go on home from there.
            resume(p1, door, &MyDisplayVisitor::onCompleteMoveGoHomeFromRegister);
            return;
        default:
            // Waiting at home: unseen until it sets out.
            setPosition(leftEnd());
            return;
    }
}
