/*
 * Builds the status plate once from the model's present values, then changes single labels as the
 * model reports news. init places the pictures in one sprite batch and the labels on the layer
 * itself, fills them through the same update methods that the listener callbacks use, and
 * registers as a listener last. The update methods use their labels and the bar without a check,
 * apart from the experience label, so they need an init that succeeded. The destructor takes the
 * registrations back.
 */
#include "screens/floor/MyDisplayFloorStatusLayer.h"

#include <algorithm>
#include <string>

#include "engine/scene/SpriteBatch.h"
#include "engine/system/Language.h"
#include "model/game/MyGameManager.h"
#include "ui/text/MyNumberText.h"

namespace {

constexpr const char* kAtlasImage = "image/floor_texture.png";
constexpr const char* kAtlasPlist = "image/floor_texture.plist";
constexpr const char* kAtlasImageEnglish = "image/floor_texture_e.png";
constexpr const char* kAtlasPlistEnglish = "image/floor_texture_e.plist";
constexpr const char* kRankCaption = "floor_status_label_shop_rank.png";
constexpr const char* kExpBack = "floor_status_background_exp_back.png";
constexpr const char* kExpBar = "floor_status_background_exp_bar.png";
constexpr const char* kExpFront = "floor_status_background_exp_front.png";
constexpr const char* kExpMax = "floor_status_label_exp_max.png";
constexpr const char* kStockBack = "floor_status_background_stock.png";
constexpr const char* kStockCaption = "floor_status_label_stock.png";
constexpr const char* kMoneyBack = "floor_status_background_money.png";
constexpr const char* kRankDigits = "image/floor_status_number_shop_rank.png";
constexpr const char* kExpDigits = "image/floor_status_number_exp.png";
constexpr const char* kFont = "image/font_round_bold.fnt";
constexpr const char* kFontPage = "image/font_round_bold_0.png";

// The right edge of both the stock and the money text. With an anchor of x = 1 a longer number
// grows to the left and stays inside the plate, which is 362 wide.
constexpr float kNumbersRight = 350;
constexpr float kNumberScale = 0.75f;

// Limits only what is shown and only from above; the model's own sum is left as it is.
int cappedMoney(int money) { return std::min(money, MyGameManager::kMoneyLimit); }

}  // namespace

MyDisplayFloorStatusLayer::~MyDisplayFloorStatusLayer() {
    // An init that failed early has registered nothing. One flag covers all four registrations,
    // since init makes them together with no way out between them.
    if (!m_listening) return;
    MyGameManager* manager = MyGameManager::sharedManager();
    manager->removeMoenyUpdateEventListener(this);
    manager->removeRankUpEventListener(this);
    manager->removeUpdateExperiencePointsEventListener(this);
    manager->getShowcaseContainer()->removeShowcaseNoticeEventListener(this);
}

