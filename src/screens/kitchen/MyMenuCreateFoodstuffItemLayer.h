#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/widget/KSpriteArray.h"
#include "model/stock/MyFoodstuffItem.h"

class MyMenuCreateFoodstuffLayer;

// The workbench's foodstuff panel: four slots, from the left, for the chosen foodstuffs, a
// blinking "touch" label while none is chosen, and a reset button. It holds the choice in the
// order the foodstuff picker handed it over.
class MyMenuCreateFoodstuffItemLayer : public eng::Layer {
public:
    static constexpr int kSlots = 4;
    static constexpr const char* kIngredientSheet = "image/ingredients_big.png";

    // Null without a workbench or when a picture is missing.
    static MyMenuCreateFoodstuffItemLayer* create(MyMenuCreateFoodstuffLayer* workbench) {
        return eng::create<MyMenuCreateFoodstuffItemLayer>(workbench);
    }
    bool init() override { return false; }
    bool init(MyMenuCreateFoodstuffLayer* workbench);

    void onPressedMenuReset(eng::MenuItem* sender);
    // Hides the slots and forgets the choice.
    void initialize();
    std::vector<MyFoodstuffItem::StuffId>& getFoodstuffIdArray() { return m_foodstuffIds; }
    // Shows the chosen foodstuffs in the slots, in order; the touch label shows when none is.
    void updateFoodstuffSprite();
    void setMenuTouchEnabled(bool on) { m_resetMenu->setEnabled(on); }

    // The slot's picture, for a look at what it shows.
    const eng::Sprite* getSlotSprite(int slot) const { return m_slots.at(slot); }
    const eng::Sprite* getTouchLabel() const { return m_touchLabel; }

    // A foodstuff's cell of a sheet of 128 unit pictures, ten a row.
    static eng::Rect sheetCell(MyFoodstuffItem::StuffId id);

private:
    MyMenuCreateFoodstuffLayer* m_workbench = nullptr;  // the workbench holds this panel
    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::SpriteBatch> m_slotBatch;
    KSpriteArray m_slots;
    eng::Ref<eng::Sprite> m_touchLabel;
    eng::Ref<eng::Menu> m_resetMenu;
    std::vector<MyFoodstuffItem::StuffId> m_foodstuffIds;
    KCacheLocalManager m_cache;
};
