/*
 * Puts the cooking screen together and keeps the totals that its lists share. init copies the
 * game's stock, builds the lists, tabs and header, reads the free places, and then adds and sorts
 * the rows; later steps rely on earlier ones. While the player chooses, the rows change the
 * working stock and the cells report each portion through select and unselect. startCooking then
 * reads the counts from the rows and applies them to the game's own stock and showcases.
 */
#include "screens/kitchen/MyCookingScrollViewTab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/system/Language.h"
#include "model/game/MyGameManager.h"
#include "model/showcase/MyShowCaseContainer.h"
#include "screens/kitchen/MyCookingSortLayer.h"
#include "screens/kitchen/MyCookingSounds.h"
#include "screens/kitchen/MyKitchenLook.h"
#include "screens/kitchen/SceneCooking.h"
#include "ui/system/MySounds.h"

namespace {

constexpr float kHeader = 56;
constexpr float kTabRow = 90;
// The tab row's lower edge below the header.
constexpr float kTabRowDrop = 140;
// The header strip runs from the design area's left edge, 90 left of the game strip.
constexpr float kStripLeft = -90;
constexpr float kBadgeScale = 0.5f;
constexpr float kBadgeInset = 2;
constexpr float kCounterWidth = 104;
constexpr const char* kFont = "image/font_round_bold.fnt";

}  // namespace

bool MyCookingScrollViewTab::init(SceneCooking* scene, eng::Size size, float bottomMargin,
                                  float topMargin) {
    // m_scene is used without a check when messages are shown, so a null scene ends the setup
    // here.
    if (scene == nullptr || !MyScrollViewTabBase::init()) return false;
    m_scene = scene;
    const float height = size.height;
    setContentSize({kWidth, height});
    MyGameManager* game = MyGameManager::sharedManager();
    m_stock.clear();
    // Fills the working stock through the foodstuff onIterate. It has to happen before any row is
    // made, since a row looks up its items in its constructor and skips those it can't find.
    game->getFoodstuffContainer()->iterate(this, nullptr);
    if (!loadTabAtlas(MyKitchenLook::kSceneAtlas)) return false;

    // The list takes the height left between the margins, the header and the tab row: 960 with
    // margins of 100 and 50 leaves 960 - 100 - 50 - 56 - 90 = 664.
    const eng::Size listSize(kWidth, height - bottomMargin - topMargin - kHeader - kTabRow);
    for (MenuKind kind = 0; kind < kKinds; ++kind) {
        if (!addList(kind, MyCookingScrollView::create(this, listSize, kind), {0, bottomMargin})) {
            return false;
        }
    }
    showList(0);
    if (!buildTabs(height - topMargin - kTabRowDrop) || !buildHeader(size, topMargin)) {
        return false;
    }

    // A negative number of empty places counts as 0, and with 0 places isLimitSelected is true
    // from the start, so each plus is refused.
    m_freePlaces = std::max(0, game->getShowcaseContainer()->getEmptySize());
    updateSelectedItem();
    const int sortType = MyCookingSortLayer::storedSortType();
    std::vector<int> counters(kKinds, 0);
    // Adds the rows through the menu onIterate, which needs the stock, the lists and the NEW marks
    // of the tabs to exist already.
    game->getMenu()->iterate(this, &counters);
    // Sorting waits until all rows are in, because a list sorts only when the type changes and
    // would not sort rows added afterwards.
    reloadData(sortType);
    return true;
}

MyCookingScrollViewTab::~MyCookingScrollViewTab() {
    // The rows listen to the working stock, which goes with this layer: they go first, even
    // from a list that something else still holds.
    for (MenuKind kind = 0; kind < kKinds; ++kind) {
        if (MyCookingScrollView* list = getCookingList(kind)) list->clearRows();
    }
}

bool MyCookingScrollViewTab::buildTabs(float bottom) {
    for (MenuKind kind = 0; kind < kKinds; ++kind) {
        const MyKitchenLook::Frames& frames = MyKitchenLook::kTabFrames[kind];
        if (!addTab(kind, frames.on, frames.off)) return false;
    }
    placeTabRow(bottom, kWidth);
    // A second pass over the tabs, as badges and marks are placed within a tab by its size.
    for (MenuKind kind = 0; kind < kKinds; ++kind) {
        const eng::Size tab = getTab(kind)->contentSize();
        MyCountIndicator* badge = addBadge(kind, "cooking_tab_selected_count_background.png");
        eng::Sprite* mark = addNewMark(kind, "cooking_tab_label_new.png");
        if (badge == nullptr || mark == nullptr) return false;
        badge->setScale(kBadgeScale);
        const eng::Size shown = badge->contentSize() * kBadgeScale;
        // Uses the size after scaling: a 60 by 40 badge shows as 30 by 20, so on a tab 108 wide
        // its middle is at 108 - 2 - 15 = 91 across and 10 up, in the lower right corner.
        badge->setPosition(tab.width - kBadgeInset - shown.width / 2, shown.height / 2);
        mark->setPosition(mark->contentSize().width / 2, mark->contentSize().height / 2);
    }
    return true;
}

