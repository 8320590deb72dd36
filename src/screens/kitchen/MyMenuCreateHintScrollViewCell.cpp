/*
 * Builds a hint row's nodes once in init and refills them through the setters. The background and
 * the stamp share the atlas batch, with the number and the hint as labels in front. initialize
 * hides all but the background; setHint and setNo show their label again, while the stamp follows
 * the flag it is given.
 */
#include "screens/kitchen/MyMenuCreateHintScrollViewCell.h"

#include <string>

#include "engine/scene/SpriteBatch.h"

const eng::Size MyMenuCreateHintScrollViewCell::m_backgroundSize = {540, 247};

namespace {

constexpr eng::Color3 kInk = {53, 26, 31};
constexpr eng::Vec2 kNoAt = {76, 212};
constexpr float kHintSize = 21;
constexpr eng::Size kHintBox = {437, 153};
// The box hangs from its top left corner: it spans x 78 to 78 + 437 = 515, where the stamp ends
// too, and y 190 down to 190 - 153 = 37.
constexpr eng::Vec2 kHintAt = {78, 190};
constexpr eng::Vec2 kDevelopedAt = {515, 212};

}  // namespace

bool MyMenuCreateHintScrollViewCell::init() {
    if (!MyScrollViewCellBase::init()) return false;
    eng::SpriteBatch* batch = MyLanguageAtlas(kCellAtlas).batch(m_cache);
    if (batch == nullptr) return false;
    addChild(batch, 0);

    m_background = m_cache.createWithSpriteFrameName("create_hint_cell_background.png");
    m_developed = m_cache.createWithSpriteFrameName("create_hint_cell_label_developed.png");
    if (!m_background || !m_developed) return false;
    m_background->setPosition(m_backgroundSize.width / 2, m_backgroundSize.height / 2);
    batch->addChild(m_background, 0);
    // Anchored at its right end, so the stamp ends at x 515 whatever its width.
    m_developed->setAnchorPoint({1, 0.5f});
    m_developed->setPosition(kDevelopedAt);
    m_developed->setVisible(false);
    batch->addChild(m_developed, 1);

    m_cache.addTextureImagePath("image/font_round_bold_0.png");
    m_no = eng::BitmapLabel::create("No.00", kFont);
    m_hint =
        eng::Label::create("???", "", kHintSize, kHintBox, eng::HAlign::Left, eng::VAlign::Top);
    if (!m_no || !m_hint) return false;
    m_no->setAnchorPoint({0, 0.5f});
    m_no->setPosition(kNoAt);
    m_no->setColor(kInk);
    addChild(m_no, 1);
    m_hint->setAnchorPoint({0, 1});
    m_hint->setPosition(kHintAt);
    m_hint->setColor(kInk);
    m_hint->setVisible(false);
    addChild(m_hint, 1);

    setContentSize(m_backgroundSize);
    return true;
}

void MyMenuCreateHintScrollViewCell::initialize() {
    m_hint->setVisible(false);
    m_no->setVisible(false);
    m_developed->setVisible(false);
}

void MyMenuCreateHintScrollViewCell::setHint(const char* text) {
    // Null text becomes an empty hint, so the text of an earlier dish can't stay on the cell.
    m_hint->setString(text ? text : "");
    m_hint->setVisible(true);
}

void MyMenuCreateHintScrollViewCell::setNo(int number) {
    // The number isn't padded: 7 gives "No.7", unlike the two digits of the start text.
    m_no->setString("No." + std::to_string(number));
    m_no->setVisible(true);
}

void MyMenuCreateHintScrollViewCell::setVisibleDeveloped(bool visible) {
    m_developed->setVisible(visible);
}
