#pragma once

#include <string>

namespace desktop {

// The folder of the save and the settings, held by one copy of the game at a time. The lock is
// an advisory lock on a small file inside, so it goes with the process however that ends.
class DataFolder {
public:
    DataFolder() = default;
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Creates the folder if needed, checks that it can be written and takes the lock. On
    // failure answers false and says why in error(); nothing inside is changed.
    bool open(const std::string& path);
    const std::string& path() const { return m_path; }
    const std::string& error() const { return m_error; }

private:
    std::string m_path;
    std::string m_error;
    int m_lockFd = -1;
};

}  // namespace desktop
