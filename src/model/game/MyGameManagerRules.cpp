/*
 * Applies the rules that move the game's counters while it runs: visitors served, experience and
 * shop rank, the day's takings and the bonus time. Gains come in through the add methods, while
 * the clock's tick comes in through onUpdate, which handles the day change, the bonus time
 * announcement and the bonus window in that order. An experience gain goes through updateShopRank,
 * which on a new rank records it, applies its effects and only then tells the rank listeners.
 * Listeners are told after the fields they may read have changed, except at the day change, where
 * the takings are cleared last.
 */
#include <string>

#include "engine/system/Language.h"
#include "framework/connector/KConnector.h"
#include "model/game/MyGameManager.h"
#include "model/game/MySaturating.h"
#include "model/visitor/MyVisitorTuning.h"

namespace {

// What each rank opens, told when it is reached; ranks 2 to 10.
constexpr eng::TextPair kRankDescriptions[] = {
    {"ブックストアと調理器具屋がオープンしたよ\n\nインテリアショップにテーブルセットが追加された"
     "よ\n\n農園を拡張できるようになったよ\n\nみそ汁鍋を購入できるようになったよ\n\nブックスト"
     "アに新しいレシピが入荷されたよ",
     "Opened book store and cookware store.Added a table set in furniture store.\n\nFarm can "
     "extend.\n\nCan buy `Miso Soup Pot` in cookware store.\n\nNew recipe arrvies in bookstore."},
    {"高級デパートがオープンしたよ\n\nインテリアショップにショーケースが追加されたよ\n\n農園を拡"
     "張できるようになったよ\n\nフライパンを購入できるようになったよ\n\nブックストアに新しいレシ"
     "ピが入荷されたよ",
     "Foodstore opened.\n\nAdded a showcase in furniture store.\n\nFarm can extend.\n\nCan buy "
     "`Fry Pan` in cookware store.\n\nNew recipe arrives in bookstore."},
    {"インテリアショップにテーブルセットが追加されたよ\n\n農園を拡張できるようになったよ\n\n中華"
     "鍋を購入できるようになったよ",
     "Added a table set in furniture store.\n\nFarm can extend.\n\nCan buy `Wok` in cookware "
     "store."},
    {"インテリアショップにショーケースが追加されたよ\n\n農園を拡張できるようになったよ",
     "Added a showcase in furniture store.\n\nFarm can extend."},
    {"インテリアショップにテーブルセットが追加されたよ\n\n農園を拡張できるようになったよ\n\nフラ"
     "イヤーを購入できるようになったよ",
     "Added a table set in furniture store.\n\nFarm can extend.\n\nCan buy `Fryer` in cookware "
     "store."},
    {"インテリアショップにショーケースが追加されたよ\n\n農園を拡張できるようになったよ\n\n炭火焼"
     "コンロを購入できるようになったよ",
     "Added a showcase in furniture store.\n\nFarm can extend.\n\nCan buy `Charcoal Cookstove` "
     "in cookware store."},
    {"インテリアショップにテーブルセットが追加されたよ\n\n農園を拡張できるようになったよ\n\n煮込"
     "み鍋を購入できるようになったよ",
     "Added a table set in furniture store.\n\nFarm can extend.\n\nCan buy `Saucepot` in "
     "cookware store."},
    {"インテリアショップにテーブルセットとショーケースが追加されたよ\n\n農園を拡張できるようにな"
     "ったよ\n\n急須を購入できるようになったよ",
     "Added a showcase and table set in furniture store.\n\nFarm can extend.\n\nCan buy "
     "`Teapot` in cookware store."},
    {"インテリアショップにテーブルセットとショーケースが追加されたよ\n\n",
     "Added a showcase and table set in furniture store.\n\n"},
};
// Rank 1 opens nothing, so the table starts at rank 2: entry 0 is rank 2 and entry 8 is rank 10.
// The lookup relies on one entry for each rank, in rank order.
constexpr ShopRank kFirstDescribedRank = 2;

// Reaching rank 9 makes this dish known, hint and all.
constexpr ShopRank kRankFindingDish = 9;
constexpr MenuId kDishFoundAtRank = 45;

}  // namespace

const char* MyGameManager::getRankDescription(ShopRank rank) {
    if (rank < kFirstDescribedRank || rank > MyShopRank::kLast) return "";
    return eng::Language::pick(kRankDescriptions[rank - kFirstDescribedRank]);
}

// The count is rounded down to a full hundred: 95 plus 10 gives 105, so milestone 100 is told. A
// gain that crosses several hundreds tells only the highest, so 95 to 310 tells 300. One crossed
// before the tutorial is finished is counted but not told later.
bool MyGameManager::addNumberOfVisitors(int n) {
    if (n < 1) return false;
    const int old = m_numberOfVisitors;
    m_numberOfVisitors = addCapped(old, n);
    markChanged();
    const int milestone = m_numberOfVisitors / kVisitorMilestone * kVisitorMilestone;
    if (old / kVisitorMilestone < m_numberOfVisitors / kVisitorMilestone && m_finishTutorial) {
        const long now = static_cast<long>(eng::Clock::now());
        m_notifications.addItem(MyNotificationTotalVisitorsItem(now, milestone));
        m_updateListeners.notify(
            [&](auto& listener) { listener.onUpdateNumberOfVisitors(this, milestone); });
    }
    return true;
}

