// The floor's notification panels: one queued item at a time, each in its own panel.

#include "engine/action/Action.h"
#include "engine/audio/Audio.h"
#include "framework/action/KBackgroundMusic.h"
#include "framework/scene/KSceneManager.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MyBonusTimeNoticeLayer.h"
#include "screens/floor/MyBonusTimeStartButtonLayer.h"
#include "screens/floor/MyBonusTimeVideoAdsLayer.h"
#include "screens/floor/MyDisplayFloorStatusLayer.h"
#include "screens/floor/MyMainRankUpLayer.h"
#include "screens/floor/MyNotificationRarityUpExperienceStarLayer.h"
#include "screens/floor/MyNotificationRarityUpMenuItemLayer.h"
#include "screens/floor/MyNumberOfVisitorsLayer.h"
#include "screens/floor/MySalesAtYesterdayLayer.h"
#include "screens/floor/SceneMain.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

namespace {

constexpr float kCardSlide = 0.6f;
constexpr float kCardStay = 2;
constexpr float kRankUpLeave = 1;
// The lowest rank that a rise can end on, since nothing rises into kFirst itself.
constexpr ShopRank kFirstRise = MyShopRank::kFirst + 1;

}  // namespace

// Entry point and continuation of the panel chain: the completion callbacks of the sliding cards
// clear m_panelOpen and call it again. The item stays at the head of the queue while its panel is
// built. With an empty queue the loop is skipped and the floor is simply unlocked.
void SceneMain::peekNotificationItem() {
    // The video's answer, or the panel on screen, goes on from here when it ends.
    if (m_awaitingVideo || m_panelOpen) return;
    MyNotificationContainer* queue = MyGameManager::sharedManager()->getNotificationContainer();
    while (std::shared_ptr<MyNotificationItem> item = queue->peekItem()) {
        // These locks are taken again for each item and released by finishNotifications() once the
        // queue is empty, so the floor stays locked between two panels.
        m_busy = true;
        m_pressLock = true;
        if (m_sceneMenu) m_sceneMenu->setTouchEnabledMenu(false);
        setNextMode(kModeNotification);
        m_shownItem = item;
        // Set before the panel is built, so that a further call in the meantime returns at the top
        // instead of presenting the same item twice.
        m_panelOpen = true;
        if (presentNotificationItem(*item)) return;
        // A damaged item would stop the floor at every visit: it goes, and the next one comes.
        m_panelOpen = false;
        popShownItem();
    }
    finishNotifications();
}

void SceneMain::finishNotifications() {
    if (m_sceneMenu) m_sceneMenu->setTouchEnabledMenu(true);
    m_busy = false;
    m_pressLock = false;
    // The mode goes back to idle only if it is still the notification mode; a mode set for
    // something else, such as a dialogue, is kept.
    if (getNextMode() == kModeNotification) setNextMode(kModeIdle);
}

// True only when a panel was really created. The id and the dynamic type must agree, and each show
// method assigns its layer pointer anew, so a leftover panel can't count as success. An id without
// a case returns false, and its item is then dropped unseen.
bool SceneMain::presentNotificationItem(const MyNotificationItem& item) {
    switch (item.getNotificationId()) {
        case MyNotificationItem::kRankUp:
            if (auto* rank = dynamic_cast<const MyNotificationRankUpItem*>(&item)) {
                rankUp(rank->getOldRank(), rank->getNewRank());
                return m_rankUpLayer;
            }
            return false;
        case MyNotificationItem::kProfitYesterday:
            if (auto* profit = dynamic_cast<const MyNotificationProfitYesterdayItem*>(&item)) {
                profitAtYesterday(profit->getMoney());
                return m_yesterdayLayer;
            }
            return false;
        case MyNotificationItem::kTotalVisitors:
            if (auto* visitors = dynamic_cast<const MyNotificationTotalVisitorsItem*>(&item)) {
                numberOfVisitors(visitors->getVisitors());
                return m_visitorsLayer;
            }
            return false;
        case MyNotificationItem::kMenuItemRarityUp:
            if (auto* rarity = dynamic_cast<const MyNotificationMenuItemRarityUpItem*>(&item)) {
                rarityUpMenuItem(rarity->getMenuId(), rarity->getRarity());
                return m_rarityLayer;
            }
            return false;
    }
    return false;
}

// Pops only while the shown item is still the head, compared by pointer, so an item that has taken
// its place is not lost. m_shownItem is cleared either way, which makes a second call harmless to
// the queue.
void SceneMain::popShownItem() {
    MyNotificationContainer* queue = MyGameManager::sharedManager()->getNotificationContainer();
    if (m_shownItem && queue->peekItem() == m_shownItem) queue->popItem();
    m_shownItem.reset();
}

