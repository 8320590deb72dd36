/*
 * Plays one purchase talk as fades linked by completion callbacks. showLayer takes the pressed
 * sign, fixes area, words and price, and fades in the board; the words follow, then the blinking
 * mark. A tap swaps the words for money and cost and fades in the buttons, which answer once that
 * fade has ended. OK and Cancel both end in close, which leaves the hiding to the farm layer, so
 * one instance can be opened again and again. The visibility of m_menu tells the two pages apart,
 * and m_menuEnabled guards the buttons.
 */
#include "screens/farm/MyFarmSpeakLayer.h"

#include <string>

#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/system/Language.h"
#include "model/farm/MyFarmContainer.h"
#include "model/game/MyGameManager.h"
#include "screens/farm/MyFarmLayer.h"
#include "screens/farm/MyFarmSounds.h"
#include "ui/system/MyLanguageAtlas.h"
#include "ui/system/MySounds.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr const char* kAtlasStem = "image/farm_speak_textures";
constexpr const char* kBackground = "farm_speak_background.png";
constexpr const char* kName = "farm_speak_label_grandpa.png";
constexpr const char* kNext = "farm_speak_next.png";
constexpr const char* kCancel = "farm_speak_button_cancel.png";
constexpr const char* kOk = "farm_speak_button_ok.png";

// These points are the lower left corners of the pictures. init adds half of a picture's size to
// get the centre that setPosition needs, except for kTextAt, since the label is anchored at its
// own corner.
constexpr eng::Vec2 kNameAt{27, 23};
constexpr eng::Vec2 kNameAtEnglish{11, 22};
constexpr float kFontSize = 24;
constexpr eng::Size kTextBox{324, 158};
constexpr eng::Vec2 kTextAt{165, 97};
constexpr eng::Vec2 kNextAt{444, 18};
constexpr eng::Vec2 kCancelAt{164, 26};
constexpr eng::Vec2 kOkAt{332, 26};

constexpr float kBoardFade = 0.5f;
constexpr float kTextFade = 0.4f;
constexpr float kBlink = 0.6f;
constexpr float kPageFade = 1;

// The price goes between the last line and the text after it. With a price of 500 the English tree
// offer reads "How about we increase the trees?", then on a new line "It will cost $500 for fee
// and such." An offer of two lines leaves its third pointer null, which ends the loop in
// offerText.
struct Offer {
    const char* japanese[3];  // the lines before the price, the last ending where it goes
    const char* japaneseAfter;
    const char* english[3];
    const char* englishAfter;
};

// By area: tree, windmill, livestock field, vegetable farm, sea.
constexpr Offer kOffers[] = {
    {{"木を増やしてみるか？", "管理費とかでお金$"},
     "かかるけどな。",
     {"How about we increase the trees?", "It will cost $"},
     " for fee and such."},
    {{"風車を増やしてみるか？", "管理費とかでお金$"},
     "かかるけどな。",
     {"How about we increase the windmills?", "It will cost $"},
     " for fee and such."},
    {{"家畜の数を増やしてみるか？", "バイト雇ったりでお金$"},
     "かかるけどな。",
     {"How about we increase the livestock?", "It will cost $"},
     " for hiring a part-timer to take care of them."},
    {{"どうじゃ！", "農園を拡張してみるか！", "機材やら土地代やらでお金$"},
     "かかるけどな。",
     {"What do you say?", "How about we expand the farm?", "It will cost $"},
     " for the land and equipment."},
    {{"海に仕掛ける網を増やしてみるか？", "お金は$"},
     "かかるけど、どうじゃ？",
     {"Do you want to increase mesh fish in the ocean?", "Do you want to spend $"},
     " for that?"},
};

// The sea is the default case, so any unknown area would get its price too; offerText checks the
// range before it asks.
int priceOf(int area) {
    const MyFarmContainer& farm = *MyGameManager::sharedManager()->getFarmContainer();
    switch (area) {
        case MyFarmItem::kAreaTree:
            return farm.getPriceTree();
        case MyFarmItem::kAreaWindmill:
            return farm.getPriceWindMill();
        case MyFarmItem::kAreaField:
            return farm.getPriceField();
        case MyFarmItem::kAreaFarm:
            return farm.getPriceFarm();
        default:
            return farm.getPriceSea();
    }
}

}  // namespace

MyFarmSpeakLayer* MyFarmSpeakLayer::create(MyFarmLayer* farmLayer) {
    return eng::create<MyFarmSpeakLayer>(farmLayer);
}

