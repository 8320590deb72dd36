/*
 * Plays a script against the game inside this process, without a display. start() installs the
 * virtual clock, the folders, an audio device whose calls can be read back and the recorder, wires
 * the player to the host's input and launches the game. run() then hands the player one line after
 * another and stops at the first that fails. Much of this state is shared by the whole process,
 * such as the clock, the director and the connector, so the destructor has to detach the session's
 * own objects from it.
 */
#include "tools/drive/DriveSession.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "desktop/AssetsFolder.h"
#include "desktop/host/OverlayRenderer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Director.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"
#include "framework/scene/KSceneManager.h"
#include "model/farm/MyFarmTuning.h"
#include "model/game/MyGameManager.h"
#include "start/GameStart.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace drive {

namespace {

eng::Director& director() { return eng::Director::shared(); }

// Plots that don't start out bought are skipped, and so are foodstuffs already found, so calling
// it again changes nothing more.
void discoverStartingFoodstuffs(MyGameManager& game) {
    for (const MyFarmStartingPlot& plot : MyFarmTuning::kStartingFarm) {
        if (!plot.bought) continue;
        MyFoodstuffItem* stuff = game.getFoodstuffContainer()->getItem(plot.stuff);
        if (stuff && !stuff->isDiscoverd()) stuff->setDiscoverd(true, false);
    }
}

// Mesa keeps a few allocations when its driver is unloaded, and the leak checker can match them
// to the suppressed driver only while the driver's code is still mapped.
void keepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            for (const char* part : {"mesa", "/dri/", "libLLVM", "libglapi"}) {
                if (std::strstr(info->dlpi_name, part)) {
                    // RTLD_NOLOAD opens only what is already loaded, and RTLD_NODELETE keeps it
                    // mapped for the rest of the process. The handle is dropped on purpose, as
                    // nothing is to be closed.
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                }
            }
            // Zero lets the walk go on to the next library; any other value would end it.
            return 0;
        },
        nullptr);
}

// Returns an empty string when the folder can't be made, which start() turns into its error. The
// error_code form of temp_directory_path() doesn't throw, and /tmp stands in when it fails.
std::string makeOwnDataDir() {
    std::error_code ec;
    std::string base = std::filesystem::temp_directory_path(ec).string();
    std::string pattern = (ec ? std::string("/tmp") : base) + "/pomeldy-drive-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

}  // namespace

DriveSession::DriveSession(const DriveOptions& options)
    : m_options(options),
      m_clock(options.time),
      m_host(*KConnector::sharedConnector()),
      m_recorder(&m_host, &m_host, &m_host),
      m_player(m_clock) {}

DriveSession::~DriveSession() {
    // The connector is shared and outlives the session, so it must not keep pointers to the
    // recorder, a member.
    KConnector::sharedConnector()->removeListeners(&m_recorder, &m_recorder, &m_recorder);
    if (auto* app = eng::Application::shared()) app->didEnterBackground();
    director().end();
    // The director owns the renderer, which has to go while its GL context still exists; the
    // context and then the window follow.
    director().setRenderer(nullptr);
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
    // The installed clock is a member too, so the shared pointer to it is cleared before the
    // member is destroyed.
    eng::Clock::install(nullptr);
    // Set only when the session made the folder itself; a folder given by the options is left in
    // place with its save.
    if (!m_ownDataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_ownDataDir, ec);
    }
}

// The offscreen video driver gives a real GL ES 2 context without a display.
bool DriveSession::openGl() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m_window = SDL_CreateWindow("pomeldy-drive", 0, 0, m_options.width, m_options.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_window) return false;
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context || SDL_GL_MakeCurrent(m_window, m_context) != 0) return false;
    // Only now, with a context made, are the driver's libraries loaded and there to be found.
    keepGlDriverLoaded();
    auto gl = std::make_unique<eng::GlRenderer>();
    if (!gl->ready()) return false;
    // A plain pointer for the player: ownership moves into the overlay renderer and with it to the
    // director, so it is good only as long as the director keeps that renderer.
    m_gl = gl.get();
    director().setRenderer(
        std::make_unique<desktop::OverlayRenderer>(std::move(gl), m_host.overlay()));
    return true;
}

