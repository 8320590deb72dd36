/*
 * Builds the nodes of a picker row once in init; the setters then change only text, picture
 * rectangle and visibility. The atlas art sits in one sprite batch at the back, and the labels and
 * the picture are added to the cell itself in front of it. initialize hides what belongs to one
 * foodstuff, and each setter shows its own part again, so a row is complete only after name,
 * picture, number and pick mark have all been set.
 */
#include "screens/kitchen/MyMenuCreateFoodstuffScrollViewCell.h"

#include <string>

#include "screens/kitchen/MyMenuCreateFoodstuffItemLayer.h"

// Static, so getCellSize can answer without a cell; init uses the same value as the content size.
const eng::Size MyMenuCreateFoodstuffScrollViewCell::m_backgroundSize = {540, 241};

namespace {

constexpr eng::Color3 kNameColour = {87, 56, 67};
constexpr eng::Color3 kStockColour = {53, 26, 31};
constexpr float kNameSize = 24;
constexpr eng::Vec2 kNameAt = {205, 209};
// The insets run from the cell's left edge to a sprite's left edge. init adds half the sprite's
// width because it places sprites by their middle: a mark 200 wide gets x = 200 / 2 + 236 = 336.
constexpr float kMarkInset = 236;
constexpr float kMarkY = 45;
constexpr float kOwnedInset = 291;
constexpr float kStockRowY = 157;
constexpr float kStockRight = 508;
constexpr eng::Vec2 kPictureAt = {110, 121};
constexpr float kPictureScale = 1.5625f;

}  // namespace

bool MyMenuCreateFoodstuffScrollViewCell::init() {
    if (!MyScrollViewCellBase::init()) return false;
    m_batch = MyLanguageAtlas(kCellAtlas).batch(m_cache);
    if (!m_batch) return false;
    addChild(m_batch, -1);

    m_background = m_cache.createWithSpriteFrameName("create_ingredient_cell_background.png");
    m_picked = m_cache.createWithSpriteFrameName("create_ingredient_button_use_on.png");
    m_unpicked = m_cache.createWithSpriteFrameName("create_ingredient_button_use_off.png");
    eng::Sprite* owned = m_cache.createWithSpriteFrameName("foodstore_cell_label_owned.png");
    if (!m_background || !m_picked || !m_unpicked || owned == nullptr) return false;
    m_background->setPosition(m_backgroundSize.width / 2, m_backgroundSize.height / 2);
    m_batch->addChild(m_background, -1);
    // Both marks take the same spot and stand for one button, so exactly one of them should be
    // visible at a time.
    for (eng::Sprite* mark : {m_picked.get(), m_unpicked.get()}) {
        mark->setPosition(mark->contentSize().width / 2 + kMarkInset, kMarkY);
        m_batch->addChild(mark, 10);
    }
    m_picked->setVisible(false);
    owned->setPosition(owned->contentSize().width / 2 + kOwnedInset, kStockRowY);
    m_batch->addChild(owned, 10);

    m_name = eng::Label::create("---", "", kNameSize);
    if (!m_name) return false;
    // Anchored at its left end, so names of different length all start at x 205.
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(kNameAt);
    m_name->setVisible(false);
    m_name->setColor(kNameColour);
    addChild(m_name, 10);

    m_cache.addTextureImagePath("image/font_round_bold_0.png");
    m_stock = eng::BitmapLabel::create("0", kFont);
    if (!m_stock) return false;
    // Anchored at its right end: a longer number grows to the left and still ends at x 508.
    m_stock->setAnchorPoint({1, 0.5f});
    m_stock->setPosition(kStockRight, kStockRowY);
    m_stock->setColor(kStockColour);
    addChild(m_stock, 10);

    m_picture = m_cache.createSprite(MyMenuCreateFoodstuffItemLayer::kIngredientSheet);
    if (!m_picture) return false;
    // Cell 0 is just a start value until setFoodstuffSprite moves the rectangle.
    m_picture->setTextureRect(MyMenuCreateFoodstuffItemLayer::sheetCell(0));
    m_picture->setPosition(kPictureAt);
    m_picture->setScale(kPictureScale);
    addChild(m_picture, 9);

    setContentSize(m_backgroundSize);
    return true;
}

void MyMenuCreateFoodstuffScrollViewCell::initialize() {
    // The background and the owned caption stay visible, being the same for each foodstuff.
    unselected();
    m_name->setVisible(false);
    m_stock->setVisible(false);
    m_picture->setVisible(false);
}

void MyMenuCreateFoodstuffScrollViewCell::selected() {
    m_picked->setVisible(true);
    m_unpicked->setVisible(false);
}

void MyMenuCreateFoodstuffScrollViewCell::unselected() {
    m_picked->setVisible(false);
    m_unpicked->setVisible(true);
}

void MyMenuCreateFoodstuffScrollViewCell::setFoodstuffName(const char* name) {
    // A null name leaves the label as it was, which after initialize means hidden.
    if (name == nullptr) return;
    m_name->setString(name);
    m_name->setVisible(true);
}

void MyMenuCreateFoodstuffScrollViewCell::setFoodstuffSprite(MyFoodstuffItem::StuffId id) {
    // The foodstuffs share one sheet, so a new id moves the rectangle and leaves the texture
    // alone.
    m_picture->setTextureRect(MyMenuCreateFoodstuffItemLayer::sheetCell(id));
    m_picture->setVisible(true);
}

void MyMenuCreateFoodstuffScrollViewCell::setNumber(int n) {
    m_stock->setString(std::to_string(n));
    m_stock->setVisible(true);
}
