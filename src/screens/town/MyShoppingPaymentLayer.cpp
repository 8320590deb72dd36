/*
 * Draws the panel from frames in one sprite batch and two bitmap labels, and keeps both amounts
 * right-aligned and inside their boxes. init loads the pictures and labels, shows the present
 * money and only then registers for money events. From there onAddMoney passes new amounts to
 * updateMoney, while the shop's body hands its running total to setTotalPayment. The destructor
 * ends the registration.
 */
#include "screens/town/MyShoppingPaymentLayer.h"

#include "model/game/MyGameManager.h"
#include "screens/town/MyShoppingText.h"
#include "ui/system/MyLanguageAtlas.h"

namespace {

constexpr const char* kAtlasStem = "image/payment_texture";
constexpr const char* kBackground = "payment_background.png";
constexpr const char* kMoneyTitle = "payment_label_money.png";
constexpr const char* kTotalTitle = "payment_label_total.png";

// Left edges of the two titles, their centre line, and the right ends of the two amounts.
constexpr float kMoneyTitleLeft = 150;
constexpr float kTotalTitleLeft = 436;
constexpr float kTitleY = 81;
constexpr eng::Vec2 kMoneyAt{336, 14};
constexpr eng::Vec2 kTotalAt{610, 14};
// The room inside the two boxes of the picture, for the largest amounts.
constexpr float kMoneyWidth = 186;
constexpr float kTotalWidth = 176;

}  // namespace

MyShoppingPaymentLayer* MyShoppingPaymentLayer::create() {
    return eng::create<MyShoppingPaymentLayer>();
}

MyShoppingPaymentLayer::~MyShoppingPaymentLayer() {
    // m_listening is still false when init gave up early, so a half-built panel doesn't try to
    // leave a list it never joined.
    if (m_listening) MyGameManager::sharedManager()->removeMoenyUpdateEventListener(this);
}

bool MyShoppingPaymentLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::SpriteBatch* batch = MyLanguageAtlas(kAtlasStem).batch(m_cache);
    if (batch == nullptr) return false;
    addChild(batch, 0);

    eng::Sprite* background = m_cache.createWithSpriteFrameName(kBackground);
    eng::Sprite* moneyTitle = m_cache.createWithSpriteFrameName(kMoneyTitle);
    eng::Sprite* totalTitle = m_cache.createWithSpriteFrameName(kTotalTitle);
    if (!background || !moneyTitle || !totalTitle) return false;
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    batch->addChild(background, 0);
    setContentSize(background->contentSize());
    // The title is placed by its centre, so half its width is added to hold the left edge in place
    // whatever the width of the picture: one 100 wide is centred at 150 + 50 = 200.
    moneyTitle->setPosition(kMoneyTitleLeft + moneyTitle->contentSize().width / 2, kTitleY);
    batch->addChild(moneyTitle, 1);
    totalTitle->setPosition(kTotalTitleLeft + totalTitle->contentSize().width / 2, kTitleY);
    batch->addChild(totalTitle, 1);

    m_cache.addTextureImagePath(MyShoppingText::kFontPage);
    m_money = eng::BitmapLabel::create("$000", MyShoppingText::kFont);
    m_total = eng::BitmapLabel::create(MyShoppingText::panelAmount(0), MyShoppingText::kFont);
    // updateMoney and setTotalPayment use the labels without a check, so init has to fail here if
    // either is null.
    if (!m_money || !m_total) return false;
    // With the anchor at the lower right, a longer amount grows to the left and its right end
    // stays at kMoneyAt, also when fitWidth scales it.
    m_money->setAnchorPoint({1, 0});
    m_money->setPosition(kMoneyAt);
    addChild(m_money, 1);
    m_total->setAnchorPoint({1, 0});
    m_total->setPosition(kTotalAt);
    m_total->setColor({0, 0, 0});
    addChild(m_total, 1);

    MyGameManager* game = MyGameManager::sharedManager();
    updateMoney(game->getMoney());
    // Registered last, when m_money exists and no failing return is left; the result tells the
    // destructor whether there is anything to remove.
    m_listening = game->addMoenyUpdateEventListener(this);
    return true;
}

void MyShoppingPaymentLayer::updateMoney(int money) {
    m_money->setString(MyShoppingText::panelAmount(money));
    // Has to follow setString, as it's the new text's width that must be measured.
    MyShoppingText::fitWidth(m_money, kMoneyWidth);
}

void MyShoppingPaymentLayer::setTotalPayment(int total) {
    m_total->setString(MyShoppingText::panelAmount(total));
    MyShoppingText::fitWidth(m_total, kTotalWidth);
}

void MyShoppingPaymentLayer::onAddMoney(MyGameManager*, int money, int) { updateMoney(money); }
