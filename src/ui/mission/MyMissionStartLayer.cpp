/*
 * Slides a title panel in from beyond the right edge of the screen and, after a press on its
 * button, out past the left edge. init builds the picture, the button and the words and leaves the
 * panel parked; show starts the move to the middle, and onClose ends the way out with a call to
 * the listener. The background's size becomes the panel's own, and the positions of the panel are
 * worked out from it.
 */
#include "ui/mission/MyMissionStartLayer.h"

#include "engine/action/Action.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kAtlasImage = "image/mission_start.png";
constexpr const char* kAtlasPlist = "image/mission_start.plist";
constexpr const char* kBackground = "mission_start_background.png";
constexpr const char* kCloseOff = "mission_start_button_close_off.png";
constexpr const char* kCloseOn = "mission_start_button_close_on.png";

// The gap under the button: init adds half the button's height, so a button 40 high gets its
// centre at 20 + 17 = 37.
constexpr float kButtonLift = 17;
constexpr float kTitleSize = 24;
constexpr eng::Size kTitleBox{322, 187};
constexpr eng::Vec2 kTitleAt{51, 121};
constexpr float kSlide = 1;
constexpr float kSlideRate = 2;

}  // namespace

MyMissionStartLayer* MyMissionStartLayer::create(MyMissionStartLayerEventListener* listener,
                                                 const std::string& title, eng::Size screenSize) {
    return eng::create<MyMissionStartLayer>(listener, title, screenSize);
}

bool MyMissionStartLayer::init(MyMissionStartLayerEventListener* listener, const std::string& title,
                               eng::Size screenSize) {
    // The listener is tested here because onClose calls it without a test.
    if (listener == nullptr || !eng::Layer::init()) return false;
    m_listener = listener;
    m_screenSize = screenSize;
    if (m_cache.loadTextureAtlas(kAtlasImage, kAtlasPlist).expired()) return false;

    eng::Sprite* background = m_cache.createWithSpriteFrameName(kBackground);
    eng::MenuItemImage* close =
        m_cache.createMenuItemImage(kCloseOff, kCloseOn, [this](eng::MenuItem*) { onClose(); });
    eng::Label* words = eng::Label::create(title, "", kTitleSize, kTitleBox, eng::HAlign::Left,
                                           eng::VAlign::Centre);
    if (!background || !close || !words) return false;

    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(background);
    const eng::Size size = background->contentSize();
    setContentSize(size);

    close->setPosition(size.width / 2, close->contentSize().height / 2 + kButtonLift);
    eng::Menu* menu = eng::Menu::create({close});
    menu->setContentSize(screenSize);
    menu->setPosition(0, 0);
    addChild(menu);

    words->setColor({0, 0, 0});
    words->setAnchorPoint({0, 0});
    words->setPosition(kTitleAt);
    addChild(words);

    setPosition(screenSize.width, middleY());
    return true;
}

float MyMissionStartLayer::middleY() const {
    // On a screen 640 high, a panel 400 high sits at (640 - 400) / 2 = 120.
    return (m_screenSize.height - contentSize().height) / 2;
}

void MyMissionStartLayer::show() {
    const eng::Vec2 middle((m_screenSize.width - contentSize().width) / 2, middleY());
    runAction(eng::easeInOut(eng::moveTo(kSlide, middle), kSlideRate));
}

void MyMissionStartLayer::onClose() {
    // A second press during the slide would start another sequence and tell the listener twice.
    if (m_closing) return;
    m_closing = true;
    MySounds::playEffect(MySounds::kCursor);
    const eng::Vec2 away(-contentSize().width, middleY());
    // The steps run in turn, so the listener hears of the end after the panel is hidden. It is
    // held as a plain pointer and must live until then.
    runAction(eng::sequence({
        eng::easeInOut(eng::moveTo(kSlide, away), kSlideRate),
        eng::hide(),
        eng::call([this] { m_listener->onCompleteAnimateHide(this); }),
    }));
}
