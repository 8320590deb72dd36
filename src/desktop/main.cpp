// The desktop game: a window that stands in for the phone's activity.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/AssetsFolder.h"
#include "desktop/DataFolder.h"
#include "desktop/GameWindow.h"
#include "desktop/Options.h"
#include "desktop/host/DesktopHost.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "framework/connector/KConnector.h"

#ifndef POMELDY_VERSION
#define POMELDY_VERSION "0"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    desktop::ParsedOptions parsed = desktop::parseOptions(args, POMELDY_VERSION);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    if (parsed.options->exitNow) {
        std::printf("%s\n", parsed.message.c_str());
        return 0;
    }
    const desktop::Options& options = *parsed.options;

    std::string assets = desktop::findAssetsFolder(argv[0]);
    if (assets.empty()) {
        std::fprintf(stderr, "pomeldy: cannot find the game's assets next to the program\n");
        return 1;
    }

    // The window is opened hidden first, so that no display or no GL fails before anything on
    // disk is touched.
    desktop::DesktopHost host(*KConnector::sharedConnector());
    desktop::GameWindow window(host);
    std::string error;
    if (!window.open(options, error)) {
        std::fprintf(stderr, "pomeldy: %s\n", error.c_str());
        return 1;
    }
    desktop::DataFolder data;
    if (!data.open(options.dataDir)) {
        std::fprintf(stderr, "pomeldy: %s\n", data.error().c_str());
        return 1;
    }

    eng::Files::setAssetsRoot(assets);
    eng::Files::setWritablePath(data.path());
    if (options.language >= 0) eng::Language::set(options.language);

    // No sound card means silence, not failure.
    eng::Audio::shared().useSystemDevice();

    host.install();
    window.show();
    window.run();

    if (auto* app = eng::Application::shared()) app->didEnterBackground();
    eng::Director::shared().end();
    return 0;
}
