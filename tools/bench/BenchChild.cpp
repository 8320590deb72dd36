/*
 * Runs a registered part in a fresh process and brings its figures back through a pipe. run()
 * forks and starts the same executable with the part's name in the environment; there runIfChild()
 * finds and runs the part, and report() writes to the pipe on descriptor 3.
 */
#include "BenchChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace benchchild {

namespace {

constexpr const char* kVariable = "POMELDY_BENCH_CHILD";
// The child's figures go here, apart from what the game logs.
constexpr int kFiguresFd = 3;

std::map<std::string, Part>& parts() {
    // Created on first use, because add() runs from static initialisers, whose order across files
    // isn't fixed.
    static std::map<std::string, Part> all;
    return all;
}

}  // namespace

bool add(const char* name, Part part) {
    parts()[name] = part;
    return true;
}

bool runIfChild(int& exitCode) {
    const char* name = std::getenv(kVariable);
    if (name == nullptr) return false;
    auto found = parts().find(name);
    exitCode = found == parts().end() ? 2 : found->second();
    return true;
}

Figures run(const char* name, std::string& error) {
    int out[2];
    if (pipe(out) != 0) {
        error = "no pipe";
        return {};
    }
    // Empties the buffers before the fork, so the child holds no copy of unwritten output.
    std::fflush(nullptr);
    const double started = monotonicMs();
    const pid_t child = fork();
    if (child == 0) {
        // If the read end is itself 3, dup2 below replaces it.
        if (out[0] != kFiguresFd) close(out[0]);
        if (out[1] != kFiguresFd) {
            dup2(out[1], kFiguresFd);
            close(out[1]);
        }
        setenv(kVariable, name, 1);
        setenv("POMELDY_BENCH_STARTED", std::to_string(started).c_str(), 1);
        execl("/proc/self/exe", "pomeldy-bench", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The reading loop meets the end of the pipe only once no write end is open, this one
    // included.
    close(out[1]);
    Figures figures;
    if (FILE* in = fdopen(out[0], "r")) {
        char key[128];
        double value = 0;
        while (std::fscanf(in, " %127[^\t\n]\t%lf", key, &value) == 2) figures[key] = value;
        std::fclose(in);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = std::string("the child part ") + name + " failed";
        return {};
    }
    return figures;
}

void report(const char* name, double value) { dprintf(kFiguresFd, "%s\t%.6f\n", name, value); }

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace benchchild
