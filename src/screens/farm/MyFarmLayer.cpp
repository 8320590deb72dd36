/*
 * Builds the farm picture and turns touches into harvests. init() loads the atlases, sets up the
 * sky, makes a sprite for each plot the model hands over and adds signs for buying more. A finger
 * then goes from the touch handlers to harvestAt(), which asks the sprite for its foodstuff and
 * sends an icon flying to the bottom of the screen; Grandpa's gift is put in stock first and flies
 * icon by icon. The sky runs on callbacks that restart themselves. One touch is followed at a
 * time, and none begins while the speech bubble is open.
 */
#include "screens/farm/MyFarmLayer.h"

#include <cmath>
#include <iterator>

#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/system/Clock.h"
#include "model/farm/MyFarmItemKinds.h"
#include "model/game/MyGameManager.h"
#include "model/stock/MyFoodstuffContainer.h"
#include "screens/farm/MyDispalyFarmObject.h"
#include "screens/farm/MyDispalyFarmObjectField.h"
#include "screens/farm/MyDispalyFarmObjectGrandpa.h"
#include "screens/farm/MyDispalyFarmObjectTree.h"
#include "screens/farm/MyDispalyFarmObjectWindmill.h"
#include "screens/farm/MyFarmSpeakLayer.h"
#include "screens/farm/SceneFarm.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialStep.h"
#include "ui/widget/MyNotificationLayer.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr const char* kPlotImage = "image/farm_textures.png";
constexpr const char* kPlotPlist = "image/farm_textures.plist";
constexpr const char* kBackgroundImage = "image/farm_background_textures.png";
constexpr const char* kBackgroundPlist = "image/farm_background_textures.plist";
constexpr const char* kSunrayImage = "image/farm_sunray.png";
constexpr const char* kIconImage = "image/ingredients.png";
constexpr const char* kBackground = "farm_background.png";
constexpr const char* kCloud1 = "farm_cloud1.png";
constexpr const char* kCloud2 = "farm_cloud2.png";
constexpr const char* kRainbow = "farm_rainbow.png";
constexpr const char* kTree = "farm_tree.png";
constexpr const char* kWindmillBody = "farm_windmill_body.png";
constexpr const char* kWindmillSails = "farm_windmill_flier.png";
constexpr const char* kVegetable = "farm_spinach.png";
constexpr const char* kFish = "farm_fish.png";
constexpr const char* kExtend = "farm_extend.png";

// Depths in the layer, and in the background batch.
constexpr int kZBackground = 0, kZPlots = 1, kZSunray = 10, kZExtend = 20, kZFlower = 30,
              kZIcons = 40, kZSpeak = 50, kZToast = 60;
// Rainbow and clouds lie behind the picture, so they show only where it lets them through, with
// the layer's own colour behind them.
constexpr int kZRainbow = 0, kZClouds = 1, kZPicture = 2;

// Lower left corners (the bottom middle for the pens and Grandpa) of the plots by area and
// index, in the order the model hands them over.
constexpr eng::Vec2 kTrees[] = {{71, 568}, {74, 480}, {60, 387}, {38, 293}};
constexpr eng::Vec2 kWindmills[] = {{243, 702}, {385, 737}, {92, 736}, {531, 702}};
constexpr eng::Vec2 kFields[] = {{305, 620}, {298, 531}, {300, 435}};
constexpr eng::Vec2 kVegetables[] = {{532, 637}, {455, 646}, {387, 640}, {501, 560},
                                     {424, 564}, {520, 473}, {445, 491}, {380, 486}};
constexpr eng::Vec2 kSea[] = {{230, 291}, {353, 303}, {191, 204}, {307, 223}, {419, 202}};
constexpr eng::Vec2 kGrandpa{583, 295};
// Trees take depths 4 to 7 by index, so a later tree, which stands lower in the picture, covers
// the one behind it. Vegetables at 11 lie in front of them all.
constexpr int kTreeZ = 4, kVegetableZ = 11;

