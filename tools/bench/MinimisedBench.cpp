/*
 * Measures the processor time the desktop game takes in front and while minimised. A child process
 * opens the game's window and runs its loop on the main thread, while a second thread reads the
 * process's CPU time, posts the minimise event and at last posts the quit event. The child reports
 * both shares as figures, which the parent copies into the benchmark's counters.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "BenchChild.h"
#include "desktop/DataFolder.h"
#include "desktop/GameWindow.h"
#include "desktop/host/DesktopHost.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "framework/connector/KConnector.h"

namespace {

constexpr auto kForeground = std::chrono::seconds(2);
// The cost of minimising itself falls into this gap between the two measured spans and is counted
// in neither.
constexpr auto kSettle = std::chrono::milliseconds(500);
constexpr auto kMinimised = std::chrono::seconds(5);

// User and system time of all threads added up, so two threads busy for a whole second give 2.0,
// and a share worked out from it can pass 100 %.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

// The desktop game in its window, as the program starts it (on the display when there is one,
// else on the offscreen driver): two seconds in front, then minimised, and the whole process's
// CPU time over five seconds of that, every thread included.
int minimisedChild() {
    // The parent's choice of the offscreen driver for its own drawing is not this one's.
    if (std::getenv("DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    std::string folder =
        (std::filesystem::temp_directory_path() / "pomeldy-bench-window-XXXXXX").string();
    // mkdtemp writes the final name over the X's in the string's own buffer, so folder is the real
    // path from here on.
    if (!mkdtemp(folder.data())) return 1;
    desktop::DesktopHost host(*KConnector::sharedConnector());
    desktop::GameWindow window(host);
    desktop::DataFolder data;
    std::string error;
    desktop::Options options;
    options.width = 540;
    options.height = 960;
    if (!window.open(options, error) || !data.open(folder)) return 1;
    eng::Files::setAssetsRoot(POMELDY_BENCH_ASSETS);
    eng::Files::setWritablePath(data.path());
    eng::Audio::shared().useSystemDevice();
    host.install();
    window.show();

    // Written by the watcher alone and read only after join(), so they need no lock.
    double foreground = 0, minimised = 0;
    std::thread watcher([&] {
        const double start = cpuSeconds();
        std::this_thread::sleep_for(kForeground);
        // For example, 0.5 CPU seconds over the 2 seconds in front give 0.25, reported as 25.
        foreground = (cpuSeconds() - start) / std::chrono::duration<double>(kForeground).count();
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        std::this_thread::sleep_for(kSettle);
        const double before = cpuSeconds();
        std::this_thread::sleep_for(kMinimised);
        minimised = (cpuSeconds() - before) / std::chrono::duration<double>(kMinimised).count();
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    window.run();
    watcher.join();
    benchchild::report("foreground core %", 100 * foreground);
    benchchild::report("minimised core %", 100 * minimised);
    benchchild::report("on a display", std::getenv("DISPLAY") != nullptr);
    std::filesystem::remove_all(folder);
    // Skips destructors and exit handlers, which is why the folder is removed by hand just before.
    std::_Exit(0);
}

const bool kChild = benchchild::add("minimised", minimisedChild);

void minimisedWindow(benchmark::State& state) {
    benchchild::Figures figures;
    for (auto _ : state) {
        std::string error;
        figures = benchchild::run("minimised", error);
        if (figures.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    for (const auto& [name, value] : figures) state.counters[name] = value;
    if (figures["on a display"] == 0) {
        state.SetLabel("no display: the offscreen driver can't wait for events, SDL polls instead");
    }
}

}  // namespace

// One iteration is long enough: the watcher's waits alone take 2 + 0.5 + 5 = 7.5 seconds.
BENCHMARK(minimisedWindow)->Unit(benchmark::kSecond)->Iterations(1);
