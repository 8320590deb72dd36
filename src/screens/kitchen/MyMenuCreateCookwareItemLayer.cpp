#include "screens/kitchen/MyMenuCreateCookwareItemLayer.h"

#include "engine/scene/SpriteBatch.h"
#include "screens/kitchen/MyMenuCreateAtlas.h"
#include "ui/list/MyScrollViewCell.h"

namespace {

constexpr int kSheetColumns = 8;
constexpr float kSheetCell = 128;
constexpr float kPictureSide = 120;
constexpr eng::Vec2 kPictureAt = {84, 73};
constexpr float kHeadingInset = 16;
constexpr float kHeadingY = 167;
constexpr float kNameX = 170;
constexpr float kNameLift = 53;
constexpr float kNameSize = 24;

}  // namespace

eng::Rect MyMenuCreateCookwareItemLayer::sheetCell(MyCookwareItem::CookwareId id) {
    return eng::Rect::gridCell(id < 0 ? 0 : id, kSheetColumns, kSheetCell);
}

bool MyMenuCreateCookwareItemLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::SpriteBatch* batch = MyLanguageAtlas(MyMenuCreateAtlas::kMain).batch(m_cache);
    if (batch == nullptr) return false;
    addChild(batch, 0);

    eng::Sprite* background = m_cache.createWithSpriteFrameName("create_background_cookware.png");
    eng::Sprite* heading = m_cache.createWithSpriteFrameName("create_label_cookware.png");
    m_touchLabel = m_cache.createWithSpriteFrameName("create_label_touch.png");
    if (background == nullptr || heading == nullptr || !m_touchLabel) return false;
    const eng::Size size = background->contentSize();
    background->setPosition(size.width / 2, size.height / 2);
    batch->addChild(background, 0);
    setContentSize(size);
    heading->setPosition(heading->contentSize().width / 2 + kHeadingInset, kHeadingY);
    batch->addChild(heading, 1);
    MyMenuCreateAtlas::placeTouchLabel(m_touchLabel, size);
    batch->addChild(m_touchLabel, 1);

    m_picture = m_cache.createSprite(kCookwareSheet);
    if (!m_picture) return false;
    m_picture->setTextureRect(sheetCell(0));
    m_picture->setVisible(false);
    m_picture->setPosition(kPictureAt);
    m_picture->setScale(kPictureSide / kSheetCell);
    addChild(m_picture, 2);

    m_name = eng::Label::create("---", "", kNameSize);
    if (!m_name) return false;
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(kNameX, m_name->contentSize().height / 2 + kNameLift);
    m_name->setVisible(false);
    m_name->setColor(kNameColour);
    addChild(m_name, 2);
    return true;
}

void MyMenuCreateCookwareItemLayer::initialize() {
    m_picture->setVisible(false);
    m_name->setVisible(false);
    m_touchLabel->setVisible(true);
    m_cookwareId = -1;
}

void MyMenuCreateCookwareItemLayer::setCookwareName(const char* name) {
    if (name == nullptr) return;
    m_name->setString(name);
    m_name->setVisible(true);
}

void MyMenuCreateCookwareItemLayer::setCookwareSprite(MyCookwareItem::CookwareId id) {
    if (id == -1) {
        m_picture->setVisible(false);
        m_touchLabel->setVisible(true);
        return;
    }
    m_picture->setTextureRect(sheetCell(id));
    m_picture->setVisible(true);
    m_touchLabel->setVisible(false);
    m_cookwareId = id;
}