// Where the sign for the next plot of an area stands, by the area's bought count from 1; the
// sea starts with two.
struct ExtendRow {
    MyFarmItem::Area area;
    // Read at the bought count minus one: with one tree bought the sign stands at {100, 499}, near
    // the second tree's place.
    eng::Vec2 at[7];
    // How many entries of the array are filled in; a higher bought count gets no sign.
    int count;
};
// A negative x marks a count that has no sign, as for a sea with a single plot.
constexpr eng::Vec2 kNone{-1, -1};
constexpr ExtendRow kExtendRows[] = {
    {MyFarmItem::kAreaTree, {{100, 499}, {87, 396}, {81, 304}}, 3},
    {MyFarmItem::kAreaFarm,
     {{453, 646}, {384, 643}, {498, 556}, {422, 560}, {520, 462}, {445, 464}, {377, 470}},
     7},
    {MyFarmItem::kAreaField, {{263, 538}, {265, 440}}, 2},
    {MyFarmItem::kAreaWindmill, {{383, 749}, {91, 750}, {530, 714}}, 3},
    {MyFarmItem::kAreaSea, {kNone, {199, 205}, {319, 225}, {435, 200}}, 4},
};

constexpr float kSignLean = 8;
constexpr float kSignFirst = 0.5f;
constexpr float kSignSwing = 1;

// The first cloud crosses at a height between 735 and 865, the second stays at 735.
constexpr float kCloudLow = 735;
constexpr float kCloudRise = 130;
constexpr float kSkyPass = 8;
constexpr float kSkyPassSpread = 2;
constexpr eng::Vec2 kSunrayAt{1053, 1216};
constexpr float kSunrayStart = -22.5f;
constexpr float kSunraySwing = 45;
constexpr double kRainbowChance = 0.9;
constexpr std::uint8_t kRainbowOpacity = 48;
constexpr eng::Vec2 kRainbowCorner{15, 748};
constexpr float kRainbowPass = 2;
constexpr float kRainbowPassSpread = 0.5f;

constexpr float kFlowerLife = 0.5f;
constexpr float kFlowerLifeVariance = 0.2f;
constexpr float kBubbleLeft = 10;
constexpr float kBubbleY = 340;
constexpr float kTargetLift = 100;

constexpr int kIcon = 64;
constexpr int kIconsARow = 10;
constexpr float kIconLift = 100;
constexpr float kIconScale = 1.5f;
constexpr float kIconFadeIn = 0.4f;
constexpr float kIconFlight = 1;
constexpr float kIconEase = 1.5f;
constexpr float kIconArc = 200;
constexpr float kIconFadeOut = 0.2f;
// Comes on top of kIconLift, so a gift icon starts 280 above Grandpa's own position.
constexpr float kGiftLift = 180;
constexpr float kGiftInterval = 0.1f;

float random01() { return static_cast<float>(eng::Clock::randomReal()); }

// Expects a share from 0 to 1 and cuts off the fraction: 0.1 gives 25, 0.4 gives 102. A larger
// share would not fit the byte.
std::uint8_t opacityOf(double share) { return static_cast<std::uint8_t>(share * 255); }

}  // namespace

MyFarmLayer* MyFarmLayer::create(SceneFarm* scene, eng::Size contentSize, eng::Vec2 validOrigin,
                                 eng::Size validSize) {
    return eng::create<MyFarmLayer>(scene, contentSize, validOrigin, validSize);
}

MyFarmLayer::~MyFarmLayer() {
    for (MyDispalyFarmObject* object : m_objects) {
        // onIterate() retained each sprite, so it is still alive after its parent lets go;
        // release() must come last. When the sprite is destroyed, it takes itself off its plot's
        // listeners.
        object->removeFromParent();
        object->release();
    }
}

