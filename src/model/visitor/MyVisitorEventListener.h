/*
 * Decouples the visitor model from its figure: MyVisitor enters the new state first and then makes
 * the matching call, or skips it when no listener is set.
 */
#pragma once

class MyVisitor;

// What a visitor's figure on the floor is told to show next; every table argument is the
// visitor's reserved table number.
class MyVisitorEventListener {
public:
    // Both nothing cases come with a payment of 0 and no table.
    enum PurchaseEvent : int {
        kPurchaseNothingBought = 0,
        kPurchaseBought = 1,
        kPurchaseNothingOnOffer = 2,
    };

    virtual ~MyVisitorEventListener() = default;
    virtual void onGoShop(MyVisitor& visitor, bool leftStart) = 0;
    virtual void onGoLine(MyVisitor& visitor, int place) = 0;
    // Sent when the queue is renumbered, even if the place is the same; place 0 is the front.
    virtual void onUpdateLine(MyVisitor& visitor, int place) = 0;
    virtual void onGoCashier(MyVisitor& visitor) = 0;
    // A purchase can also come with kNoTable, when no table could be reserved.
    virtual void onPurchase(MyVisitor& visitor, PurchaseEvent event, int payment, int tableNo) = 0;
    virtual void onGoTableP1(MyVisitor& visitor, int tableNo) = 0;
    virtual void onGoTableP2(MyVisitor& visitor, int tableNo) = 0;
    virtual void onGoTable(MyVisitor& visitor, int tableNo) = 0;
    virtual void onSitSeat(MyVisitor& visitor, int tableNo) = 0;
    virtual void onEatFood(MyVisitor& visitor, int tableNo) = 0;
    virtual void onGoHomeFromTable(MyVisitor& visitor, int tableNo) = 0;
    virtual void onGoHomeFromTableP2(MyVisitor& visitor, int tableNo) = 0;
    // Used for the way back from a table too.
    virtual void onComeBackEntranceFromRegister(MyVisitor& visitor) = 0;
    virtual void onGoHome(MyVisitor& visitor, bool leftStart) = 0;
};
