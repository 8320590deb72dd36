/*
 * Draws one showcase and mirrors its items as dish sprites, kept in m_dishes by item id. The dish
 * sprites are made by the layer and are its children, not this sprite's, so their points are in
 * the layer's coordinates. That is why this sprite has to be in its final position before
 * updateMenuSprite or addMenuSprite runs. After init, the showcase's add and remove events lead to
 * addMenuSprite and removeShowcaseItem.
 */
#include "screens/floor/MyDisplayShowcase.h"

#include <string>

#include "engine/action/Action.h"
#include "engine/render/FrameCache.h"
#include "model/showcase/MyShowCase.h"
#include "model/showcase/MyShowCaseItem.h"
#include "model/showcase/MyShowcaseGrade.h"
#include "screens/floor/MyDisplayShowcaseLayer.h"

namespace {

// The showcase's glass starts 9 in from either side and holds four dishes a row.
constexpr float kGlassInset = 9;
constexpr int kDishesARow = 4;
constexpr float kLowerRowY = 53.5f;
constexpr float kUpperRowY = 113.5f;
constexpr float kSoldOutFade = 0.8f;

}  // namespace

MyDisplayShowcase* MyDisplayShowcase::create(MyDisplayShowcaseLayer* layer,
                                             const std::shared_ptr<MyShowCase>& showcase) {
    return eng::create<MyDisplayShowcase>(layer, showcase);
}

MyDisplayShowcase::~MyDisplayShowcase() {
    // m_showcase is set only when init got past its checks, so a failed init has no listener to
    // take back.
    if (m_showcase) m_showcase->removeChangeEventListener(this);
    releaseArray(false);
}

bool MyDisplayShowcase::init(MyDisplayShowcaseLayer* layer,
                             const std::shared_ptr<MyShowCase>& showcase) {
    if (!showcase || !MyShowcaseGrade::isValid(showcase->getGrade())) return false;
    // Grades count from 0 and the pictures from 1: grade 0 uses "floor_showcase_1.png".
    const std::string frame = "floor_showcase_" + std::to_string(showcase->getGrade() + 1) + ".png";
    eng::SpriteFrame* picture = eng::FrameCache::shared().get(frame);
    if (picture == nullptr || !eng::Sprite::init(picture)) return false;
    m_layer = layer;
    m_showcase = showcase;
    setAnchorPoint({0.5f, 0});
    showcase->addChangeEventListener(this);
    return true;
}

eng::Vec2 MyDisplayShowcase::slotPoint(int index) const {
    const float width = contentSize().width;
    const float left = position().x - width / 2;
    // A picture 178 wide leaves (178 - 18) / 4 = 40 for each slot. Slot 0 is centred 9 + 20 = 29
    // from the left edge; slot 5 is the second of the upper row, at 69. The position's x is the
    // middle of the picture, as the anchor is at 0.5.
    const float slot = (width - 2 * kGlassInset) / kDishesARow;
    return {left + kGlassInset + slot / 2 + slot * (index % kDishesARow),
            position().y + (index < kDishesARow ? kLowerRowY : kUpperRowY)};
}

void MyDisplayShowcase::updateMenuSprite() {
    releaseArray(true);
    m_showcase->iterate([this](MyShowCase* showcase, const std::shared_ptr<MyShowCaseItem>& item) {
        addMenuSprite(showcase, item);
        return true;
    });
}

void MyDisplayShowcase::addMenuSprite(const MyShowCase* showcase,
                                      const std::shared_ptr<MyShowCaseItem>& item) {
    if (showcase == nullptr || !item || !m_layer) return;
    const int index = item->getIndex();
    // An item whose index lies outside the showcase's present limit gets no sprite.
    if (index < 0 || index >= showcase->getLimitSize()) return;
    MyDisplayShowcaseSprite* dish =
        m_layer->addMenuSprite(item->getMenuId(), m_showcase.get(), item);
    if (dish == nullptr) return;
    dish->setTag(index);
    dish->setPosition(slotPoint(index));
    dish->setScale(kDishScale);
    // Keeps one sprite per item id. If the id is there already, try_emplace leaves the old entry,
    // so the old sprite is taken off the layer and the new one put in its place.
    auto [at, added] = m_dishes.try_emplace(item->getId(), dish);
    if (!added) {
        at->second->removeFromParent();
        at->second = dish;
    }
}

void MyDisplayShowcase::removeShowcaseItem(const MyShowCase* showcase,
                                           const std::shared_ptr<MyShowCaseItem>& item) {
    if (!item) return;
    const auto found = m_dishes.find(item->getId());
    if (found == m_dishes.end()) return;
    MyDisplayShowcaseSprite* dish = found->second;
    dish->runAction(eng::sequence(
        {eng::fadeOut(kSoldOutFade), eng::call([this, dish] { onCompleteAnimateRemove(dish); })}));
    // The entry goes at once while the fade still runs. The sprite stays on the layer as its child
    // until the action removes it, and a rebuild in the meantime no longer finds it in the map.
    m_dishes.erase(found);
}

void MyDisplayShowcase::onCompleteAnimateRemove(eng::Node* node) { node->removeFromParent(); }

// With false only the map's own references are dropped and the layer's children are not touched.
void MyDisplayShowcase::releaseArray(bool removeFromParent) {
    if (removeFromParent) {
        for (auto& [id, dish] : m_dishes) dish->removeFromParent();
    }
    m_dishes.clear();
}

void MyDisplayShowcase::onShowCaseItemAdd(const MyShowCase* showcase,
                                          std::shared_ptr<MyShowCaseItem> item) {
    addMenuSprite(showcase, item);
}

void MyDisplayShowcase::onShowCaseItemRemove(const MyShowCase* showcase,
                                             std::shared_ptr<MyShowCaseItem> item) {
    removeShowcaseItem(showcase, item);
}
