#pragma once

namespace soak {

// A disk that can be made to fail: every file SQLite opens goes through it, and while it is
// failing, writes, truncations and syncs answer that the disk is full. Reads go on as usual.
class FailingDisk {
public:
    // Becomes SQLite's default file system; call before the save is opened.
    static bool install();
    static void setFailing(bool failing);
    static bool isFailing();
};

}  // namespace soak
