/*
 * Declares the cell that draws one picker row. It knows neither its row number nor the item behind
 * it: the list's fillRow and onTouchCell push values into it through the setters. init has to
 * succeed before the other instance methods are called, because they use the nodes without
 * checking them.
 */
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "model/stock/MyFoodstuffItem.h"
#include "ui/list/MyScrollViewCell.h"

// A row of the foodstuff picker, 540 x 241: the foodstuff's big picture, its name, the units in
// stock and a pick button that shows whether it is picked.
class MyMenuCreateFoodstuffScrollViewCell : public MyScrollViewCellBase {
public:
    // A path without extension, which init hands to MyLanguageAtlas to get the batch.
    static constexpr const char* kCellAtlas = "image/create_ingredient_cell_textures";
    static constexpr const char* kFont = "image/font_round_bold.fnt";

    static MyMenuCreateFoodstuffScrollViewCell* create() {
        return eng::create<MyMenuCreateFoodstuffScrollViewCell>();
    }
    static eng::Size getCellSize() { return m_backgroundSize; }

    bool init() override;
    void initialize() override;
    void selected();
    void unselected();
    void setFoodstuffName(const char* name);
    void setFoodstuffSprite(MyFoodstuffItem::StuffId id);
    void setNumber(int n);

    const eng::Label* getNameLabel() const { return m_name; }
    const eng::BitmapLabel* getStockLabel() const { return m_stock; }
    const eng::Sprite* getPicture() const { return m_picture; }

private:
    static const eng::Size m_backgroundSize;

    eng::Ref<eng::SpriteBatch> m_batch;
    eng::Ref<eng::Sprite> m_background;
    // Two sprites for one button; selected and unselected show one and hide the other.
    eng::Ref<eng::Sprite> m_picked;
    eng::Ref<eng::Sprite> m_unpicked;
    eng::Ref<eng::Sprite> m_picture;
    eng::Ref<eng::Label> m_name;
    eng::Ref<eng::BitmapLabel> m_stock;
};
