#pragma once

namespace eng {

// The game's application object: the host (the window, the phone's renderer, the test driver)
// makes one, runs it once the frame exists, and tells it when the game goes to the background
// and comes back. There is one per process.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* shared();

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

    // Launches the game; answers what didFinishLaunching answered.
    bool run() { return didFinishLaunching(); }
};

}  // namespace eng
