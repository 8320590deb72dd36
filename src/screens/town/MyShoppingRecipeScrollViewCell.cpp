/*
 * Gives the book rows their pictures and measures on top of the common long-row layout, and
 * creates the cells that use it.
 */
#include "screens/town/MyShoppingRecipeScrollViewCell.h"

#include "screens/town/MyShoppingLongCellLayout.h"

// Covers are cells of 128 in rows of 8, drawn 200 wide around {106, 143}.
const MyShoppingPickCellLayout MyShoppingRecipeScrollViewCell::kLayout = myShoppingLongCellLayout(
    "image/bookstore_cell_texture", "bookstore_cell_background.png", "bookstore_button_buy_on.png",
    "bookstore_button_buy_off.png", "bookstore_cell_label_price.png", "image/recipe_sprite.png",
    128, 8, {106, 143}, 200);

MyShoppingRecipeScrollViewCell* MyShoppingRecipeScrollViewCell::create() {
    return eng::create<MyShoppingRecipeScrollViewCell>();
}
