// The creation result's sharing: the share row, the share picture, the posts and the reward
// card that thanks the player for the first share through each button.
#include <cstdio>

#include "engine/action/Action.h"
#include "engine/render/RenderTexture.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "framework/app/AppSetting.h"
#include "framework/app/KStoreLinks.h"
#include "framework/connector/KConnector.h"
#include "framework/scene/KSceneManager.h"
#include "model/stock/MyCookwareItem.h"
#include "screens/kitchen/MyMenuCreateResultLayer.h"
#include "screens/kitchen/SceneMenuCreateResult.h"
#include "ui/system/MyLanguageAtlas.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kCardStem = "image/result_share_twitter_textures";
constexpr eng::Vec2 kBalloonCorner{264, 259};
constexpr int kZBalloon = 21;
constexpr eng::Vec2 kPlateAt{374, 50};
constexpr float kShareButtonWidth = 84;
constexpr float kShareGap = 25;
constexpr float kShareLift = 99;
constexpr int kZCard = 200;
constexpr float kBalloonPulse = 0.8f;

// Opacity out of 255, so the veil ends at 153 / 255 = 60 percent.
constexpr std::uint8_t kVeiled = 153;
constexpr float kVeilIn = 0.4f;
// The spinner jumps by 30 degrees and then rests for kSpinnerTick, so a full turn is 360 / 30 = 12
// jumps and takes 1.2 in all.
constexpr float kSpinnerStep = 30;
constexpr float kSpinnerTick = 0.1f;

// The card's entrance runs slide, lean and settle one after the other: 0.8 + 0.6 + 0.3 = 1.7 until
// onCompleteMove().
constexpr float kCardSlide = 0.8f;
constexpr float kCardSkew = 30;
constexpr float kCardLean = -20;
constexpr float kCardLeanTime = 0.6f;
constexpr float kCardSettle = 0.3f;

// Where the dish stands on the share picture, by its bottom centre, and how wide.
struct SharePlacement {
    MenuId menuId;
    eng::Vec2 at;
    float width;
};
// Dishes whose pictures need their own spot or width. Any other id falls through to kShareDefault,
// so a new dish works without a row here.
constexpr SharePlacement kSharePlacements[] = {
    {18, {553.5f, 15}, 323},
    {22, {554.5f, 14}, 287},
    {23, {551.5f, 13}, 383},
    {50, {553.5f, 16}, 359},
};
constexpr SharePlacement kShareDefault = {MyMenuItem::kNone, {554, 15}, 285};

const SharePlacement& placementOf(MenuId id) {
    for (const SharePlacement& row : kSharePlacements) {
        if (row.menuId == id) return row;
    }
    return kShareDefault;
}

// Names the service for the analytics event in share() only; post() picks the real target by
// itself.
const char* serviceName(MyMenuCreateResultLayer::Share service) {
    switch (service) {
        case MyMenuCreateResultLayer::Share::Twitter:
            return "Twitter";
        case MyMenuCreateResultLayer::Share::Facebook:
            return "Facebook";
        default:
            // The general share is counted with LINE.
            return "LINE";
    }
}

}  // namespace

// Prepares the balloon and the card that is drawn into the share picture, both hidden. m_atlasNode
// and m_madeMenuId must be ready by now, since the balloon is attached to the one and the plate's
// file name is built from the other.
void MyMenuCreateResultLayer::buildShareMembers() {
    m_shareBalloon = m_cache.createWithSpriteFrameName("result_button_share_balloon.png");
    if (m_shareBalloon) {
        // Anchored at its bottom right corner, so that corner stays put while the balloon pulses
        // between 0.95 and 1.05 of its size.
        m_shareBalloon->setAnchorPoint({1, 0});
        m_shareBalloon->setPosition(kBalloonCorner);
        m_shareBalloon->setVisible(false);
        m_shareBalloon->runAction(eng::repeatForever(eng::sequence(
            {eng::scaleTo(kBalloonPulse, 0.95f), eng::scaleTo(kBalloonPulse, 1.05f)})));
        m_atlasNode->addChild(m_shareBalloon, kZBalloon);
    }

    // Without the card the picture shows the dish alone.
    m_shareCardNode = MyLanguageAtlas(kCardStem, m_language).batch(m_cache);
    if (!m_shareCardNode) return;
    // The card belongs to the picture, not to the screen. saveScreenShot() shows it just for the
    // moment of drawing.
    m_shareCardNode->setVisible(false);
    addChild(m_shareCardNode, 0);
    if (eng::Sprite* card =
            m_cache.createWithSpriteFrameName("result_share_twitter_background.png")) {
        card->setAnchorPoint({0, 0});
        card->setPosition(0, 0);
        m_shareCardNode->addChild(card, 0);
    }
    char plate[48];
    // Ids below 10 are padded, so 5 gives "result_share_twitter_menu_name05.png". The longest int
    // still fits the buffer: 30 letters, 11 characters of number, 4 for ".png" and the terminator
    // make 46 of 48.
    std::snprintf(plate, sizeof plate, "result_share_twitter_menu_name%02d.png", m_madeMenuId);
    if (eng::Sprite* name = m_cache.createWithSpriteFrameName(plate)) {
        // Anchored at the middle of its right edge, so longer names grow to the left, away from
        // the dish on the right half.
        name->setAnchorPoint({1, 0.5f});
        name->setPosition(kPlateAt);
        m_shareCardNode->addChild(name, 1);
    }
}

