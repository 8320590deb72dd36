/*
 * Ties one plot of the model to one sprite. Setup picks a frame, starts the idle motion if the
 * produce is already ripe and registers the sprite through follow(). From then on onSprouted()
 * brings the sprite back and restarts the motion, while hitTouch() collects, plays the sound and
 * hides it. The other kinds reuse follow(), showFrame(), collect() and the two motions, and
 * override the steps in which they differ.
 */
#include "screens/farm/MyDispalyFarmObject.h"

#include "engine/action/Action.h"
#include "engine/render/FrameCache.h"
#include "framework/cache/KCacheManager.h"
#include "screens/farm/MyFarmSounds.h"
#include "ui/system/MySounds.h"

namespace {

constexpr float kBeat = 0.6f;
constexpr float kEase = 2;
// Used as a pair with the axes swapped: 1.05 wide by 0.95 tall, then 0.95 wide by 1.05 tall, which
// keeps the drawn area nearly the same.
constexpr float kSquash = 1.05f;
constexpr float kStretch = 0.95f;
constexpr float kRock = 5;
constexpr float kRockLean = 1;

// The harvest sound of a plain plot or an animal, by what it shows.
const char* soundOf(int objectId) {
    switch (objectId) {
        case MyFarmItem::kObjectPig:
            return MySounds::kPig;
        case MyFarmItem::kObjectBeefCattle:
        case MyFarmItem::kObjectDairyAnimal:
            return MySounds::kCow;
        case MyFarmItem::kObjectHen:
            return MySounds::kChicken;
        case MyFarmItem::kObjectVegetableBed:
            return MyFarmSounds::kLeaves;
        case MyFarmItem::kObjectSea:
            return MyFarmSounds::kWaterDrop;
        default:
            return nullptr;
    }
}

}  // namespace

MyDispalyFarmObject::~MyDispalyFarmObject() {
    // The plot was given a plain pointer to this listener, so a plot that outlives the sprite has
    // to drop it here.
    if (std::shared_ptr<MyFarmItem> plot = m_plot.lock()) plot->removeUpdateEventListener(this);
}

bool MyDispalyFarmObject::initWithFilePath(const std::string& frameName,
                                           const std::shared_ptr<MyFarmItem>& plot) {
    if (!plot || !showFrame(frameName)) return false;
    // Covers produce that ripened before the sprite existed; onSprouted() serves the growths after
    // follow().
    if (plot->isSprouted()) startAnimation();
    return follow(plot);
}

bool MyDispalyFarmObject::follow(const std::shared_ptr<MyFarmItem>& plot) {
    if (!plot) return false;
    m_objectId = plot->getObjectId();
    m_plot = plot;
    plot->addUpdateEventListener(this);
    return true;
}

bool MyDispalyFarmObject::showFrame(const std::string& frameName) {
    eng::FrameCache& frames = eng::FrameCache::shared();
    eng::SpriteFrame* frame = frames.get(frameName);
    if (frame == nullptr) {
        KCacheManager::getInstance()->reload();
        frame = frames.get(frameName);
    }
    if (frame == nullptr) return false;
    setSpriteFrame(frame);
    return true;
}

bool MyDispalyFarmObject::hasItem() {
    std::shared_ptr<MyFarmItem> plot = m_plot.lock();
    return plot && plot->isSprouted();
}

int MyDispalyFarmObject::getArea() const {
    std::shared_ptr<MyFarmItem> plot = m_plot.lock();
    return plot ? plot->getArea() : -1;
}

int MyDispalyFarmObject::collect() {
    std::shared_ptr<MyFarmItem> plot = m_plot.lock();
    return plot ? plot->collectFoodstuffId() : -1;
}

int MyDispalyFarmObject::hitTouch() {
    if (m_plot.expired()) return -1;
    const int stuff = collect();
    // An object without a case in soundOf() is harvested silently.
    if (const char* sound = soundOf(m_objectId)) MySounds::playEffect(sound);
    setVisible(false);
    stopAllActions();
    return stuff;
}

void MyDispalyFarmObject::onSprouted(MyFarmItem*) {
    // Ends the earlier motion first, or two endless loops would drive the same scale.
    stopAllActions();
    setVisible(true);
    startAnimation();
}

void MyDispalyFarmObject::startAnimation() { startBreathing(); }

void MyDispalyFarmObject::startBreathing() {
    // The lead-in takes 0.6 s from rest to the squashed pose; the loop starts from that pose and
    // needs 1.2 s a round.
    runAction(eng::sequence({
        eng::easeInOut(eng::scaleTo(kBeat, kSquash, kStretch), kEase),
        eng::repeatForever(
            eng::sequence({eng::easeInOut(eng::scaleTo(kBeat, kStretch, kSquash), kEase),
                           eng::easeInOut(eng::scaleTo(kBeat, kSquash, kStretch), kEase)})),
    }));
}

void MyDispalyFarmObject::startRocking() {
    // The sideways skew swings between -5 and 5 after a lead-in to -5, while the other axis stays
    // at 1.
    runAction(eng::sequence({
        eng::easeInOut(eng::skewTo(kBeat, -kRock, kRockLean), kEase),
        eng::repeatForever(
            eng::sequence({eng::easeInOut(eng::skewTo(kBeat, kRock, kRockLean), kEase),
                           eng::easeInOut(eng::skewTo(kBeat, -kRock, kRockLean), kEase)})),
    }));
}
