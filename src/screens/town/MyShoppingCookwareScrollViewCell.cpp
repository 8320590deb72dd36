/*
 * Gives the shared pick cell the measures and pictures of a cookware row, plus a factory; the rest
 * of the row's behaviour comes from MyShoppingPickCell.
 */
#include "screens/town/MyShoppingCookwareScrollViewCell.h"

// The background centre 270, 98.5 is half of the 540 x 197 cell, so the two must change together.
const MyShoppingPickCellLayout MyShoppingCookwareScrollViewCell::kLayout = {
    .size = m_backgroundSize,
    .atlasStem = "image/cookware_cell_texture",
    .background = "cookware_cell_background.png",
    .backgroundCentre = {270, 98.5f},
    .selectedMark = "cookware_button_buy_on.png",
    .unselectedMark = "cookware_button_buy_off.png",
    .markLowerLeft = {213, 16},
    .nameAnchor = {1, 0.5f},
    .nameAt = {520, 162},
    .nameFirstText = "---",
    .descriptionBox = {0, 0},
    .descriptionAt = {0, 0},
    .priceTag = "cookware_cell_label_price.png",
    .priceTagAt = {270, 106},
    .priceAt = {505, 106},
    .pictureSheet = "image/cooking_method_128.png",
    .pictureCell = 128,
    .pictureColumns = 8,
    .pictureCentre = {95.5f, 98.5f},
    .pictureWidth = 163,
};

MyShoppingCookwareScrollViewCell* MyShoppingCookwareScrollViewCell::create() {
    return eng::create<MyShoppingCookwareScrollViewCell>();
}