void MyMenuCreateResultLayer::buildShareRow() {
    AppSetting* setting = AppSetting::sharedSetting();
    const bool line = setting->canPostLine();
    struct Button {
        const char* frame;
        void (MyMenuCreateResultLayer::*handler)(eng::MenuItem*);
    };
    // Twitter is offered in every case, while Facebook joins only if the settings allow it, so the
    // row holds two or three buttons.
    std::vector<Button> row = {
        {"result_button_twitter.png", &MyMenuCreateResultLayer::onPressedMenuTweet}};
    if (setting->canPostFacebook()) {
        row.push_back(
            {"result_button_facebook.png", &MyMenuCreateResultLayer::onPressedMenuFacebook});
    }
    // Only the picture differs here. post() asks canPostLine() again when pressed, and that answer
    // decides where the post goes.
    row.push_back({line ? "result_button_line.png" : "result_button_mail.png",
                   &MyMenuCreateResultLayer::onPressedMenuLine});
    const float n = static_cast<float>(row.size());
    // Centres the row within the valid area, counting each button as kShareButtonWidth. With a
    // width of 768, a valid width of 640 and three buttons, the row takes 84 * 3 + 25 * 2 = 302,
    // so x starts at 64 + (640 - 302) / 2 = 233.
    float x = (m_size.width - m_validSize.width) / 2 +
              (m_validSize.width - kShareButtonWidth * n - kShareGap * (n - 1)) / 2;
    for (const Button& entry : row) {
        eng::MenuItemImage* button = addButton(entry.frame, entry.handler);
        // x moves on only after a button was placed, so one that couldn't be made leaves no hole
        // between its neighbours.
        if (button == nullptr) continue;
        const eng::Size size = button->contentSize();
        button->setPosition(x + size.width / 2, m_origin.y + kShareLift + size.height / 2);
        x += size.width + kShareGap;
        m_shareButtons.emplace_back(button);
    }
}

