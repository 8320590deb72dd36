/*
 * Tries candidate folders in a fixed order and takes the first that has an image folder inside.
 */
#include "desktop/AssetsFolder.h"

#include <cstdlib>
#include <filesystem>

#ifndef POMELDY_INSTALLED_ASSETS
#define POMELDY_INSTALLED_ASSETS ""
#endif

namespace desktop {

namespace {

bool holdsAssets(const std::filesystem::path& dir) {
    // With an error code, an unreadable path counts as a no instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(dir / "image", ec);
}

}  // namespace

std::string findAssetsFolder(const char* argv0) {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("POMELDY_ASSETS"); env && *env && holdsAssets(env)) {
        return env;
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // argv0 is used only when the link to the running program can't be read.
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    if (!exe.empty()) {
        // For /usr/bin/pomeldy the second candidate becomes /usr/share/pomeldy/assets.
        for (const fs::path& dir :
             {exe.parent_path() / "assets", exe.parent_path() / "../share/pomeldy/assets"}) {
            if (holdsAssets(dir)) return fs::weakly_canonical(dir, ec).string();
        }
    }
    if (holdsAssets(POMELDY_INSTALLED_ASSETS)) return POMELDY_INSTALLED_ASSETS;
    return {};
}

}  // namespace desktop
