/*
 * Puts one foodstuff list per kind behind a row of tabs and keeps the running total while units
 * are picked. init creates the lists, fills them from the container and then adds the tabs and the
 * frame with its buttons. Cells call addPrice on a change, which updates the payment display and
 * the badge of the list's tab. OK gathers the picked rows of all kinds, checks the money, buys and
 * goes back to the shopping scene; Back leaves without buying.
 */
#include "screens/town/MyShoppingFoodstuffScrollViewTab.h"

#include <array>

#include "model/game/MyGameManager.h"
#include "screens/town/MyShoppingFoodstuffPaymentItem.h"
#include "screens/town/MyShoppingPurchase.h"
#include "screens/town/SceneShoppingFoodstuff.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

namespace {

// Equals the width of a foodstuff cell.
constexpr float kListWidth = 540;
// The tab row under the top band leaves this much for the tabs.
constexpr float kTabRowHeight = 90;
// From the underside of the top band down to the lower edge of the tabs. As the tab row is 90
// high, this leaves 6 between the tabs and the top of the list.
constexpr float kTabDrop = 84;
constexpr float kTabRowInset = 2;
// Neighbouring tabs overlap by half a pixel.
constexpr float kTabOverlap = 0.5f;
constexpr float kBadgeInset = 2;
constexpr const char* kBadge = "foodstore_tab_selected_background.png";
constexpr MyShoppingFrame::ZOrders kZ{2, 3, 4};

struct Tab {
    const char* on;
    const char* off;
};
// Indexed by foodstuff kind, so the order here must follow the kind numbers that the items return.
constexpr std::array<Tab, MyShoppingFoodstuffScrollViewTab::kKindCount> kTabs = {{
    {"foodstore_tab_basic_on.png", "foodstore_tab_basic_off.png"},
    {"foodstore_tab_seafood_and_meat_on.png", "foodstore_tab_seafood_and_meat_off.png"},
    {"foodstore_tab_vegetables1_on.png", "foodstore_tab_vegetables1_off.png"},
    {"foodstore_tab_vegetables2_on.png", "foodstore_tab_vegetables2_off.png"},
}};

}  // namespace

const MyShoppingLook MyShoppingFoodstuffScrollViewTab::kLook = {
    .atlasStem = "image/foodstore_scene_textures",
    .band = {255, 120, 0, 255},
    .title = "foodstore_title.png",
    .backOff = "foodstore_button_back_off.png",
    .backOn = "foodstore_button_back_on.png",
    .okOff = "foodstore_button_ok_off.png",
    .okOn = "foodstore_button_ok_on.png",
    .empty = {"", ""},
};

MyShoppingFoodstuffScrollViewTab* MyShoppingFoodstuffScrollViewTab::create(
    SceneShoppingFoodstuff* scene, const MyShoppingGeometry& geometry) {
    return eng::create<MyShoppingFoodstuffScrollViewTab>(scene, geometry);
}

bool MyShoppingFoodstuffScrollViewTab::init(SceneShoppingFoodstuff* scene,
                                            const MyShoppingGeometry& geometry) {
    // A null scene is refused here because the button handlers use m_scene without testing it.
    if (scene == nullptr || !MyScrollViewTabBase::init()) return false;
    if (!loadTabAtlas(kLook.atlasStem)) return false;
    m_scene = scene;
    const float w = geometry.background.width;
    const float h = geometry.background.height;
    setContentSize(geometry.background);

    // What remains between the tab row and the list's lower edge. With a background 960 high, a
    // top band of 100 and a list bottom at 120, the list is 960 - 100 - 120 - 90 = 650 high.
    const eng::Size listSize(kListWidth,
                             h - geometry.topBand() - geometry.listBottom() - kTabRowHeight);
    for (int kind = 0; kind < kKindCount; ++kind) {
        // The kind serves as the list's index here and as its tag inside the list;
        // getFoodstuffList and addPrice depend on the two being equal.
        if (!addList(kind, MyShoppingFoodstuffScrollView::create(this, listSize, kind),
                     {(w - kListWidth) / 2, geometry.listBottom()})) {
            return false;
        }
    }
    showList(0);
    // One counter per kind, so the rows of each list are numbered from 0 without gaps even when
    // the container mixes kinds. Items of kinds 0, 2, 0 become row 0 of list 0, row 0 of list 2
    // and row 1 of list 0.
    std::vector<unsigned> counters(kKindCount, 0);
    MyGameManager::sharedManager()->getFoodstuffContainer()->iterate(this, &counters);
    // The lists were created empty, so they are reloaded once their rows are in.
    reloadLists();

    if (!addTabs(geometry)) return false;
    return m_frame.build(
        this, m_cache, kLook, geometry, kZ, nullptr,
        [this](eng::MenuItem* sender) { onPressedMenuBack(sender); },
        [this](eng::MenuItem* sender) { onPressedMenuOk(sender); });
}

