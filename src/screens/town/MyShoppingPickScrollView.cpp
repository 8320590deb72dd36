/*
 * Holds what the picking shops share. A shop calls initFrame, makes its list with listSize and
 * emptyText, fills it and hands it to addList. Price changes come back through addPrice into the
 * running total, and button presses pass the scene's check before they reach backScene or the
 * shop's own onPressedOk.
 */
#include "screens/town/MyShoppingPickScrollView.h"

#include "screens/town/SceneShoppingBase.h"
#include "ui/list/MyScrollViewCell.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

namespace {
constexpr float kListWidth = 540;
constexpr MyShoppingFrame::ZOrders kZ{2, 5, 6};
constexpr int kZBatch = 3;
constexpr int kZList = 1;
}  // namespace

bool MyShoppingPickScrollView::initFrame(SceneShoppingBase* scene, const MyShoppingLook& look,
                                         const MyShoppingGeometry& geometry) {
    if (scene == nullptr || !eng::Layer::init()) return false;
    m_scene = scene;
    // Kept as a pointer and read again by emptyText, so the look must live as long as this layer.
    m_look = &look;
    m_geometry = geometry;
    setContentSize(geometry.background);
    m_batch = MyLanguageAtlas(look.atlasStem).batch(m_cache);
    if (!m_batch) return false;
    addChild(m_batch, kZBatch);
    return m_frame.build(
        this, m_cache, look, geometry, kZ, m_batch,
        [this](eng::MenuItem* sender) { onPressedMenuBack(sender); },
        [this](eng::MenuItem* sender) { onPressedMenuOk(sender); });
}

const char* MyShoppingPickScrollView::emptyText() const {
    return eng::Language::pick(m_look->empty);
}

eng::Size MyShoppingPickScrollView::listSize() const {
    // With a background 960 high, a top band of 100 and a list bottom of 200, the list is 660
    // high.
    return {kListWidth,
            m_geometry.background.height - m_geometry.topBand() - m_geometry.listBottom()};
}

bool MyShoppingPickScrollView::addList(MyScrollViewBase* list) {
    if (list == nullptr) return false;
    m_list = list;
    list->setAnchorPoint({0, 0});
    // Centres the list: a background 640 wide leaves (640 - 540) / 2 = 50 on either side.
    list->setPosition((m_geometry.background.width - kListWidth) / 2, m_geometry.listBottom());
    addChild(list, kZList);
    list->reloadData();
    return true;
}

void MyShoppingPickScrollView::addPrice(int change) {
    // The change is negative for a dropped row, so picking and dropping one of 300 adds 300 and
    // then -300.
    m_total += change;
    getPaymentLayer()->setTotalPayment(m_total);
}

void MyShoppingPickScrollView::onPressedMenuBack(eng::MenuItem* sender) {
    if (sender == nullptr || !m_scene->acceptsPress()) return;
    backScene();
}

void MyShoppingPickScrollView::onPressedMenuOk(eng::MenuItem* sender) {
    if (sender == nullptr || !m_scene->acceptsPress()) return;
    onPressedOk();
}

void MyShoppingPickScrollView::backScene() {
    MySounds::playEffect(MySounds::kCursor);
    m_scene->onChangeScene(kSceneShopping);
}

void MyShoppingPickScrollView::setTouchEnabledTableView(bool enabled) {
    // The frame can exist before addList has set the list, hence the check.
    if (m_list) m_list->setTouchEnabledTableView(enabled);
    getMenu()->setEnabled(enabled);
}
