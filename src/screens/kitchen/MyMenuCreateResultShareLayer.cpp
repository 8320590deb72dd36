/*
 * Builds the reward card for a first share and handles the gift behind it. The gift passes through
 * three steps: addIncentive() only picks a foodstuff that suits the shop rank and has room, init()
 * lays out the card for it, and giveIncentive() adds it to the stock. init() gives the gift once
 * the card is complete, so a caller gives it by hand only when creation failed. Closing goes back
 * through the result layer, which owns the card and removes it.
 */
#include "screens/kitchen/MyMenuCreateResultShareLayer.h"

#include <span>
#include <string>
#include <vector>

#include "engine/system/Clock.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "model/game/MyGameManager.h"
#include "model/stock/MyFoodstuffContainer.h"
#include "screens/kitchen/MyMenuCreateResultLayer.h"
#include "ui/system/MyLanguageAtlas.h"
#include "ui/system/MySounds.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr const char* kAtlasStem = "image/result_share_textures";
constexpr const char* kFoodstuffSheet = "image/ingredients_big.png";
constexpr const char* kFont = "image/font_round_bold.fnt";
constexpr eng::Color3 kInk{53, 26, 31};
constexpr float kFoodstuffScale = 1.5625f;
constexpr float kFoodstuffY = 210;
constexpr float kNameY = 88;
constexpr float kCountLeft = 258;
constexpr float kCountY = 121;
constexpr float kCloseLift = 16;
constexpr float kTitleLift = 328;

// The gifts by shop rank 1 to 10.
constexpr MyFoodstuffItem::StuffId kRank1[] = {22, 23, 24};
constexpr MyFoodstuffItem::StuffId kRank2[] = {4, 5, 7, 26, 45, 46, 58};
constexpr MyFoodstuffItem::StuffId kRank3[] = {8, 9, 48, 60, 61};
constexpr MyFoodstuffItem::StuffId kRank4[] = {49, 50, 51, 64, 65};
constexpr MyFoodstuffItem::StuffId kRank5[] = {30, 32, 33, 67};
constexpr MyFoodstuffItem::StuffId kRank6[] = {13, 14, 52, 68, 15};
constexpr MyFoodstuffItem::StuffId kRank7[] = {35, 36, 53, 55, 69};
constexpr MyFoodstuffItem::StuffId kRank8[] = {36, 16, 38, 71};
constexpr MyFoodstuffItem::StuffId kRank9[] = {17, 18, 19, 20, 72, 36, 71};
constexpr MyFoodstuffItem::StuffId kRank10[] = {21, 39, 40, 73, 36, 71};
// Row 0 belongs to rank 1. Spans let the rows differ in length, and the bounds check in
// addIncentive() follows the number of rows here.
constexpr std::span<const MyFoodstuffItem::StuffId> kGifts[] = {
    kRank1, kRank2, kRank3, kRank4, kRank5, kRank6, kRank7, kRank8, kRank9, kRank10,
};

MyFoodstuffContainer* foodstuffs() {
    return MyGameManager::sharedManager()->getFoodstuffContainer();
}

}  // namespace

MyMenuCreateResultShareLayer* MyMenuCreateResultShareLayer::create(
    MyMenuCreateResultLayer* resultLayer, MyFoodstuffItem::StuffId stuffId) {
    return eng::create<MyMenuCreateResultShareLayer>(resultLayer, stuffId);
}