// Lays the tabs out from left to right, with x as the left edge of the next one. On a background
// 640 wide the first starts at 50 + 2 = 52; if it is 136 wide, the second starts at 187.5.
bool MyShoppingFoodstuffScrollViewTab::addTabs(const MyShoppingGeometry& geometry) {
    float x = (geometry.background.width - kListWidth) / 2 + kTabRowInset;
    const float bottom = geometry.background.height - geometry.topBand() - kTabDrop;
    for (int kind = 0; kind < kKindCount; ++kind) {
        KUIToggleButton* tab = addTab(kind, kTabs[kind].on, kTabs[kind].off);
        if (tab == nullptr) return false;
        const eng::Size size = tab->contentSize();
        tab->setPosition(x + size.width / 2, bottom + size.height / 2);
        x += size.width - kTabOverlap;
        MyCountIndicator* badge = addBadge(kind, kBadge);
        if (badge == nullptr) return false;
        const eng::Size badgeSize = badge->contentSize();
        // Measured from the tab's own size: the badge sits at the tab's lower right corner, 2 in
        // from the right edge.
        badge->setPosition(size.width - kBadgeInset - badgeSize.width / 2, badgeSize.height / 2);
    }
    return true;
}

// The cast holds because init adds no other type of list.
MyShoppingFoodstuffScrollView* MyShoppingFoodstuffScrollViewTab::getFoodstuffList(int kind) const {
    return static_cast<MyShoppingFoodstuffScrollView*>(getList(kind));
}

bool MyShoppingFoodstuffScrollViewTab::onIterate(MyFoodstuffContainer* container,
                                                 MyFoodstuffItem& item, void* context) {
    // The context is the vector that init passes to iterate, so both sides must agree on its type.
    auto& counters = *static_cast<std::vector<unsigned>*>(context);
    const int kind = item.getKind();
    MyShoppingFoodstuffScrollView* list = getFoodstuffList(kind);
    // An item whose kind has no list or counter is passed over, and true is returned as for an
    // added one.
    if (list == nullptr || kind < 0 || kind >= static_cast<int>(counters.size())) return true;
    list->onIterate(container, item, counters[kind]);
    return true;
}

// The amount is one unit's price, negative when a unit is taken back. The total kept here is for
// display; OK works out its own sum from the rows.
void MyShoppingFoodstuffScrollViewTab::addPrice(MyShoppingFoodstuffScrollView* list, int amount) {
    m_total += amount;
    getPaymentLayer()->setTotalPayment(m_total);
    MyCountIndicator* badge = list ? getBadge(list->tag()) : nullptr;
    if (badge == nullptr) return;
    // The badge counts units, not money: a plus at price 120 adds 120 to the total but 1 to the
    // badge.
    if (amount > 0) {
        badge->increment();
    } else if (amount < 0) {
        badge->decrementNotLessThanZero();
    }
}

void MyShoppingFoodstuffScrollViewTab::onPressedMenuOk(eng::MenuItem* sender) {
    if (sender == nullptr || !m_scene->acceptsPress()) return;
    std::vector<MyShoppingFoodstuffPaymentItem> lines;
    int sum = 0;
    for (int kind = 0; kind < kKindCount; ++kind) {
        for (const auto& [number, row] : getFoodstuffList(kind)->rows()) {
            // A row without picked units makes no purchase line.
            if (row.getCount() <= 0) continue;
            lines.emplace_back(row.getCount(), row.getFoodstuffItem());
            // Units times price: 3 units at 120 add 360.
            sum += lines.back().getAmount();
        }
    }
    // Tested for the whole basket before the first purchase, so a sum that is not covered leaves
    // both stock and money as they were.
    if (!MyShoppingPurchase::covers(sum, m_scene)) return;
    for (MyShoppingFoodstuffPaymentItem& line : lines) line.purchase();
    MyShoppingPurchase::pay(sum);
    m_scene->onChangeScene(kSceneShopping);
}

// The picked counts live in the rows alone, so going back needs no undoing in the model.
void MyShoppingFoodstuffScrollViewTab::onPressedMenuBack(eng::MenuItem* sender) {
    if (sender == nullptr || !m_scene->acceptsPress()) return;
    backScene();
}

// Does not ask acceptsPress itself; onPressedMenuBack does that before calling it.
void MyShoppingFoodstuffScrollViewTab::backScene() {
    MySounds::playEffect(MySounds::kCursor);
    m_scene->onChangeScene(kSceneShopping);
}

void MyShoppingFoodstuffScrollViewTab::setTouchEnabledTableView(bool enabled) {
    MyScrollViewTabBase::setTouchEnabledTableView(enabled);
    // The menu is switched together with the lists, so it cannot be pressed while they are
    // disabled.
    getMenu()->setEnabled(enabled);
}
