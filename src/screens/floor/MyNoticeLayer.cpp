/*
 * Builds a card from a language-dependent atlas and moves it across the area in two slides. init()
 * places everything relative to the card's size and leaves the panel hidden; show() brings it to
 * the middle, and the close button sends it out to the left. The end of that second slide calls
 * onCompleteMove(), which passes the panel to its listener.
 */
#include "screens/floor/MyNoticeLayer.h"

#include "engine/action/Action.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/system/Language.h"
#include "engine/text/Label.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kAtlasImage = "image/floor_notification_rankup_textures.png";
constexpr const char* kAtlasPlist = "image/floor_notification_rankup_textures.plist";
constexpr const char* kAtlasImageEnglish = "image/floor_notification_rankup_textures_e.png";
constexpr const char* kAtlasPlistEnglish = "image/floor_notification_rankup_textures_e.plist";
constexpr const char* kBackground = "floor_notification_rankup_background.png";
constexpr const char* kTitle = "floor_notification_rankup_label_title.png";
constexpr const char* kPig = "floor_notification_rankup_pig.png";
constexpr const char* kCloseOff = "floor_notification_rankup_button_close_off.png";
constexpr const char* kCloseOn = "floor_notification_rankup_button_close_on.png";

constexpr float kTitleY = 670;
constexpr float kPigLeft = 47;
constexpr float kPigY = 620;
constexpr float kButtonLift = 17;
constexpr float kTextY = 125;
constexpr float kSlide = 0.6f;
constexpr float kSlideRate = 2;

// The pig squashes and sways as if humming.
eng::Action* pigWobble() {
    // Two endless loops run side by side, the squash in rounds of 1 second and the sway in rounds
    // of 2. The rotation is relative, so it swings on from the angle set before it starts: from
    // -15 degrees to 15 and back.
    return eng::spawn({
        eng::repeatForever(eng::sequence({
            eng::scaleTo(0.5f, 1.05f, 0.95f),
            eng::scaleTo(0.5f, 0.95f, 1.05f),
        })),
        eng::repeatForever(eng::sequence({eng::rotateBy(1, 30), eng::rotateBy(1, -30)})),
    });
}

}  // namespace

MyNoticeLayer* MyNoticeLayer::create(MyNoticeLayerEventListener* listener, const char* text,
                                     const eng::Size& areaSize, const eng::Vec2& areaOrigin) {
    return eng::create<MyNoticeLayer>(listener, text, areaSize, areaOrigin);
}

bool MyNoticeLayer::init(MyNoticeLayerEventListener* listener, const char* text,
                         const eng::Size& areaSize, const eng::Vec2& areaOrigin) {
    // onCompleteMove() calls the listener without a check, so a panel without one is refused here.
    if (listener == nullptr || !eng::Layer::init()) return false;
    m_listener = listener;
    m_areaSize = areaSize;
    m_areaOrigin = areaOrigin;

    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    // Both atlases are asked for the same frame names below, so apart from this choice the layout
    // is the same in each language.
    eng::SpriteBatch* batch =
        japanese ? m_cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist)
                 : m_cache.createSpriteBatchNode(kAtlasImageEnglish, kAtlasPlistEnglish);
    if (batch == nullptr) return false;
    eng::Sprite* background = m_cache.createWithSpriteFrameName(kBackground);
    eng::Sprite* title = m_cache.createWithSpriteFrameName(kTitle);
    eng::Sprite* pig = m_cache.createWithSpriteFrameName(kPig);
    eng::MenuItemImage* close = m_cache.createMenuItemImage(kCloseOff, kCloseOn, this,
                                                            &MyNoticeLayer::onPressedCloseButton);
    eng::Label* words = eng::Label::create(text ? text : "", "", kTextSize, kTextBox,
                                           eng::HAlign::Left, eng::VAlign::Top);
    // Nothing has been added to the layer yet, so a missing piece ends init before the panel is
    // partly filled.
    if (!background || !title || !pig || !close || !words) return false;
    addChild(batch, 0);

    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    batch->addChild(background, 0);
    const eng::Size size = background->contentSize();
    // show() and the close slide measure with this size, so it must be the card's own.
    setContentSize(size);

    title->setPosition(size.width / 2, kTitleY);
    batch->addChild(title, 1);

    pig->setAnchorPoint({0.5f, 0});
    pig->setPosition(pig->contentSize().width / 2 + kPigLeft, kPigY);
    pig->setRotation(-15);
    batch->addChild(pig, 1);
    pig->runAction(pigWobble());

    close->setPosition(size.width / 2, close->contentSize().height / 2 + kButtonLift);
    eng::Menu* menu = eng::Menu::create({close});
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    menu->setContentSize(size);
    addChild(menu, 1);

    words->setColor({0, 0, 0});
    words->setAnchorPoint({0, 0});
    // The text box is centred on the card, while the lines inside it stay left-aligned and start
    // at its top.
    words->setPosition((size.width - kTextBox.width) / 2, kTextY);
    addChild(words, 1);

    setVisible(false);
    return true;
}

void MyNoticeLayer::show() {
    // Starts with the card's left edge on the area's right edge. With an area 640 wide and a card
    // 560 wide, x runs from 640 to 40, and on closing from there to -560.
    setPosition(m_areaSize.width, restY());
    setVisible(true);
    const eng::Vec2 middle((m_areaSize.width - contentSize().width) / 2, restY());
    runAction(eng::easeIn(eng::moveTo(kSlide, middle), kSlideRate));
}

void MyNoticeLayer::onPressedCloseButton(eng::MenuItem*) {
    // Without this flag a second press during the slide would start another one and tell the
    // listener twice. It is not cleared again, so a panel serves for one showing.
    if (m_closing) return;
    m_closing = true;
    MySounds::playEffect(MySounds::kCursor);
    const eng::Vec2 away(-contentSize().width, restY());
    runAction(eng::sequence({
        eng::easeIn(eng::moveTo(kSlide, away), kSlideRate),
        eng::call([this] { onCompleteMove(); }),
    }));
}

// The listener is a plain pointer that the panel does not own: it must still exist when the
// closing slide ends.
void MyNoticeLayer::onCompleteMove() { m_listener->onCompeleteMove(this); }
