#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "ui/list/MyScrollViewCell.h"

class MyShoppingFoodstuffScrollViewTab;
class MyShoppingFoodstuffScrollView;
class MyShoppingFoodstuffScrollViewCellState;

// A row of the foodstuff shop: the foodstuff's picture, name, price and stock, and the units
// to buy between a minus and a plus box.
class MyShoppingFoodstuffScrollViewCell : public MyScrollViewCellBase {
public:
    static constexpr eng::Size m_backgroundSize{540, 241};
    // What a touch did.
    enum Touch : int {
        kTouchNothing = 1,
        kTouchPlusRefused = 2,
        kTouchPlus = 3,
        kTouchMinusRefused = 4,
        kTouchMinus = 5,
    };

    static MyShoppingFoodstuffScrollViewCell* create();
    static eng::Size getCellSize() { return m_backgroundSize; }
    bool init() override;

    // Name, stock, price, count and picture hidden.
    void initialize() override;
    void setFoodstuffName(const char* text);
    void setFoodstuffSprite(int stuffId);
    void setPrice(int price);
    void setNumber(int owned);
    void setCount(int count);

    // Plus is tried before minus, each a little beyond its box.
    int onTouch(MyShoppingFoodstuffScrollViewTab* tab, MyShoppingFoodstuffScrollView* list,
                MyShoppingFoodstuffScrollViewCellState& row, eng::Vec2 point);

    eng::Label* getNameLabel() const { return m_name; }
    eng::BitmapLabel* getPriceLabel() const { return m_price; }
    eng::BitmapLabel* getCountLabel() const { return m_count; }
    eng::Sprite* getPicture() const { return m_picture; }

private:
    eng::Ref<eng::SpriteBatch> m_batch;
    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::Sprite> m_picture;
    eng::Ref<eng::Sprite> m_plus;
    eng::Ref<eng::Sprite> m_minus;
    eng::Ref<eng::Label> m_name;
    eng::Ref<eng::BitmapLabel> m_price;
    eng::Ref<eng::BitmapLabel> m_owned;
    eng::Ref<eng::BitmapLabel> m_count;
    float m_priceWidth = 0;
};