bool MyFarmLayer::init(SceneFarm* scene, eng::Size contentSize, eng::Vec2 validOrigin,
                       eng::Size validSize) {
    if (scene == nullptr || !eng::ColorLayer::init(kSky, contentSize)) return false;
    m_scene = scene;
    m_validOrigin = validOrigin;
    m_validSize = validSize;
    // A copy taken on entry; the landing of an icon compares against it and later clears it.
    m_tutorialStep = MyTutorialStep::current();

    // Both atlases have to be in before the first lookup by frame name; an expired handle means
    // that loading failed.
    if (m_cache.loadTextureAtlas(kPlotImage, kPlotPlist).expired() ||
        m_cache.loadTextureAtlas(kBackgroundImage, kBackgroundPlist).expired()) {
        return false;
    }
    m_backgroundBatch = m_cache.createSpriteBatchNode(kBackgroundImage, kBackgroundPlist);
    m_plotBatch = m_cache.createSpriteBatchNode(kPlotImage, kPlotPlist);
    eng::Sprite* picture = m_cache.createWithSpriteFrameName(kBackground);
    if (!m_backgroundBatch || !m_plotBatch || !picture) return false;
    // With both batches at the layer's origin, a plot's bounding box and a touch point in layer
    // coordinates can be compared directly, as harvestAt() does. Moving a batch would shift the
    // touch areas away from the plots.
    for (eng::SpriteBatch* batch : {m_backgroundBatch.get(), m_plotBatch.get()}) {
        batch->setAnchorPoint({0, 0});
        batch->setPosition(0, 0);
    }
    addChild(m_backgroundBatch, kZBackground);
    addChild(m_plotBatch, kZPlots);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    m_backgroundBatch->addChild(picture, kZPicture);
    if (!buildSky()) return false;

    m_iconBatch = m_cache.createSpriteBatchNode(kIconImage);
    if (!m_iconBatch) return false;
    addChild(m_iconBatch, kZIcons);
    // Where the icons land: the middle of the layer, 100 above the lower edge of the valid area.
    m_target = eng::Vec2(contentSize.width / 2, validOrigin.y + kTargetLift);

    MyGameManager* game = MyGameManager::sharedManager();
    game->getFarmContainer()->iterate(
        [this](MyFarmContainer& farm, const std::shared_ptr<MyFarmItem>& plot) {
            return onIterate(farm, plot);
        });
    // During the tutorial there are no signs, and m_extendMenu stays null.
    if (game->isFinishTutorial()) buildExtendMenu();

    m_flower = eng::FlowerEffect::create();
    m_speakLayer = MyFarmSpeakLayer::create(this);
    m_notification = MyNotificationLayer::create(contentSize, validOrigin.y + validSize.height);
    if (!m_flower || !m_speakLayer || !m_notification) return false;
    m_flower->config().lifespan = kFlowerLife;
    m_flower->config().lifespanVariance = kFlowerLifeVariance;
    m_flower->setVisible(false);
    addChild(m_flower, kZFlower);
    m_speakLayer->setVisible(false);
    m_speakLayer->setPosition(validOrigin.x + kBubbleLeft, kBubbleY);
    addChild(m_speakLayer, kZSpeak);
    addChild(m_notification, kZToast);

    setTouchMode(eng::TouchMode::OneByOne);
    // Comes last because the touch handlers use the bubble and the flower effect without a null
    // check.
    setTouchEnabled(true);
    return true;
}

bool MyFarmLayer::buildSky() {
    const float width = contentSize().width;
    m_cloud1 = m_cache.createWithSpriteFrameName(kCloud1);
    m_cloud2 = m_cache.createWithSpriteFrameName(kCloud2);
    m_sunray = m_cache.createSprite(kSunrayImage);
    if (!m_cloud1 || !m_cloud2 || !m_sunray) return false;
    // The start and end must be set before the first call below, which reads them. The end lies a
    // whole cloud width past the left edge.
    m_cloud1StartX = width;
    m_cloud1EndX = -m_cloud1->contentSize().width;
    m_backgroundBatch->addChild(m_cloud1, kZClouds);
    // Each of these completion handlers also serves as the starter: it sets up one pass and has
    // itself called again at the end.
    onCompleteAnimateCloud1();
    m_cloud2StartX = width;
    m_cloud2EndX = -m_cloud2->contentSize().width;
    m_backgroundBatch->addChild(m_cloud2, kZClouds);
    onCompleteAnimateCloud2();

    // Pins the upper right corner, so the rays swing around that point and not around their
    // middle.
    m_sunray->setAnchorPoint({1, 1});
    m_sunray->setPosition(kSunrayAt);
    m_sunray->setRotation(kSunrayStart);
    onCompleteAnimateSunray();
    addChild(m_sunray, kZSunray);

    // A rainbow on about one visit in ten, never later in the visit.
    if (random01() > kRainbowChance) {
        m_rainbow = m_cache.createWithSpriteFrameName(kRainbow);
        // The rainbow is an extra: a missing frame leaves it out and does not fail the layer,
        // unlike the clouds and the sunray.
        if (m_rainbow) {
            const eng::Size size = m_rainbow->contentSize();
            m_rainbow->setOpacity(kRainbowOpacity);
            m_rainbow->setPosition(kRainbowCorner.x + size.width / 2,
                                   kRainbowCorner.y + size.height / 2);
            onCompleteAnimateRainbow();
            m_backgroundBatch->addChild(m_rainbow, kZRainbow);
        }
    }
    return true;
}

