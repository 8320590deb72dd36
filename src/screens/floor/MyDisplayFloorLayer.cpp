#include "screens/floor/MyDisplayFloorLayer.h"

#include "engine/action/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "model/game/MyGameManager.h"

namespace {

constexpr const char* kFloorPicture = "image/floor_background.png";

}  // namespace

MyDisplayFloorLayer* MyDisplayFloorLayer::create(const eng::Vec2& gameOrigin,
                                                 const eng::Size& gameSize,
                                                 const eng::Size& backgroundSize,
                                                 const eng::Size& visibleSize) {
    return eng::create<MyDisplayFloorLayer>(gameOrigin, gameSize, backgroundSize, visibleSize);
}

MyDisplayFloorLayer::MyDisplayFloorLayer() = default;

MyDisplayFloorLayer::~MyDisplayFloorLayer() {
    if (m_listening) MyGameManager::sharedManager()->removeUpdateEventListener(this);
    if (m_visitorClock) eng::Director::shared().scheduler().unscheduleUpdate(m_visitorClock);
    m_floorObjects.release(false);
}

bool MyDisplayFloorLayer::init(const eng::Vec2& gameOrigin, const eng::Size& gameSize,
                               const eng::Size& backgroundSize, const eng::Size& visibleSize) {
    if (!eng::Layer::init()) return false;

    eng::Sprite* floor = eng::Sprite::create(kFloorPicture);
    if (floor == nullptr) return false;
    floor->setAnchorPoint({0, 0});
    floor->setPosition(0, 0);
    addChild(floor, 0);
    m_pictureSize = floor->contentSize();
    setContentSize(m_pictureSize);

    // The guests walk on a clock of their own, so that bonus time can speed them up alone.
    m_visitorClock = eng::Scheduler::create();
    m_visitorActions = eng::ActionManager::create();
    eng::ActionManager* actions = m_visitorActions;
    m_visitorClock->scheduleUpdate(
        actions, [actions](float dt) { actions->update(dt); }, 0, false);
    eng::Scheduler* clock = m_visitorClock;
    eng::Director::shared().scheduler().scheduleUpdate(
        clock, [clock](float dt) { clock->update(dt); }, 0, false);

    scheduleUpdate();

    MyGameManager* game = MyGameManager::sharedManager();
    if (game->isBonusTime()) setVisitorSpeed(kBonusTimeSpeed);
    m_listening = game->addUpdateEventListener(this);
    return true;
}

void MyDisplayFloorLayer::update(float dt) { m_floorObjects.reorder(kFloorObjectsZ); }

void MyDisplayFloorLayer::showPayment(int amount) {}

void MyDisplayFloorLayer::startBonusTime() { setVisitorSpeed(kBonusTimeSpeed); }

float MyDisplayFloorLayer::visitorSpeed() const { return m_visitorClock->timeScale(); }

void MyDisplayFloorLayer::onBonusTimeStart(MyGameManager* manager, long duration) {
    setVisitorSpeed(kBonusTimeSpeed);
}

void MyDisplayFloorLayer::onBonusTimeEnd(MyGameManager* manager) { setVisitorSpeed(kNormalSpeed); }

void MyDisplayFloorLayer::setVisitorSpeed(float speed) { m_visitorClock->setTimeScale(speed); }