bool DriveSession::start(const char* argv0, std::string& error) {
    std::string assets = desktop::findAssetsFolder(argv0);
    if (assets.empty()) {
        error = "cannot find the game's assets next to the program";
        return false;
    }
    std::string dataDir = m_options.dataDir;
    if (dataDir.empty()) {
        dataDir = m_ownDataDir = makeOwnDataDir();
        if (dataDir.empty()) {
            error = "cannot make a data folder";
            return false;
        }
    }
    if (!m_data.open(dataDir)) {
        error = m_data.error();
        return false;
    }
    // Clock, folders, language and audio are set before startGameOnSurface() below, so that the
    // launch already runs with them.
    eng::Clock::install(&m_clock);
    eng::Files::setAssetsRoot(assets);
    eng::Files::setWritablePath(m_data.path());
    eng::Language::set(m_options.language);
    auto audio = std::make_unique<eng::NullAudioDevice>(true);
    // Audio takes the device over; this pointer stays behind so that audioCalls() can read and
    // clear its list.
    m_audio = audio.get();
    eng::Audio::shared().setDevice(std::move(audio));
    if (m_options.banner > 0) AppSetting::sharedSetting()->setAdBannerHeight(m_options.banner);

    KConnector& connector = *KConnector::sharedConnector();
    connector.setAdEventListener(&m_recorder);
    connector.setMessageEventListener(&m_recorder);
    connector.setCustomEventListener(&m_recorder);
    m_host.setClipboard([this](const std::string& text) {
        m_clipboard.push_back(text);
        return true;
    });

    // Without GL the game runs the same; only `shot` can't be carried out.
    const bool gl = m_options.draw && openGl();
    if (!gl) director().setRenderer(nullptr);
    m_player.setRenderer(gl ? m_gl : nullptr);
    m_player.setBeforeFrame([this](float dt) { m_host.beforeFrame(dt); });
    m_player.setInput({[this](eng::Vec2 p) { m_host.touchBegan(p); },
                       [this](eng::Vec2 p) { m_host.touchMoved(p); },
                       [this](eng::Vec2 p) { m_host.touchEnded(p); },
                       [this] { m_host.backPressed(); }});
    m_player.addSeenRoot([this] { return m_host.overlay().root(); });
    m_player.setBackgroundHooks(
        [] {
            if (auto* app = eng::Application::shared()) app->didEnterBackground();
        },
        [] {
            if (auto* app = eng::Application::shared()) app->willEnterForeground();
        });
    m_player.addCallSource([this] { return hostCalls(); });
    m_player.addCallSource([this] { return audioCalls(); });
    m_player.setSetter(&DriveSession::set);

    startGameOnSurface(m_options.width, m_options.height);
    // The launch seeds from the clock; a run is to repeat exactly.
    eng::Clock::seed(m_options.seed);
    return true;
}