bool MyMenuCreateResultShareLayer::init(MyMenuCreateResultLayer* resultLayer,
                                        MyFoodstuffItem::StuffId stuffId) {
    if (resultLayer == nullptr || stuffId == MyFoodstuffItem::kNone || !eng::Layer::init()) {
        return false;
    }
    MyFoodstuffItem* item = foodstuffs()->getItem(stuffId);
    // An id that the container doesn't know ends here, before anything is built or given.
    if (item == nullptr) return false;
    m_resultLayer = resultLayer;
    m_stuffId = stuffId;

    eng::SpriteBatch* batch = MyLanguageAtlas(kAtlasStem).batch(m_cache);
    eng::Sprite* background = m_cache.createWithSpriteFrameName("result_share_background.png");
    eng::Sprite* title = m_cache.createWithSpriteFrameName("result_share_label_title.png");
    eng::Sprite* foodstuff = m_cache.createSprite(kFoodstuffSheet);
    eng::MenuItemImage* close = createPictureButton(m_cache, "result_share_button_close.png", this,
                                                    &MyMenuCreateResultShareLayer::onPressedClose);
    // Every picture and the close button are required. The count label further down is not:
    // without its font the card still appears.
    if (!batch || !background || !title || !foodstuff || !close) return false;

    const eng::Size size = background->contentSize();
    setContentSize(size);
    addChild(batch, 0);
    background->setPosition(size.width / 2, size.height / 2);
    batch->addChild(background, 0);
    title->setPosition(size.width / 2, kTitleLift + title->contentSize().height / 2);
    batch->addChild(title, 1);

    // The sheet is cut with the same grid as the spiralling foodstuffs, and the id itself is the
    // cell number, so sheet and ids must keep the same order.
    foodstuff->setTextureRect(eng::Rect::gridCell(stuffId,
                                                  MyMenuCreateResultIngredientSprite::kColumns,
                                                  MyMenuCreateResultIngredientSprite::kCell));
    foodstuff->setScale(kFoodstuffScale);
    foodstuff->setPosition(size.width / 2, kFoodstuffY);
    addChild(foodstuff, 1);

    eng::Label* name = eng::Label::create(item->getName(), "", 24);
    name->setColor(kInk);
    name->setPosition(size.width / 2, kNameY);
    addChild(name, 1);
    // The number shown comes from the same kReward that giveIncentive() adds, so the text and the
    // stock can't drift apart.
    eng::BitmapLabel* count = eng::BitmapLabel::create("x " + std::to_string(kReward), kFont);
    if (count) {
        count->setColor(kInk);
        count->setAnchorPoint({0, 0.5f});
        count->setPosition(kCountLeft, kCountY);
        addChild(count, 1);
    }

    m_close = close;
    close->setPosition(size.width / 2, kCloseLift + close->contentSize().height / 2);
    eng::Menu* menu = eng::Menu::create({close});
    // With the card's size and its origin at 0, 0, the menu shares the card's coordinates, so the
    // close button is placed like the other parts.
    menu->setContentSize(size);
    menu->setPosition(0, 0);
    addChild(menu, 1);

    // Has to stay behind the last failing return. If it came earlier, a card that failed
    // afterwards would have given the gift and showShareResultLayer() would give it again.
    giveIncentive(stuffId);
    return true;
}

// Chooses a gift without touching the stock. At rank 1 the row is 22, 23, 24; if 23 is held above
// kRoomForReward, the choice is between 22 and 24.
MyFoodstuffItem::StuffId MyMenuCreateResultShareLayer::addIncentive() {
    const ShopRank rank = MyGameManager::sharedManager()->getRank();
    std::vector<MyFoodstuffItem::StuffId> candidates;
    // A rank outside the table skips the lookup, leaves the list empty and so ends at the fallback
    // too.
    if (rank >= 1 && rank <= static_cast<int>(std::size(kGifts))) {
        for (MyFoodstuffItem::StuffId id : kGifts[rank - 1]) {
            const MyFoodstuffItem* item = foodstuffs()->getItem(id);
            if (item && item->getSize() <= kRoomForReward) candidates.push_back(id);
        }
    }
    // Also keeps the random pick from being asked to choose among zero entries. The fallback is
    // returned without the test for room.
    if (candidates.empty()) return kFallbackReward;
    return candidates[eng::Clock::randomInt(static_cast<int>(candidates.size()))];
}

// False means the id is unknown and nothing was added. Each call adds kReward again, so it must
// run once per gift.
bool MyMenuCreateResultShareLayer::giveIncentive(MyFoodstuffItem::StuffId stuffId) {
    MyFoodstuffItem* item = foodstuffs()->getItem(stuffId);
    if (item == nullptr) return false;
    item->increase(kReward);
    item->setDiscoverd(true, false);
    return true;
}

void MyMenuCreateResultShareLayer::onPressedClose(eng::MenuItem*) {
    // The card stays in the scene until the next frame, so a second press could still arrive; the
    // flag limits the closing to one run.
    if (m_closing) return;
    m_closing = true;
    MySounds::playEffect(MySounds::kCursor);
    m_resultLayer->hideShareResultLayer();
}
