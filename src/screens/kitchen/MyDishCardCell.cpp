#include "screens/kitchen/MyDishCardCell.h"

#include <initializer_list>
#include <string>

#include "engine/system/Language.h"

const eng::Size MyDishCardCell::m_backgroundSize = {540, 334};

namespace {

constexpr int kSheetColumns = 10;
constexpr float kPictureCell = 128;
constexpr float kIconCell = 64;
constexpr float kPictureScale = 1.5625f;
constexpr float kIconWidth = 56;
constexpr int kStars = 5;
constexpr float kNameSize = 24;
// A long name is set smaller to stay on the card's header line.
constexpr eng::Size kNameBox = {392, 34};
// "No." and two digits end short of the name.
constexpr float kNoWidth = 98;
constexpr float kDescriptionSize = 20;
constexpr eng::Size kDescriptionBox = {284, 91};

eng::Rect sheetCell(int id, float side) { return eng::Rect::gridCell(id, kSheetColumns, side); }

// Places a node whose top edge stands at top, its anchor at its vertical middle.
void placeByTop(eng::Node* node, eng::Vec2 anchor, float x, float top) {
    node->setAnchorPoint(anchor);
    node->setPosition(x, top - node->contentSize().height / 2);
}

}  // namespace

bool MyDishCardCell::init() {
    if (!MyScrollViewCellBase::init()) return false;
    const MyLanguageAtlas atlas(kCellAtlas);
    m_batch = m_cache.createSpriteBatchNode(atlas.image.c_str(), atlas.plist.c_str());
    if (!m_batch) return false;
    m_batch->setContentSize(m_backgroundSize);
    m_batch->setAnchorPoint({0, 0});
    m_batch->setPosition(0, 0);
    addChild(m_batch, 0);
    setContentSize(m_backgroundSize);

    eng::Sprite* background = addFrame("cooking_cell_background.png", -1);
    eng::Sprite* profitCaption = addFrame("cooking_cell_label_profit.png", 10);
    eng::Sprite* rarityCaption = addFrame("cooking_cell_label_next_rank.png", 10);
    if (!background || !profitCaption || !rarityCaption) return false;
    background->setPosition(270, 167);
    placeByTop(profitCaption, {0, 0.5f}, 290, 258);
    placeByTop(rarityCaption, {0, 0.5f}, 290, 210);

    m_name =
        eng::Label::create("---", "", kNameSize, kNameBox, eng::HAlign::Left, eng::VAlign::Centre);
    m_description = eng::Label::create("-", "", kDescriptionSize, kDescriptionBox,
                                       eng::HAlign::Left, eng::VAlign::Top);
    if (!m_name || !m_description) return false;
    m_name->setColor(kInk);
    placeByTop(m_name, {0, 0.5f}, 128, 314);
    m_name->setString("");
    addChild(m_name, 10);
    m_description->setColor(kInk);
    m_description->setAnchorPoint({0, 1});
    m_description->setPosition(239, 174);
    m_description->setString("");
    addChild(m_description, 10);

    m_cache.addTextureImagePath("image/font_round_bold_0.png");
    m_no = addNumber("No.00", {0, 0.5f}, 23, 319);
    m_profit = addNumber("$000", {1, 0.5f}, 508, 266);
    m_nextRarity = addNumber("0", {1, 0.5f}, 482, 219);
    if (!m_no || !m_profit || !m_nextRarity) return false;
    if (m_no->contentSize().width > kNoWidth) m_no->setScale(kNoWidth / m_no->contentSize().width);
    m_numberPosition = m_nextRarity->position();

    // The unit word stands after the count; in English it sits on the count's baseline. "MAX"
    // takes its place, on the count's line.
    m_unit = addFrame("cooking_cell_label_next_rank_pieces.png", 10);
    if (!m_unit) return false;
    const float countHeight = m_nextRarity->contentSize().height;
    m_maxPosition = {506, m_numberPosition.y};
    if (eng::Language::current() == eng::Language::kJapanese) {
        m_unit->setAnchorPoint({1, 0.5f});
        m_unit->setPosition(506, 219 - countHeight / 2);
    } else {
        m_unit->setAnchorPoint({1, 0});
        m_unit->setPosition(506, 219 - countHeight / 2 - 10);
    }

    m_stars = KUIRatingHorizontalBarSpriteFrame::create(atlas.image.c_str(), atlas.plist.c_str(),
                                                        "cooking_cell_star_on.png",
                                                        "cooking_cell_star_off.png", kStars, 0);
    if (!m_stars) return false;
    m_stars->setPosition(47, 89);
    addChild(m_stars, 10);

    m_picture = m_cache.createSprite(kMenuSheet);
    if (!m_picture) return false;
    m_picture->setTextureRect(sheetCell(0, kPictureCell));
    m_picture->setScale(kPictureScale);
    m_picture->setPosition(118, 180);
    addChild(m_picture, 9);

    m_iconBatch = m_cache.createSpriteBatchNode(kIngredientSheet);
    if (!m_iconBatch) return false;
    addChild(m_iconBatch, 10);
    for (int slot = 0; slot < kIconSlots; ++slot) {
        eng::Sprite* icon =
            eng::Sprite::createWithTexture(m_iconBatch->texture(), sheetCell(0, kIconCell));
        if (icon == nullptr) return false;
        icon->setScale(kIconWidth / icon->contentSize().width);
        icon->setPosition(38 + kIconWidth * static_cast<float>(slot), 43);
        icon->setVisible(false);
        m_iconBatch->addChild(icon);
        m_icons[slot] = icon;
    }
    return true;
}

