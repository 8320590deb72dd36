#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace proofs {

// How far the proofs go: a few seconds a test in CI; POMELDY_PROOF_LONG=1 gives the long runs.
inline bool longRun() {
    const char* value = std::getenv("POMELDY_PROOF_LONG");
    return value && std::string(value) == "1";
}

// One run of pomeldy-soak: what it printed, and how it ended.
struct SoakRun {
    int exitCode = -1;  // -1 when it didn't exit by itself
    int signal = 0;     // the signal that ended it, SIGKILL when killed by the test
    bool hung = false;  // still running at the deadline
    std::string out, err;

    bool clean() const { return exitCode == 0 && signal == 0 && !hung; }
    // The last "clock N" line, or -1.
    long long lastClock() const;
    // The value of the last line that starts with the word, or "".
    std::string last(const std::string& word) const;
    std::string describe() const;
};

struct SoakLaunch {
    std::vector<std::string> args;
    std::vector<std::string> environment;  // NAME=VALUE, added to this process's
    double deadlineSeconds = 120;
    double killAfterSeconds = -1;  // SIGKILL at that moment; -1 lets it run
};

SoakRun runSoak(const SoakLaunch& launch);

// Plays that many inputs on the folder's save, starting the game again each time the player
// quits it by the game's own exit, as a player would. The launch's arguments name all but the
// inputs; the answer is the last run, which ends with the way back to the floor.
SoakRun playOn(SoakLaunch launch, long long inputs, int* starts = nullptr);

// A save opened with SQLite itself, as a tool outside the game would.
class SaveFile {
public:
    explicit SaveFile(const std::string& path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // The first column of each row, as text; empty on an error, with the error kept.
    std::vector<std::string> query(const std::string& sql);
    bool exec(const std::string& sql);
    const std::string& error() const { return m_error; }

private:
    sqlite3* m_db = nullptr;
    std::string m_error;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

}  // namespace proofs