// Makes the sprite that suits the plot's area and puts it at the next free place of that area's
// table. The five counters are the only link between a plot and its place, so the order of the
// calls decides where a plot stands.
bool MyFarmLayer::onIterate(MyFarmContainer&, const std::shared_ptr<MyFarmItem>& plot) {
    if (!plot) return false;
    MyDispalyFarmObject* object = nullptr;
    const eng::Vec2* table = nullptr;
    std::size_t size = 0;
    int* counter = nullptr;
    // By kind: lower left corner (true) or bottom middle, and the depth in the batch.
    bool byCorner = true;
    bool byMiddle = false;
    int z = 0;
    switch (plot->getArea()) {
        case MyFarmItem::kAreaTree:
            object = MyDispalyFarmObjectTree::createWithSpriteFrameName(kTree, plot);
            table = kTrees, size = std::size(kTrees), counter = &m_countTree;
            // The counter still holds this tree's own index here; it moves on only after the
            // switch.
            z = kTreeZ + m_countTree;
            break;
        case MyFarmItem::kAreaWindmill:
            object = MyDispalyFarmObjectWindmill::createWithSpriteFrameName(kWindmillBody,
                                                                            kWindmillSails, plot);
            table = kWindmills, size = std::size(kWindmills), counter = &m_countWindmill;
            // The first and the last mill stand lower in the picture, at 702, and so go in front
            // of the two at about 737.
            z = m_countWindmill == 0 || m_countWindmill == 3 ? 1 : 0;
            break;
        case MyFarmItem::kAreaField:
            object = MyDispalyFarmObjectField::createWithSpriteFrameName(plot);
            table = kFields, size = std::size(kFields), counter = &m_countField;
            byCorner = false;
            break;
        case MyFarmItem::kAreaFarm:
            object = MyDispalyFarmObject::createWithSpriteFrameName(kVegetable, plot);
            table = kVegetables, size = std::size(kVegetables), counter = &m_countFarm;
            z = kVegetableZ;
            break;
        case MyFarmItem::kAreaSea:
            object = MyDispalyFarmObject::createWithSpriteFrameName(kFish, plot);
            table = kSea, size = std::size(kSea), counter = &m_countSea;
            // Sea plots are placed by their corner too, but turn and scale around their centre,
            // not their foot.
            byMiddle = true;
            break;
        case MyFarmItem::kAreaGrandpa:
            object = MyDispalyFarmObjectGrandpa::createWithSpriteFrameName(plot);
            table = &kGrandpa, size = 1;
            byCorner = false;
            break;
        default:
            return true;
    }
    // A plot beyond the picture's places, or one that can't be drawn, stays off screen.
    const int index = counter ? (*counter)++ : 0;
    // The index was used up even when no sprite came out, so the plots after it keep their own
    // places. With eight vegetable places, a ninth bed has index 8 and is skipped.
    if (object == nullptr || index >= static_cast<int>(size)) return true;

    const bool standing =
        plot->getArea() == MyFarmItem::kAreaTree || plot->getArea() == MyFarmItem::kAreaWindmill;
    // Trees and mills stay in view between harvests, so being bought is enough; the other kinds
    // appear only while ripe.
    object->setVisible(standing ? plot->isPurchased() : plot->isSprouted());
    const eng::Size frame = object->contentSize();
    const eng::Vec2 at = table[index];
    if (byMiddle) {
        object->setAnchorPoint({0.5f, 0.5f});
        object->setPosition(at.x + frame.width / 2, at.y + frame.height / 2);
    } else {
        // Anchored at the foot, so breathing and rocking leave the plot standing on its spot. A
        // corner at x 71 with a frame 100 wide puts the anchor at 121.
        object->setAnchorPoint({0.5f, 0});
        object->setPosition(byCorner ? at.x + frame.width / 2 : at.x, at.y);
    }
    // m_objects holds plain pointers; this reference keeps them valid until the destructor gives
    // it back.
    object->retain();
    m_objects.push_back(object);
    m_plotBatch->addChild(object, z);
    return true;
}

