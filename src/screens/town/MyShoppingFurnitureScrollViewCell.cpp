/*
 * Defines the one layout shared by the furniture rows: each row's init passes kLayout to
 * MyShoppingPickCell, so a changed picture name or measure here reaches every row of the shop.
 */
#include "screens/town/MyShoppingFurnitureScrollViewCell.h"

#include "screens/town/MyShoppingLongCellLayout.h"

const MyShoppingPickCellLayout MyShoppingFurnitureScrollViewCell::kLayout =
    myShoppingLongCellLayout("image/furniture_cell_texture", "furniture_cell_background.png",
                             "furniture_button_buy_on.png", "furniture_button_buy_off.png",
                             "furniture_cell_label_price.png", "image/furniture_sprite.png", 170, 4,
                             {99, 102}, 170);

MyShoppingFurnitureScrollViewCell* MyShoppingFurnitureScrollViewCell::create() {
    return eng::create<MyShoppingFurnitureScrollViewCell>();
}
