#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The game's two folders: the read-only assets, addressed by paths relative to the assets root
// ("image/speak.png"), and the writable folder where the save and the settings live.
class Files {
public:
    // The assets root starts as $POMELDY_ASSETS, or "assets" beside the working directory.
    static void setAssetsRoot(std::string root);
    static const std::string& assetsRoot();
    // The file system path of an asset; an absolute path stands as it is.
    static std::string assetPath(std::string_view relative);
    static bool exists(std::string_view relative);
    // The whole asset, or nothing when it is missing or unreadable. Logs nothing: the caller
    // knows what the file was for.
    static std::optional<std::vector<std::uint8_t>> readAll(std::string_view relative);

    // The writable folder, ending in "/"; it starts as the working directory.
    static void setWritablePath(std::string path);
    static const std::string& writablePath();
    static std::string writableFile(std::string_view name) {
        return writablePath() + std::string(name);
    }

    // Replaces the file at path with data so that a crash leaves either the old or the new
    // file, never a mix: a temporary beside it, flushed to the disk, then renamed over it.
    static bool writeAtomically(const std::string& path, const void* data, std::size_t size);
    static std::optional<std::vector<std::uint8_t>> readFile(const std::string& path);
};

}  // namespace eng