// Sets up one swinging sign for each area that can still grow, at the place for its bought count.
// An area at its limit, or with a count outside its row, is passed over.
void MyFarmLayer::buildExtendMenu() {
    const MyFarmContainer& farm = *MyGameManager::sharedManager()->getFarmContainer();
    std::vector<eng::MenuItem*> signs;
    for (const ExtendRow& row : kExtendRows) {
        // The last branch stands for the sea, so a new area in kExtendRows needs a branch of its
        // own here.
        const bool limit = row.area == MyFarmItem::kAreaTree       ? farm.isLimitTree()
                           : row.area == MyFarmItem::kAreaFarm     ? farm.isLimitFarm()
                           : row.area == MyFarmItem::kAreaField    ? farm.isLimitField()
                           : row.area == MyFarmItem::kAreaWindmill ? farm.isLimitWindMill()
                                                                   : farm.isLimitSea();
        const int bought = farm.getPurchasedCount(row.area);
        // The lower bound protects the index below, which is the count minus one.
        if (limit || bought < 1 || bought > row.count) continue;
        const eng::Vec2 at = row.at[bought - 1];
        if (at.x < 0) continue;
        eng::MenuItemImage* sign = createPictureButton(
            m_cache, kExtend, [this](eng::MenuItem* item) { onPressedMenuPurchased(item); });
        if (sign == nullptr) continue;
        sign->setAnchorPoint({0.5f, 0});
        sign->setPosition(at.x + sign->normalImage()->contentSize().width / 2, at.y);
        // The turns are relative: -8 first, then +16 and -16 by turns, so the sign swings between
        // -8 and 8 and does not drift.
        sign->runAction(eng::sequence({
            eng::easeInOut(eng::rotateBy(kSignFirst, -kSignLean), 2),
            eng::repeatForever(
                eng::sequence({eng::easeInOut(eng::rotateBy(kSignSwing, 2 * kSignLean), 2),
                               eng::easeInOut(eng::rotateBy(kSignSwing, -2 * kSignLean), 2)})),
        }));
        // Carries the area to onPressedMenuPurchased(), which hands it to the bubble.
        sign->setTag(row.area);
        signs.push_back(sign);
    }
    // Without a sign no menu is made, which is why its users test the pointer.
    if (signs.empty()) return;
    m_extendMenu = eng::Menu::create();
    for (eng::MenuItem* sign : signs) m_extendMenu->addChild(sign);
    m_extendMenu->setContentSize(contentSize());
    m_extendMenu->setAnchorPoint({0, 0});
    m_extendMenu->setPosition(0, 0);
    addChild(m_extendMenu, kZExtend);
}

void MyFarmLayer::onCompleteAnimateCloud1() {
    // Drawn once for each pass and used for both ends, so the cloud moves level.
    const float y = kCloudLow + kCloudRise * random01();
    m_cloud1->setPosition(m_cloud1StartX, y);
    m_cloud1->runAction(eng::sequence({
        eng::delay(random01()),
        eng::moveTo(kSkyPass + kSkyPassSpread * random01(), {m_cloud1EndX, y}),
        eng::call([this] { onCompleteAnimateCloud1(); }),
    }));
}

void MyFarmLayer::onCompleteAnimateCloud2() {
    m_cloud2->setPosition(m_cloud2StartX, kCloudLow);
    m_cloud2->runAction(eng::sequence({
        eng::delay(random01()),
        eng::moveTo(kSkyPass + kSkyPassSpread * random01(), {m_cloud2EndX, kCloudLow}),
        eng::call([this] { onCompleteAnimateCloud2(); }),
    }));
}