// Refused once the total stands at the int maximum, so no listener hears of a gain that adds
// nothing.
bool MyGameManager::addExperiencePoints(int n) {
    if (n < 1 || m_totalExperiencePoints == std::numeric_limits<int>::max()) return false;
    m_totalExperiencePoints = addCapped(m_totalExperiencePoints, n);
    markChanged();
    // Must come before the two reads below, so that the points and span belong to the rank just
    // reached.
    updateShopRank(true);
    const int into = getNextRankExperiencePointsNow();
    const int span = getNextRankExperiencePointsMax();
    m_experienceListeners.notify(
        [&](auto& listener) { listener.onUpdateExperiencePoints(this, into, span); });
    return true;
}

// The rank is always recomputed from the total points: at 25 it is 2, and one more point makes it
// 3, labelled "2->3". Without notify only the field is set, which lets a loaded game regain its
// rank without repeating the notification or the rank's effects.
void MyGameManager::updateShopRank(bool notify) {
    const ShopRank old = m_rank;
    const ShopRank rank = MyShopRank::fromExperience(m_totalExperiencePoints);
    if (rank == old) return;
    m_rank = rank;
    if (!notify) return;
    m_notifications.addItem(
        MyNotificationRankUpItem(static_cast<long>(eng::Clock::now()), old, rank));
    const std::string label = std::to_string(old) + "->" + std::to_string(rank);
    KConnector::sharedConnector()->sendGAEvent("RankUp", "RankUp", label.c_str(),
                                               static_cast<int>(getTotalPlayTime()));
    markChanged();
    applyRankEffect(rank);
    m_rankUpListeners.notify([&](auto& listener) { listener.onRankUp(this, old, rank); });
}

void MyGameManager::applyRankEffect(ShopRank rank) {
    for (ShopRank adding : MyVisitorTuning::kRanksAddingAVisitor) {
        if (adding == rank) m_visitors.addVisitor();
    }
    if (rank == kRankFindingDish) {
        MyMenuItem* dish = m_menu.getItem(kDishFoundAtRank);
        dish->setPurchaseHint(true, false);
        dish->setDiscovered(true, false);
    }
}

void MyGameManager::onUpdate(long, long now, long) {
    rollOverDay(now);
    m_timeNow = now;
    // With the next time at kBonusTimeNever this stays false. The flag keeps the announcement to
    // one tick, until the end of a bonus time clears it.
    if (!m_fullBonusTold && now >= m_bonusTimeNext) {
        m_fullBonusTold = true;
        m_fullBonusTimeListeners.notify([&](auto& listener) { listener.onFullBonusTime(this); });
    }
    updateBonusTime(now);
    markChanged();
}

// Any change of calendar day counts, so several days away make a single roll-over. The score is
// posted even when the takings are 0 or the tutorial is unfinished; the notification needs both.
void MyGameManager::rollOverDay(long now) {
    const eng::LocalTime today = eng::Clock::localTime(now);
    if (today.sameDay(m_dayOfTimeNow)) return;
    const int takings = m_moneyOfToday;
    if (m_finishTutorial && takings >= 1) {
        m_notifications.addItem(MyNotificationProfitYesterdayItem(now, takings));
        m_updateListeners.notify(
            [&](auto& listener) { listener.onUpdateProfitAtYesterday(this, takings); });
    }
    KConnector::sharedConnector()->postScore(kLeaderboardDailyTakings, takings);
    m_moneyOfToday = 0;
    m_dayOfTimeNow = today;
}

// Both ends belong to the window: with start 1000 and end 1030, second 1030 still reports 0
// remaining and 1031 ends it. The first tick inside reports the start instead of the seconds left.
void MyGameManager::updateBonusTime(long now) {
    if (m_bonusTimeStart <= now && now <= m_bonusTimeEnd) {
        if (m_bonusTimeActive) {
            const long remaining = m_bonusTimeEnd - now;
            m_updateListeners.notify(
                [&](auto& listener) { listener.onBonusTimeUpdate(this, remaining); });
        } else {
            m_bonusTimeActive = true;
            m_updateListeners.notify(
                [&](auto& listener) { listener.onBonusTimeStart(this, kBonusTimeDuration); });
        }
    } else if (m_bonusTimeActive) {
        m_bonusTimeActive = false;
        m_fullBonusTold = false;
        m_updateListeners.notify([&](auto& listener) { listener.onBonusTimeEnd(this); });
    }
}