// Every piece is made and checked before the first one is added, so a missing picture leaves no
// half-built bubble, and the other methods use the members without null tests.
bool MyFarmSpeakLayer::init(MyFarmLayer* farmLayer) {
    if (farmLayer == nullptr || !eng::Layer::init()) return false;
    m_farmLayer = farmLayer;
    m_language = eng::Language::current();
    const bool japanese = m_language == eng::Language::kJapanese;
    eng::SpriteBatch* batch = MyLanguageAtlas(kAtlasStem, m_language).batch(m_cache);
    if (batch == nullptr) return false;
    m_background = m_cache.createWithSpriteFrameName(kBackground);
    m_name = m_cache.createWithSpriteFrameName(kName);
    m_next = m_cache.createWithSpriteFrameName(kNext);
    m_text = eng::Label::create("", "", kFontSize, kTextBox, eng::HAlign::Left, eng::VAlign::Top);
    eng::MenuItemImage* cancel = createPictureButton(
        m_cache, kCancel, [this](eng::MenuItem* item) { onPressedMenuCancel(item); });
    eng::MenuItemImage* ok =
        createPictureButton(m_cache, kOk, [this](eng::MenuItem* item) { onPressedMenuOk(item); });
    if (!m_background || !m_name || !m_next || !m_text || !cancel || !ok) return false;
    addChild(batch, 0);

    m_background->setAnchorPoint({0, 0});
    m_background->setPosition(0, 0);
    batch->addChild(m_background, 0);
    const eng::Size size = m_background->contentSize();
    // The layer takes the size of the board, which makes boundingBox in onTouchBegan cover the
    // bubble and not the whole screen.
    setContentSize(size);
    const eng::Vec2 nameAt = japanese ? kNameAt : kNameAtEnglish;
    m_name->setPosition(nameAt.x + m_name->contentSize().width / 2,
                        nameAt.y + m_name->contentSize().height / 2);
    batch->addChild(m_name, 1);

    m_text->setColor({0, 0, 0});
    m_text->setAnchorPoint({0, 0});
    m_text->setPosition(kTextAt);
    addChild(m_text, 1);

    m_next->setPosition(kNextAt.x + m_next->contentSize().width / 2,
                        kNextAt.y + m_next->contentSize().height / 2);
    m_next->setVisible(false);
    batch->addChild(m_next, 1);

    // The corner becomes a centre here as well: a Cancel button 120 wide would stand at x = 164 +
    // 60 = 224.
    for (auto [item, at] : {std::pair{cancel, kCancelAt}, std::pair{ok, kOkAt}}) {
        item->setPosition(at.x + item->contentSize().width / 2,
                          at.y + item->contentSize().height / 2);
    }
    m_menu = eng::Menu::create({cancel, ok});
    m_menu->setContentSize(size);
    m_menu->setPosition(0, 0);
    m_menu->setVisible(false);
    addChild(m_menu, 1);

    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

// The area is used directly as the index into kOffers, so the order of that table must follow the
// area constants. On false, text and price keep what they held.
bool MyFarmSpeakLayer::offerText(int area, std::string& text, int& price) const {
    if (area < MyFarmItem::kAreaTree || area > MyFarmItem::kAreaSea) return false;
    const Offer& offer = kOffers[area];
    const bool japanese = m_language == eng::Language::kJapanese;
    price = priceOf(area);
    text.clear();
    for (const char* line : japanese ? offer.japanese : offer.english) {
        if (line == nullptr) break;
        // The break goes before each line but the first, so no break follows the last line and the
        // price continues it directly.
        if (!text.empty()) text += "\n";
        text += line;
    }
    text += std::to_string(price);
    text += japanese ? offer.japaneseAfter : offer.englishAfter;
    return true;
}

// The sign is kept for the purchase, which removes it. The price is read once here, and the same
// m_price is later shown, compared with the money and paid.
bool MyFarmSpeakLayer::showLayer(int area, eng::MenuItem* button) {
    if (area == -1 || button == nullptr) return false;
    m_button = button;
    std::string text;
    int price = 0;
    if (offerText(area, text, price)) {
        m_text->setString(text);
        m_price = price;
    }
    m_area = area;
    // A hidden menu means the first page to onTouchBegan, so this also makes the bubble ready for
    // a new tap.
    m_menu->setVisible(false);
    m_next->setVisible(false);
    m_menuEnabled = false;
    for (eng::Node* part : {static_cast<eng::Node*>(m_text), static_cast<eng::Node*>(m_background),
                            static_cast<eng::Node*>(m_name)}) {
        // Fades left from an earlier opening are stopped first; otherwise they would work against
        // the new ones, and an old completion callback could still fire.
        part->stopAllActions();
        part->setOpacity(0);
    }
    // The board's fade carries the callback that brings in the words; the name fades beside it for
    // the same time and needs none. All three parts are at opacity 0 before setVisible, so nothing
    // flashes up.
    m_background->runAction(eng::sequence(
        {eng::fadeIn(kBoardFade), eng::call([this] { onCompleteAnimateShowLayer(); })}));
    m_name->runAction(eng::fadeIn(kBoardFade));
    setVisible(true);
    return true;
}

void MyFarmSpeakLayer::onCompleteAnimateShowLayer() {
    m_text->runAction(eng::sequence(
        {eng::fadeIn(kTextFade), eng::call([this] { onCompleteAnimateTextArea(); })}));
}

// The mark appears once the words can be read. It starts from opacity 0 and takes 0.6 seconds up
// and 0.6 down, so one blink lasts 1.2 seconds.
void MyFarmSpeakLayer::onCompleteAnimateTextArea() {
    m_next->stopAllActions();
    m_next->setOpacity(0);
    m_next->setVisible(true);
    m_next->runAction(
        eng::repeatForever(eng::sequence({eng::fadeIn(kBlink), eng::fadeOut(kBlink)})));
}

bool MyFarmSpeakLayer::onTouchBegan(eng::Touch* touch) {
    // A hidden bubble ignores taps, and a visible menu means that the page has already been
    // turned, so the page turns at most once per opening.
    if (touch == nullptr || !isVisible() || m_menu->isVisible()) return false;
    // boundingBox is in the parent's coordinates, so the touch is converted to the parent's space
    // and not to the layer's own.
    if (parent() == nullptr || !boundingBox().contains(touch->locationInNode(parent()))) {
        return false;
    }
    m_menu->setOpacity(0);
    m_menu->setVisible(true);
    m_next->setVisible(false);
    m_next->stopAllActions();

    const bool japanese = m_language == eng::Language::kJapanese;
    const std::string money = std::to_string(MyGameManager::sharedManager()->getMoney());
    const std::string price = std::to_string(m_price);
    // If the tap comes while the words are still fading in, this also drops the callback waiting
    // behind that fade, so the mark does not come back on the second page.
    m_text->stopAllActions();
    m_text->setOpacity(0);
    m_text->setString(japanese ? "所持金  :$" + money + "\n拡張費用:$" + price
                               : "Money:$" + money + "\nCost :$" + price);
    m_text->runAction(eng::fadeIn(kPageFade));
    // The buttons can be seen during this one-second fade, but both handlers return early until
    // its callback sets m_menuEnabled.
    m_menu->runAction(eng::sequence(
        {eng::fadeIn(kPageFade), eng::call([this] { onCompleteAnimateShowMenu(); })}));
    return false;
}

void MyFarmSpeakLayer::onCompleteAnimateShowMenu() { m_menuEnabled = true; }

void MyFarmSpeakLayer::onPressedMenuOk(eng::MenuItem*) {
    if (!m_menuEnabled) return;
    MyGameManager* game = MyGameManager::sharedManager();
    // Money equal to the price is enough: with a price of 500, a player with 500 buys and one with
    // 499 is warned. A refusal leaves the sign in place, so the offer can be opened again.
    if (game->getMoney() < m_price) {
        MySounds::playEffect(MyFarmSounds::kRefused);
        m_farmLayer->showWarningMessage(m_language == eng::Language::kJapanese
                                            ? "お金が足りません！！"
                                            : "You don't have enough money.");
    } else {
        MySounds::playEffect(MyFarmSounds::kPayment);
        game->getFarmContainer()->purchase(static_cast<MyFarmItem::Area>(m_area));
        // The player pays the stored price that the bubble showed, not one read again from the
        // farm after the purchase.
        game->decreaseMoeny(m_price);
        // The bubble does not own the sign, so taking it out of its menu may destroy it. The
        // pointer must not be used after this; close clears it.
        if (m_button) m_button->removeFromParent();
    }
    close();
}

void MyFarmSpeakLayer::onPressedMenuCancel(eng::MenuItem*) {
    if (!m_menuEnabled) return;
    MySounds::playEffect(MySounds::kCursor);
    close();
}

// Clearing the flag first makes a further press on either button do nothing until the bubble has
// been opened and its page turned again.
void MyFarmSpeakLayer::close() {
    m_button = nullptr;
    m_menuEnabled = false;
    m_farmLayer->hideSpeakLayer();
}
