/*
 * Builds the parts of a foodstuff row once and refills them for whichever row the cell shows. init
 * creates everything and hides the parts that vary; the set methods fill a part and show it again.
 * onTouch turns a touch on the plus or minus box into a change of the row's count, then of the tab
 * layer's total, then of the count on display.
 */
#include "screens/town/MyShoppingFoodstuffScrollViewCell.h"

#include <string>

#include "screens/town/MyShoppingFoodstuffScrollView.h"
#include "screens/town/MyShoppingFoodstuffScrollViewCellState.h"
#include "screens/town/MyShoppingFoodstuffScrollViewTab.h"
#include "screens/town/MyShoppingText.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kAtlasStem = "image/foodstore_cell_textures";
constexpr const char* kBackground = "foodstore_cell_background.png";
constexpr const char* kOwnedTag = "foodstore_cell_label_owned.png";
constexpr const char* kPriceTag = "foodstore_cell_label_price.png";
constexpr const char* kPlus = "foodstore_cell_button_plus.png";
constexpr const char* kMinus = "foodstore_cell_button_minus.png";
constexpr const char* kPieces = "foodstore_cell_label_pieces.png";
constexpr const char* kSheet = "image/ingredients_big.png";

constexpr eng::Color3 kTextColour{87, 56, 67};
constexpr eng::Color3 kNumberColour{53, 26, 31};
constexpr float kNameSize = 24;
// Half of the 540 x 241 cell; it must follow m_backgroundSize.
constexpr eng::Vec2 kBackgroundAt{270, 120.5f};
constexpr eng::Vec2 kNameAt{207, 210};
constexpr float kTagLeft = 295;
constexpr float kOwnedY = 156;
constexpr float kPriceY = 105;
// The right edge shared by the stock and price numbers, whose labels are anchored at their right
// end.
constexpr float kNumberRight = 508;
constexpr float kNumberGap = 6;
constexpr eng::Vec2 kCountAt{414, 44};
constexpr eng::Vec2 kPlusAt{489, 44};
constexpr eng::Vec2 kMinusAt{273, 44};
constexpr eng::Vec2 kPiecesAt{448, 44};
constexpr eng::Vec2 kPictureAt{110, 121};
// The sheet holds square cells of this side, kPictureColumns to a row; both feed the grid lookup
// in setFoodstuffSprite.
constexpr float kPictureCell = 128;
constexpr int kPictureColumns = 10;
// Drawn 200 x 200.
constexpr float kPictureScale = 1.5625f;
constexpr int kZ = 10;

}  // namespace

MyShoppingFoodstuffScrollViewCell* MyShoppingFoodstuffScrollViewCell::create() {
    return eng::create<MyShoppingFoodstuffScrollViewCell>();
}

bool MyShoppingFoodstuffScrollViewCell::init() {
    m_batch = MyLanguageAtlas(kAtlasStem).batch(m_cache);
    if (!m_batch) return false;
    addChild(m_batch, -1);
    m_background = m_cache.createWithSpriteFrameName(kBackground);
    eng::Sprite* owned = m_cache.createWithSpriteFrameName(kOwnedTag);
    eng::Sprite* price = m_cache.createWithSpriteFrameName(kPriceTag);
    eng::Sprite* pieces = m_cache.createWithSpriteFrameName(kPieces);
    m_plus = m_cache.createWithSpriteFrameName(kPlus);
    m_minus = m_cache.createWithSpriteFrameName(kMinus);
    // One test covers all six sprites, and it has to stand before the first use of any of them
    // below.
    if (!m_background || !owned || !price || !pieces || !m_plus || !m_minus) return false;
    m_background->setPosition(kBackgroundAt);
    m_batch->addChild(m_background, -1);
    // The position is that of the centre, so half the width is added to make both tags start at x
    // 295 whatever their widths. A tag 60 wide gets its centre at 325.
    owned->setPosition(kTagLeft + owned->contentSize().width / 2, kOwnedY);
    m_batch->addChild(owned, kZ);
    price->setPosition(kTagLeft + price->contentSize().width / 2, kPriceY);
    // Ten times a dear foodstuff's price still clears its tag.
    m_priceWidth = kNumberRight - (kTagLeft + price->contentSize().width + kNumberGap);
    m_batch->addChild(price, kZ);
    m_plus->setPosition(kPlusAt);
    m_batch->addChild(m_plus, kZ);
    m_minus->setPosition(kMinusAt);
    m_batch->addChild(m_minus, kZ);
    pieces->setPosition(kPiecesAt);
    m_batch->addChild(pieces, kZ);

    m_name = eng::Label::create("---", "", kNameSize);
    if (!m_name) return false;
    // Anchored at the left end, so a longer name grows to the right from x 207.
    m_name->setAnchorPoint({0, 0.5f});
    m_name->setPosition(kNameAt);
    m_name->setColor(kTextColour);
    addChild(m_name, kZ);

    m_cache.addTextureImagePath(MyShoppingText::kFontPage);
    m_owned = eng::BitmapLabel::create("000", MyShoppingText::kFont);
    m_price = eng::BitmapLabel::create("$000", MyShoppingText::kFont);
    m_count = eng::BitmapLabel::create("0", MyShoppingText::kFont);
    if (!m_owned || !m_price || !m_count) return false;
    // The three numbers share anchor, colour and layer and differ only in place. Anchored at the
    // right end, they grow to the left as digits are added and stay lined up. The pairs hold plain
    // pointers; the members keep the labels.
    for (auto [label, at] : {std::pair{m_owned.get(), eng::Vec2(kNumberRight, kOwnedY)},
                             std::pair{m_price.get(), eng::Vec2(kNumberRight, kPriceY)},
                             std::pair{m_count.get(), kCountAt}}) {
        label->setAnchorPoint({1, 0.5f});
        label->setPosition(at);
        label->setColor(kNumberColour);
        addChild(label, kZ);
    }

    m_picture = m_cache.createSprite(kSheet);
    if (!m_picture) return false;
    // Shows the first cell rather than the whole sheet until setFoodstuffSprite picks another.
    m_picture->setTextureRect({0, 0, kPictureCell, kPictureCell});
    m_picture->setPosition(kPictureAt);
    m_picture->setScale(kPictureScale);
    // One layer below the labels, yet above the batch at -1 with the background in it.
    addChild(m_picture, kZ - 1);

    setContentSize(m_backgroundSize);
    // Must come after all parts exist, since initialize uses them without a null test.
    initialize();
    return true;
}