bool MyCookingScrollViewTab::buildHeader(eng::Size size, float topMargin) {
    const float stripBottom = size.height - topMargin - kHeader;
    // The strip is taller than the header by the top margin, so its colour also fills the space
    // above the header.
    eng::ColorLayer* strip =
        eng::ColorLayer::create(MyKitchenLook::kBand, size.width, topMargin + kHeader);
    eng::Sprite* title = m_cache.createWithSpriteFrameName("cooking_title.png");
    eng::Sprite* stock = m_cache.createWithSpriteFrameName("cooking_stock_background.png");
    eng::Sprite* caption = m_cache.createWithSpriteFrameName("cooking_stock_label.png");
    m_counter = eng::BitmapLabel::create("0/3", kFont, kCounterWidth, eng::HAlign::Centre);
    if (!strip || !title || !stock || !caption || !m_counter) return false;
    strip->setPosition(kStripLeft, stripBottom);
    addChild(strip, 1);
    // Turns a picture's left and lower edges into the position of its middle: left 9 and width 200
    // give 109.
    const auto centre = [](eng::Sprite* sprite, float left, float lift) {
        const eng::Size s = sprite->contentSize();
        return eng::Vec2(left + s.width / 2, lift + s.height / 2);
    };
    title->setPosition(centre(title, 9, stripBottom + 8));
    stock->setPosition(kWidth - 7 - stock->contentSize().width / 2,
                       stripBottom + 4 + stock->contentSize().height / 2);
    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    caption->setPosition(centre(caption, 229, stripBottom + (japanese ? 14 : 15)));
    for (eng::Sprite* sprite : {title, stock, caption}) addChild(sprite, 2);
    m_counter->setAnchorPoint({1, 0.5f});
    m_counter->setPosition(515, stripBottom + 29);
    addChild(m_counter, 3);
    return true;
}

bool MyCookingScrollViewTab::onIterate(MyFoodstuffContainer*, MyFoodstuffItem& item, void*) {
    // Only the id and the amount are copied, so choosing portions leaves the game's own item as it
    // was.
    m_stock.addItem(item.getStuffId(), item.getSize());
    return true;
}

bool MyCookingScrollViewTab::onIterate(const MyMenu*, MenuId, MyMenuItem& item, void* context) {
    // Dishes not yet discovered get no row, and neither do dishes of a kind that has no list.
    if (!item.isDiscovered()) return true;
    auto* counters = static_cast<std::vector<int>*>(context);
    const MenuKind kind = item.getMenuKind();
    MyCookingScrollView* list = getCookingList(kind);
    if (list == nullptr || counters == nullptr) return true;
    list->addRow(&item);
    ++(*counters)[kind];
    // One new dish is enough to show the mark on its tab.
    if (item.isNew()) {
        if (eng::Sprite* mark = getNewMark(kind)) mark->setVisible(true);
    }
    return true;
}

bool MyCookingScrollViewTab::select(MyCookingScrollView* list) {
    // Repeats the check made by the cell, so m_selected can't pass m_freePlaces through this
    // method.
    if (isLimitSelected()) return false;
    ++m_selected;
    updateSelectedItem();
    MyCountIndicator* badge = list ? getBadge(list->getKind()) : nullptr;
    if (badge == nullptr) return false;
    badge->increment();
    return true;
}

void MyCookingScrollViewTab::unselect(MyCookingScrollView* list) {
    m_selected = std::max(0, m_selected - 1);
    updateSelectedItem();
    if (MyCountIndicator* badge = list ? getBadge(list->getKind()) : nullptr) {
        badge->decrementNotLessThanZero();
    }
}

void MyCookingScrollViewTab::updateSelectedItem() {
    // With 5 free places and 2 portions chosen the text is "3 / 5"; the second number stays fixed
    // while the player chooses.
    m_counter->setString(std::to_string(std::max(0, m_freePlaces - m_selected)) + " / " +
                         std::to_string(m_freePlaces));
}

int MyCookingScrollViewTab::startCooking() {
    // A repeated call returns 0 before the sound and before any stock is touched, so the same
    // portions are not cooked twice.
    if (m_started) return 0;
    MySounds::playEffect(MyCookingSounds::kCook);
    m_started = true;
    MyGameManager* game = MyGameManager::sharedManager();
    int total = 0;
    for (MenuKind kind = 0; kind < kKinds; ++kind) {
        MyCookingScrollView* list = getCookingList(kind);
        if (list == nullptr) continue;
        // Rows are visited in their present sorted order, so the sort type also decides the order
        // in which dishes go to the showcases.
        for (const auto& row : list->getRows()) {
            const int portions = row->getCount();
            if (portions <= 0) continue;
            for (const MyCookingFoodstuffSizeItem* item : row->getFoodstuffSizeItemPtrArray()) {
                if (item->getFoodstuffId() == MyFoodstuffItem::kNone) continue;
                // The row's items belong to the working stock and were already reduced while
                // choosing; the matching item in the game's stock is looked up by id and reduced
                // now.
                MyFoodstuffItem* real =
                    game->getFoodstuffContainer()->getItem(item->getFoodstuffId());
                if (real) real->decrease(portions);
            }
            // Each portion is added on its own: a row with 3 portions takes 3 units of each
            // foodstuff in its list and makes 3 addItem calls.
            for (int i = 0; i < portions; ++i) {
                game->getShowcaseContainer()->addItem(row->getMenuItem());
            }
            total += portions;
        }
    }
    // With nothing chosen the flag is dropped again, so the rows accept touches and a later call
    // can still cook.
    if (total == 0) m_started = false;
    return total;
}

void MyCookingScrollViewTab::reloadData(int sortType) {
    for (MenuKind kind = 0; kind < kKinds; ++kind) {
        if (MyCookingScrollView* list = getCookingList(kind)) list->reloadData(sortType);
    }
}

MyCookingScrollView* MyCookingScrollViewTab::getCookingList(MenuKind kind) const {
    // The cast relies on init, which puts only MyCookingScrollView objects into the lists.
    return static_cast<MyCookingScrollView*>(getList(kind));
}

void MyCookingScrollViewTab::showWarningMessage(const char* text) {
    m_scene->showWarningMessage(text);
}

void MyCookingScrollViewTab::showInformationMessage(const char* text) {
    m_scene->showInformationMessage(text);
}
