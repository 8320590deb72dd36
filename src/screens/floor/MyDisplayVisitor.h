#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/menu/MyMenuItem.h"
#include "model/visitor/MyVisitorEventListener.h"

namespace eng {
class ActionManager;
}

class MyDisplayFloorLayer;
class MyDisplayTable;

// Which of a figure's four skeletons shows now; a kind may change it while it starts a purchase
// animation.
class MyDisplayVisitorCurrentAnimation {
public:
    virtual ~MyDisplayVisitorCurrentAnimation() = default;
    eng::SkeletonNode* current = nullptr;
};

// A guest on the floor. While the floor is shown the model times nothing itself: it tells the
// figure each step, the figure walks or plays it, and reports the arrival, which sends the next
// step. A figure built while its guest is mid-step stands where the step has got to and finishes
// it from there. Walks run on the floor's guest clock, at 100 a second.
class MyDisplayVisitor : public eng::Node, public MyVisitorEventListener {
public:
    static constexpr float kWalkSpeed = 100;
    static constexpr float kStreetY = 112;
    static constexpr float kStreetBeyond = 75;
    static constexpr float kEntranceX = 400;
    static constexpr float kRegisterX = 319;
    static constexpr float kFrontOfQueueY = 561;
    static constexpr float kQueueSpacing = 77;
    static constexpr int kTableCount = 8;
    // Past this many seconds in a state a meal is short: one loop a bowl.
    static constexpr float kLongMeal = 30;
    static constexpr float kDefaultBalloonHeight = 187;
    static constexpr int kBalloonNothingBought = 16;
    static constexpr int kBalloonNothingOnOffer = 17;

    ~MyDisplayVisitor() override;
    bool init() override { return false; }
    virtual bool init(MyDisplayFloorLayer* floor, const std::shared_ptr<MyVisitor>& visitor,
                      const eng::Size& floorSize, eng::ActionManager* actions);

    void onGoShop(MyVisitor& visitor, bool leftStart) override;
    void onGoLine(MyVisitor& visitor, int place) override;
    void onUpdateLine(MyVisitor& visitor, int place) override;
    void onGoCashier(MyVisitor& visitor) override;
    void onPurchase(MyVisitor& visitor, PurchaseEvent event, int payment, int tableNo) override;
    void onGoTableP1(MyVisitor& visitor, int tableNo) override;
    void onGoTableP2(MyVisitor& visitor, int tableNo) override;
    void onGoTable(MyVisitor& visitor, int tableNo) override;
    void onSitSeat(MyVisitor& visitor, int tableNo) override;
    void onEatFood(MyVisitor& visitor, int tableNo) override;
    void onGoHomeFromTable(MyVisitor& visitor, int tableNo) override;
    void onGoHomeFromTableP2(MyVisitor& visitor, int tableNo) override;
    void onComeBackEntranceFromRegister(MyVisitor& visitor) override;
    void onGoHome(MyVisitor& visitor, bool leftStart) override;

    // Each starts one animation at the register and answers its entry, or null.
    virtual eng::TrackEntry* setPurchaseBadAnimation(MyDisplayVisitorCurrentAnimation& current);
    virtual eng::TrackEntry* setPurchaseGoodAnimation(MyDisplayVisitorCurrentAnimation& current);
    virtual eng::TrackEntry* setPurchaseGoodBagAnimation(MyDisplayVisitorCurrentAnimation& current);

    // The guests' speed on the skeletons too; false for 0 or less.
    bool setTimeScale(float scale);
    // Goes on walking in from the street, from as far as the guest has got.
    void goingShop();

    // Points of a table's way; false for a table outside 0 to 7.
    bool getPositionTableP1(int tableNo, eng::Vec2& point) const;
    bool getPositionTableP2(int tableNo, eng::Vec2& point) const;
    bool getPositionTableSitDown(int tableNo, eng::Vec2& point) const;
    eng::Vec2 queuePlace(int place) const;
    eng::Vec2 leftEnd() const { return {-kStreetBeyond, kStreetY}; }
    eng::Vec2 rightEnd() const { return {m_floorSize.width + kStreetBeyond, kStreetY}; }