// Carries out one `set` command and fills error whenever it returns false. A scene or a step can
// be set without a loaded save, while money and rank need one.
bool DriveSession::set(const Set& set, std::string& error) {
    if (set.what == "scene") {
        if (set.value < kSceneLoading || set.value > kSceneReplay) {
            error = "there is no scene " + std::to_string(set.value);
            return false;
        }
        // The rank-up story is of the rank the game has reached, as the floor would ask for it.
        MyGameManager* game = MyGameManager::sharedManager();
        if (set.value == kSceneRankup && game && game->isValidId()) {
            KSceneManager::sharedManager()->getSceneParameter().add(0, game->getRank());
        }
        KSceneManager::sharedManager()->changeScene(set.value, true);
        return true;
    }
    MyGameManager* game = MyGameManager::sharedManager();
    if (set.what == "step") {
        if (!MyTutorialStep::write(set.value)) {
            error = "the step could not be stored";
            return false;
        }
        // The model keeps its own mark of the finished tutorial, which the screens ask, and its
        // clock runs (and the game saves) from the end of the first mission on.
        if (game && game->isValidId()) {
            game->setFinishTutorial(set.value == MyTutorialStep::kAllFinish);
            if (set.value > MyTutorialStep::kCookingFinish) game->startTime(false);
            // The farm's mission gathers the starting plots, which finds their foodstuffs; the
            // pickers list only found ones.
            if (set.value >= MyTutorialStep::kMissionFarmEnd) discoverStartingFoodstuffs(*game);
        }
        return true;
    }
    if (!game || !game->isValidId()) {
        error = "the save is not loaded yet";
        return false;
    }
    if (set.what == "money") {
        // Through the game's own additions, so that the labels hear of it and it is saved.
        const int change = set.value - game->getMoney();
        // The game takes positive amounts in either direction: from 500 to 200 the change is -300
        // and 300 is taken off. With no change neither method is called and the command counts as
        // done.
        const bool done = change > 0   ? game->addMoney(change)
                          : change < 0 ? game->decreaseMoeny(-change)
                                       : true;
        // The amount is read back as well, so a call that reports success but ends on another sum
        // still fails.
        if (!done || game->getMoney() != set.value) {
            error = "the money can be 0 to 999,999,999";
            return false;
        }
        return true;
    }
    // Whatever is not a scene, a step or money is taken as the rank. The present rank is accepted
    // too.
    if (!MyShopRank::isValid(set.value) || set.value < game->getRank()) {
        error = "the rank can only rise, to 10 at most";
        return false;
    }
    // The rank is reached by points, not written directly. If the wanted rank began at 1000 points
    // and the game had 750, 250 would be added; with enough points already, nothing is.
    const int wanted = MyShopRank::kSteps[set.value - MyShopRank::kFirst].fromPoints;
    const int missing = wanted - game->getTotalExperiencePoints();
    if (missing > 0) game->addExperiencePoints(missing);
    return true;
}

// Empties both lists as it reads them, so each call gives only what came since the one before.
// Host calls come first, then clipboard texts, whatever order they happened in.
std::vector<std::string> DriveSession::hostCalls() {
    std::vector<std::string> lines;
    for (const std::string& call : m_recorder.take()) lines.push_back("host " + call);
    for (const std::string& text : m_clipboard) {
        std::string quoted;
        // A line break in the text is written as a backslash and an n, so that one clipboard call
        // stays one line of output.
        for (char c : text) quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
        lines.push_back("clipboard \"" + quoted + "\"");
    }
    m_clipboard.clear();
    return lines;
}

// Needs start() to have set the audio device. The calls are turned into text before the device's
// list is cleared.
std::vector<std::string> DriveSession::audioCalls() {
    std::vector<std::string> lines;
    for (const eng::AudioCall& call : m_audio->calls()) lines.push_back("audio " + call.describe());
    m_audio->clearCalls();
    return lines;
}

bool DriveSession::run(const std::vector<ScriptLine>& lines, std::FILE* out, std::string& error) {
    for (const ScriptLine& line : lines) {
        std::string printed, why;
        // Asked before each line, since an earlier one may have ended the game; the player is then
        // not called at all.
        if (director().hasEnded()) {
            why = "the game has ended";
        } else if (!m_player.run(line.command, printed, why)) {
            if (why.empty()) why = "cannot be carried out";
        }
        // Printed and flushed before the failure is looked at, so the output of a failing line
        // still appears, and ahead of its error.
        std::fputs(printed.c_str(), out);
        std::fflush(out);
        // The reason decides, not the player's return value: a failure without one was given a
        // general text above, so it can't slip through as success.
        if (!why.empty()) {
            error = "line " + std::to_string(line.number) + " (" + line.text + "): " + why;
            return false;
        }
    }
    return true;
}

}  // namespace drive
