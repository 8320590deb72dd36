/*
 * Builds the town map and keeps its scenery moving. init loads the map and label pictures into one
 * cache, then walks the Button values, which index the building table, the label table and the
 * handler array alike. Open buildings and their plates go into the menu, while closed buildings
 * and scenery go into the batch. A press on either a building or its plate ends in pressed, which
 * passes the scene number to the scene. The train keeps going because its two completion handlers
 * start each other.
 */
#include "screens/town/MyShoppingLayer.h"

#include <array>
#include <vector>

#include "engine/action/Action.h"
#include "engine/system/Clock.h"
#include "engine/system/Language.h"
#include "framework/action/KCallStdFunc.h"
#include "model/game/MyGameManager.h"
#include "screens/town/SceneShopping.h"
#include "ui/system/MyLanguageAtlas.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialStep.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr const char* kMapImage = "image/map_textures.png";
constexpr const char* kMapPlist = "image/map_textures.plist";
constexpr const char* kLabelStem = "image/map_textures_label";

constexpr float kLabelBeat = 0.8f;
constexpr float kLabelLarge = 1.05f;
constexpr float kLabelSmall = 0.95f;
constexpr float kRate = 2;

// Batch z-orders, back to front.
constexpr int kZCars = 0;
constexpr int kZFestival = 2;
constexpr int kZStation = 6;
constexpr int kZTrain = 6;
constexpr int kZBoat = 8;
constexpr int kZPort = 9;
constexpr int kZClosed = 10;
// This order and kZMenu count within the layer, not the batch, so open buildings and plates draw
// over everything in the batch, whatever its order there.
constexpr int kZBatch = 10;
constexpr int kZMenu = 20;
// Within the menu.
constexpr int kZLabel = 1;

// A boat is in the harbour this often.
constexpr double kBoatAbsent = 0.2;
constexpr float kBoatBob = 5;
constexpr float kBoatBeat = 1;

// Where a building stands: x is its left edge, its right edge (from the valid area's right
// less 56) or its centre; y its bottom.
enum class Side { Left, Right, Centre };
// For Side::Right the code takes the edge from the valid area and ignores x, which is why those
// rows hold 0. Left and Centre use x as it stands, without adding the valid origin.
struct Place {
    const char* frame;
    Side side;
    float x;
    float bottom;
    int scene;
};
constexpr float kRightInset = 56;
// Indexed by Button, so the rows must keep the enum's order; a swapped row would put a building in
// another's place and send its press to the wrong scene.
constexpr std::array<Place, MyShoppingLayer::kButtonCount> kPlaces = {{
    {"map_button_my_shop.png", Side::Left, 151, 719, kSceneReport},
    {"map_button_furniture.png", Side::Right, 0, 722, kSceneShoppingFurniture},
    {"map_button_foodstore.png", Side::Left, 142, 506, kSceneShoppingFoodstuff},
    {"map_button_bookstore.png", Side::Right, 0, 497, kSceneShoppingRecipe},
    {"map_button_cookware.png", Side::Centre, 219, 272, kSceneShoppingCookware},
}};

// English plates by their lower-left corner, x from the valid origin; Japanese plates by their
// top edge, beside the building on the side it stands.
struct LabelPlace {
    const char* frame;
    eng::Vec2 english;
    bool rightSide;
    float japaneseTop;
};
constexpr float kJapaneseLeftInset = 26;
constexpr float kJapaneseRightInset = 1;
// Indexed by Button as well: row i names the building in row i of kPlaces.
constexpr std::array<LabelPlace, MyShoppingLayer::kButtonCount> kLabels = {{
    {"map_label_my_shop.png", {15, 648}, false, 745},
    {"map_label_funiture.png", {294, 633}, true, 748},
    {"map_label_foodstore.png", {4, 433}, false, 532},
    {"map_label_bookstore.png", {302, 441}, true, 523},
    {"map_label_cookware.png", {23, 179}, false, 298},
}};

