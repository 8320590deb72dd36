/*
 * Assembles the diner in a fixed order: floor picture, kitchen, showcase, entrance, tables,
 * guests, then the payment pop-up. Entrance props, tables and guests work with one shared array of
 * floor objects, which is sorted by depth each frame, while the cooks are sorted apart by their
 * manager. Guest walks run on a separate clock fed by the director's scheduler, and bonus time
 * events change the speed of that clock.
 */
#include "screens/floor/MyDisplayFloorLayer.h"

#include "engine/action/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MyDisplayFloorCookingStove.h"
#include "screens/floor/MyDisplayFloorGasCookerFire.h"
#include "screens/floor/MyDisplayFloorGate.h"
#include "screens/floor/MyDisplayFloorGateFlowerpot.h"
#include "screens/floor/MyDisplayFloorGateLight.h"
#include "screens/floor/MyDisplayFloorGateMailbox.h"
#include "screens/floor/MyDisplayFloorRefrigerator.h"
#include "screens/floor/MyDisplayPaymentLayer.h"
#include "screens/floor/MyDisplayShowcaseLayer.h"
#include "screens/floor/MyDisplayTableManager.h"
#include "screens/floor/MyDisplayVisitor.h"
#include "screens/floor/MyDisplayVisitorBuilder.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

constexpr const char* kFloorPicture = "image/floor_background.png";
constexpr float kGateWidth = 644;
// Above the register.
constexpr eng::Vec2 kPaymentTagAt{318, 719};

// Adds a prop to the layer and the floor objects at its place; false when it couldn't be made.
template <class Prop>
bool stand(eng::Node* layer, MyDisplayObjectArray& objects, Prop* prop, eng::Vec2 at) {
    if (prop == nullptr) return false;
    prop->setPosition(at);
    layer->addChild(prop);
    return objects.addSprite(prop);
}

}  // namespace

MyDisplayFloorLayer* MyDisplayFloorLayer::create(const eng::Vec2& gameOrigin,
                                                 const eng::Size& gameSize,
                                                 const eng::Size& backgroundSize,
                                                 const eng::Size& visibleSize) {
    return eng::create<MyDisplayFloorLayer>(gameOrigin, gameSize, backgroundSize, visibleSize);
}

MyDisplayFloorLayer::MyDisplayFloorLayer() = default;

// Each step is guarded because init may have failed before the clock or the listener was set up.
// The director's scheduler lives longer than this layer, so the clock has to be taken off it here.
MyDisplayFloorLayer::~MyDisplayFloorLayer() {
    if (m_listening) MyGameManager::sharedManager()->removeUpdateEventListener(this);
    if (m_visitorClock) eng::Director::shared().scheduler().unscheduleUpdate(m_visitorClock);
    // A walk holds its guest, and the guest holds the clock the walk runs on.
    if (m_visitorActions) m_visitorActions->removeAllActions();
    m_floorObjects.release(false);
}

// A missing floor picture or kitchen makes init fail. The showcase and the payment pop-up are
// optional: without them the layer still comes up, and later uses check for null.
bool MyDisplayFloorLayer::init(const eng::Vec2& gameOrigin, const eng::Size& gameSize,
                               const eng::Size& backgroundSize, const eng::Size& visibleSize) {
    if (!eng::Layer::init()) return false;
    const int tutorialStep = MyTutorialStep::current();
    m_floorSize = backgroundSize;

    eng::Sprite* floor = eng::Sprite::create(kFloorPicture);
    if (floor == nullptr) return false;
    floor->setAnchorPoint({0, 0});
    floor->setPosition(0, 0);
    addChild(floor, 0);
    // The layer takes its content size from the picture, while entrance, tables and guests are
    // laid out by the background size.
    m_pictureSize = floor->contentSize();
    if (!buildKitchen(tutorialStep)) return false;
    setContentSize(m_pictureSize);

    m_showcaseLayer = MyDisplayShowcaseLayer::create(gameOrigin, gameSize, backgroundSize,
                                                     kShowcaseZ, kShowcaseRaisedZ);
    if (m_showcaseLayer) {
        m_showcaseLayer->updateShowcase();
        addChild(m_showcaseLayer, kShowcaseZ);
    }
    buildEntrance(backgroundSize);
    m_tableManager = std::make_shared<MyDisplayTableManager>(this, m_floorObjects, m_floorSize);
    m_tableManager->build();

    // The guests walk on a clock of their own, so that bonus time can speed them up alone.
    m_visitorClock = eng::Scheduler::create();
    m_visitorActions = eng::ActionManager::create();
    // The callbacks capture raw pointers, so the members must keep the action manager and the
    // clock alive while they are scheduled.
    eng::ActionManager* actions = m_visitorActions;
    m_visitorClock->scheduleUpdate(
        actions, [actions](float dt) { actions->update(dt); }, 0, false);
    eng::Scheduler* clock = m_visitorClock;
    // Time flows from the director to the clock, which scales it, and on to the walks. At speed 3
    // a frame of 0.02 seconds moves a walk on by 0.06.
    eng::Director::shared().scheduler().scheduleUpdate(
        clock, [clock](float dt) { clock->update(dt); }, 0, false);

    MyDisplayVisitorBuilder().build(this, m_floorObjects, m_floorSize, m_visitorActions);

    // Tags break ties in the depth order: at the same point what came first stands in front.
    int tag = 0;
    // Has to come after the entrance, tables and guests are built, so that they are all counted.
    for (eng::Node* object : m_floorObjects) object->setTag(tag++);

    m_paymentLayer = MyDisplayPaymentLayer::create(kPaymentTagAt);
    if (m_paymentLayer) addChild(m_paymentLayer, kPaymentZ);

    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    scheduleUpdate();

    MyGameManager* game = MyGameManager::sharedManager();
    // Bonus time may have begun before this layer existed, in which case its start event is
    // already past. The guests must be there by now, because the speed is also set on each figure.
    if (game->isBonusTime()) setVisitorSpeed(kBonusTimeSpeed);
    m_listening = game->addUpdateEventListener(this);
    return true;
}

