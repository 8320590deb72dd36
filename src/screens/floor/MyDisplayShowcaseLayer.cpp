/*
 * Lays out the showcases side by side, makes the dish sprites for them and lets a tap change the
 * layer's depth. updateShowcase reads the showcases from the game manager and creates a display
 * for each, and each display calls back into addMenuSprite for its dishes. Showcases and dishes
 * are all children of this layer and share its coordinates. m_raised remembers which of the two
 * z-orders the layer has, and onTouchBegan switches it.
 */
#include "screens/floor/MyDisplayShowcaseLayer.h"

#include "engine/input/Touch.h"
#include "model/game/MyGameManager.h"
#include "model/showcase/MyShowCaseContainer.h"
#include "screens/floor/MyDisplayMenuSprite.h"

namespace {

constexpr std::size_t kDishSheetCapacity = 29;

}  // namespace

MyDisplayShowcaseLayer* MyDisplayShowcaseLayer::create(const eng::Vec2& origin,
                                                       const eng::Size& gameSize,
                                                       const eng::Size& contentSize, int zNormal,
                                                       int zRaised) {
    return eng::create<MyDisplayShowcaseLayer>(origin, gameSize, contentSize, zNormal, zRaised);
}

MyDisplayShowcaseLayer::~MyDisplayShowcaseLayer() { releaseArray(false); }

bool MyDisplayShowcaseLayer::init(const eng::Vec2& origin, const eng::Size& gameSize,
                                  const eng::Size& contentSize, int zNormal, int zRaised) {
    if (!eng::Layer::init()) return false;
    if (gameSize.width <= 0 || gameSize.height <= 0 || contentSize.width <= 0 ||
        contentSize.height <= 0) {
        return false;
    }
    m_origin = origin;
    m_gameSize = gameSize;
    m_contentSize = contentSize;
    m_zNormal = zNormal;
    m_zRaised = zRaised;
    // addMenuSprite takes its texture from this batch, but the dish sprites themselves are added
    // to the layer.
    m_dishSheet = eng::SpriteBatch::create(MyDisplayMenuSprite::kSheet, kDishSheetCapacity);
    if (!m_dishSheet) return false;
    addChild(m_dishSheet);
    setContentSize(contentSize);
    setPosition(0, 0);
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void MyDisplayShowcaseLayer::updateShowcase() {
    releaseArray(true);
    const MyShowCaseContainer* container = MyGameManager::sharedManager()->getShowcaseContainer();
    const float middle = contentSize().width / 2;
    // Decided before the loop, because the place of the first showcase depends on whether another
    // follows.
    const bool pair = container->getShowcaseSize() >= 2;
    container->iterate([&](const std::shared_ptr<MyShowCase>& showcase, int position) {
        MyDisplayShowcase* display = MyDisplayShowcase::create(this, showcase);
        // A showcase that cannot be shown, such as one without a picture for its grade, is passed
        // over and the rest still appear.
        if (display == nullptr) return true;
        addChild(display);
        m_showcases.emplace_back(display);
        // Two showcases meet at the middle of the floor.
        const float half = display->contentSize().width / 2;
        // The x is that of the display's middle. On a floor 320 wide, two showcases of 178 stand
        // at 160 - 89 = 71 and 160 + 89 = 249, so their edges meet at 160. A single one stands at
        // 160.
        const float x = !pair ? middle : position == 0 ? middle - half : middle + half;
        display->setPosition(x, kShowcaseY);
        // Has to follow setPosition: the dishes' points are worked out from the display's position
        // and do not move with it later.
        display->updateMenuSprite();
        return true;
    });
}

// Returns the dish already added to the layer, or null without a sheet or sprite. The caller still
// has to set its tag, position and scale.
MyDisplayShowcaseSprite* MyDisplayShowcaseLayer::addMenuSprite(
    MenuId menuId, MyShowCase* showcase, const std::shared_ptr<MyShowCaseItem>& item) {
    if (!m_dishSheet) return nullptr;
    const eng::Rect cell = eng::Rect::gridCell(
        static_cast<int>(menuId), MyDisplayMenuSprite::kColumns, MyDisplayMenuSprite::kCell);
    MyDisplayShowcaseSprite* dish =
        MyDisplayShowcaseSprite::createWithTexture(m_dishSheet->texture(), cell, showcase, item);
    if (dish) addChild(dish);
    return dish;
}

void MyDisplayShowcaseLayer::releaseArray(bool removeFromParent) {
    if (removeFromParent) {
        for (auto& display : m_showcases) display->removeFromParent();
    }
    m_showcases.clear();
}

bool MyDisplayShowcaseLayer::onTouchBegan(eng::Touch* touch) {
    // The showcases' boxes are in the layer's coordinates, so the touch is brought there first.
    const eng::Vec2 point = convertToNodeSpace(touch->location());
    for (const auto& display : m_showcases) {
        if (!display->boundingBox().contains(point)) continue;
        setZOrder(m_raised ? m_zNormal : m_zRaised);
        m_raised = !m_raised;
        // One touch switches once. Without this, a touch on the edge where two showcases meet
        // could switch twice and change nothing.
        break;
    }
    // Never claimed: the same touch reaches the floor's other handlers too.
    return false;
}