void SceneMain::hideBonusTimeWidgets() {
    if (m_bonusNotice) m_bonusNotice->hide();
    if (m_startButton) m_startButton->hide();
    if (m_videoOffer) m_videoOffer->hide();
}

// Puts the card just beyond the right edge at mid height and hands that height back through y, so
// that both slides keep it. With a background 480 high and a card 200 high, y becomes 140.
void SceneMain::slideInCard(eng::Node* card, float& y) {
    const eng::Size background = getBackgroundContentSize();
    y = (background.height - card->contentSize().height) / 2;
    card->setPosition(background.width, y);
    getContentLayer()->addChild(card, kPanelZ);
}

// Only builds the action; the caller places it in its sequence. The end position is one card width
// left of zero: a card 200 wide on a background 320 wide goes from 320 to 60 and then to -200.
eng::Action* SceneMain::slideOutCard(eng::Node* card, float y) {
    return eng::easeInOut(eng::moveTo(kCardSlide, {-card->contentSize().width, y}), 2);
}

namespace {

eng::Action* slideToMiddle(eng::Node* card, float width, float y) {
    return eng::easeInOut(eng::moveTo(kCardSlide, {(width - card->contentSize().width) / 2, y}), 2);
}

}  // namespace

// Unlike the cards, this panel has no timed exit here: it stays until hideRankUpLayer() is called.
// The pointer is cleared first, so a refused pair of ranks is reported as a failure by
// presentNotificationItem().
void SceneMain::rankUp(ShopRank before, ShopRank after) {
    m_rankUpLayer = nullptr;
    // A rise must end on a real rank above the first, from a lower one.
    if (after < kFirstRise || after > MyShopRank::kLast || before < MyShopRank::kFirst ||
        before >= after) {
        return;
    }
    // Comes after the rank check, so a refused item leaves the bonus widgets as they were.
    hideBonusTimeWidgets();
    m_rankUpLayer = MyMainRankUpLayer::create(this, before, after, getBackgroundContentSize(),
                                              getValidGameContentOrigin());
    if (!m_rankUpLayer) return;
    m_rankUpLayer->setPosition(0, 0);
    getContentLayer()->addChild(m_rankUpLayer, kPanelZ);
    m_rankUpLayer->show();
    setMenuTouch(false);
    setFloorButtonsTouch(false);
}

void SceneMain::hideRankUpLayer() {
    if (!m_rankUpLayer) return;
    // The volume must be read before it is set to 0, because it is the target of the fade below.
    // The music restarts silent and climbs back to this level while the panel leaves.
    const float volume = eng::Audio::shared().musicVolume();
    eng::Audio::shared().setMusicVolume(0);
    AudioEngineManager::getInstance()->replayBackgroundMusic(true);
    const eng::Size background = getBackgroundContentSize();
    const eng::Size size = m_rankUpLayer->contentSize();
    m_rankUpLayer->runAction(eng::sequence({
        eng::spawn({
            KBackgroundMusicFadeTo::create(kRankUpLeave, volume),
            eng::easeInOut(
                eng::moveTo(kRankUpLeave, {-size.width, (background.height - size.height) / 2}), 2),
        }),
        eng::call([this] { onCompleteAnimateRankUp(); }),
    }));
}

void SceneMain::onCompleteAnimateRankUp() {
    if (!m_rankUpLayer) return;
    // Read before the removal, which may free the layer.
    const ShopRank rank = m_rankUpLayer->getShopRank();
    m_rankUpLayer->removeFromParent();
    m_rankUpLayer = nullptr;
    // m_panelOpen stays true here, unlike in the other completions, so no further item is
    // presented while the scene changes. The item is popped first, so it is not queued for the
    // next visit.
    popShownItem();
    // The floor stays busy and locked: it is left.
    if (rank >= MyShopRank::kLast) {
        changeScene(kSceneEnding, false);
    } else {
        // The new rank must be stored before the change of scene, so that it is there when the
        // next scene asks for it.
        KSceneManager::sharedManager()->getSceneParameter().add(0, rank);
        changeScene(kSceneRankup, false);
    }
}

void SceneMain::profitAtYesterday(int profit) {
    if (m_yesterdayLayer) m_yesterdayLayer->removeFromParent();
    m_yesterdayLayer = MySalesAtYesterdayLayer::create(profit);
    if (!m_yesterdayLayer) return;
    float y = 0;
    slideInCard(m_yesterdayLayer, y);
    // The card takes 0.6 + 2 + 0.6 = 3.2 in all, and its item is popped at 2.6, before the slide
    // out. The last step therefore only closes the panel and asks for the next item.
    m_yesterdayLayer->runAction(eng::sequence({
        slideToMiddle(m_yesterdayLayer, getBackgroundContentSize().width, y),
        eng::call([] { MySounds::playEffect(kPanelArrival); }),
        eng::delay(kCardStay),
        eng::call([this] { onPopupNotificationItem(); }),
        slideOutCard(m_yesterdayLayer, y),
        eng::call([this] { onCompleteAnimateProfitAtYesterday(); }),
    }));
}