struct Decoration {
    const char* frame;
    eng::Vec2 lowerLeft;
    int z;
};
constexpr Decoration kPort{"map_port.png", {512, 179}, kZPort};
constexpr Decoration kFestival{"map_festival.png", {211, 571}, kZFestival};
constexpr Decoration kStation{"map_station.png", {316, 264}, kZStation};
constexpr const char* kBoat = "map_boat.png";
constexpr eng::Vec2 kFirstBoat{621, 257};
constexpr eng::Vec2 kSecondBoat{561, 223};
constexpr const char* kTrain = "map_train.png";

}  // namespace

MyShoppingLayer* MyShoppingLayer::create(SceneShopping* scene, const eng::Size& backgroundSize,
                                         const eng::Vec2& validOrigin, const eng::Size& validSize) {
    return eng::create<MyShoppingLayer>(scene, backgroundSize, validOrigin, validSize);
}

// Rank 2 opens the book and cookware shops, and rank 3 adds foodstuffs. The player's own shop
// depends on the tutorial step alone, whatever the rank. A value outside the five buildings counts
// as closed.
bool MyShoppingLayer::isOpen(Button button, int rank, int tutorialStep) {
    switch (button) {
        case kMyShop:
            return tutorialStep >= MyTutorialStep::kMissionBuyTableSetEnd;
        case kFurniture:
            return true;
        case kFoodstuff:
            return rank >= 3;
        case kBook:
        case kCookware:
            return rank >= 2;
        default:
            return false;
    }
}

bool MyShoppingLayer::init(SceneShopping* scene, const eng::Size& backgroundSize,
                           const eng::Vec2& validOrigin, const eng::Size& validSize) {
    if (!eng::Layer::init()) return false;
    // The scene, valid area and language must be set before the buttons are built: addButton and
    // addLabel compute positions from them.
    m_scene = scene;
    m_validOrigin = validOrigin;
    m_validSize = validSize;
    const int step = MyTutorialStep::current();
    const int rank = MyGameManager::sharedManager()->getRank();
    m_japanese = eng::Language::current() == eng::Language::kJapanese;

    m_batch = m_cache.createSpriteBatchNode(kMapImage, kMapPlist);
    if (!m_batch) return false;
    m_batch->setAnchorPoint({0, 0});
    m_batch->setPosition(0, 0);
    addChild(m_batch, kZBatch);
    m_carManager.initialize(m_batch, kZCars);
    if (!MyLanguageAtlas(kLabelStem).load(m_cache)) {
        return false;
    }

    m_menu = eng::Menu::create();
    // In Button order, since the loop pairs handlers[i] with building i.
    const std::array<Handler, kButtonCount> handlers = {
        &MyShoppingLayer::onPressedMenuKelvo, &MyShoppingLayer::onPressedMenuFuniture,
        &MyShoppingLayer::onPressedMenuFoodstuff, &MyShoppingLayer::onPressedMenuBook,
        &MyShoppingLayer::onPressedMenuCookware};
    for (int i = 0; i < kButtonCount; ++i) {
        const Button button = static_cast<Button>(i);
        if (!addButton(button, isOpen(button, rank, step), handlers[i])) return false;
    }
    // The menu covers the background from its lower-left corner, so item positions are map
    // coordinates, the same as those in the batch.
    m_menu->setContentSize(backgroundSize);
    m_menu->setAnchorPoint({0, 0});
    m_menu->setPosition(0, 0);
    addChild(m_menu, kZMenu);

    addDecorations();
    setContentSize(backgroundSize);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    return true;
}

bool MyShoppingLayer::addButton(Button button, bool open, Handler handler) {
    const Place& place = kPlaces[button];
    eng::Sprite* normal = m_cache.createWithSpriteFrameName(place.frame);
    if (normal == nullptr) return false;
    const eng::Size size = normal->contentSize();
    float left = place.x;
    // In a valid area from 0 to 640, a building 200 wide gets its left edge at 640 - 56 - 200 =
    // 384 and its centre at 484.
    if (place.side == Side::Right) {
        left = m_validOrigin.x + m_validSize.width - kRightInset - size.width;
    } else if (place.side == Side::Centre) {
        left = place.x - size.width / 2;
    }
    const eng::Vec2 centre(left + size.width / 2, place.bottom + size.height / 2);
    // A closed building ends here: it gets no menu item and no plate, so nothing of it can be
    // pressed.
    if (!open) {
        normal->setPosition(centre);
        m_batch->addChild(normal, kZClosed);
        return true;
    }
    // The pressed face is a second sprite of the same frame, only tinted.
    eng::Sprite* selected = m_cache.createWithSpriteFrameName(place.frame);
    selected->setColor(kPictureButtonPressedTint);
    eng::MenuItemImage* item = eng::MenuItemImage::create(
        normal, selected, [this, handler](eng::MenuItem* sender) { (this->*handler)(sender); });
    if (item == nullptr) return false;
    item->setPosition(centre);
    m_menu->addChild(item);
    return addLabel(button, handler);
}

