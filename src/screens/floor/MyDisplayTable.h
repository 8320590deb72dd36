#pragma once

#include <memory>

#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "screens/floor/MyDisplayMenuSprite.h"

class MyTable;
class MyVisitor;

// A dining table; while a guest sits at it, it carries a tray with the guest's dish and soup.
// Its point is the middle of its bottom edge.
class MyDisplayTable : public eng::Sprite {
public:
    // Null when the floor atlas can't be loaded.
    static MyDisplayTable* create(const std::shared_ptr<MyTable>& table);
    using eng::Sprite::init;
    bool init(const std::shared_ptr<MyTable>& table);

    std::shared_ptr<MyTable> getTablePtr() const { return m_table.lock(); }
    // The tray with the guest's order.
    bool setMenu(MyVisitor& visitor);
    void releaseMenu();
    // False when there is no such dish on the tray.
    bool setVisibleFood(bool visible);
    bool setVisibleDrink(bool visible);

    eng::Sprite* tray() const { return m_tray; }
    MyDisplayMenuSprite* food() const { return m_food; }
    MyDisplayMenuSprite* drink() const { return m_drink; }

private:
    // Shows the dish on its sprite, making or dropping the sprite as needed.
    void placeDish(eng::Ref<MyDisplayMenuSprite>& sprite, MenuId menuId, float anchorX);

    std::weak_ptr<MyTable> m_table;
    eng::Ref<eng::Sprite> m_tray;
    eng::Ref<MyDisplayMenuSprite> m_food;
    eng::Ref<MyDisplayMenuSprite> m_drink;
    KCacheLocalManager m_cache;
};
