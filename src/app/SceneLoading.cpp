/*
 * Takes the game from its first picture to its first playable scene as a state machine: onUpdate
 * acts on the current mode and setNextMode moves it on. The modes that wait for the platform are
 * left through onResponseCode, which gets the following mode back from the request itself.
 * m_elapsed is shared by the gap between the two requests and by the least showing time.
 * initializeModel has to succeed before chooseNextScene, which may start the manager's clock.
 */
#include "app/SceneLoading.h"

#include <string>

#include "engine/action/Action.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "model/game/MyGameManager.h"
#include "model/save/MyDatabaseManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

constexpr const char* kBackground = "image/loading_background.png";
constexpr const char* kBackgroundEnglish = "image/loading_background_e.png";
constexpr const char* kLabel = "image/loading_label_loading.png";
constexpr float kLabelLift = 18;
constexpr float kBlink = 0.5f;

// Each message has to contain %s, because tellSaveUnreadable looks for it and puts the file name
// in its place.
struct SaveErrorText {
    const char* title;
    // Names the file with %s.
    const char* message;
    const char* button;
};

constexpr SaveErrorText kSaveErrorJapanese = {
    "セーブデータを読み込めません",
    "セーブデータ「%s」を開くことも読み込むことも作ることもできませんでした。"
    "ファイルには手を加えずにゲームを終了します。",
    "OK",
};
constexpr SaveErrorText kSaveErrorEnglish = {
    "Can't read the save",
    "The save file \"%s\" could not be opened, read or created. The game will close and leave "
    "the file as it is.",
    "OK",
};

}  // namespace

SceneLoading* SceneLoading::scene() { return eng::create<SceneLoading>(); }

// The language is read once, so the background and a later error dialog use the same one.
SceneLoading::SceneLoading() : m_language(eng::Language::current()) {}

bool SceneLoading::onCreate(int, const KSceneParameter&) {
    const bool japanese = m_language == eng::Language::kJapanese;
    eng::Layer* content = getContentLayer();
    // A picture that can't be made is left out, and the scene opens without it.
    if (eng::Sprite* background =
            m_textures.createSprite(japanese ? kBackground : kBackgroundEnglish)) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, 0);
        content->addChild(background);
    }
    if (eng::Sprite* label = m_textures.createSprite(kLabel)) {
        // Centred across, with the lift added to half the label's height: a label 40 high gets y
        // 20 + 18 = 38.
        label->setPosition(getBackgroundContentSize().width / 2,
                           label->contentSize().height / 2 + kLabelLift);
        label->runAction(
            eng::repeatForever(eng::sequence({eng::fadeOut(kBlink), eng::fadeIn(kBlink)})));
        content->addChild(label);
    }
    eng::Audio::shared().playEffect(MySounds::kBirds, false);
    // Without a save, both requests and the gap between them are skipped.
    setNextMode(MyDatabaseManager::isExist(MyDatabaseManager::kFileName) ? kModeAskFirstEvent
                                                                         : kModeInitializeModel);
    return true;
}

void SceneLoading::onUpdate(int mode, float dt) {
    switch (mode) {
        case kModeAskFirstEvent:
            m_elapsed = 0;
            // Set before the request goes out, because setting it afterwards could overwrite the
            // mode that an immediate answer chose.
            setNextMode(kModeWaitFirstEvent);
            requestEvent(kEventFirst, kModeWaitFirstEvent, kModeAskSecondEvent);
            break;
        case kModeWaitFirstEvent:
        case kModeWaitSecondEvent:
            // Waiting counts towards the gap: if the first answer takes 1.5 s, the second request
            // goes out on the next update in kModeAskSecondEvent.
            m_elapsed += dt;
            break;
        case kModeAskSecondEvent:
            m_elapsed += dt;
            if (m_elapsed > kSecondEventDelay) {
                setNextMode(kModeWaitSecondEvent);
                requestEvent(kEventSecond, kModeWaitSecondEvent, kModeInitializeModel);
                // The least showing time counts from here, so if the second answer takes 2 s,
                // about 3 s are left for kModeShowLoading.
                m_elapsed = 0;
            }
            break;
        case kModeInitializeModel:
            initializeModel();
            break;
        case kModeShowLoading:
            m_elapsed += dt;
            if (m_elapsed > kLeastShowSeconds) {
                m_elapsed = 0;
                setNextMode(kModeChooseScene);
            }
            break;
        case kModeChooseScene:
            chooseNextScene();
            // Leaving the mode in the same update makes the choice run once and not on every
            // frame.
            setNextMode(kModeChangingScene);
            break;
        default:
            break;
    }
}

void SceneLoading::initializeModel() {
    if (!MyGameManager::sharedManager()->initialize(this)) {
        tellSaveUnreadable();
        // Returning here keeps the mode that tellSaveUnreadable has just set from being replaced
        // by kModeShowLoading.
        return;
    }
    setNextMode(kModeShowLoading);
}

// A game that can't be saved is not played: the player hears why, and the file stays as it is
// for whoever can rescue it.
void SceneLoading::tellSaveUnreadable() {
    const SaveErrorText& text =
        m_language == eng::Language::kJapanese ? kSaveErrorJapanese : kSaveErrorEnglish;
    const std::string file = eng::Files::writableFile(MyDatabaseManager::kFileName);
    std::string message(text.message);
    // The name is put in by position, 2 being the length of %s, so a percent sign inside the path
    // stays plain text.
    message.replace(message.find("%s"), 2, file);
    // onResponseDialogCode ends the game only in this mode, so the mode has to be set along with
    // the dialog.
    setNextMode(kModeSaveUnreadable);
    showAlertDialog(kSaveErrorDialog, text.title, message.c_str(), text.button, nullptr);
}

void SceneLoading::onResponseDialogCode(int mode, int dialogId, int) {
    // The button isn't looked at: however this dialog is answered, the game ends.
    if (mode == kModeSaveUnreadable && dialogId == kSaveErrorDialog) eng::Director::shared().end();
}

void SceneLoading::chooseNextScene() {
    const int step = MyTutorialStep::current();
    // Both ends of the range belong to the first mission; for those steps the clock is not started
    // here.
    const bool firstMission =
        step >= MyTutorialStep::kOpeningFinish && step <= MyTutorialStep::kCookingFinish;
    if (step != MyTutorialStep::kNotBegun && !firstMission) {
        // Past the first mission the clock runs on from its last counted second.
        MyGameManager::sharedManager()->startTime(false);
    }
    requestEvent(kEventLast, kModeChangingScene, kModeDone);
    changeScene(step == MyTutorialStep::kNotBegun ? kSceneOpening : kSceneMain, false);
}

void SceneLoading::onResponseCode(int eventId, int waitMode, int nextMode, int result) {
    switch (waitMode) {
        case kModeWaitFirstEvent:
            // Only result 1 goes on to the second request; any other result goes straight to
            // building the model.
            setNextMode(result == 1 ? nextMode : kModeInitializeModel);
            break;
        case kModeWaitSecondEvent:
        case kModeChangingScene:
            setNextMode(nextMode);
            break;
        default:
            break;
    }
}