void MyFarmLayer::onCompleteAnimateSunray() {
    const float duration = kSkyPass + kSkyPassSpread * random01();
    const float turn = m_sunrayBack ? -kSunraySwing : kSunraySwing;
    // Flipped on each run, so a turn is followed by its opposite and the rays come back to their
    // starting angle.
    m_sunrayBack = !m_sunrayBack;
    // Between 0.4 and 1 of full opacity, that is from 102 up to 255.
    const std::uint8_t opacity = opacityOf(0.4 + 0.6 * eng::Clock::randomReal());
    m_sunray->runAction(eng::sequence({
        eng::spawn({eng::sineInOut(eng::rotateBy(duration, turn)),
                    eng::bounceIn(eng::fadeTo(duration, opacity))}),
        eng::call([this] { onCompleteAnimateSunray(); }),
    }));
}

void MyFarmLayer::onCompleteAnimateRainbow() {
    const float duration = kRainbowPass + kRainbowPassSpread * random01();
    // Kept faint: from 25 to about 102 out of 255.
    const std::uint8_t opacity = opacityOf(0.1 + 0.3 * eng::Clock::randomReal());
    m_rainbow->runAction(eng::sequence({
        eng::bounceIn(eng::fadeTo(duration, opacity)),
        eng::call([this] { onCompleteAnimateRainbow(); }),
    }));
}

void MyFarmLayer::onPressedMenuPurchased(eng::MenuItem* sender) {
    if (sender == nullptr) return;
    MySounds::playEffect(MySounds::kCursor);
    // The signs stay off while the bubble is open; hideSpeakLayer() has to follow to turn them on
    // again.
    if (m_extendMenu) m_extendMenu->setEnabled(false);
    m_speakLayer->showLayer(sender->tag(), sender);
}

void MyFarmLayer::hideSpeakLayer() {
    m_speakLayer->setVisible(false);
    if (m_extendMenu) m_extendMenu->setEnabled(true);
}

void MyFarmLayer::showWarningMessage(const char* text) { m_notification->showWarning(text); }

void MyFarmLayer::setTouchEnabledFarm(bool enabled) {
    // A touch still being followed may never report its end once touches are off. If m_following
    // stayed set, onTouchBegan() would refuse the next touches.
    if (!enabled) forgetTouch();
    setTouchEnabled(enabled);
}

void MyFarmLayer::forgetTouch() {
    m_following = false;
    // The effect is null until init() has come that far.
    if (m_flower) m_flower->setVisible(false);
}

bool MyFarmLayer::onTouchBegan(eng::Touch* touch) {
    // A second finger is turned away while the first is followed, as m_touchId has room for one.
    if (touch == nullptr || m_speakLayer->isVisible() || m_following) return false;
    const eng::Vec2 point = touch->locationInNode(this);
    // Harvests at once, so a plain tap is enough and no movement is needed.
    harvestAt(point);
    m_following = true;
    m_touchId = touch->id();
    m_flower->resetSystem();
    m_flower->setPosition(point);
    m_flower->setVisible(true);
    return true;
}

void MyFarmLayer::onTouchMoved(eng::Touch* touch) {
    if (touch == nullptr || !m_following || touch->id() != m_touchId) return;
    const eng::Vec2 point = touch->locationInNode(this);
    // Dragging harvests the ripe plots the finger passes over, one at most for each move.
    harvestAt(point);
    m_flower->setPosition(point);
}

void MyFarmLayer::onTouchEnded(eng::Touch* touch) {
    if (touch != nullptr && m_following && touch->id() == m_touchId) forgetTouch();
}

void MyFarmLayer::onTouchCancelled(eng::Touch* touch) { onTouchEnded(touch); }

void MyFarmLayer::onExit() {
    // Leaving with a finger down must not leave m_following set for the next visit.
    forgetTouch();
    eng::ColorLayer::onExit();
}

