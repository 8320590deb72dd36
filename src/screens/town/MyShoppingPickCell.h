#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "ui/list/MyScrollViewCell.h"

// Where the parts of a pick row lie in its cell; the cookware, furniture and book rows differ
// only in these.
struct MyShoppingPickCellLayout {
    eng::Size size;
    const char* atlasStem;
    const char* background;
    eng::Vec2 backgroundCentre;
    const char* selectedMark;
    const char* unselectedMark;
    eng::Vec2 markLowerLeft;
    eng::Vec2 nameAnchor;
    eng::Vec2 nameAt;
    const char* nameFirstText;
    // A box of 0 x 0: the row has no description.
    eng::Size descriptionBox;
    eng::Vec2 descriptionAt;
    const char* priceTag;
    eng::Vec2 priceTagAt;
    eng::Vec2 priceAt;
    // The picture sheet, its square cells by id, columns per row, and how wide one is drawn.
    const char* pictureSheet;
    float pictureCell;
    int pictureColumns;
    eng::Vec2 pictureCentre;
    float pictureWidth;
};

// A row that a touch picks or drops: a background, a buy mark that lights when picked, the
// item's name, price and picture, and in the longer rows a description.
class MyShoppingPickCell : public MyScrollViewCellBase {
public:
    static constexpr eng::Color3 kTextColour{87, 56, 67};
    static constexpr eng::Color3 kPriceColour{53, 26, 31};

    bool init() override { return false; }
    bool init(const MyShoppingPickCellLayout& layout);

    // The unselected mark alone; name, description, price and picture hidden.
    void initialize() override;
    void selected();
    void unselected();
    void setName(const char* text);
    void setDescription(const char* text);
    void setPrice(int price);
    void setSprite(int id);

    eng::Label* getNameLabel() const { return m_name; }
    eng::Label* getDescriptionLabel() const { return m_description; }
    eng::BitmapLabel* getPriceLabel() const { return m_price; }
    eng::Sprite* getPicture() const { return m_picture; }

private:
    const MyShoppingPickCellLayout* m_layout = nullptr;
    eng::Ref<eng::SpriteBatch> m_batch;
    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::Sprite> m_selected;
    eng::Ref<eng::Sprite> m_unselected;
    eng::Ref<eng::Sprite> m_priceTag;
    eng::Ref<eng::Label> m_name;
    eng::Ref<eng::Label> m_description;
    eng::Ref<eng::BitmapLabel> m_price;
    eng::Ref<eng::Sprite> m_picture;
};
