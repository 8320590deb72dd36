#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonNode.h"
#include "screens/floor/MovePositionArray.h"

class MyDisplayFloorCharacterManager;

// A cook in the kitchen. She works a spot (the refrigerator, the stove, a sink, the gas cooker
// or one of six places at the front), then walks to a free one, for as long as the floor is
// shown; chance picks where and for how long. The manager keeps two cooks off one spot.
class MyDisplayFloorCharacter : public eng::Node {
public:
    enum Position : int {
        kNone = -1,
        kRefrigerator = 0,
        kCookingStove = 1,
        kSinkLeft = 2,
        kSinkRight = 3,
        kGasCooker = 4,
        kFrontFirst = 5,
        kFrontLast = 10,
    };
    enum FrontState : int { kFrontNone = -1, kAction1 = 0, kAction2 = 1, kWait = 2 };
    enum Phase : int {
        kPhaseNone = -1,
        kPhaseRefrigeratorOpen = 0,
        kPhaseRefrigeratorClose = 1,
        kPhaseRice = 2,
        kPhaseRiceFinish = 3,
        kPhaseStoveCover = 4,
        kPhaseSink = 5,
        kPhaseGasCooker = 6,
        kPhaseFront = 7,
        kPhaseWalk = 8,
    };

    static constexpr float kKitchenRow = 707;
    static constexpr float kFrontRow = 683;
    static constexpr float kRiceX = 248;
    static constexpr float kWalkSpeed = 62.5f;

    ~MyDisplayFloorCharacter() override;
    bool init() override { return false; }
    bool init(MyDisplayFloorCharacterManager* manager);

    // On a random free spot at once; false when none is free.
    bool initPosition();
    virtual bool openingPosition() = 0;
    // Walks to the spot (reserving it as she sets off) and starts its routine there.
    bool moveTo(Position spot);
    // The next leg of the walk, or the routine when none is left.
    bool moveTo();
    eng::Vec2 getPositionPoint(Position spot) const;

    bool startAnimationRefrigerator();
    bool startAnimationCookingStove(bool rice);
    bool startAnimationCookingSinkLeft();
    bool startAnimationCookingSinkRight();
    bool startAnimationCookingGasCooker();
    bool startAnimationFront(Position spot);

    void onStartAnimationAtSkeleton(int track) {}
    void onEndAnimationAtSkeleton(int track) {}
    void onCompleteAnimationAtSkeleton(int track, int loopCount);
    void onEventAnimationAtSkeleton(int track, const std::string& event) {}

    Position getSpot() const { return m_position; }
    Phase phase() const { return m_phase; }
    FrontState frontState() const { return m_frontState; }
    eng::SkeletonNode* currentSkeleton() const { return m_current; }
    eng::Vec2 lastWaypoint() const { return m_lastWaypoint; }
    bool isWalkMirrored() const;
    eng::SkeletonNode* riceSkeleton() const { return m_rice; }
    eng::SkeletonNode* frontSkeleton() const { return m_front; }
    eng::SkeletonNode* backSkeleton() const { return m_back; }
    eng::SkeletonNode* sideSkeleton() const { return m_side; }

protected:
    struct Files {
        const char* rice;
        const char* front;
        const char* back;
        const char* side;
    };

    MyDisplayFloorCharacter(bool mayFinishAtStove, bool mayUseStrongFlame);
    virtual bool constructAnimations() = 0;
    bool constructAnimations(const Files& files);
    // The opening pose on a front spot, played once and again after a pause.
    bool startOpening(Position spot, const char* animation);
    MyDisplayFloorCharacterManager* manager() const { return m_manager; }

private:
    // Clears the current skeleton's tracks and hides it.
    void stopCurrent();
    // Shows the skeleton, makes it current and plays the animation on track 0.
    void play(eng::SkeletonNode* skeleton, const char* animation, bool loop);
    // Resets the counts, stands on the spot and takes it as her position.
    void arrive(Position spot, eng::Vec2 at, Phase phase);
    bool walkToRandomFree();

    MyDisplayFloorCharacterManager* m_manager = nullptr;
    Position m_position = kNone;
    Phase m_phase = kPhaseNone;
    FrontState m_frontState = kFrontNone;
    eng::SkeletonNode* m_current = nullptr;
    eng::Ref<eng::SkeletonNode> m_rice;
    eng::Ref<eng::SkeletonNode> m_front;
    eng::Ref<eng::SkeletonNode> m_back;
    eng::Ref<eng::SkeletonNode> m_side;
    eng::Bone* m_sideRoot = nullptr;
    MovePositionArray m_path;
    eng::Vec2 m_nextWaypoint;
    eng::Vec2 m_lastWaypoint;
    eng::Size m_designSize;
    float m_frontLeft = 0;
    float m_frontHalfSpacing = 41.5f;
    unsigned m_completions = 0;
    int m_requiredLoops = 1;
    bool m_mayFinishAtStove;
    bool m_mayUseStrongFlame;
};
