/*
 * Reads the game's totals once in onCreate and lays them out as labelled rows, so the numbers
 * stand still while the scene is open. The labels go on the atlas's sprite batch, the values
 * straight on the content layer as bitmap text, and the two are paired by row index. A menu with a
 * back and a ranking button lies on the same layer, under a banner strip. The scene index passed
 * to onCreate is kept as the target of both the back button and the back key.
 */
#include "screens/setting/SceneReport.h"

#include "engine/audio/Audio.h"
#include "engine/system/Language.h"
#include "engine/text/BitmapLabel.h"
#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"
#include "model/game/MyGameManager.h"
#include "model/game/MyShopRank.h"
#include "screens/setting/MySheet.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/text/MyNumberText.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr const char* kFont = "image/font_round_bold.fnt";
constexpr eng::Color3 kValueColour{41, 155, 154};
constexpr float kMargin = 21;
constexpr float kExperienceDrop = 36;

// A row's place in kRows is also the index of its value in m_figures, so a row added, removed or
// moved here needs the same change there.
struct Row {
    const char* label;
    float japaneseY;
    float englishY;
};

// Label frames and the heights of their lower edges, top to bottom.
constexpr Row kRows[] = {
    {"report_label_shop_rank.png", 731, 731},
    {"report_label_today_sales.png", 659, 659},
    {"report_label_total_sales.png", 623, 623},
    {"report_label_number_of_visitors.png", 587, 587},
    {"report_label_number_of_menus.png", 515, 515},
    {"report_label_number_of_tables.png", 479, 479},
    {"report_label_need_exp.png", 407, 403},
    {"report_label_total_paly_time.png", 299, 295},
};
// Index of the needed-experience row in kRows, counted from 0; it has to follow that row if the
// table changes.
constexpr int kExperienceRow = 6;

std::string separated(int value) {
    std::string out;
    return convertToSeparatorNumber(out, value);
}

}  // namespace

SceneReport::SceneReport() : m_language(eng::Language::current()), m_backIndex(kSceneMain) {}

SceneReport* SceneReport::scene() { return eng::create<SceneReport>(); }

bool SceneReport::onCreate(int prevIndex, const KSceneParameter&) {
    m_backIndex = prevIndex;
    MyGameManager* game = MyGameManager::sharedManager();
    m_rank = game->getRank();
    const bool japanese = m_language == eng::Language::kJapanese;
    eng::Layer* content = getContentLayer();
    const MySheet sheet = buildSheet(m_cache, content, japanese, "image/report_textures",
                                     "image/report_background.png", 1);
    if (!sheet.loaded) return false;
    eng::SpriteBatch* batch = sheet.batch;
    const eng::Vec2 origin = getValidGameContentOrigin();
    const eng::Size valid = getValidGameContentSize();
    const eng::Size size = getBackgroundContentSize();
    // A missing frame or batch is skipped, so the sheet loses that picture but still shows its
    // values, which don't go through the batch.
    auto place = [batch](eng::Sprite* sprite, eng::Vec2 corner) {
        if (sprite == nullptr || batch == nullptr) return;
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(corner);
        batch->addChild(sprite);
    };
    place(m_cache.createWithSpriteFrameName("report_title.png"),
          japanese ? eng::Vec2{207, 860} : eng::Vec2{130, 851});

    std::string time;
    convertToSeparatorTime(time, game->getTotalPlayTime());
    // From the last rank on there is no next rank to reach, so the row shows 0. Below it, a goal
    // of 500 with 320 points earned shows 180.
    const int experience = m_rank >= MyShopRank::kLast ? 0
                                                       : game->getNextRankExperiencePointsMax() -
                                                             game->getNextRankExperiencePointsNow();
    m_figures = {
        std::to_string(m_rank),
        separated(game->getMoneyAtToday()),
        separated(game->getTotalProfits()),
        separated(game->getNumberOfVisitors()),
        separated(game->getMenu()->getFoundMenuSize()),
        separated(game->getFloorContainer()->getTableSize()),
        separated(experience),
        time,
    };
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        const float y = japanese ? kRows[i].japaneseY : kRows[i].englishY;
        eng::Sprite* label = m_cache.createWithSpriteFrameName(kRows[i].label);
        // The value is centred on its label: a label 40 high at 731 gives 751. If the label is
        // missing, its lower edge serves instead and the value still appears.
        const float centre = y + (label ? label->contentSize().height / 2 : 0);
        place(label, {origin.x + kMargin, y});
        eng::BitmapLabel* value = eng::BitmapLabel::create(m_figures[i], kFont);
        if (value == nullptr) continue;
        value->setColor(kValueColour);
        // Anchored at the middle of the right edge, so values of different lengths end at the same
        // margin.
        value->setAnchorPoint({1, 0.5f});
        // The experience value hangs 36 below its label's centre: in Japanese, a label 40 high at
        // 407 has its centre at 427 and its value at 391.
        value->setPosition(origin.x + valid.width - kMargin,
                           i == kExperienceRow ? centre - kExperienceDrop : centre);
        content->addChild(value, 1);
    }

    m_menu = eng::Menu::create();
    if (!m_menu) return false;
    if (eng::MenuItemImage* back = createPictureButton(m_cache, "report_button_back.png", this,
                                                       &SceneReport::onPressedMenuBack)) {
        back->setPosition(size.width / 2, origin.y + 7 + back->contentSize().height / 2);
        m_menu->addChild(back);
    }
    if (eng::MenuItemImage* ranking = createPictureButton(
            m_cache, "report_button_ranking.png", this, &SceneReport::onPressedMenuRanking)) {
        const eng::Size s = ranking->contentSize();
        ranking->setPosition(433 + s.width / 2, 794 + s.height / 2);
        m_menu->addChild(ranking);
    }
    m_menu->setContentSize(size);
    m_menu->setAnchorPoint({0, 0});
    m_menu->setPosition(0, 0);
    content->addChild(m_menu);
    m_bannerStrip =
        MyVornakestBannerLayer::create(size, AppSetting::sharedSetting()->getAdBannerHeight());
    if (m_bannerStrip) {
        m_bannerStrip->setPosition(0, 0);
        content->addChild(m_bannerStrip, 30);
    }
    // onBackPressed answers in this mode alone, so it is requested after the sheet and the menu
    // are in place.
    setNextMode(kModeIdle);
    // The map's music goes on; in silence the main tune plays once.
    if (!eng::Audio::shared().isMusicPlaying())
        eng::Audio::shared().playMusic(MySounds::kMusic, false);
    return true;
}

// Taps during a scene change are dropped, so a second tap can't ask for another one. The sender
// isn't used, which lets onBackPressed pass null.
void SceneReport::onPressedMenuBack(eng::MenuItem*) {
    if (isTransitionMode()) return;
    MySounds::playEffect(MySounds::kCursor);
    changeScene(m_backIndex, false);
}

void SceneReport::onPressedMenuRanking(eng::MenuItem*) {
    if (isTransitionMode()) return;
    sendGAEvent("Game Center", kScreenLabel, "Click", 0);
    MySounds::playEffect(MySounds::kCursor);
    KConnector::sharedConnector()->showLeaderboard(nullptr);
}

void SceneReport::onBackPressed(int mode) {
    if (mode == kModeIdle) onPressedMenuBack(nullptr);
}
