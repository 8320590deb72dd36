#pragma once

#include "model/game/MyModelClock.h"
#include "model/menu/MyMenuItem.h"
#include "model/save/MyDatabaseUpdateInterface.h"
#include "model/showcase/MyPurchaseItemContainer.h"
#include "model/visitor/MyVisitorEventListener.h"

class MyVisitorContainer;

// One customer: a small state machine from the street to the entrance, the queue, the register,
// a table and home again. The model decides every step; on the floor the figure completes the
// walks and calls the arrivals, elsewhere the container does after fixed times. A step called
// in another state than the one it expects answers false and changes nothing, so a figure's
// late callback is harmless. Saved lazily.
class MyVisitor : public MyDatabaseUpdateInterface {
public:
    enum State : int {
        kStateInit = 0,
        kStateWait,
        kStateWalkToEntrance,
        kStateWalkToLine,
        kStateWaitAtLine,
        kStateWalkToRegister,
        kStateWaitAtRegisiter,
        kStateWaitToWalkTable,
        kStateWaitToComeBackHome,
        kStateWalkToTableAtP1,
        kStateWalkToTableAtP2,
        kStateWalkToTable,
        kStateSitDown,
        kStateEat,
        kStateComeBackFromTable,
        kStateComeBackToLineAtP2,
        kStateComeBackEntranceFromRegister,
        kStateComeBackEntranceFromTable,
        kStateGoHome,
        kStateCount
    };
    static constexpr int kNoPlace = -1;
    static constexpr int kNoTable = -1;

    MyVisitor(MyVisitorContainer* container, int no);
    // From its row; the time already spent in the state counts on.
    MyVisitor(MyVisitorContainer* container, long long id, int no, int lineNo, int reserveTableNo,
              long startTime, State state, MenuId food, MenuId drink);
    ~MyVisitor() override;
    MyVisitor(const MyVisitor&) = delete;
    MyVisitor& operator=(const MyVisitor&) = delete;

    long long getId() const { return m_id; }
    bool isValidId() const { return m_id > 0; }
    bool setId(long long id);
    int getNo() const { return m_no; }
    State getState() const { return m_state; }
    MyModelClock::Steady getStartTime() const { return m_startTime; }
    // The wall-clock second at which the current state began, as saved.
    long getStartTimeT() const;
    float getElapsedTime() const;
    int getLineNo() const { return m_lineNo; }
    int getReserveTableNo() const { return m_reserveTableNo; }
    bool isReserveTable() const { return m_reserveTableNo >= 0; }
    bool isLeftAtStartPosition() const { return m_leftStart; }
    bool hasMenu() const { return m_foodMenuId > 0 || m_drinkMenuId > 0; }
    bool hasFoodAndDrink() const { return m_foodMenuId > 0 && m_drinkMenuId > 0; }
    MenuId getFoodMenuId() const { return m_foodMenuId; }
    MenuId getDrinkMenuId() const { return m_drinkMenuId; }
    const char* getVisitorStateName() const { return getVisitorStateName(m_state); }
    static const char* getVisitorStateName(State state);
    // From the purchase with a table until the walk back to the entrance ends.
    static bool holdsTable(State state);
    static bool isQueued(State state) {
        return state == kStateWalkToLine || state == kStateWaitAtLine;
    }

    void setEventListener(MyVisitorEventListener* listener) { m_listener = listener; }
    MyVisitorEventListener* getEventListener() const { return m_listener; }
    void registerDatabaseUpdateInterface();

    bool idle();
    bool goShop();
    bool arrivalAtEntrance();
    bool arrivalAtLine();
    bool goCashier();
    bool arrivalAtCashier();
    bool updateLine(int place);
    bool updatePurchase(long elapsed, long now, long previous);
    bool finishPurchaseEvent();
    bool arrivalAtTableP1();
    bool arrivalAtTableP2();
    bool arrivalAtTable();
    bool eatFood();
    bool finishEatFood();
    bool arrivalAtGoHomeFromTable();
    bool arrivalAtGoHomeFromTableP2();
    bool arrivalAtEntranceFromRegister();
    bool arrivalAtHome();
    // Repairs a visitor whose saved row can't stand: home and waiting, holding nothing.
    void restoreAsWaiting();

    bool updateData(MyDatabaseManager& manager, SQLite::Database& db) override;
    bool hasRow() const override { return isValidId(); }

private:
    void enter(State state, bool restart = true);
    template <class Event>
    void tell(Event&& event) {
        if (m_listener) event(*m_listener);
    }
    bool walkOn(State from, State to,
                void (MyVisitorEventListener::*event)(MyVisitor&, int tableNo));
    void turnBack();

    long long m_id = 0;
    int m_no;
    int m_reserveTableNo = kNoTable;
    int m_lineNo = kNoPlace;
    MyVisitorContainer* m_container;
    State m_state = kStateInit;
    MyModelClock::Steady m_startTime;
    bool m_leftStart = false;
    MyVisitorEventListener* m_listener = nullptr;
    MyPurchaseItemContainer m_basket;
    MenuId m_drinkMenuId = MyMenuItem::kNone;
    MenuId m_foodMenuId = MyMenuItem::kNone;
    bool m_registered = false;
};