bool MyDisplayFloorStatusLayer::init() {
    if (!eng::Layer::init()) return false;
    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    eng::SpriteBatch* batch =
        japanese ? m_cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist)
                 : m_cache.createSpriteBatchNode(kAtlasImageEnglish, kAtlasPlistEnglish);
    if (batch == nullptr) return false;
    // The batch lies at 0 and the labels at 2 or 3, so the labels are drawn over the whole batch.
    // The z-orders given to sprites inside the batch only rank them among themselves.
    addChild(batch, 0);
    setContentSize(m_size);
    m_cache.addTextureImagePath(kRankDigits);
    m_cache.addTextureImagePath(kExpDigits);
    m_cache.addTextureImagePath(kFontPage);

    MyGameManager* manager = MyGameManager::sharedManager();
    const ShopRank rank = manager->getRank();
    const bool top = rank >= MyShopRank::kLast;

    // A frame of the floor atlas in the batch, by its centre offset from its own half size.
    auto place = [&](const char* name, float dx, float dy, int z) -> eng::Sprite* {
        eng::Sprite* sprite = m_cache.createWithSpriteFrameName(name);
        if (sprite == nullptr) return nullptr;
        const eng::Size size = sprite->contentSize();
        // dx and dy are thus the gaps from the plate's left and lower edges to the picture's: a 40
        // by 20 picture with 1 and 38 gets its centre at (21, 48) and its lower left corner at (1,
        // 38).
        sprite->setPosition(size.width / 2 + dx, size.height / 2 + dy);
        batch->addChild(sprite, z);
        return sprite;
    };

    if (!place(kRankCaption, 1, 38, 0)) return false;
    // The digit strip starts at '0' in cells of 20 by 23, so this label can show digits but no
    // slash or sign before them.
    m_rankLabel = eng::CharMapLabel::create(std::to_string(rank), kRankDigits, 20, 23, U'0');
    if (!m_rankLabel) return false;
    m_rankLabel->setAnchorPoint({1, 0});
    m_rankLabel->setPosition(146, 38);
    addChild(m_rankLabel, 2);

    eng::Sprite* back = place(kExpBack, 4, 9, 0);
    if (back == nullptr) return false;
    m_experienceBarPosition = back->position();
    m_experienceBar = m_cache.createWithSpriteFrameName(kExpBar);
    if (!m_experienceBar) return false;
    // Anchored at its left edge, the bar shrinks towards the left when updateExp scales it in x. A
    // centred anchor would pull in both ends.
    m_experienceBar->setAnchorPoint({0, 0.5f});
    m_experienceBar->setPosition(5, m_experienceBar->contentSize().height / 2 + 9);
    batch->addChild(m_experienceBar, 1);
    if (!place(kExpFront, 0, 4, 2)) return false;

    const eng::Vec2 numbersAt = m_experienceBarPosition - eng::Vec2(0, 1.5f);
    // The top rank has no next one to count towards, so a picture takes the place of the numbers
    // and m_experienceLabel stays null.
    if (top) {
        eng::Sprite* max = m_cache.createWithSpriteFrameName(kExpMax);
        if (max == nullptr) return false;
        max->setPosition(numbersAt);
        batch->addChild(max, 3);
        m_experienceBar->setScaleX(1);
    } else {
        // This strip starts at '/', which comes right before '0' in the character order, so one
        // strip serves both the digits and the slash of "now/max".
        m_experienceLabel = eng::CharMapLabel::create("", kExpDigits, 11, 13, U'/');
        if (!m_experienceLabel) return false;
        m_experienceLabel->setAnchorPoint({0.5f, 0.5f});
        m_experienceLabel->setPosition(numbersAt);
        addChild(m_experienceLabel, 3);
        // Comes after the bar and the label are made, as updateExp writes to both.
        updateExp(manager->getNextRankExperiencePointsNow(),
                  manager->getNextRankExperiencePointsMax());
    }

    eng::Sprite* stock = place(kStockBack, 158, 37, 0);
    if (stock == nullptr) return false;
    const float stockY = stock->position().y;
    eng::Sprite* stockCaption = m_cache.createWithSpriteFrameName(kStockCaption);
    if (stockCaption == nullptr) return false;
    stockCaption->setPosition(stockCaption->contentSize().width / 2 + 194, stockY);
    batch->addChild(stockCaption, 2);
    m_stockLabel = eng::BitmapLabel::create("", kFont);
    if (!m_stockLabel) return false;
    m_stockLabel->setAnchorPoint({1, 0.5f});
    m_stockLabel->setPosition(kNumbersRight, stockY);
    m_stockLabel->setScale(kNumberScale);
    addChild(m_stockLabel, 2);
    MyShowCaseContainer* showcases = manager->getShowcaseContainer();
    updateShowcaseStock(showcases->getShowcaseItemSize(), showcases->getShowcaseItemLimitSize());

    eng::Sprite* money = place(kMoneyBack, 159, 0, 0);
    if (money == nullptr) return false;
    m_moneyLabel = eng::BitmapLabel::create("", kFont);
    if (!m_moneyLabel) return false;
    m_moneyLabel->setAnchorPoint({1, 0.5f});
    m_moneyLabel->setPosition(kNumbersRight, money->position().y);
    m_moneyLabel->setScale(kNumberScale);
    addChild(m_moneyLabel, 2);
    updateMoney(manager->getMoney());

    manager->addMoenyUpdateEventListener(this);
    manager->addRankUpEventListener(this);
    manager->addUpdateExperiencePointsEventListener(this);
    showcases->addShowcaseNoticeEventListener(this);
    // Set only once all listeners are in place, as the destructor relies on it.
    m_listening = true;
    return true;
}

// Asks the model for the rank at each call and at the top rank ignores both numbers. The picture
// for the top rank is chosen in init alone, so a layer that reaches that rank while shown reads
// "0/0" over a full bar from the next call on.
void MyDisplayFloorStatusLayer::updateExp(int now, int max) {
    std::string text;
    if (MyGameManager::sharedManager()->getRank() >= MyShopRank::kLast) {
        text = "0/0";
        m_experienceBar->setScaleX(1);
    } else {
        text = std::to_string(now) + "/" + std::to_string(max);
        // 30 of 120 gives a bar of 0.25. A max of 0 or less counts as full, which also avoids the
        // division, and 150 of 120 is clamped to 1 although the text still reads "150/120".
        const float share = max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 1;
        m_experienceBar->setScaleX(std::clamp(share, 0.0f, 1.0f));
    }
    // Null when the layer was built at the top rank.
    if (m_experienceLabel) m_experienceLabel->setString(text);
}

void MyDisplayFloorStatusLayer::updateShowcaseStock(int itemTotal, int slotTotal) {
    // Counts that make no sense leave the last text standing. No dishes at all is valid: 0 of 8
    // shows "0/8".
    if (itemTotal < 0 || slotTotal <= 0) return;
    m_stockLabel->setString(std::to_string(itemTotal) + "/" + std::to_string(slotTotal));
}

void MyDisplayFloorStatusLayer::updateMoney(int money) {
    std::string text;
    m_moneyLabel->setString(convertToSeparatorNumber(text, cappedMoney(money)));
}

// Changes the rank number only; the bar and its numbers wait for onUpdateExperiencePoints.
void MyDisplayFloorStatusLayer::onRankUp(MyGameManager*, ShopRank, ShopRank newRank) {
    m_rankLabel->setString(std::to_string(newRank));
}

void MyDisplayFloorStatusLayer::onAddShowcaseItem(MyShowCaseContainer*, int itemTotal,
                                                  int slotTotal) {
    updateShowcaseStock(itemTotal, slotTotal);
}

void MyDisplayFloorStatusLayer::onRemoveShowcaseItem(MyShowCaseContainer*, int itemTotal,
                                                     int slotTotal) {
    updateShowcaseStock(itemTotal, slotTotal);
}

// Shows the first number as the whole sum, so the amount added is not needed here.
void MyDisplayFloorStatusLayer::onAddMoney(MyGameManager*, int money, int) { updateMoney(money); }

void MyDisplayFloorStatusLayer::onUpdateExperiencePoints(MyGameManager*, int now, int max) {
    updateExp(now, max);
}
