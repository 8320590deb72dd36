/*
 * Runs the foodstuff picker: four lists, one per kind, with their tabs and badges, and a single
 * pick count they share. init builds the frame and the lists, then walks the stock once to fill
 * them. Taps come back from the lists through select and unselect, which move m_selected, the
 * count label and the badge together. initialize loads the workbench's choice into the rows, OK
 * writes the rows back to it, and back closes the picker without writing.
 */
#include "screens/kitchen/MyMenuCreateFoodstuffScrollViewTab.h"

#include <string>
#include <vector>

#include "model/game/MyGameManager.h"
#include "screens/kitchen/MyMenuCreateFoodstuffLayer.h"
#include "screens/kitchen/MyMenuCreatePickerFrame.h"

namespace {

constexpr const char* kAtlas = "image/create_ingredient_scene_textures";
constexpr const char* kFont = "image/font_round_bold.fnt";
constexpr eng::Color4 kBand = {255, 120, 0, 255};
// The tab row above the lists.
constexpr float kTabRow = 90;
constexpr float kTabLift = 6;
constexpr float kTabInset = 2;
// Each tab starts this far inside the one before.
constexpr float kTabOverlap = 0.5f;
constexpr float kBadgeInset = 2;
// Heights in the top band, from its lower edge.
constexpr float kBandMiddle = 27;
constexpr float kTitleX = 103;
constexpr float kCountBackgroundX = 330;
constexpr float kCountCaptionX = 353;
constexpr float kCountRight = 605;

struct TabFrames {
    const char* on;
    const char* off;
};

// By MyFoodstuffItem::Kind.
constexpr TabFrames kTabs[] = {
    {"foodstore_tab_basic_on.png", "foodstore_tab_basic_off.png"},
    {"foodstore_tab_seafood_and_meat_on.png", "foodstore_tab_seafood_and_meat_off.png"},
    {"foodstore_tab_vegetables1_on.png", "foodstore_tab_vegetables1_off.png"},
    {"foodstore_tab_vegetables2_on.png", "foodstore_tab_vegetables2_off.png"},
};

}  // namespace

bool MyMenuCreateFoodstuffScrollViewTab::init(MyMenuCreateFoodstuffLayer* workbench,
                                              eng::Size backgroundSize, eng::Vec2 validOrigin,
                                              eng::Size validSize, float adBannerHeight,
                                              float statusBarHeight) {
    if (!MyScrollViewTabBase::init() || workbench == nullptr) return false;
    if (!loadTabAtlas(kAtlas)) return false;
    m_workbench = workbench;
    const eng::Size& size = backgroundSize;
    setContentSize(size);
    // The heights returned here are the base for the rest of the layout: the title parts, the
    // lists and the tabs are all placed from them.
    const MyMenuCreatePickerFrame::Bands bands =
        MyMenuCreatePickerFrame::addBands(this, size, statusBarHeight, adBannerHeight, kBand);
    const float top = bands.top;
    const float bottom = bands.bottom;
    if (!addBandParts(size, top)) return false;

    // The lists get what the bands and the tab row leave over. With a height of 960, a top of 100
    // and a bottom of 150, that is 960 - 100 - 150 - 90 = 620.
    const eng::Size listSize(kListWidth, size.height - top - bottom - kTabRow);
    for (int kind = 0; kind < kKinds; ++kind) {
        if (!addList(kind, MyMenuCreateFoodstuffScrollView::create(this, listSize, kind),
                     {(size.width - kListWidth) / 2, bottom})) {
            return false;
        }
    }
    showList(0);
    // One counter per kind, so each list numbers its own rows from 0. Items of kinds 0, 2 and 0
    // become row 0 of list 0, row 0 of list 2 and row 1 of list 0.
    std::vector<int> counters(kKinds, 0);
    MyGameManager::sharedManager()->getFoodstuffContainer()->iterate(this, &counters);
    // The rows were added after the lists were made, so the lists have to be told to read them.
    reloadLists();

    return addTabs(size, top) && addButtons(validOrigin, validSize, adBannerHeight, size);
}