void SceneMain::onPopupNotificationItem() { popShownItem(); }

void SceneMain::onCompleteAnimateProfitAtYesterday() {
    if (m_yesterdayLayer) m_yesterdayLayer->removeFromParent();
    m_yesterdayLayer = nullptr;
    // The pointer and the flag are cleared before the peek: a flag still set would make it return
    // at once and leave the floor locked, and the peek may store a new card in the pointer.
    m_panelOpen = false;
    peekNotificationItem();
}

void SceneMain::numberOfVisitors(int total) {
    hideBonusTimeWidgets();
    if (m_visitorsLayer) m_visitorsLayer->removeFromParent();
    m_visitorsLayer = MyNumberOfVisitorsLayer::create(total);
    if (!m_visitorsLayer) return;
    float y = 0;
    slideInCard(m_visitorsLayer, y);
    // Here the item is popped in the completion, after the slide out, not at the end of the stay.
    m_visitorsLayer->runAction(eng::sequence({
        slideToMiddle(m_visitorsLayer, getBackgroundContentSize().width, y),
        eng::call([] { MySounds::playEffect(kPanelArrival); }),
        eng::delay(kCardStay),
        slideOutCard(m_visitorsLayer, y),
        eng::call([this] { onCompleteAnimateNumberOfVisitors(); }),
    }));
}

void SceneMain::onCompleteAnimateNumberOfVisitors() {
    if (m_visitorsLayer) m_visitorsLayer->removeFromParent();
    m_visitorsLayer = nullptr;
    // Must precede the peek, which would otherwise find the same item at the head and show it
    // again.
    popShownItem();
    m_panelOpen = false;
    peekNotificationItem();
}

void SceneMain::rarityUpMenuItem(MenuId id, int rarity) {
    hideBonusTimeWidgets();
    m_rarityLayer = MyNotificationRarityUpMenuItemLayer::create(id, rarity);
    if (!m_rarityLayer) return;
    eng::Vec2 target;
    if (m_statusLayer) {
        // The bar's position is relative to the status layer, so the layer's own position is
        // added: a bar at (30, 20) in a layer at (0, 400) gives (30, 420).
        target = m_statusLayer->getExperienceBarPosition() + m_statusLayer->position();
    }
    m_experienceStar = MyNotificationRarityUpExperienceStarLayer::create(rarity, target);

    float y = 0;
    slideInCard(m_rarityLayer, y);
    const eng::Size background = getBackgroundContentSize();
    const eng::Size panel = m_rarityLayer->contentSize();
    if (m_experienceStar) {
        const eng::Size star = m_experienceStar->contentSize();
        // The star doesn't slide with the card; it waits centred where the card will stop. With a
        // background 320 wide and a star 40 wide, x is 140.
        m_experienceStar->setPosition(background.width / 2 - star.width / 2,
                                      y + panel.height / 2 - star.height / 2);
        getContentLayer()->addChild(m_experienceStar, kPanelZ + 1);
    }
    // The delay is worked out while the sequence is being built, so the layer must know its
    // duration before start() runs. The star is optional throughout, while a missing card ends the
    // method above.
    m_rarityLayer->runAction(eng::sequence({
        slideToMiddle(m_rarityLayer, background.width, y),
        eng::call([this] {
            m_rarityLayer->start();
            if (m_experienceStar) m_experienceStar->start();
            MySounds::playEffect(kPanelArrival);
        }),
        eng::delay(m_rarityLayer->getTotalStartAnimateDuration()),
        // The experience and the item go together, so that leaving now pays it once.
        eng::call([this, rarity] {
            // The rarity number itself is the reward: rarity 3 adds 3 points.
            MyGameManager::sharedManager()->addExperiencePoints(rarity);
            popShownItem();
        }),
        slideOutCard(m_rarityLayer, y),
        eng::call([this] {
            m_rarityLayer->removeFromParent();
            if (m_experienceStar) m_experienceStar->removeFromParent();
            // Both pointers are cleared before the peek, because the next item may be another
            // rarity rise that fills them at once.
            m_rarityLayer = nullptr;
            m_experienceStar = nullptr;
            m_panelOpen = false;
            peekNotificationItem();
        }),
    }));
}
