#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/DataFolder.h"
#include "desktop/host/DesktopHost.h"
#include "engine/system/Clock.h"
#include "support/HostRecorder.h"
#include "tools/drive/DriveOptions.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace eng {
class NullAudioDevice;
}

namespace drive {

class OffscreenGl;

// One run of the game for pomeldy-drive: an offscreen GL surface (when the machine has one),
// the virtual clock, a recording audio device, the desktop host behind a recorder, the data
// folder and the player, set up in that order and taken down in reverse.
class DriveSession {
public:
    explicit DriveSession(const DriveOptions& options);
    ~DriveSession();
    DriveSession(const DriveSession&) = delete;
    DriveSession& operator=(const DriveSession&) = delete;

    // False with the reason when the game can't start.
    bool start(const char* argv0, std::string& error);
    // Carries the lines out in order; at the first that fails, answers false with
    // "line N: why". What a line prints goes to out as it comes.
    bool run(const std::vector<ScriptLine>& lines, std::FILE* out, std::string& error);

    // The player's moves, for a program that decides them as it goes.
    Player& player() { return m_player; }
    double wallSeconds() const { return m_clock.wallSeconds(); }
    // The virtual clock, for a program that sets the wall clock as a player changing the date.
    eng::VirtualClock& clock() { return m_clock; }
    // Carries out one `set` line, as a script's would be.
    static bool set(const Set& set, std::string& error);

private:
    bool openGl();
    std::vector<std::string> audioCalls();
    std::vector<std::string> hostCalls();

    DriveOptions m_options;
    eng::VirtualClock m_clock;
    desktop::DataFolder m_data;
    std::string m_ownDataDir;  // made for this run, removed after it
    desktop::DesktopHost m_host;
    HostRecorder m_recorder;
    std::vector<std::string> m_clipboard;
    eng::NullAudioDevice* m_audio = nullptr;  // owned by the engine's audio
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    eng::GlRenderer* m_gl = nullptr;  // owned by the director's renderer
    Player m_player;
};

}  // namespace drive
