/*
 * Fills the cookware shop's pick list from the model and turns OK into purchases. init sets up the
 * frame, the rank and the list, in that order, and then has the container hand its pieces to
 * onIterate, which needs both the rank and the list. A row reports a price change through the
 * list's callback, which passes it to addPrice. onPressedOk does not rely on that running total
 * but sums the picked rows anew before it pays.
 */
#include "screens/town/MyShoppingCookwareScrollView.h"

#include <array>

#include "model/game/MyGameManager.h"
#include "screens/town/MyShoppingPurchase.h"
#include "screens/town/SceneShoppingCookware.h"
#include "ui/system/MySceneIndex.h"

namespace {

// By CookwareId; the raw foodstuffs are never sold.
constexpr int kNever = 99;
// The index is the cookware id. At rank 4 ids 1 to 3 are on sale (minimums 2, 3 and 4), while id 4
// waits for rank 6.
constexpr std::array<int, 8> kMinimumRanks = {kNever, 2, 3, 4, 6, 7, 8, 9};
// The pieces that open recipe books.
constexpr MyCookwareItem::CookwareId kFirstWithBooks = 1;
// Ids 1 to 7 are the whole rank table except id 0, so a longer table needs a look at this bound
// too.
constexpr MyCookwareItem::CookwareId kLastWithBooks = 7;

constexpr eng::TextPair kNewTips = {"新しいアイデア集がブックストアに追加されました。",
                                    "Added new tips at bookstore."};

}  // namespace

const MyShoppingLook MyShoppingCookwareScrollView::kLook = {
    .atlasStem = "image/cookware_scene_texture",
    .band = {52, 203, 153, 255},
    .title = "cookware_title.png",
    .backOff = "cookware_button_back_off.png",
    .backOn = "cookware_button_back_on.png",
    .okOff = "cookware_button_ok_off.png",
    .okOn = "cookware_button_ok_on.png",
    .empty = {"購入できる器具がありません", "There is no cookware which you can buy now."},
};

MyShoppingCookwareScrollView* MyShoppingCookwareScrollView::create(
    SceneShoppingCookware* scene, const MyShoppingGeometry& geometry) {
    return eng::create<MyShoppingCookwareScrollView>(scene, geometry);
}

// An id outside the table gets kNever instead of reading past the array: id 7 gives 9, id 8 and id
// -1 give 99.
int MyShoppingCookwareScrollView::minimumRank(MyCookwareItem::CookwareId id) {
    return id >= 0 && id < static_cast<int>(kMinimumRanks.size()) ? kMinimumRanks[id] : kNever;
}

bool MyShoppingCookwareScrollView::init(SceneShoppingCookware* scene,
                                        const MyShoppingGeometry& geometry) {
    if (!initFrame(scene, kLook, geometry)) return false;
    m_cookwareScene = scene;
    MyGameManager* game = MyGameManager::sharedManager();
    // Read before the iteration below, because onIterate compares against it. The member's initial
    // 1 would let no piece through, as the lowest minimum is 2.
    m_rank = game->getRank();
    m_list = List::create(
        listSize(), emptyText(),
        [](MyShoppingCookwareScrollViewCell& cell, MyShoppingCookwareScrollViewCellState& row) {
            MyCookwareItem* item = row.getCookwareItem();
            // The name is set only when the piece has one; picture and price are set either way.
            if (item->getName()) cell.setCookwareName(item->getName());
            cell.setCookwareSprite(item->getCookwareId());
            cell.setPrice(item->getPrice());
        },
        [this](int change) { addPrice(change); });
    if (!m_list) return false;
    unsigned counter = 0;
    game->getCookwareContainer()->iterate(this, &counter);
    return addList(m_list);
}

// Returns true for a skipped piece as well, so the container sees no difference between leaving
// one out and adding it. The row keeps a pointer to the model's item, which must therefore outlive
// the list.
bool MyShoppingCookwareScrollView::onIterate(MyCookwareContainer*, MyCookwareItem& item,
                                             void* context) {
    if (item.isPurchased() || m_rank < minimumRank(item.getCookwareId())) return true;
    m_list->addRow(MyShoppingCookwareScrollViewCellState(&item));
    ++*static_cast<unsigned*>(context);
    return true;
}

void MyShoppingCookwareScrollView::onPressedOk() {
    int sum = 0;
    // Uses the same test as the purchase loop below, so the sum paid matches the pieces marked as
    // purchased.
    for (const auto& [number, row] : m_list->rows()) {
        if (row.isSelected() && !row.getCookwareItem()->isPurchased()) sum += row.getPrice();
    }
    // Checked before anything changes: when the sum is not covered, no piece is bought and nothing
    // is paid.
    if (!MyShoppingPurchase::covers(sum, m_scene)) return;
    MyShoppingPurchase::pay(sum);
    const char* news = nullptr;
    for (auto& [number, row] : m_list->rows()) {
        MyCookwareItem* item = row.getCookwareItem();
        if (!row.isSelected() || item->isPurchased()) continue;
        item->purchase();
        const MyCookwareItem::CookwareId id = item->getCookwareId();
        // The first piece in the range sets the news, so buying several still gives one message.
        if (news == nullptr && id >= kFirstWithBooks && id <= kLastWithBooks) {
            news = eng::Language::pick(kNewTips);
        }
    }
    if (news == nullptr) {
        m_scene->onChangeScene(kSceneShopping);
        return;
    }
    // With news to show, the scene is not changed here; the list stops taking touches while the
    // message is up.
    m_cookwareScene->showNotificationInformation(news);
    setTouchEnabledTableView(false);
}