bool MyMenuCreateFoodstuffScrollViewTab::addBandParts(eng::Size size, float top) {
    // The top band's lower edge is at size.height - top. With a height of 960 and a top of 100,
    // the middle comes to 860 + 27 = 887.
    const float middle = size.height - top + kBandMiddle;
    eng::Sprite* title = m_cache.createWithSpriteFrameName("create_ingredient_title.png");
    eng::Sprite* countBackground =
        m_cache.createWithSpriteFrameName("create_ingredient_selected_background.png");
    eng::Sprite* countCaption =
        m_cache.createWithSpriteFrameName("create_ingredient_label_selected.png");
    if (!title || !countBackground || !countCaption) return false;
    title->setPosition(title->contentSize().width / 2 + kTitleX, middle);
    countBackground->setPosition(countBackground->contentSize().width / 2 + kCountBackgroundX,
                                 middle);
    countCaption->setPosition(countCaption->contentSize().width / 2 + kCountCaptionX, middle);
    for (eng::Sprite* part : {title, countBackground, countCaption}) addChild(part, 3);

    m_cache.addTextureImagePath("image/font_round_bold_0.png");
    m_countLabel = eng::BitmapLabel::create("0/4", kFont);
    if (!m_countLabel) return false;
    // Anchored at its right end, so the text ends at kCountRight whatever its width.
    m_countLabel->setAnchorPoint({1, 0.5f});
    m_countLabel->setPosition(kCountRight, middle);
    addChild(m_countLabel, 3);
    // Needs m_countLabel, so it can't move above the label's creation.
    updateSelectedItem();
    return true;
}

bool MyMenuCreateFoodstuffScrollViewTab::addTabs(eng::Size size, float top) {
    // The tabs start a little inside the left edge of the centred lists. On a width of 640 that is
    // (640 - 540) / 2 + 2 = 52.
    float left = (size.width - kListWidth) / 2 + kTabInset;
    for (int kind = 0; kind < kKinds; ++kind) {
        KUIToggleButton* tab = addTab(kind, kTabs[kind].on, kTabs[kind].off);
        if (tab == nullptr) return false;
        const eng::Size tabSize = tab->contentSize();
        // The lists end at size.height - top - kTabRow, so each tab's lower edge stands kTabLift
        // above them.
        tab->setPosition(left + tabSize.width / 2,
                         size.height - top - kTabRow + kTabLift + tabSize.height / 2);
        // Neighbours overlap by half a unit. A tab 135 wide that starts at 52 puts the next one at
        // 52 + 134.5 = 186.5.
        left += tabSize.width - kTabOverlap;
        MyCountIndicator* badge = addBadge(kind, "foodstore_tab_selected_background.png");
        if (badge == nullptr) return false;
        const eng::Size badgeSize = badge->contentSize();
        // Measured within the tab, hence without left: the badge sits in the lower right corner.
        // On a tab 135 wide, a badge 30 wide gets x = 135 - 2 - 15 = 118.
        badge->setPosition(tabSize.width - kBadgeInset - badgeSize.width / 2, badgeSize.height / 2);
    }
    return true;
}

bool MyMenuCreateFoodstuffScrollViewTab::addButtons(eng::Vec2 origin, eng::Size validSize,
                                                    float banner, eng::Size size) {
    m_buttonMenu = MyMenuCreatePickerFrame::addButtons(
        this,
        m_cache.createMenuItemImage("foodstore_button_back_off.png", "foodstore_button_back_on.png",
                                    this, &MyMenuCreateFoodstuffScrollViewTab::onPressedMenuBack),
        m_cache.createMenuItemImage("foodstore_button_ok_off.png", "foodstore_button_ok_on.png",
                                    this, &MyMenuCreateFoodstuffScrollViewTab::onPressedMenuOk),
        origin, validSize, banner, size, 3);
    return m_buttonMenu;
}

bool MyMenuCreateFoodstuffScrollViewTab::onIterate(MyFoodstuffContainer* container,
                                                   MyFoodstuffItem& item, void* context) {
    // An item not found yet is passed over before its counter moves, so the rows stay numbered
    // without gaps. The result is true for skipped items as well.
    if (!item.isDiscoverd()) return true;
    // The cast is unchecked: whoever starts the iteration has to pass a vector of int, as init
    // does.
    auto* counters = static_cast<std::vector<int>*>(context);
    MyMenuCreateFoodstuffScrollView* list = getFoodstuffList(item.getKind());
    // The size test keeps a kind past the last counter from indexing beyond the vector.
    if (list && counters && item.getKind() < static_cast<int>(counters->size())) {
        list->onIterate(container, item, &(*counters)[item.getKind()]);
    }
    return true;
}