    // Pops the balloon for as long as the animation of the entry lasts, then calls done (or
    // hides it). False, with nothing shown, without an entry.
    bool showBalloon(int cell, eng::TrackEntry* entry, std::function<void()> done, float height,
                     float scale);
    void updateBalloonTexture(int cell);
    // "donburi1" or "donburi2" for a dish, empty for no dish.
    static std::string getSkinNameFromMenu(MenuId menuId);
    // The balloon's scale over a guest seated at the table.
    static float seatScale(int tableNo);

    int visitorNo() const { return m_visitorNo; }
    eng::SkeletonNode* currentSkeleton() const { return m_current.current; }
    eng::SkeletonNode* eatSkeleton() const { return m_eat; }
    eng::SkeletonNode* backSkeleton() const { return m_back; }
    eng::SkeletonNode* frontSkeleton() const { return m_front; }
    eng::SkeletonNode* sideSkeleton() const { return m_side; }
    eng::Sprite* balloon() const { return m_balloon; }
    float standingBalloonHeight() const { return m_standingBalloonHeight; }
    float seatedBalloonHeight() const { return m_seatedBalloonHeight; }
    int bitesEaten() const { return m_bitesEaten; }
    int biteTarget() const { return m_biteTarget; }
    int loopsWanted() const { return m_loopsWanted; }

protected:
    MyDisplayVisitor() = default;
    virtual bool constructData() = 0;
    // The four skeletons of "<stem>_eat", "_walk_back", "_walk_front" and "_walk_side".
    bool constructSkeletons(const char* stem);
    void setBalloonHeights(float standing, float seated);
    // Shows the skeleton alone, playing the animation from its start.
    eng::TrackEntry* show(eng::SkeletonNode* skeleton, const char* animation, bool loop,
                          MyDisplayVisitorCurrentAnimation& current);
    eng::TrackEntry* show(eng::SkeletonNode* skeleton, const char* animation, bool loop) {
        return show(skeleton, animation, loop, m_current);
    }

private:
    using Callback = void (MyDisplayVisitor::*)();

    void restore(int state);
    // Places the figure as far along start → end as the seconds in the state take it, and
    // walks the rest.
    void resume(eng::Vec2 start, eng::Vec2 end, Callback done);
    // A walk to end whose length counts from start.
    void walk(eng::Vec2 start, eng::Vec2 end, Callback done);
    void face(bool right);
    void purchase(eng::TrackEntry* entry);
    // done after a second on the guests' clock, when an animation couldn't be started.
    void later(Callback done);
    std::shared_ptr<MyVisitor> visitor() const { return m_visitor.lock(); }
    MyDisplayTable* table(int tableNo) const;
    float elapsed() const;

    void onCompleteMoveShop();
    void onCompleteMoveLine();
    void onCompleteMoveCashier();
    void onCompletePurchase();
    void onCompleteMoveTableP1();
    void onCompleteMoveTableP2();
    void onCompleteMoveTable();
    void onCompleteMoveGoHomeFromTable();
    void onCompleteMoveGoHomeFromTableP2();
    void onCompleteMoveGoHomeFromRegister();
    void onCompleteMoveHome();

    // The meal at the table.
    void selectSkinAtEatTime(int tableNo);
    void onCompleteEmotionFirst();
    void onCompleteUpBowl();
    void onCompleteEat();
    void onCompleteDownBowl();
    void onCompleteEatEnd();
    // A loop of "eat" ended.
    void onEatLoop(int loopCount);

    MyDisplayFloorLayer* m_floor = nullptr;
    std::weak_ptr<MyVisitor> m_visitor;
    eng::Size m_floorSize;
    int m_visitorNo = -1;
    eng::Ref<eng::Sprite> m_balloon;
    KCacheLocalManager m_cache;
    MyDisplayVisitorCurrentAnimation m_current;
    int m_bitesEaten = 0;
    int m_biteTarget = 1;
    int m_loopsWanted = 1;
    eng::Ref<eng::SkeletonNode> m_eat;
    eng::Ref<eng::SkeletonNode> m_back;
    eng::Ref<eng::SkeletonNode> m_front;
    eng::Ref<eng::SkeletonNode> m_side;
    float m_standingBalloonHeight = kDefaultBalloonHeight;
    float m_seatedBalloonHeight = kDefaultBalloonHeight;
};
