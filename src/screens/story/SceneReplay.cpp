/*
 * Builds a column of ten story rows from the bottom up and sends a press to the scene that tells
 * the story. onCreate reads the shop rank once and makes each row a button or a blank picture. The
 * row's number travels as the menu item's tag, from which onPressedMenu picks the scene. Both
 * press handlers share m_pressed, so one press settles where the screen goes.
 */
#include "screens/story/SceneReplay.h"

#include <string>

#include "engine/system/Language.h"
#include "framework/scene/KSceneManager.h"
#include "model/game/MyGameManager.h"
#include "screens/setting/MySheet.h"
#include "screens/story/SceneRankup.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/widget/MyPictureButton.h"

namespace {

constexpr const char* kBackground = "image/replay_background.png";
constexpr const char* kParticle = "particles/replay_particle.plist";
// The room under the close button, the room between it and the lowest row, and the room between
// two rows.
constexpr float kCloseMargin = 18;
constexpr float kAboveClose = 38;
constexpr float kRowGap = 7;

}  // namespace

SceneReplay* SceneReplay::scene() { return eng::create<SceneReplay>(); }

bool SceneReplay::onCreate(int, const KSceneParameter&) {
    const int rank = MyGameManager::sharedManager()->getRank();
    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    eng::Layer* content = getContentLayer();
    const MySheet sheet =
        buildSheet(m_cache, content, japanese, "image/replay_scene_textures", kBackground, 2);
    if (!sheet.loaded) return false;
    eng::SpriteBatch* batch = sheet.batch;
    const eng::Size size = getBackgroundContentSize();
    const float w = size.width;
    m_particle = eng::ParticleSystem::create(kParticle);
    if (m_particle) {
        m_particle->setPosition(w / 2, size.height / 2);
        content->addChild(m_particle, 1);
    }
    // The frame is drawn through the sheet's batch, so without a batch it is left out.
    if (eng::Sprite* frame = m_cache.createWithSpriteFrameName("replay_background_movie.png");
        frame && batch) {
        frame->setPosition(w / 2, size.height / 2);
        batch->addChild(frame, 0);
    }
    m_menu = eng::Menu::create();
    if (!m_menu) return false;
    // The lower edge of the next row; it stays here if the close button can't be made.
    float y = kCloseMargin;
    if (eng::MenuItemImage* close = createPictureButton(m_cache, "replay_button_close.png", this,
                                                        &SceneReplay::onPressedClose)) {
        const float closeHeight = close->contentSize().height;
        close->setPosition(w / 2, closeHeight / 2 + kCloseMargin);
        m_menu->addChild(close);
        // A close button 50 high reaches from 18 to 68, so the lowest row starts at 50 + 38 + 18 =
        // 106.
        y = closeHeight + kAboveClose + kCloseMargin;
    }
    // Counting down while y goes up puts story 1 at the top and the end roll just above the close
    // button.
    for (int tag = kStories; tag >= 1; --tag) {
        float height = 0;
        // At rank 3 stories 1 and 2 are live. Rank 9 opens the eight rank-up stories, and rank 10
        // opens the ending and the end roll together.
        if (isLive(tag, rank)) {
            const std::string frame = "replay_button_story" + std::to_string(tag) + ".png";
            eng::MenuItemImage* item =
                createPictureButton(m_cache, frame.c_str(), this, &SceneReplay::onPressedMenu);
            if (item) {
                height = item->contentSize().height;
                item->setTag(tag);
                item->setPosition(w / 2, y + height / 2);
                m_menu->addChild(item);
            }
        } else if (eng::Sprite* blank =
                       m_cache.createWithSpriteFrameName("replay_button_blank.png")) {
            // The blank's own height moves y on, so closed rows keep their place in the column
            // even when there is no batch to draw them.
            height = blank->contentSize().height;
            blank->setPosition(w / 2, y + height / 2);
            if (batch) batch->addChild(blank, 1);
        }
        y += height + kRowGap;
    }
    // Covers the whole background from its corner, so that the buttons and the batch's blanks
    // share one set of coordinates.
    m_menu->setAnchorPoint({0, 0});
    m_menu->setContentSize(size);
    m_menu->setPosition(0, 0);
    content->addChild(m_menu, 3);
    setNextMode(kModeIdle);
    AudioEngineManager::getInstance()->playBackgroundMusic(MySounds::kMusic, true);
    return true;
}

void SceneReplay::onPressedClose(eng::MenuItem*) {
    // The flag is never lowered here: a second tap, on this or a story's button, does nothing
    // while the scene changes.
    if (m_pressed) return;
    m_pressed = true;
    MySounds::playEffect(MySounds::kCursor);
    changeScene(kSceneSetting, false);
}

void SceneReplay::onPressedMenu(eng::MenuItem* sender) {
    if (m_pressed) return;
    m_pressed = true;
    MySounds::playEffect(MySounds::kCursor);
    if (sender == nullptr) return;
    const int tag = sender->tag();
    if (tag >= 1 && tag <= 8) {
        // Story 1 tells rank 2 and story 8 rank 9, hence the plus one. The parameter has to be in
        // place before the change, since the rank-up scene reads it in onCreate.
        KSceneManager::sharedManager()->getSceneParameter().add(SceneRankup::kRankKey, tag + 1);
        changeScene(kSceneRankup, false);
    } else if (tag == kEndingTag) {
        changeScene(kSceneEnding, false);
    } else if (tag == kEndrollTag) {
        changeScene(kSceneEndroll, false);
    }
}

void SceneReplay::onBackPressed(int mode) { m_exitQuestion.ask(*this, mode); }

void SceneReplay::onExitCancel(int) { m_exitQuestion.cancel(*this); }
