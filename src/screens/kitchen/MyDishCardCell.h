#pragma once

#include <array>

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "framework/widget/KUIRatingHorizontalBar.h"
#include "model/menu/MyMenuItem.h"
#include "model/stock/MyFoodstuffItem.h"
#include "ui/list/MyScrollViewCell.h"

// The dish card that the menu book and the cooking list draw their rows on, 540 x 334: the
// card, the dish's picture, number, name, description, profit, rarity stars and the sales still
// needed for the next rarity, and a tray of four foodstuff icons. The rows add their own parts.
class MyDishCardCell : public MyScrollViewCellBase {
public:
    static constexpr int kIconSlots = 4;
    static constexpr const char* kCellAtlas = "image/cooking_cell_textures";
    static constexpr const char* kFont = "image/font_round_bold.fnt";
    static constexpr const char* kMenuSheet = "image/menu_sprite.png";
    static constexpr const char* kIngredientSheet = "image/ingredients.png";
    static constexpr eng::Color3 kInk = {53, 26, 31};

    static eng::Size getCellSize() { return m_backgroundSize; }

    bool init() override;
    void initialize() override;

    void setMenuName(const char* text);
    void setDescription(const char* text);
    void setProfit(const char* text);
    void setNo(int number);
    // Lights that many stars; a value outside 0 to 5 leaves them as they are.
    void setRarity(int rarity);
    void setMenuSprite(MenuId id);
    // 0 is the top rarity ("MAX", without the unit); below 0 unknown ("???").
    void setNextRankExperiencePoints(int points);
    // Shows the foodstuff's cell of the ingredient sheet; false for a null sprite or id -1.
    static bool updateIngredientSprite(eng::Sprite* sprite, MyFoodstuffItem::StuffId id);

    // The parts, for a look at what the row shows.
    const eng::Label* getNameLabel() const { return m_name; }
    const eng::Label* getDescriptionLabel() const { return m_description; }
    const eng::BitmapLabel* getNoLabel() const { return m_no; }
    const eng::BitmapLabel* getProfitLabel() const { return m_profit; }
    const eng::BitmapLabel* getNextRarityLabel() const { return m_nextRarity; }
    const eng::Sprite* getUnitSprite() const { return m_unit; }
    int getLitStars() const { return m_litStars; }
    const eng::Sprite* getMenuSprite() const { return m_picture; }
    const eng::Sprite* getIcon(int slot) const { return m_icons[slot]; }

protected:
    static const eng::Size m_backgroundSize;

    // Into the cell atlas's batch; null when the frame is missing.
    eng::Sprite* addFrame(const char* frame, int z);
    eng::BitmapLabel* addNumber(const char* text, eng::Vec2 anchor, float x, float top);

    eng::Ref<eng::SpriteBatch> m_batch;
    eng::Ref<eng::Label> m_name;
    eng::Ref<eng::Label> m_description;
    eng::Ref<eng::BitmapLabel> m_no;
    eng::Ref<eng::BitmapLabel> m_profit;
    eng::Ref<eng::BitmapLabel> m_nextRarity;
    eng::Ref<eng::Sprite> m_unit;
    eng::Ref<KUIRatingHorizontalBarSpriteFrame> m_stars;
    eng::Ref<eng::Sprite> m_picture;
    eng::Ref<eng::SpriteBatch> m_iconBatch;
    std::array<eng::Ref<eng::Sprite>, kIconSlots> m_icons;

private:
    int m_litStars = 0;
    eng::Vec2 m_numberPosition;
    eng::Vec2 m_maxPosition;
};