MyMenuCreateFoodstuffScrollView* MyMenuCreateFoodstuffScrollViewTab::getFoodstuffList(
    int kind) const {
    // The cast holds because init adds lists of this type only; a list of another type would break
    // it.
    return static_cast<MyMenuCreateFoodstuffScrollView*>(getList(kind));
}

void MyMenuCreateFoodstuffScrollViewTab::updateSelectedItem() {
    m_countLabel->setString(std::to_string(m_selected) + "/" + std::to_string(kPickLimit));
}

bool MyMenuCreateFoodstuffScrollViewTab::select(MyScrollViewBase* list) {
    // onTouchCell asks isLimitSelected before it marks the row, so it doesn't look at this result.
    // Another caller has to check it, or a row could be marked without being counted.
    if (isLimitSelected()) return false;
    ++m_selected;
    updateSelectedItem();
    if (MyCountIndicator* badge = getBadge(list->getKind())) badge->increment();
    return true;
}

void MyMenuCreateFoodstuffScrollViewTab::unselect(MyScrollViewBase* list) {
    // m_selected is unsigned: without the test, a decrement at 0 would wrap to a huge number and
    // the limit would count as reached.
    if (m_selected > 0) --m_selected;
    updateSelectedItem();
    if (MyCountIndicator* badge = getBadge(list->getKind())) badge->decrementNotLessThanZero();
}

// Clears the badges and the row states but not m_selected, the count label or the filled cells.
// Both callers set those themselves afterwards.
void MyMenuCreateFoodstuffScrollViewTab::clearPicks() {
    for (int kind = 0; kind < kKinds; ++kind) {
        if (MyCountIndicator* badge = getBadge(kind)) badge->initialize();
        getFoodstuffList(kind)->initialize();
    }
}

void MyMenuCreateFoodstuffScrollViewTab::initialize() {
    // The old marks go first; otherwise the badges would add the same choice again each time the
    // picker opens.
    clearPicks();
    MyFoodstuffContainer* stock = MyGameManager::sharedManager()->getFoodstuffContainer();
    const std::vector<MyFoodstuffItem::StuffId>& chosen = m_workbench->getFoodstuffIdArray();
    for (MyFoodstuffItem::StuffId id : chosen) {
        const MyFoodstuffItem* stuff = stock->getItem(id);
        // An id the stock doesn't know is skipped, and so is one without a row in its list below;
        // neither raises a badge.
        if (stuff == nullptr) continue;
        MyMenuCreateFoodstuffScrollView* list = getFoodstuffList(stuff->getKind());
        if (list == nullptr || !list->updateCellState(id, true)) continue;
        if (MyCountIndicator* badge = getBadge(list->getKind())) badge->increment();
    }
    m_selected = std::min<unsigned>(static_cast<unsigned>(chosen.size()), kPickLimit);
    updateSelectedItem();
    // The row states changed without touching the cells, so the lists are reloaded to show the new
    // marks.
    reloadLists();
}

// Empties the picker's own state only. The workbench's array stays as it is until OK is pressed.
void MyMenuCreateFoodstuffScrollViewTab::reset() {
    m_selected = 0;
    clearPicks();
    updateSelectedItem();
    reloadLists();
}

void MyMenuCreateFoodstuffScrollViewTab::showWarningMessage(const char* text) {
    m_workbench->showWarningMessage(text);
}

void MyMenuCreateFoodstuffScrollViewTab::onPressedMenuBack(eng::MenuItem*) {
    // Picks made since opening may still be marked in the rows. They don't last, because
    // initialize clears them and reads the workbench's choice anew.
    m_workbench->hideFoodstuffScrollView();
}

void MyMenuCreateFoodstuffScrollViewTab::onPressedMenuOk(eng::MenuItem*) {
    // A reference to the workbench's own array, so clearing and filling it here changes the choice
    // directly.
    std::vector<MyFoodstuffItem::StuffId>& chosen = m_workbench->getFoodstuffIdArray();
    chosen.clear();
    for (int kind = 0; kind < kKinds; ++kind) {
        // The rows come from a map keyed by row number, so the order of taps is lost. Tapping row
        // 0 of kind 2 and then row 3 of kind 0 stores the kind 0 foodstuff first.
        for (const auto& [idx, row] : getFoodstuffList(kind)->getRows()) {
            if (row.isSelected()) chosen.push_back(row.getFoodstuffItem()->getStuffId());
        }
    }
    // Called once the array is complete, so the workbench's update comes after the new choice is
    // in place.
    m_workbench->updateFoodstuffCell();
    m_workbench->hideFoodstuffScrollView();
}
