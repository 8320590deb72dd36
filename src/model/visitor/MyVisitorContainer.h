#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/game/MyModelClock.h"
#include "model/game/MyTimeObjectUpdateEventListener.h"
#include "model/save/MyDatabaseUpdateInterface.h"
#include "model/visitor/MyVisitor.h"

// Every visitor of the diner and the customer simulation, first listener of the game clock.
// Each second it serves the register and sends waiting visitors shopping; off the floor it also
// completes every walk, meal and return after fixed times (on the floor the figures do); during
// a scene change only the register is served. After a long absence it makes the sales that the
// time away would have brought. Saved lazily; the lists are rebuilt from the visitors' states.
class MyVisitorContainer : public MyTimeObjectUpdateEventListener,
                           public MyDatabaseUpdateInterface {
public:
    MyVisitorContainer();
    ~MyVisitorContainer() override;
    MyVisitorContainer(const MyVisitorContainer&) = delete;
    MyVisitorContainer& operator=(const MyVisitorContainer&) = delete;

    void initialize(bool fromDatabase);
    bool addVisitor();
    // Adds visitors up to the number the shop rank gives.
    bool validVisitors();
    // Forgets the time before now, so it brings no catch-up sales.
    void initTime();
    void onUpdate(long elapsed, long now, long previous) override;
    bool iterate(const std::function<bool(std::shared_ptr<MyVisitor>, int)>& visit) const;
    int getSize() const { return static_cast<int>(m_visitors.size()); }

    bool isAddShop() const;
    bool isAddLine() const;
    bool isFullLine() const;
    int getLineCount() const { return static_cast<int>(m_line.size()); }
    bool addLine(MyVisitor& visitor);
    bool updateLine();
    bool finishPurchase(MyVisitor& visitor);
    bool goneHome(MyVisitor& visitor);
    int getWaitingCount() const { return static_cast<int>(m_waiting.size()); }
    std::shared_ptr<MyVisitor> getPurchaser() const { return m_purchaser; }

    MyModelClock::Steady getSteadyTimeNow() const { return m_steadyTime; }
    MyModelClock::System getSystemTimeNow() const { return m_systemTime; }
    long getNowTime() const { return MyModelClock::toEpochSeconds(m_systemTime); }
    // Also back-dates the monotonic stamp by the wall-clock time since that second.
    void setNowTime(long seconds);
    long long getId() const { return m_id; }
    bool setId(long long id);
    bool isValidId() const { return m_id > 0; }
    long long getPurchaceVisitorId() const { return m_purchaser ? m_purchaser->getId() : 0; }
    bool setPurchaseVisitorId(long long id);

    std::map<long long, std::shared_ptr<MyVisitor>>& visitors() { return m_visitors; }
    bool updateData(MyDatabaseManager& manager, SQLite::Database& db) override;
    bool hasRow() const override { return isValidId(); }

private:
    std::shared_ptr<MyVisitor> find(const MyVisitor& visitor) const;
    void catchUpSales(MyModelClock::Steady now);
    void serveRegister(long elapsed, long now, long previous);
    void sendOneShopping(long elapsed);
    void stepEveryone(long elapsed);
    void step(const std::shared_ptr<MyVisitor>& visitor, float factor);
    bool sendShopping(const std::shared_ptr<MyVisitor>& visitor);
    void rebuildLists();
    void restoreAsWaiting(const std::shared_ptr<MyVisitor>& visitor);

    long long m_id = 0;
    // Clock seconds not yet spent on attempts to send visitors shopping.
    long m_allowance = 0;
    std::map<long long, std::shared_ptr<MyVisitor>> m_visitors;
    std::vector<std::shared_ptr<MyVisitor>> m_waiting;
    std::vector<std::shared_ptr<MyVisitor>> m_line;
    std::shared_ptr<MyVisitor> m_purchaser;
    MyModelClock::System m_systemTime{0};
    MyModelClock::Steady m_steadyTime{0};
};