bool MyDisplayFloorLayer::buildKitchen(int tutorialStep) {
    m_refrigerator = MyDisplayFloorRefrigerator::create();
    m_cookingStove = MyDisplayFloorCookingStove::create();
    m_gasCookerFire = MyDisplayFloorGasCookerFire::create();
    // Checked before the first addChild, so a failure puts no prop on the layer.
    if (!m_refrigerator || !m_cookingStove || !m_gasCookerFire) return false;
    m_refrigerator->setPosition(183, 728);
    addChild(m_refrigerator, kPropsZ);
    m_cookingStove->setPosition(301, 727);
    addChild(m_cookingStove, kPropsZ);
    m_gasCookerFire->setPosition(550, 810);
    addChild(m_gasCookerFire, kPropsZ);
    // Until the tutorial reaches the floor's own work, the cooks only pose at the front.
    if (tutorialStep > MyTutorialStep::kShowFarmButton) {
        return m_staff.build(this, m_refrigerator, m_cookingStove, m_gasCookerFire, kStaffZ);
    }
    return m_staff.buildOpening(this, m_refrigerator, m_cookingStove, m_gasCookerFire, kStaffZ);
}

// Results are ignored on purpose: a prop that can't be made is left out and the rest still stand.
// The gate is centred by its width, so a background 720 wide puts it at (720 - 644) / 2 = 38.
void MyDisplayFloorLayer::buildEntrance(const eng::Size& backgroundSize) {
    stand(this, m_floorObjects, MyDisplayFloorGate::create(),
          {(backgroundSize.width - kGateWidth) / 2, 176});
    stand(this, m_floorObjects, MyDisplayFloorGateLight::create(false), {209, 162});
    stand(this, m_floorObjects, MyDisplayFloorGateLight::create(true), {468, 162});
    stand(this, m_floorObjects, MyDisplayFloorGateFlowerpot::create(), {80, 160});
    stand(this, m_floorObjects, MyDisplayFloorGateMailbox::create(), {612, 128});
}

// The cooks use z 3 and 4 and the floor objects start at 6, so a cook stays behind the guests
// whatever their heights.
void MyDisplayFloorLayer::update(float dt) {
    m_staff.reorder();
    m_floorObjects.reorder(kFloorObjectsZ);
}

void MyDisplayFloorLayer::showPayment(int amount) {
    if (m_paymentLayer) m_paymentLayer->startAnimation(amount);
}

// Sets the speed only and starts no timer; the return to normal comes with onBonusTimeEnd.
void MyDisplayFloorLayer::startBonusTime() { setVisitorSpeed(kBonusTimeSpeed); }

// Needs a clock, so it may be called only after a successful init.
float MyDisplayFloorLayer::visitorSpeed() const { return m_visitorClock->timeScale(); }

void MyDisplayFloorLayer::onBonusTimeStart(MyGameManager* manager, long duration) {
    setVisitorSpeed(kBonusTimeSpeed);
}

void MyDisplayFloorLayer::onBonusTimeEnd(MyGameManager* manager) { setVisitorSpeed(kNormalSpeed); }

// The walks follow the clock and each figure has a time scale of its own; changing just one would
// leave the two at different speeds. The cast skips floor objects that are not guests.
void MyDisplayFloorLayer::setVisitorSpeed(float speed) {
    m_visitorClock->setTimeScale(speed);
    for (eng::Node* object : m_floorObjects) {
        if (auto* figure = dynamic_cast<MyDisplayVisitor*>(object)) figure->setTimeScale(speed);
    }
}