// Hides the parts that depend on a foodstuff. The background, the tags and the plus and minus
// boxes stay visible, as they are the same for any row.
void MyShoppingFoodstuffScrollViewCell::initialize() {
    m_name->setVisible(false);
    m_owned->setVisible(false);
    m_price->setVisible(false);
    m_count->setVisible(false);
    m_picture->setVisible(false);
}

// A null name is shown as an empty text.
void MyShoppingFoodstuffScrollViewCell::setFoodstuffName(const char* text) {
    m_name->setString(text ? text : "");
    m_name->setVisible(true);
}

void MyShoppingFoodstuffScrollViewCell::setFoodstuffSprite(int stuffId) {
    m_picture->setTextureRect(eng::Rect::gridCell(stuffId, kPictureColumns, kPictureCell));
    m_picture->setVisible(true);
}

void MyShoppingFoodstuffScrollViewCell::setPrice(int price) {
    m_price->setString(MyShoppingText::price(price));
    // Fitted after the text is set, because the width depends on it. The room was worked out in
    // init: with a price tag 60 wide it is 508 - (295 + 60 + 6) = 147.
    MyShoppingText::fitWidth(m_price, m_priceWidth);
    m_price->setVisible(true);
}

void MyShoppingFoodstuffScrollViewCell::setNumber(int owned) {
    m_owned->setString(std::to_string(owned));
    m_owned->setVisible(true);
}

void MyShoppingFoodstuffScrollViewCell::setCount(int count) {
    m_count->setString(std::to_string(count));
    m_count->setVisible(true);
}

// The return value tells which box was hit and whether the row accepted the change. The row
// decides first; total and label follow only when it agrees, so the three stay in step. With price
// 120 and 2 units picked, plus makes the count 3 and adds 120 to the total.
int MyShoppingFoodstuffScrollViewCell::onTouch(MyShoppingFoodstuffScrollViewTab* tab,
                                               MyShoppingFoodstuffScrollView* list,
                                               MyShoppingFoodstuffScrollViewCellState& row,
                                               eng::Vec2 point) {
    const int price = row.getFoodstuffItem()->getPrice();
    if (isTouched(m_plus, point)) {
        // Played before the row is asked, so a refused touch sounds as well.
        MySounds::playEffect(MySounds::kCursor);
        if (!row.increaseCount()) return kTouchPlusRefused;
        tab->addPrice(list, price);
        setCount(row.getCount());
        return kTouchPlus;
    }
    if (isTouched(m_minus, point)) {
        MySounds::playEffect(MySounds::kCursor);
        // Refused at 0 units, so the total never loses the price of a unit that was not added.
        if (!row.decreaseCount()) return kTouchMinusRefused;
        // The minus sign also tells addPrice to count the badge down.
        tab->addPrice(list, -price);
        setCount(row.getCount());
        return kTouchMinus;
    }
    return kTouchNothing;
}