void MyMenuCreateResultLayer::share(Share service) {
    // One share at a time: a second press during the wait would delete and rewrite the file that
    // the first post still needs.
    if (m_cardShown || m_screenShotWait || m_scene->isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    m_scene->sendGAEvent(serviceName(service), SceneMenuCreateResult::kScreenLabel, "Click", 0);
    bool& first = m_firstShared[static_cast<int>(service)];
    MyFoodstuffItem::StuffId reward = MyFoodstuffItem::kNone;
    if (!first) {
        // Marked before anything is posted, so the gift is tied to the press and not to the
        // outcome of the post.
        first = true;
        reward = MyMenuCreateResultShareLayer::addIncentive();
    }
    // May run long after share() has returned, so service and reward are captured by value; a
    // reference to these locals would dangle. The gift is only chosen so far and reaches the stock
    // when the card is created.
    auto posted = [this, service, reward](const std::string& path) {
        post(service, path);
        if (reward != MyFoodstuffItem::kNone) showShareResultLayer(reward);
    };
    // A picture that can't be written is left out of the post; the thanks come all the same.
    if (!saveScreenShot(posted)) posted("");
}

void MyMenuCreateResultLayer::post(Share service, const std::string& path) {
    KConnector* connector = KConnector::sharedConnector();
    const std::string message = createPostMessage();
    // An empty path stands for "no picture" and becomes null for the connector. Both this pointer
    // and message.c_str() point into strings that live only until post() returns.
    const char* picture = path.empty() ? nullptr : path.c_str();
    const char* label = SceneMenuCreateResult::kScreenLabel;
    switch (service) {
        case Share::Twitter:
            connector->postTweet(message.c_str(), picture, nullptr, label);
            break;
        case Share::Facebook:
            // Facebook gets the store link in place of the message, whereas the other services
            // find the link at the end of the message text.
            connector->postFacebook(nullptr, picture, KStoreLinks::kStoreShortLink, label);
            break;
        case Share::Third:
            if (AppSetting::sharedSetting()->canPostLine()) {
                // LINE gets the text alone, though the picture was written before; the general
                // share gets both.
                connector->postLine(message.c_str(), nullptr, nullptr, label);
            } else {
                connector->postAnyActivity(message.c_str(), picture, nullptr, label);
            }
            break;
    }
}

// For Japanese, foodstuffs A and B with cookware C and dish D give "AとBをCで「D」にしたよ! #vornakest";
// without cookware the "をC" drops out. Other languages name just the dish. The store link follows
// on its own line in both cases.
std::string MyMenuCreateResultLayer::createPostMessage() const {
    std::string text;
    if (m_language == eng::Language::kJapanese) {
        for (MyFoodstuffItem::StuffId id :
             {m_scene->getFoodstuffId1(), m_scene->getFoodstuffId2(), m_scene->getFoodstuffId3(),
              m_scene->getFoodstuffId4()}) {
            // Empty slots are skipped before the joining word is added, so a gap among the four
            // leaves no doubled "と".
            if (id == MyFoodstuffItem::kNone) continue;
            if (!text.empty()) text += "と";
            text += MyFoodstuffItem::getName(id);
        }
        if (m_scene->getCookwareId() != -1) {
            text += "を";
            text += MyCookwareItem::getName(m_scene->getCookwareId());
        }
        text += "で「";
        text += MyMenuItem::getName(m_madeMenuId);
        text += "」にしたよ! #vornakest";
    } else {
        text = std::string("I developed \"") + MyMenuItem::getName(m_madeMenuId) + "\" #vornakest";
    }
    return text + "\n" + KStoreLinks::kStoreShortLink;
}

bool MyMenuCreateResultLayer::saveScreenShot(
    MyMenuCreateResultWaitSaveScreenShot::Callback callback) {
    const std::string path = eng::Files::writableFile(kScreenShotFile);
    // The old file goes first, even if no new one follows. Otherwise the picture of an earlier
    // share could be taken for the one being waited for.
    std::remove(path.c_str());
    if (KSceneManager::sharedManager()->getCurrentScene() == nullptr || !m_dish) return false;
    eng::RenderTexture* picture = eng::RenderTexture::create(kShareWidth, kShareHeight);
    if (picture == nullptr) return false;

    // The on-screen dish itself is borrowed for the picture, so its position and both scales are
    // kept here. No return may come between this point and the restoring below, or the dish would
    // stay at its share placement on screen.
    const eng::Vec2 position = m_dish->position();
    const float scaleX = m_dish->scaleX();
    const float scaleY = m_dish->scaleY();
    const SharePlacement& place = placementOf(m_madeMenuId);
    // One factor for both axes keeps the proportions: a dish 646 wide that is to be 323 wide gets
    // 0.5.
    m_dish->setScale(place.width / m_dish->contentSize().width);
    m_dish->setPosition(place.at);
    // The picture is drawn in this layer's own units, wherever the screen stands in the window.
    picture->beginWithClear(1, 1, 1, 1);
    // The card is drawn before the dish, so the dish lies on top of it.
    if (m_shareCardNode) {
        m_shareCardNode->setVisible(true);
        m_shareCardNode->visit(picture->captureList(), eng::Affine::identity(), true);
    }
    m_dish->visit(picture->captureList(), eng::Affine::identity(), true);
    picture->end();
    const bool written = picture->saveToFile(path);
    if (m_shareCardNode) m_shareCardNode->setVisible(false);
    m_dish->setScale(scaleX, scaleY);
    m_dish->setPosition(position);
    // Tested only after the dish and card are back in place, so a failed write leaves the screen
    // as it was.
    if (!written) return false;

    // Without a callback the picture is simply written, and neither the veil nor m_state changes.
    if (callback) {
        // Any fade still running would compete with the new one for the opacity.
        m_veil->stopAllActions();
        m_veil->setColor(eng::Color3::black());
        m_veil->setOpacity(0);
        m_veil->setVisible(true);
        m_veil->runAction(eng::fadeTo(kVeilIn, kVeiled));
        if (m_spinner) {
            m_spinner->stopAllActions();
            m_spinner->setOpacity(0);
            m_spinner->setVisible(true);
            // The turning never ends, so the fade has to run beside it; placed after it in a
            // sequence, it would never start.
            m_spinner->runAction(eng::spawn({
                eng::repeatForever(
                    eng::sequence({eng::rotateBy(0, kSpinnerStep), eng::delay(kSpinnerTick)})),
                eng::fadeIn(kVeilIn),
            }));
        }
        m_state = kStateWaitScreenShot;
        if (m_screenShotWait) m_screenShotWait->removeFromParent();
        m_screenShotWait = eng::create<MyMenuCreateResultWaitSaveScreenShot>(
            path, std::move(callback), MyMenuCreateResultWaitSaveScreenShot::kInterval);
        if (m_screenShotWait) addChild(m_screenShotWait);
    }
    return true;
}

// Undoes what saveScreenShot() set up for the wait. Clearing m_screenShotWait is what lets share()
// accept presses again.
void MyMenuCreateResultLayer::finishScreenShotWait() {
    if (m_screenShotWait) {
        m_screenShotWait->removeFromParent();
        m_screenShotWait = nullptr;
    }
    m_veil->stopAllActions();
    m_veil->setVisible(false);
    if (m_spinner) {
        m_spinner->stopAllActions();
        m_spinner->setVisible(false);
    }
    m_state = kStateIdle;
}

void MyMenuCreateResultLayer::showShareResultLayer(MyFoodstuffItem::StuffId stuffId) {
    if (m_cardShown) return;
    if (m_shareCard) m_shareCard->removeFromParent();
    // The card's init() hands out the gift as its last step, so a card that exists has already
    // given it, and only the failure branch below has to give it separately.
    m_shareCard = MyMenuCreateResultShareLayer::create(this, stuffId);
    if (!m_shareCard) {
        // Without its card the gift still reaches the kitchen, and the screen stays as it is.
        MyMenuCreateResultShareLayer::giveIncentive(stuffId);
        return;
    }
    // Switched only after the card exists, as hideShareResultLayer(), which switches it back, is
    // reached from the card's close button.
    m_scene->showShareLayerMode();
    m_cardShown = true;
    const eng::Size card = m_shareCard->contentSize();
    const float y = (m_size.height - card.height) / 2;
    m_shareCard->setAnchorPoint({0, 0});
    // Starts just beyond the right edge and slides to the middle: with a screen 640 wide and a
    // card 500 wide, x goes from 640 to 70.
    m_shareCard->setPosition(m_size.width, y);
    m_shareCard->setSkewX(kCardSkew);
    // A plain pointer is enough, as the action runs on the card itself. A Ref in the callback
    // would have the card's own action hold on to the card.
    MyMenuCreateResultShareLayer* shown = m_shareCard;
    m_shareCard->runAction(eng::sequence({
        eng::sineIn(eng::moveTo(kCardSlide, {(m_size.width - card.width) / 2, y})),
        eng::easeIn(eng::skewTo(kCardLeanTime, kCardLean, 0), 2),
        eng::easeInOut(eng::skewTo(kCardSettle, 0, 0), 2),
        eng::call([shown] { shown->onCompleteMove(); }),
    }));
    addChild(m_shareCard, kZCard);
}

void MyMenuCreateResultLayer::hideShareResultLayer() {
    // Mode and flag are reset even without a card, so a repeated call does no harm to the state.
    m_scene->hideShareLayerMode();
    m_cardShown = false;
    if (m_shareCard) {
        // The card's own button may be the caller: it leaves on the next frame.
        eng::Ref<MyMenuCreateResultShareLayer> card = std::move(m_shareCard);
        // Hidden at once, as the removal comes later. The move above already emptied m_shareCard,
        // and the callback's copy of the Ref keeps the card alive until then.
        card->setVisible(false);
        runAction(eng::call([card] { card->removeFromParent(); }));
    }
}
