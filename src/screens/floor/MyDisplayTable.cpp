/*
 * Draws a dining table from the floor atlas and lays a guest's order on it. init loads the atlas
 * for the current language and takes the table's frame by name; setMenu then asks the visitor for
 * two dish ids and brings the tray and the two dish sprites into line with them, through
 * placeDish. Sprites are kept between calls and reused, until a dish is missing from the order or
 * releaseMenu clears the table.
 */
#include "screens/floor/MyDisplayTable.h"

#include "engine/render/FrameCache.h"
#include "engine/system/Language.h"
#include "model/floor/MyTable.h"
#include "model/visitor/MyVisitor.h"

namespace {

constexpr float kTrayY = 61;
constexpr float kDishY = 76;
constexpr int kTrayZ = 1;
constexpr int kDishZ = 2;

// Takes the member itself by reference, so that the null is left in it and placeDish makes a new
// sprite next time.
void drop(eng::Ref<MyDisplayMenuSprite>& sprite) {
    if (!sprite) return;
    sprite->removeFromParent();
    sprite = nullptr;
}

}  // namespace

MyDisplayTable* MyDisplayTable::create(const std::shared_ptr<MyTable>& table) {
    return eng::create<MyDisplayTable>(table);
}

bool MyDisplayTable::init(const std::shared_ptr<MyTable>& table) {
    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    // The atlas comes first, since the frame below is looked up by name alone.
    if (m_cache
            .loadTextureAtlas(
                japanese ? "image/floor_texture.png" : "image/floor_texture_e.png",
                japanese ? "image/floor_texture.plist" : "image/floor_texture_e.plist")
            .expired()) {
        return false;
    }
    eng::SpriteFrame* frame = eng::FrameCache::shared().get("floor_table.png");
    if (frame == nullptr || !eng::Sprite::init(frame)) return false;
    m_table = table;
    setAnchorPoint({0.5f, 0});
    return true;
}

bool MyDisplayTable::setMenu(MyVisitor& visitor) {
    const MenuId food = visitor.getFoodMenuId();
    const MenuId drink = visitor.getDrinkMenuId();
    const int dishes = (food != MyMenuItem::kNone) + (drink != MyMenuItem::kNone);
    if (dishes == 0) {
        releaseMenu();
        return true;
    }
    const float h = contentSize().width / 2;
    if (!m_tray) {
        m_tray = m_cache.createWithSpriteFrameName("floor_tray.png");
        if (m_tray) {
            m_tray->setAnchorPoint({0.5f, 0});
            m_tray->setPosition(h, kTrayY);
            addChild(m_tray, kTrayZ);
        }
    }
    // Two dishes stand side by side: the food right of the middle, the soup left of it.
    placeDish(m_food, food, dishes == 1 ? 0.5f : 0);
    placeDish(m_drink, drink, dishes == 1 ? 0.5f : 1);
    return true;
}

void MyDisplayTable::placeDish(eng::Ref<MyDisplayMenuSprite>& sprite, MenuId menuId,
                               float anchorX) {
    if (menuId == MyMenuItem::kNone) {
        drop(sprite);
        return;
    }
    if (sprite) {
        sprite->updateTexture(menuId);
    } else {
        sprite = MyDisplayMenuSprite::create(menuId);
        if (!sprite) return;
        addChild(sprite, kDishZ);
    }
    sprite->updateScaleOnTable();
    sprite->setAnchorPoint({anchorX, 0});
    // Both dishes get this same point, and the anchor parts them: 0 sets the food's left edge on
    // the middle, 1 the drink's right edge, 0.5 centres a lone dish.
    sprite->setPosition(contentSize().width / 2, kDishY);
}

void MyDisplayTable::releaseMenu() {
    if (m_tray) {
        m_tray->removeFromParent();
        m_tray = nullptr;
    }
    drop(m_food);
    drop(m_drink);
}

bool MyDisplayTable::setVisibleFood(bool visible) {
    if (!m_food) return false;
    m_food->setVisible(visible);
    return true;
}

bool MyDisplayTable::setVisibleDrink(bool visible) {
    if (!m_drink) return false;
    m_drink->setVisible(visible);
    return true;
}
