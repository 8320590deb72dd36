/*
 * Makes the parts of a row once in init, from the names and positions of a layout; afterwards only
 * texts, picture cut and visibility change. initialize blanks the row, and each setter shows its
 * own part again, so a part that isn't set stays hidden. selected and unselected swap two marks
 * that lie on the same spot. All of them rely on an init that succeeded.
 */
#include "screens/town/MyShoppingPickCell.h"

#include "screens/town/MyShoppingText.h"

namespace {
constexpr float kNameSize = 24;
constexpr float kDescriptionSize = 20;
}  // namespace

bool MyShoppingPickCell::init(const MyShoppingPickCellLayout& layout) {
    // Only the address is kept, and setSprite reads through it later, so the layout must outlive
    // the cell, as a static one does.
    m_layout = &layout;
    m_batch = MyLanguageAtlas(layout.atlasStem).batch(m_cache);
    if (!m_batch) return false;
    addChild(m_batch, 0);
    m_background = m_cache.createWithSpriteFrameName(layout.background);
    m_selected = m_cache.createWithSpriteFrameName(layout.selectedMark);
    m_unselected = m_cache.createWithSpriteFrameName(layout.unselectedMark);
    m_priceTag = m_cache.createWithSpriteFrameName(layout.priceTag);
    if (!m_background || !m_selected || !m_unselected || !m_priceTag) return false;
    m_background->setPosition(layout.backgroundCentre);
    m_batch->addChild(m_background, 0);
    const eng::Size mark = m_selected->contentSize();
    // The layout names the mark's lower left corner, but sprites are placed by their centre: a
    // mark of 100 x 40 at {213, 20} is centred at {263, 40}. Both marks take the centre worked out
    // from the selected one.
    const eng::Vec2 markCentre(layout.markLowerLeft.x + mark.width / 2,
                               layout.markLowerLeft.y + mark.height / 2);
    m_selected->setPosition(markCentre);
    m_batch->addChild(m_selected, 1);
    m_unselected->setPosition(markCentre);
    m_batch->addChild(m_unselected, 1);
    m_priceTag->setAnchorPoint({0, 0.5f});
    m_priceTag->setPosition(layout.priceTagAt);
    m_batch->addChild(m_priceTag, 1);

    m_name = eng::Label::create(layout.nameFirstText, "", kNameSize);
    if (!m_name) return false;
    m_name->setAnchorPoint(layout.nameAnchor);
    m_name->setPosition(layout.nameAt);
    m_name->setColor(kTextColour);
    addChild(m_name, 1);
    // Without a box m_description stays null, which is why initialize and setDescription test it
    // and the other parts go untested.
    if (layout.descriptionBox.width > 0) {
        m_description = eng::Label::create("---", "", kDescriptionSize, layout.descriptionBox,
                                           eng::HAlign::Left, eng::VAlign::Top);
        if (!m_description) return false;
        m_description->setAnchorPoint({0, 0});
        m_description->setPosition(layout.descriptionAt);
        m_description->setColor(kTextColour);
        addChild(m_description, 1);
    }

    m_cache.addTextureImagePath(MyShoppingText::kFontPage);
    m_price = eng::BitmapLabel::create("$000", MyShoppingText::kFont);
    if (!m_price) return false;
    m_price->setAnchorPoint({1, 0.5f});
    m_price->setPosition(layout.priceAt);
    m_price->setColor(kPriceColour);
    addChild(m_price, 1);

    m_picture = m_cache.createSprite(layout.pictureSheet);
    if (!m_picture) return false;
    m_picture->setTextureRect({0, 0, layout.pictureCell, layout.pictureCell});
    // The scale is for one cell, not for the whole sheet: a cell of 128 drawn 200 wide gets 200 /
    // 128, about 1.56.
    m_picture->setScale(layout.pictureWidth / layout.pictureCell);
    m_picture->setPosition(layout.pictureCentre);
    addChild(m_picture, 2);

    setContentSize(layout.size);
    // Has to come after the parts are made, since it hides name, price and picture without
    // checking them.
    initialize();
    return true;
}

void MyShoppingPickCell::initialize() {
    unselected();
    m_name->setVisible(false);
    if (m_description) m_description->setVisible(false);
    m_price->setVisible(false);
    m_picture->setVisible(false);
}

void MyShoppingPickCell::selected() {
    m_selected->setVisible(true);
    m_unselected->setVisible(false);
}

void MyShoppingPickCell::unselected() {
    m_selected->setVisible(false);
    m_unselected->setVisible(true);
}

void MyShoppingPickCell::setName(const char* text) {
    // Null is written as an empty text, and the label is made visible either way.
    m_name->setString(text ? text : "");
    m_name->setVisible(true);
}

void MyShoppingPickCell::setDescription(const char* text) {
    if (!m_description) return;
    m_description->setString(text ? text : "");
    m_description->setVisible(true);
}

void MyShoppingPickCell::setPrice(int price) {
    m_price->setString(MyShoppingText::price(price));
    m_price->setVisible(true);
}

void MyShoppingPickCell::setSprite(int id) {
    // Moves the cut to the id's cell in a grid of pictureColumns columns. The scale from init
    // still fits, as the cells all have the same side.
    m_picture->setTextureRect(
        eng::Rect::gridCell(id, m_layout->pictureColumns, m_layout->pictureCell));
    m_picture->setVisible(true);
}
