#include "screens/kitchen/MyMenuCreateCookwareScrollView.h"

#include "engine/system/Language.h"
#include "model/game/MyGameManager.h"
#include "screens/kitchen/MyMenuCreateFoodstuffLayer.h"
#include "screens/kitchen/MyMenuCreatePickerFrame.h"
#include "ui/list/MyScrollViewCell.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kAtlas = "image/cookware_scene_texture";
constexpr eng::Color4 kBand = {52, 203, 153, 255};
constexpr eng::Color3 kEmptyColour = {87, 56, 67};
constexpr float kTitleLift = 27;

constexpr eng::TextPair kEmpty = {"購入できる器具がありません",
                                  "There is no cookware which you can buy now."};

}  // namespace

bool MyMenuCreateCookwareScrollView::init(MyMenuCreateFoodstuffLayer* workbench,
                                          eng::Size backgroundSize, eng::Vec2 validOrigin,
                                          eng::Size validSize, float adBannerHeight,
                                          float statusBarHeight) {
    if (workbench == nullptr) return false;
    const eng::Size& size = backgroundSize;
    const float top = statusBarHeight + MyMenuCreatePickerFrame::kTopBand;
    const float bottom = adBannerHeight + MyMenuCreatePickerFrame::kBottomBand;
    if (!initWithViewSize({kListWidth, size.height - top - bottom}, 0)) return false;
    m_workbench = workbench;
    eng::SpriteBatch* batch = MyLanguageAtlas(kAtlas).batch(m_cache);
    if (batch == nullptr) return false;
    addChild(batch, 3);
    setContentSize(size);

    MyMenuCreatePickerFrame::addBands(this, size, statusBarHeight, adBannerHeight, kBand);
    eng::Sprite* title = m_cache.createWithSpriteFrameName("cookware_title.png");
    if (title == nullptr) return false;
    title->setPosition(size.width / 2, size.height - top + kTitleLift);
    batch->addChild(title, 1);

    int counter = 0;
    MyGameManager::sharedManager()->getCookwareContainer()->iterate(this, &counter);
    getTableView()->setPosition((size.width - kListWidth) / 2, bottom);

    m_buttonMenu = MyMenuCreatePickerFrame::addButtons(
        this,
        m_cache.createMenuItemImage("cookware_button_back_off.png", "cookware_button_back_on.png",
                                    this, &MyMenuCreateCookwareScrollView::onPressedMenuBack),
        m_cache.createMenuItemImage("cookware_button_ok_off.png", "cookware_button_ok_on.png", this,
                                    &MyMenuCreateCookwareScrollView::onPressedMenuOk),
        validOrigin, validSize, adBannerHeight, size, 5);
    if (!m_buttonMenu) return false;
    if (!addEmptyLabel(eng::Language::pick(kEmpty), kEmptyColour)) return false;
    getEmptyLabel()->setPosition(size.width / 2, bottom + (size.height - top - bottom) / 2);
    reloadData();
    return true;
}

bool MyMenuCreateCookwareScrollView::onIterate(MyCookwareContainer*, MyCookwareItem& item,
                                               void* counter) {
    if (!item.isPurchased()) return true;
    auto* n = static_cast<int*>(counter);
    if (n == nullptr || m_rows.count(*n) != 0) return false;
    m_rows.try_emplace(*n, &item);
    ++*n;
    return true;
}

void MyMenuCreateCookwareScrollView::initialize(MyCookwareItem::CookwareId current) {
    m_selectedIndex = -1;
    for (auto& [idx, row] : m_rows) {
        const bool marked = row.getCookwareItem()->getCookwareId() == current;
        row.setSelected(marked);
        if (marked) m_selectedIndex = idx;
    }
    reloadData();
}

const MyMenuCreateCookwareScrollViewCellState* MyMenuCreateCookwareScrollView::getRow(
    std::size_t idx) const {
    const auto found = m_rows.find(static_cast<int>(idx));
    return found == m_rows.end() ? nullptr : &found->second;
}

void MyMenuCreateCookwareScrollView::fillRow(MyMenuCreateCookwareScrollViewCell& cell,
                                             std::size_t idx) {
    const MyMenuCreateCookwareScrollViewCellState* row = getRow(idx);
    if (row == nullptr) return;
    const MyCookwareItem& cookware = *row->getCookwareItem();
    cell.setCookwareName(cookware.getName());
    cell.setCookwareSprite(cookware.getCookwareId());
    if (row->isSelected()) {
        cell.selected();
    } else {
        cell.unselected();
    }
}

void MyMenuCreateCookwareScrollView::onTouchCell(MyMenuCreateCookwareScrollViewCell& cell,
                                                 std::size_t idx, eng::Vec2) {
    auto found = m_rows.find(static_cast<int>(idx));
    if (found == m_rows.end()) return;
    MyMenuCreateCookwareScrollViewCellState& row = found->second;
    MySounds::playEffect(MySounds::kCursor);
    if (row.isSelected()) {
        row.setSelected(false);
        cell.unselected();
        m_selectedIndex = -1;
        return;
    }
    row.setSelected(true);
    cell.selected();
    const auto previous = m_rows.find(m_selectedIndex);
    if (previous != m_rows.end()) {
        previous->second.setSelected(false);
        getTableView()->updateCellAtIndex(static_cast<std::size_t>(m_selectedIndex));
    }
    m_selectedIndex = found->first;
}

void MyMenuCreateCookwareScrollView::onPressedMenuBack(eng::MenuItem*) {
    MySounds::playEffect(MySounds::kCursor);
    m_workbench->hideCookwareScrollView();
}

void MyMenuCreateCookwareScrollView::onPressedMenuOk(eng::MenuItem*) {
    m_workbench->initializeCookwareCell();
    for (const auto& [idx, row] : m_rows) {
        if (!row.isSelected()) continue;
        const MyCookwareItem& cookware = *row.getCookwareItem();
        m_workbench->setCookwareItem(cookware.getCookwareId(), cookware.getName());
        break;
    }
    MySounds::playEffect(MySounds::kCursor);
    m_workbench->hideCookwareScrollView();
}
