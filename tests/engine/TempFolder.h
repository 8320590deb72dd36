#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

namespace testutil {

// A fresh folder for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
    // One inside base instead of the system's temporary folder.
    explicit TempFolder(const std::filesystem::path& base) {
        std::string pattern = (base / "pomeldy-XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string m_path;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        lines().clear();
        eng::setLogSink([](const char* line) { lines().emplace_back(line); });
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> captured;
        return captured;
    }
    // How many lines mention text.
    static int count(const std::string& text) {
        int n = 0;
        for (const std::string& line : lines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

// Where a screenshot test puts its pictures: $POMELDY_SHOTS, for people to look at, or else a
// folder of this test program's own, so that two runs side by side never write one file.
inline std::string shotFolder() {
    const char* chosen = std::getenv("POMELDY_SHOTS");
    if (chosen && *chosen) {
        // A folder named for the shots that isn't there yet is made, not a failure of every test.
        std::error_code ignored;
        std::filesystem::create_directories(chosen, ignored);
        return chosen;
    }
    static const TempFolder own;
    return own.path();
}

}  // namespace testutil
