/*
 * Shows a dish by cutting its cell out of one shared sheet, and scales it for a table. init and
 * updateTexture both get the cell from getTextureRect, so an override of that method changes the
 * two alike. m_menuId is set only after the cell is found, and updateScaleOnTable reads it to
 * choose the width.
 */
#include "screens/floor/MyDisplayMenuSprite.h"

#include "engine/render/TextureCache.h"
#include "model/menu/MyMenuTable.h"

namespace {

constexpr float kWidthOnTable = 38;
constexpr MenuId kWideDish = 22;
constexpr float kWideWidthOnTable = 48;

}  // namespace

MyDisplayMenuSprite* MyDisplayMenuSprite::create(MenuId menuId) {
    return eng::create<MyDisplayMenuSprite>(menuId);
}

bool MyDisplayMenuSprite::init(MenuId menuId) {
    eng::Rect rect;
    if (!getTextureRect(menuId, rect)) return false;
    eng::Texture* sheet = eng::TextureCache::shared().add(kSheet);
    if (sheet == nullptr || !eng::Sprite::init(sheet, rect)) return false;
    m_menuId = menuId;
    return true;
}

bool MyDisplayMenuSprite::getTextureRect(MenuId menuId, eng::Rect& rect) const {
    if (menuId == MyMenuItem::kNone) return false;
    rect = eng::Rect::gridCell(static_cast<int>(menuId), kColumns, kCell);
    return true;
}

bool MyDisplayMenuSprite::updateTexture(MenuId menuId) {
    eng::Rect rect;
    if (!getTextureRect(menuId, rect)) return false;
    setTextureRect(rect);
    m_menuId = menuId;
    return true;
}

void MyDisplayMenuSprite::updateScaleOnTable() {
    if (MyMenuTable::find(m_menuId) == nullptr) return;
    const float width = contentSize().width;
    if (width <= 0) return;
    // A cell 128 wide gets 38 / 128, about 0.3, and dish 22 gets 48 / 128 = 0.375. One factor
    // serves both axes, so the picture keeps its proportions.
    setScale((m_menuId == kWideDish ? kWideWidthOnTable : kWidthOnTable) / width);
}
