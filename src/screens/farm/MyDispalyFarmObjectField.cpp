/*
 * Draws a pen by the animal its plot holds at the moment. The object id picks the frame, so both
 * setup and onSprouted() store the id before they look the frame up; touch and collection come
 * from the base class.
 */
#include "screens/farm/MyDispalyFarmObjectField.h"

#include "engine/system/Clock.h"

namespace {

constexpr double kMirrored = 0.5;

}  // namespace

bool MyDispalyFarmObjectField::initWithFilePath(const std::shared_ptr<MyFarmItem>& plot) {
    if (!plot) return false;
    // Must precede getSpriteFrameName(), which reads it; follow() sets it only at the end.
    m_objectId = plot->getObjectId();
    const char* frame = getSpriteFrameName();
    if (frame == nullptr || !showFrame(frame)) return false;
    if (plot->isSprouted()) startAnimation();
    return follow(plot);
}

const char* MyDispalyFarmObjectField::getSpriteFrameName() const {
    switch (m_objectId) {
        case MyFarmItem::kObjectPig:
            return "farm_pig.png";
        case MyFarmItem::kObjectBeefCattle:
            return "farm_cow.png";
        case MyFarmItem::kObjectDairyAnimal:
            return "farm_milk_cow.png";
        case MyFarmItem::kObjectHen:
            return "farm_chicken.png";
        default:
            return nullptr;
    }
}

void MyDispalyFarmObjectField::updateSpriteFrame() {
    if (const char* frame = getSpriteFrameName()) showFrame(frame);
}

void MyDispalyFarmObjectField::onSprouted(MyFarmItem* plot) {
    if (plot == nullptr) return;
    stopAllActions();
    // A new growth may bring another animal. The inherited hitTouch() picks its sound by this id
    // too, so picture and sound change together.
    m_objectId = plot->getObjectId();
    updateSpriteFrame();
    setFlipX(eng::Clock::randomReal() < kMirrored);
    setVisible(true);
    startAnimation();
}

void MyDispalyFarmObjectField::startAnimation() { startRocking(); }