// The plate is a menu item of its own with the building's handler, so pressing the name works like
// pressing the building.
bool MyShoppingLayer::addLabel(Button button, Handler handler) {
    const LabelPlace& place = kLabels[button];
    eng::Sprite* normal = m_cache.createWithSpriteFrameName(place.frame);
    eng::Sprite* selected = m_cache.createWithSpriteFrameName(place.frame);
    if (normal == nullptr || selected == nullptr) return false;
    selected->setColor(kPictureButtonPressedTint);
    eng::MenuItemImage* label = eng::MenuItemImage::create(
        normal, selected, [this, handler](eng::MenuItem* sender) { (this->*handler)(sender); });
    if (label == nullptr) return false;
    const eng::Size size = normal->contentSize();
    eng::Vec2 lowerLeft(m_validOrigin.x + place.english.x, place.english.y);
    // Japanese plates hang from a top edge, so the height is subtracted. In a valid area from 0 to
    // 640, the furniture plate at 120 by 40 gets its lower-left corner at (519, 708).
    if (m_japanese) {
        const float left =
            place.rightSide ? m_validOrigin.x + m_validSize.width - kJapaneseRightInset - size.width
                            : m_validOrigin.x + kJapaneseLeftInset;
        lowerLeft = {left, place.japaneseTop - size.height};
    }
    label->setPosition(lowerLeft.x + size.width / 2, lowerLeft.y + size.height / 2);
    // Growing and shrinking take 0.8 seconds each, so a plate repeats its beat every 1.6 seconds.
    label->runAction(eng::repeatForever(
        eng::sequence({eng::easeInOut(eng::scaleTo(kLabelBeat, kLabelLarge), kRate),
                       eng::easeInOut(eng::scaleTo(kLabelBeat, kLabelSmall), kRate)})));
    // Over every building, so that a neighbour's roof never hides a name.
    m_menu->addChild(label, kZLabel);
    return true;
}

// Scenery is optional: a missing frame leaves out that piece, and init still succeeds.
void MyShoppingLayer::addDecorations() {
    auto place = [this](const char* frame, eng::Vec2 lowerLeft, int z) -> eng::Sprite* {
        eng::Sprite* sprite = m_cache.createWithSpriteFrameName(frame);
        if (sprite == nullptr) return nullptr;
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(lowerLeft);
        m_batch->addChild(sprite, z);
        return sprite;
    };
    place(kPort.frame, kPort.lowerLeft, kPort.z);
    // Two boats bob out of step with each other; either may be out at sea.
    const float firstBob = -kBoatBob;
    // The first boat starts 5 down, the second 5 up. Each move is followed by its opposite, so a
    // boat is back at its berth every 2 seconds and never drifts.
    for (auto [at, bob] : {std::pair{kFirstBoat, firstBob}, std::pair{kSecondBoat, kBoatBob}}) {
        // Each boat has its own draw, and 0.2 or less leaves it out: 0.15 gives an empty berth,
        // 0.6 a boat.
        if (eng::Clock::randomReal() <= kBoatAbsent) continue;
        if (eng::Sprite* boat = place(kBoat, at, kZBoat)) {
            boat->runAction(eng::repeatForever(eng::sequence(
                {eng::moveBy(kBoatBeat, {0, bob}), eng::moveBy(kBoatBeat, {0, -bob})})));
        }
    }
    place(kFestival.frame, kFestival.lowerLeft, kFestival.z);
    place(kStation.frame, kStation.lowerLeft, kStation.z);
    if (eng::Sprite* train = place(kTrain, kTrainEnd, kZTrain)) {
        onCompleteMoveTrainEndToStart(train);
    }
}

