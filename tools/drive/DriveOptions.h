#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drive {

// What pomeldy-drive was asked for on its command line.
struct DriveOptions {
    std::string script;   // a file, or "-" for standard input
    std::string dataDir;  // empty: a fresh folder of its own, removed at the end
    int language = 0;     // 9 Japanese, 0 English
    int width = 540;
    int height = 960;
    unsigned seed = 1;
    double time = 0;   // the wall clock at the start, seconds since the epoch
    float banner = 0;  // the ad banner's height in pixels; 0 for none
    bool draw = true;  // false: no GL surface, frames are played but not drawn (and no shots)
};

struct ParsedDriveOptions {
    std::optional<DriveOptions> options;
    std::string message;  // help, or the error
    int exitCode = 0;
};

ParsedDriveOptions parseDriveOptions(const std::vector<std::string>& args);

}  // namespace drive
