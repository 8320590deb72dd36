/*
 * Lists the books on sale and buys the picked ones. init builds the frame and the list, then lets
 * the recipe container hand its books to onIterate, which turns those that pass into rows pointing
 * at the model's items. On OK the picked rows are summed, checked against the money and paid, and
 * only then purchased, before the scene changes to the town map.
 */
#include "screens/town/MyShoppingRecipeScrollView.h"

#include <array>

#include "engine/system/Settings.h"
#include "model/game/MyGameManager.h"
#include "screens/town/MyShoppingPurchase.h"
#include "screens/town/SceneShoppingRecipe.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/system/MySceneIndex.h"

namespace {

// What opens a book: a shop rank (0: any) and up to two pieces of cookware (-1: none).
struct Gate {
    // The lowest rank that opens the book; higher ranks pass too.
    int rank;
    MyCookwareItem::CookwareId cookware;
    MyCookwareItem::CookwareId alsoCookware;
};
constexpr int kNone = -1;
// By BookId 1 to 18; book 0 is never sold.
constexpr std::array<Gate, 18> kGates = {{
    {2, kNone, kNone},
    {0, 1, kNone},
    {0, 2, kNone},
    {3, kNone, kNone},
    {4, 2, kNone},
    {0, 3, kNone},
    {5, 2, kNone},
    {5, 1, kNone},
    {0, 4, kNone},
    {0, 4, 2},
    {7, 4, kNone},
    {0, 5, kNone},
    {0, 6, kNone},
    {0, 6, kNone},
    {9, 4, kNone},
    {0, 7, kNone},
    {10, 7, kNone},
    {10, 1, kNone},
}};

}  // namespace

const MyShoppingLook MyShoppingRecipeScrollView::kLook = {
    .atlasStem = "image/bookstore_scene_texture",
    .band = {179, 223, 0, 255},
    .title = "bookstore_title.png",
    .backOff = "bookstore_button_back_off.png",
    .backOn = "bookstore_button_back_on.png",
    .okOff = "bookstore_button_ok_off.png",
    .okOn = "bookstore_button_ok_on.png",
    .empty = {"購入できるレシピがありません", "There is no book which you can buy now."},
};

MyShoppingRecipeScrollView* MyShoppingRecipeScrollView::create(SceneShoppingRecipe* scene,
                                                               const MyShoppingGeometry& geometry) {
    return eng::create<MyShoppingRecipeScrollView>(scene, geometry);
}

bool MyShoppingRecipeScrollView::isOnSale(MyRecipeItem::BookId id, int rank) {
    if (id < 1 || id > static_cast<int>(kGates.size())) return false;
    // Ids start at 1 and the array at 0, so book 10 reads kGates[9], {0, 4, 2}: any rank, but
    // cookware 4 and 2 must both be owned. The range check above keeps book 0 from reading index
    // -1.
    const Gate& gate = kGates[id - 1];
    const MyCookwareContainer* cookware = MyGameManager::sharedManager()->getCookwareContainer();
    auto owned = [cookware](MyCookwareItem::CookwareId piece) {
        // An empty slot counts as owned, so both slots can be tested the same way.
        return piece == kNone || cookware->isPurchasedItem(piece);
    };
    return rank >= gate.rank && owned(gate.cookware) && owned(gate.alsoCookware);
}

bool MyShoppingRecipeScrollView::init(SceneShoppingRecipe* scene,
                                      const MyShoppingGeometry& geometry) {
    if (!initFrame(scene, kLook, geometry)) return false;
    m_list = List::create(
        listSize(), emptyText(),
        [](MyShoppingRecipeScrollViewCell& cell, MyShoppingRecipeScrollViewCellState& row) {
            MyRecipeItem* book = row.getRecipeItem();
            // A null text is skipped here, because setName would turn it into an empty string and
            // show the label.
            if (book->getName()) cell.setRecipeName(book->getName());
            if (const char* description = book->getDescription()) {
                cell.setRecipeDescription(description);
            }
            cell.setRecipeSprite(book->getBookId());
            cell.setPrice(book->getPrice());
        },
        [this](int change) { addPrice(change); });
    if (!m_list) return false;
    unsigned counter = 0;
    // onIterate adds to m_list, so the list has to exist by now, and the rows have to be in before
    // addList reloads it.
    MyGameManager::sharedManager()->getReceipeContainer()->iterate(this, &counter);
    // The base keeps its own reference, for switching touches and for getList; m_list here is the
    // typed one that gives access to the rows.
    return addList(m_list);
}

bool MyShoppingRecipeScrollView::onIterate(MyRecipeContainer*, MyRecipeItem& book, void* context) {
    if (book.isPurchased()) return true;
    if (!isOnSale(book.getBookId(), MyGameManager::sharedManager()->getRank())) return true;
    // The row holds the address of the model's book, so a purchase through the row acts on the
    // model itself.
    m_list->addRow(MyShoppingRecipeScrollViewCellState(&book));
    ++*static_cast<unsigned*>(context);
    return true;
}

void MyShoppingRecipeScrollView::onPressedOk() {
    int sum = 0;
    for (const auto& [number, row] : m_list->rows()) {
        // The same test as in the buying loop below; the two must stay alike, or the sum paid
        // wouldn't match the books handed over.
        if (row.isSelected() && !row.getRecipeItem()->isPurchased()) sum += row.getPrice();
    }
    // On a refusal the scene stays and the rows keep their picks, so the player can drop some and
    // press OK again.
    if (!MyShoppingPurchase::covers(sum, m_scene)) return;
    MyShoppingPurchase::pay(sum);
    // With nothing picked the sum is 0: pay plays the cursor, no NEW mark is stored, and the scene
    // still changes.
    if (sum >= 1) {
        eng::Settings& store = eng::Settings::shared();
        store.setBool(MySceneMenu::kNewMenuKey, true);
        store.flush();
    }
    for (auto& [number, row] : m_list->rows()) {
        if (row.isSelected() && !row.getRecipeItem()->isPurchased()) {
            row.getRecipeItem()->purchase();
        }
    }
    m_scene->onChangeScene(kSceneShopping);
}