// Takes the first ripe plot under the point, in the order the plots were made and not by depth,
// and stops there.
void MyFarmLayer::harvestAt(eng::Vec2 point) {
    for (MyDispalyFarmObject* object : m_objects) {
        if (!object->hasItem() || !object->boundingBox().contains(point)) continue;
        // Read before the touch changes the plot, since it decides which way the harvest goes:
        // Grandpa's hitTouch() returns -1 whatever happens, so the result can't tell him apart.
        const int area = object->getArea();
        const int stuff = object->hitTouch();
        if (area == MyFarmItem::kAreaGrandpa) {
            startAnimateCollectFoodstuffGrandpa(object->position());
        } else {
            startAnimateCollectFoodstuff(stuff, object->position());
        }
        return;
    }
}

void MyFarmLayer::startAnimateCollectFoodstuff(MyFoodstuffItem::StuffId stuffId, eng::Vec2 point) {
    // These two values bring no icon; -1 is what a sprite returns when its plot is gone.
    if (stuffId == -1 || stuffId == 0) return;
    const eng::Rect cell = eng::Rect::gridCell(stuffId, kIconsARow, kIcon);
    // The icon is cut from the batch's own texture, as a batch draws its children from a single
    // one.
    eng::Sprite* icon = eng::Sprite::createWithTexture(m_iconBatch->texture(), cell);
    if (icon == nullptr) return;
    const eng::Vec2 start(point.x, point.y + kIconLift);
    icon->setPosition(start);
    icon->setOpacity(0);
    icon->setScale(kIconScale);
    // The curve bends over a point halfway across. From (300, 400) to a target at (320, 100) it
    // starts at (300, 500), bends towards (310, 600) and comes down to the target.
    const eng::Bezier curve{start, {(point.x + m_target.x) / 2, point.y + kIconArc}, m_target};
    // An icon lives for 1.6 s: 0.4 to appear, 1 to fly and 0.2 to fade, after which the callback
    // removes it.
    icon->runAction(eng::sequence({
        eng::fadeIn(kIconFadeIn),
        eng::easeIn(eng::bezierTo(kIconFlight, curve), kIconEase),
        eng::fadeOut(kIconFadeOut),
        eng::call([this, icon] { onCompleteAnimateFoodstuffSprite(icon); }),
    }));
    m_iconBatch->addChild(icon);
}

void MyFarmLayer::onCompleteAnimateFoodstuffSprite(eng::Node* node) {
    if (node) node->removeFromParent();
    // The first foodstuff that lands in the farm's mission clears it, once.
    if (m_tutorialStep == MyTutorialStep::kMissionFarmStart) {
        // Reset before the call, so the other icons still in the air find no mission to clear.
        m_tutorialStep = -1;
        m_scene->showMissionClear();
    }
}

// Fetches the gift, books it and starts the flight. Because the stock is filled up front, leaving
// the farm halfway costs only the remaining icons, not the foodstuffs.
void MyFarmLayer::startAnimateCollectFoodstuffGrandpa(eng::Vec2 point) {
    m_giftFrom = eng::Vec2(point.x, point.y + kGiftLift);
    MyFarmItemGrandpa::getFoodstuffArrayFromGrandpa(m_gift);
    // The whole gift is in the stock before the first icon flies.
    MyFoodstuffContainer* stock = MyGameManager::sharedManager()->getFoodstuffContainer();
    for (MyFoodstuffItem::StuffId id : m_gift) {
        // An id the stock has no item for is passed over.
        if (MyFoodstuffItem* item = stock->getItem(id)) {
            item->setDiscoverd(true, false);
            item->increase();
        }
    }
    iterateCollectFoodstuffGrandpa();
}

// Sends one icon and calls itself again 0.1 s later. With three foodstuffs the icons start at 0,
// 0.1 and 0.2 s, and the fourth call finds the list used up.
void MyFarmLayer::iterateCollectFoodstuffGrandpa() {
    if (m_giftIndex >= m_gift.size()) {
        // Emptied and set back to zero, so the next gift starts from its first foodstuff.
        m_gift.clear();
        m_giftIndex = 0;
        return;
    }
    startAnimateCollectFoodstuff(m_gift[m_giftIndex], m_giftFrom);
    ++m_giftIndex;
    runAction(eng::sequence(
        {eng::delay(kGiftInterval), eng::call([this] { iterateCollectFoodstuffGrandpa(); })}));
}