float MyShoppingLayer::trainSeconds(eng::Vec2 from, eng::Vec2 to) {
    const float speed = kTrainEnd.distance(kTrainStart) / kTrainLineSeconds;
    return from.distance(to) / speed;
}

// Runs one trip from kTrainEnd to kTrainStart and ends by calling the handler for the way back.
// addDecorations calls it directly to start the first trip.
void MyShoppingLayer::onCompleteMoveTrainEndToStart(eng::Node* node) {
    eng::Sprite* train = dynamic_cast<eng::Sprite*>(node);
    if (train == nullptr) return;
    train->setPosition(kTrainEnd);
    const float r = static_cast<float>(eng::Clock::randomReal());
    // The first train comes soon after the map opens, later ones seldom: a draw of 0.5 waits 3
    // seconds on the first trip and 25 on the others.
    const float wait = m_trainTripCount == 0 ? 2 + 2 * r : 20 + 10 * r;
    const float stop = 2 + static_cast<float>(eng::Clock::randomReal());
    // The easing brakes the train into the station and lets it gather speed on leaving.
    train->runAction(eng::sequence({
        eng::delay(wait),
        eng::sineOut(eng::moveTo(trainSeconds(kTrainEnd, kTrainStation), kTrainStation)),
        eng::delay(stop),
        eng::sineIn(eng::moveTo(trainSeconds(kTrainStation, kTrainStart), kTrainStart)),
        KCallStdFunc::create([this, train] { onCompleteMoveTrainStartToEnd(train); }),
    }));
    // Raised only after the wait was chosen, or the first trip would already get the long one.
    // Trips the other way aren't counted.
    ++m_trainTripCount;
}

// The way back, with a wait of 10 to 15 seconds for draws from 0 to 1. Its last action calls the
// other handler, which closes the loop.
void MyShoppingLayer::onCompleteMoveTrainStartToEnd(eng::Node* node) {
    eng::Sprite* train = dynamic_cast<eng::Sprite*>(node);
    if (train == nullptr) return;
    train->setPosition(kTrainStart);
    const float wait = 10 + 5 * static_cast<float>(eng::Clock::randomReal());
    const float stop = 2 + static_cast<float>(eng::Clock::randomReal());
    train->runAction(eng::sequence({
        eng::delay(wait),
        eng::sineOut(eng::moveTo(trainSeconds(kTrainStart, kTrainStation), kTrainStation)),
        eng::delay(stop),
        eng::sineIn(eng::moveTo(trainSeconds(kTrainStation, kTrainEnd), kTrainEnd)),
        KCallStdFunc::create([this, train] { onCompleteMoveTrainEndToStart(train); }),
    }));
}

// Covers buildings and plates together, as both are items of this menu; boats and train move on
// regardless. Needs a finished init, which creates the menu.
void MyShoppingLayer::setTouchEnabledMenu(bool enabled) { m_menu->setEnabled(enabled); }

void MyShoppingLayer::pressed(eng::MenuItem* sender, int sceneIndex) {
    if (sender == nullptr || m_pressed) return;
    // Set before the scene is told and not cleared in this class, so a second tap while the scene
    // changes does nothing. A null sender returns earlier and doesn't use up the one press.
    m_pressed = true;
    MySounds::playEffect(MySounds::kCursor);
    m_scene->onChangeScene(sceneIndex);
}

// Like the four handlers below, takes its target from kPlaces, so a building's destination is
// changed in the table alone.
void MyShoppingLayer::onPressedMenuKelvo(eng::MenuItem* sender) {
    pressed(sender, kPlaces[kMyShop].scene);
}
void MyShoppingLayer::onPressedMenuFuniture(eng::MenuItem* sender) {
    pressed(sender, kPlaces[kFurniture].scene);
}
void MyShoppingLayer::onPressedMenuFoodstuff(eng::MenuItem* sender) {
    pressed(sender, kPlaces[kFoodstuff].scene);
}
void MyShoppingLayer::onPressedMenuBook(eng::MenuItem* sender) {
    pressed(sender, kPlaces[kBook].scene);
}
void MyShoppingLayer::onPressedMenuCookware(eng::MenuItem* sender) {
    pressed(sender, kPlaces[kCookware].scene);
}
