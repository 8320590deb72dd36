/*
 * Builds a dish's card in layers and animates the star it has just gained. init() checks the dish
 * and rarity, then stacks background, dish, name plate, name and stars by z, and prepares a hidden
 * lit star over the one that is still dark. start() makes that star land; it relies on init()
 * having succeeded. The label pulses from the moment the card is built.
 */
#include "screens/floor/MyNotificationRarityUpMenuItemLayer.h"

#include <cstdio>

#include "engine/action/Action.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/system/Language.h"
#include "engine/text/Label.h"
#include "model/game/MyGameManager.h"

namespace {

constexpr const char* kBackground = "floor_menu_rankup_background.png";
constexpr const char* kLabel = "floor_menu_rankup_label_rankup.png";
constexpr const char* kNamePlate = "floor_menu_rankup_label_menu_name_background.png";
constexpr const char* kStarOn = "floor_menu_rankup_star_on.png";
constexpr const char* kStarOff = "floor_menu_rankup_star_off.png";

// The catalogue's dishes.
constexpr MenuId kFirstDish = 1;
constexpr MenuId kLastDish = 60;
constexpr float kLabelX = 19;
constexpr float kLabelY = 335;
constexpr float kDishY = 124;
constexpr float kDishWidth = 300;
constexpr float kNamePlateY = 105;
// The arc of stars, from the left; the middle one stands at the card's centre.
constexpr float kStarInsets[] = {71.5f, 146.5f, 0, 146.5f, 71.5f};
constexpr float kStarYs[] = {92.5f, 72.5f, 64.5f, 72.5f, 92.5f};

// The first two insets count from the left edge and the last two from the right, which mirrors the
// arc. On a card 400 wide the stars stand at 71.5, 146.5, 200, 253.5 and 328.5.
float starX(int i, float width) {
    if (i == 2) return width / 2;
    return i < 2 ? kStarInsets[i] : width - kStarInsets[i];
}

}  // namespace

MyNotificationRarityUpMenuItemLayer* MyNotificationRarityUpMenuItemLayer::create(MenuId menuId,
                                                                                 int rarity) {
    return eng::create<MyNotificationRarityUpMenuItemLayer>(menuId, rarity);
}

bool MyNotificationRarityUpMenuItemLayer::init(MenuId menuId, int rarity) {
    // A damaged notification may name any dish or rarity: refuse what the card cannot show.
    if (menuId < kFirstDish || menuId > kLastDish) return false;
    // This range also guarantees that the star loop passes rarity - 1 and sets m_newStar, which
    // start() uses without a check.
    if (rarity < 1 || rarity > kStars) return false;
    if (!eng::Layer::init()) return false;
    if (m_cache.loadTextureAtlas(kAtlasImage, kAtlasPlist).expired()) return false;

    eng::Sprite* background = m_cache.createWithSpriteFrameName(kBackground);
    if (background == nullptr) return false;
    const eng::Size size = background->contentSize();
    setContentSize(size);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background, 0);

    // Two batches of the same atlas are needed because the name, a label outside any batch, has to
    // lie between them: the plate's batch is at 2, the name at 3 and the stars at 4.
    eng::SpriteBatch* front = m_cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist);
    eng::SpriteBatch* stars = m_cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist);
    if (!front || !stars) return false;
    front->setContentSize(size);
    front->setAnchorPoint({0, 0});
    front->setPosition(0, 0);
    addChild(front, 2);
    addChild(stars, 4);

    m_label = m_cache.createWithSpriteFrameName(kLabel);
    eng::Sprite* plate = m_cache.createWithSpriteFrameName(kNamePlate);
    if (!m_label || !plate) return false;
    m_label->setAnchorPoint({0.5f, 0});
    m_label->setPosition(m_label->contentSize().width / 2 + kLabelX, kLabelY);
    front->addChild(m_label);
    // The label's anchor is at the middle of its lower edge, so it grows upwards from a fixed
    // base. One pulse takes 1.2 seconds.
    m_label->runAction(eng::repeatForever(eng::sequence({
        eng::sineInOut(eng::scaleTo(0.6f, 1.2f)),
        eng::sineInOut(eng::scaleTo(0.6f, 0.9f)),
    })));

    char path[32];
    // The id is already known to be 1 to 60, so the path fits the buffer: dish 7 gives
    // "image/menu_007.png", 18 characters and the closing zero.
    std::snprintf(path, sizeof path, "image/menu_%03d.png", menuId);
    eng::Sprite* dish = m_cache.createSprite(path);
    // A missing dish picture does not fail the card, unlike the atlas frames: it then shows
    // without the dish.
    if (dish) {
        dish->setAnchorPoint({0.5f, 0});
        dish->setPosition(size.width / 2, kDishY);
        // Brings each picture to the same width, with its height in proportion: one 240 wide is
        // scaled by 1.25. The check avoids a division by zero.
        if (dish->contentSize().width > 0) dish->setScale(kDishWidth / dish->contentSize().width);
        addChild(dish, 1);
    }

    const eng::Vec2 plateAt(size.width / 2, plate->contentSize().height / 2 + kNamePlateY);
    plate->setPosition(plateAt);
    front->addChild(plate, 1);
    const MyMenuItem* item = MyGameManager::sharedManager()->getMenu()->getItem(menuId);
    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    // A dish that the menu does not know gets an empty name rather than failing the card.
    eng::Label* name = eng::Label::create(item ? item->getName() : "", "", japanese ? 24 : 20);
    if (name == nullptr) return false;
    name->setColor({255, 255, 255});
    name->setPosition(plateAt);
    addChild(name, 3);

    for (int i = 0; i < kStars; ++i) {
        // For rarity 3, stars 0 and 1 are lit and 2 to 4 are dark; star 2 also gets the hidden lit
        // one on top, at z 1 in the batch.
        eng::Sprite* star = m_cache.createWithSpriteFrameName(i < rarity - 1 ? kStarOn : kStarOff);
        if (star == nullptr) return false;
        star->setPosition(starX(i, size.width), kStarYs[i]);
        stars->addChild(star, 0);
        if (i == rarity - 1) {
            m_newStar = m_cache.createWithSpriteFrameName(kStarOn);
            if (!m_newStar) return false;
            m_newStar->setPosition(star->position());
            m_newStar->setVisible(false);
            stars->addChild(m_newStar, 1);
        }
    }
    return true;
}

void MyNotificationRarityUpMenuItemLayer::start() {
    // The star's state is set before it is made visible, so it cannot show at full size and
    // opacity first. It fades in while growing from 3 to 4, then drops to its normal size, 1
    // second in all.
    m_newStar->setOpacity(0);
    m_newStar->setScale(3);
    m_newStar->setVisible(true);
    m_newStar->runAction(eng::sequence({
        eng::spawn({eng::fadeIn(0.6f), eng::backOut(eng::scaleTo(0.6f, 4))}),
        eng::sineInOut(eng::scaleTo(0.4f, 1)),
    }));
}
