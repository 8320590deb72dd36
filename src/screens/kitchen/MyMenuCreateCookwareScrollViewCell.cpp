/*
 * Builds one picker row from two sheets and then lets it be refilled for different cookware. init
 * makes the sprites and the label once, and the other methods only switch their visibility, text
 * and texture rectangle. Filling a row starts with initialize, which blanks it, and goes on with
 * the name, the picture and the sign. In the other order initialize would hide what was just set.
 */
#include "screens/kitchen/MyMenuCreateCookwareScrollViewCell.h"

#include "engine/scene/SpriteBatch.h"
#include "screens/kitchen/MyMenuCreateCookwareItemLayer.h"

const eng::Size MyMenuCreateCookwareScrollViewCell::m_backgroundSize = {540, 197};

namespace {

constexpr float kNameSize = 24;
constexpr eng::Vec2 kNameAt = {520, 163};
// Inset and lift are measured to the sign's left and bottom edges, so init adds half the sign's
// size to get its centre.
constexpr float kSignInset = 213;
constexpr float kSignLift = 16;
constexpr eng::Vec2 kPictureAt = {95.5f, 98.5f};
constexpr float kPictureSide = 163;
constexpr float kSheetCell = 128;

}  // namespace

bool MyMenuCreateCookwareScrollViewCell::init() {
    if (!MyScrollViewCellBase::init()) return false;
    eng::SpriteBatch* batch = MyLanguageAtlas(kCellAtlas).batch(m_cache);
    if (batch == nullptr) return false;
    addChild(batch, 0);

    m_background = m_cache.createWithSpriteFrameName("create_cookware_cell_background.png");
    m_marked = m_cache.createWithSpriteFrameName("create_cookware_button_use_on.png");
    m_unmarked = m_cache.createWithSpriteFrameName("create_cookware_button_use_off.png");
    if (!m_background || !m_marked || !m_unmarked) return false;
    m_background->setPosition(m_backgroundSize.width / 2, m_backgroundSize.height / 2);
    batch->addChild(m_background, 0);
    // Both signs share one place, so exactly one of them may be visible at a time.
    for (eng::Sprite* sign : {m_marked.get(), m_unmarked.get()}) {
        sign->setPosition(sign->contentSize().width / 2 + kSignInset,
                          sign->contentSize().height / 2 + kSignLift);
        batch->addChild(sign, 1);
    }
    m_marked->setVisible(false);

    m_name = eng::Label::create("---", "", kNameSize);
    if (!m_name) return false;
    // Anchored at its right edge, the name ends at x 520 and grows to the left, towards the
    // picture.
    m_name->setAnchorPoint({1, 0.5f});
    m_name->setPosition(kNameAt);
    m_name->setColor(MyMenuCreateCookwareItemLayer::kNameColour);
    addChild(m_name, 1);

    m_picture = m_cache.createSprite(MyMenuCreateCookwareItemLayer::kCookwareSheet);
    if (!m_picture) return false;
    m_picture->setTextureRect(MyMenuCreateCookwareItemLayer::sheetCell(0));
    m_picture->setPosition(kPictureAt);
    // 163 / 128 enlarges the cell about 1.27 times; centred at x 95.5, the picture spans 14 to 177
    // and stays left of the sign at 213.
    m_picture->setScale(kPictureSide / kSheetCell);
    addChild(m_picture, 2);

    setContentSize(m_backgroundSize);
    return true;
}

void MyMenuCreateCookwareScrollViewCell::initialize() {
    unselected();
    m_name->setVisible(false);
    m_picture->setVisible(false);
}

void MyMenuCreateCookwareScrollViewCell::selected() {
    m_marked->setVisible(true);
    m_unmarked->setVisible(false);
}

void MyMenuCreateCookwareScrollViewCell::unselected() {
    m_marked->setVisible(false);
    m_unmarked->setVisible(true);
}

void MyMenuCreateCookwareScrollViewCell::setCookwareName(const char* name) {
    // A null name keeps the label as it was, which after initialize means hidden.
    if (name == nullptr) return;
    m_name->setString(name);
    m_name->setVisible(true);
}

void MyMenuCreateCookwareScrollViewCell::setCookwareSprite(MyCookwareItem::CookwareId id) {
    m_picture->setTextureRect(MyMenuCreateCookwareItemLayer::sheetCell(id));
    m_picture->setVisible(true);
}
