#pragma once

#include <array>
#include <vector>

#include "screens/kitchen/MyCookingFoodstuffSizeItem.h"
#include "screens/kitchen/MyDishCardCell.h"

class MyCookingScrollView;
class MyCookingScrollViewCellState;
class MyCookingScrollViewTab;

// A row of the cooking list: the dish card with what is left of each of its foodstuffs in the
// working stock, a NEW mark, and the plus and minus buttons around the portions chosen.
class MyCookingScrollViewCell : public MyDishCardCell {
public:
    // What a touch on the row did.
    enum TouchResult : int {
        kTouchNone = 0,
        kTouchNoFreePlace = 1,
        kTouchFoodstuffUsedUp = 2,
        kTouchNothingToTakeBack = 3,
        kTouchChanged = 4,
        kTouchMissed = 5,
    };
    static constexpr std::uint8_t kDimmed = 32;
    static constexpr eng::Color3 kUsedUpName = {255, 0, 0};
    static constexpr eng::Color3 kUsedUpStock = {255, 78, 15};

    static MyCookingScrollViewCell* create() { return eng::create<MyCookingScrollViewCell>(); }

    bool init() override;
    void initialize() override;

    void setCount(int count);
    void setNew(bool isNew);
    // Fills the ingredient places from the items, skipping id -1 and negative amounts, at most
    // four; a used-up foodstuff dims plus and, while no portion is chosen, minus and the name.
    // With playSound the press is heard: a foodstuff just used up, or a plain step.
    void setFoodstuffSprite(const std::vector<MyCookingFoodstuffSizeItem*>& items, bool discovered,
                            int count, bool playSound);

    // A press at point (the cell's own space) on plus or minus, carried out on the row and the
    // tab layer; kTouchNone for a missing argument.
    int onTouch(MyCookingScrollViewTab* tab, MyCookingScrollView* list,
                MyCookingScrollViewCellState* row, eng::Vec2 point);

    const eng::Sprite* getPlusButton() const { return m_plus; }
    const eng::Sprite* getMinusButton() const { return m_minus; }
    const eng::BitmapLabel* getCountLabel() const { return m_count; }
    const eng::Sprite* getNewMark() const { return m_new; }
    const eng::BitmapLabel* getStockLabel(int slot) const { return m_stockLabels[slot]; }

private:
    eng::Ref<eng::Sprite> m_new;
    std::array<eng::Ref<eng::Sprite>, kIconSlots> m_stockBackgrounds;
    std::array<eng::Ref<eng::BitmapLabel>, kIconSlots> m_stockLabels;
    eng::Ref<eng::Sprite> m_plus;
    eng::Ref<eng::Sprite> m_minus;
    eng::Ref<eng::Sprite> m_countUnit;
    eng::Ref<eng::BitmapLabel> m_count;
};