eng::Sprite* MyDishCardCell::addFrame(const char* frame, int z) {
    eng::Sprite* sprite = m_cache.createWithSpriteFrameName(frame);
    if (sprite) m_batch->addChild(sprite, z);
    return sprite;
}

eng::BitmapLabel* MyDishCardCell::addNumber(const char* text, eng::Vec2 anchor, float x,
                                            float top) {
    eng::BitmapLabel* label = eng::BitmapLabel::create(text, kFont);
    if (label == nullptr) return nullptr;
    label->setColor(kInk);
    placeByTop(label, anchor, x, top);
    addChild(label, 10);
    return label;
}

void MyDishCardCell::initialize() {
    for (eng::Node* part : std::initializer_list<eng::Node*>{m_name, m_description, m_nextRarity,
                                                             m_profit, m_no, m_picture}) {
        part->setVisible(false);
    }
    for (const auto& icon : m_icons) icon->setVisible(false);
    m_stars->setRating(0);
    m_litStars = 0;
}

void MyDishCardCell::setMenuName(const char* text) {
    if (text == nullptr) return;
    m_name->setString(text);
    m_name->setVisible(true);
}

void MyDishCardCell::setDescription(const char* text) {
    m_description->setString(text ? text : "");
    m_description->setVisible(true);
}

void MyDishCardCell::setProfit(const char* text) {
    m_profit->setString(text ? text : "");
    m_profit->setVisible(true);
}

void MyDishCardCell::setNo(int number) {
    m_no->setString("No." + std::to_string(number));
    m_no->setVisible(true);
}

void MyDishCardCell::setRarity(int rarity) {
    if (rarity < 0 || rarity > kStars) return;
    m_stars->setRating(rarity);
    m_litStars = rarity;
}

void MyDishCardCell::setMenuSprite(MenuId id) {
    m_picture->setTextureRect(sheetCell(id < 0 ? 0 : id, kPictureCell));
    m_picture->setVisible(true);
}

void MyDishCardCell::setNextRankExperiencePoints(int points) {
    if (points == 0) {
        m_nextRarity->setString("MAX");
        m_nextRarity->setPosition(m_maxPosition);
        m_unit->setVisible(false);
    } else {
        m_nextRarity->setString(points < 0 ? "???" : std::to_string(points));
        m_nextRarity->setPosition(m_numberPosition);
        m_unit->setVisible(true);
    }
    m_nextRarity->setVisible(true);
}

bool MyDishCardCell::updateIngredientSprite(eng::Sprite* sprite, MyFoodstuffItem::StuffId id) {
    if (sprite == nullptr || id == MyFoodstuffItem::kNone) return false;
    sprite->setTextureRect(sheetCell(id < 0 ? 0 : id, kIconCell));
    return true;
}
