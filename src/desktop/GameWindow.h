#pragma once

#include <SDL.h>

#include <string>

#include "desktop/Options.h"

namespace desktop {

class DesktopHost;

// The desktop's stand-in for the phone's activity: a portrait window with a GL ES 2 surface,
// the mouse as a finger and Esc as the back key, both through the host so that its dialogs come
// first. It paces itself to the game's frame interval and sleeps while minimised, which counts
// as going to the background. Closing it quits at once: the game saves as it goes.
class GameWindow {
public:
    explicit GameWindow(DesktopHost& host) : m_host(host) {}
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window and its GL context; false with a one-line reason when there is no
    // display or no GL.
    bool open(const Options& options, std::string& error);
    // Runs frames until the game ends or the window is closed.
    void run();

    // Shows the window once everything else has opened, and starts the game on it.
    void show();
    SDL_Window* window() const { return m_window; }

private:
    void handle(const SDL_Event& event);
    void updateFrameSize();
    void enterBackground();
    void enterForeground();
    void frame(float dt);

    DesktopHost& m_host;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    bool m_quit = false;
    bool m_background = false;
    bool m_mouseDown = false;
};

// The window size that fits the display: 9:16, a little short of the usable height.
void fitPortrait(int usableWidth, int usableHeight, int& width, int& height);

}  // namespace desktop
