/*
 * Lists the furniture offers, keeps the total in step with the picks, and buys them on OK. init
 * turns offers into rows; the row state carries the offer and its selection, and onPressedOk later
 * reads both back. During the tutorial's table step, OK and back share the same two tests,
 * isTakingTableSet and isTableSetTaken, to decide whether the player may leave, and finishTableSet
 * stores the progress before the scene changes.
 */
#include "screens/town/MyShoppingFurnitureScrollView.h"

#include "model/game/MyGameManager.h"
#include "model/shop/MyFurniturePurchaseConditionMap.h"
#include "screens/town/MyShoppingPurchase.h"
#include "screens/town/SceneShoppingFurniture.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {
constexpr eng::TextPair kNotSelected = {"テーブルが選択されていません。", "Table is not selected."};
constexpr eng::TextPair kTakeTable = {"テーブルを受け取ろう！", "Let's receive a table!"};
// The floor opens with one table; the tutorial's set is the second.
constexpr int kTablesBeforeTutorial = 1;
}  // namespace

const MyShoppingLook MyShoppingFurnitureScrollView::kLook = {
    .atlasStem = "image/furniture_scene_texture",
    .band = {205, 53, 192, 255},
    .title = "furniture_title.png",
    .backOff = "furniture_button_back_off.png",
    .backOn = "furniture_button_back_on.png",
    .okOff = "furniture_button_ok_off.png",
    .okOn = "furniture_button_ok_on.png",
    .empty = {"購入できるインテリアがありません", "There is no furniture which you can buy now."},
};

MyShoppingFurnitureScrollView* MyShoppingFurnitureScrollView::create(
    SceneShoppingFurniture* scene, const MyShoppingGeometry& geometry) {
    return eng::create<MyShoppingFurnitureScrollView>(scene, geometry);
}

bool MyShoppingFurnitureScrollView::init(SceneShoppingFurniture* scene,
                                         const MyShoppingGeometry& geometry) {
    if (!initFrame(scene, kLook, geometry)) return false;
    // Read once: later tests use this copy, so a step written elsewhere while the shop is open
    // isn't noticed here.
    m_tutorialStep = MyTutorialStep::current();
    m_list = List::create(
        listSize(), emptyText(),
        [](MyShoppingFurnitureScrollViewCell& cell, MyShoppingFurnitureScrollViewCellState& row) {
            cell.setName(row.getName());
            cell.setDescription(row.getDescription());
            cell.setSprite(row.getFurnitureId());
            cell.setPrice(row.getPrice());
        },
        [this](int change) { addPrice(change); });
    if (!m_list) return false;
    // The map lives only until init returns. Each row holds a shared pointer to its offer, so the
    // offers outlast it.
    const MyFurniturePurchaseConditionMap offers;
    offers.iterate([this](MyFurniturePurchaseCondition::FurnitureId,
                          std::shared_ptr<MyFurniturePurchaseCondition> offer) {
        if (offer && !offer->isLimit()) {
            m_list->addRow(MyShoppingFurnitureScrollViewCellState(std::move(offer)));
        }
        return true;
    });
    return addList(m_list);
}

bool MyShoppingFurnitureScrollView::isTakingTableSet() const {
    return m_tutorialStep == MyTutorialStep::kGoingFuniture;
}

// A table size of 1 is the opening state and gives false; 2 gives true.
bool MyShoppingFurnitureScrollView::isTableSetTaken() const {
    return isTakingTableSet() &&
           MyGameManager::sharedManager()->getFloorContainer()->getTableSize() >
               kTablesBeforeTutorial;
}

// The stored step and the member change together, or the tests above would go on answering for the
// old step.
void MyShoppingFurnitureScrollView::finishTableSet() {
    MyTutorialStep::write(MyTutorialStep::kMissionBuyTableSetEnd);
    m_tutorialStep = MyTutorialStep::kMissionBuyTableSetEnd;
}

void MyShoppingFurnitureScrollView::onPressedOk() {
    int sum = 0;
    int picked = 0;
    for (const auto& [number, row] : m_list->rows()) {
        if (!row.isSelected()) continue;
        sum += row.getPrice();
        ++picked;
    }
    // Rows are counted rather than the sum tested, so a picked row with a price of 0 still counts
    // as a pick.
    if (picked == 0 && isTakingTableSet() && !isTableSetTaken()) {
        MySounds::playEffect(MySounds::kCursor);
        m_scene->showNotificationWarning(eng::Language::pick(kNotSelected));
        return;
    }
    // The whole sum is checked before the first purchase, so a refusal leaves the model untouched.
    if (!MyShoppingPurchase::covers(sum, m_scene)) return;
    // Only what the model took is paid for: a table it couldn't store costs nothing.
    int paid = 0;
    // With picks of 300 and 500 the check above is for 800; if the second purchase returns false,
    // only 300 is paid.
    for (auto& [number, row] : m_list->rows()) {
        if (row.isSelected() && row.purchase()) paid += row.getPrice();
    }
    MyShoppingPurchase::pay(paid);
    if (isTakingTableSet()) finishTableSet();
    m_scene->onChangeScene(kSceneShopping);
}

void MyShoppingFurnitureScrollView::backScene() {
    if (isTakingTableSet() && !isTableSetTaken()) {
        MySounds::playEffect(MySounds::kCursor);
        m_scene->showNotificationWarning(eng::Language::pick(kTakeTable));
        return;
    }
    // Past the guard, a true answer means the set is already on the floor, so only the step
    // remains to be stored.
    if (isTakingTableSet()) finishTableSet();
    MyShoppingPickScrollView::backScene();
}
