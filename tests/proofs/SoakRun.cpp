/*
 * Runs the soak program as a child process, collects what it prints and how it ended, and opens
 * the SQLite save it leaves behind. runSoak() makes one start; playOn() repeats it until the
 * inputs are used up or a start doesn't end by quitting, reading the saved clock in between so
 * that time moves on. Results come back as printed lines of a word, a space and a value, and the
 * last line for a word is the one that counts.
 */
#include "proofs/SoakRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace proofs {

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

long long SoakRun::lastClock() const {
    const std::string value = last("clock");
    return value.empty() ? -1 : std::stoll(value);
}

// The space belongs to the match, so "clock" doesn't pick up a line starting with "clocks". An
// empty result means that no line matched or that its value was empty.
std::string SoakRun::last(const std::string& word) const {
    std::istringstream lines(out);
    std::string line, found;
    while (std::getline(lines, line)) {
        if (line.rfind(word + " ", 0) == 0) found = line.substr(word.size() + 1);
    }
    return found;
}

std::string SoakRun::describe() const {
    std::ostringstream text;
    text << "exit " << exitCode << ", signal " << signal << (hung ? ", hung" : "") << "\n";
    // The tail is where a sanitizer or the soak says what went wrong.
    const std::size_t from = err.size() > 4000 ? err.size() - 4000 : 0;
    text << err.substr(from);
    const std::size_t outFrom = out.size() > 600 ? out.size() - 600 : 0;
    text << "\n...\n" << out.substr(outFrom);
    return text.str();
}

SoakRun runSoak(const SoakLaunch& launch) {
    SoakRun run;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return run;
    const pid_t child = fork();
    if (child == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        // The standard streams hold their own copies now. A write end left open under another
        // number could keep the parent from seeing the end of the output.
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
        // putenv keeps the pointer rather than a copy; the strings in launch last until execv
        // replaces the process.
        for (const std::string& pair : launch.environment) putenv(const_cast<char*>(pair.c_str()));
        std::vector<char*> argv{const_cast<char*>(POMELDY_SOAK)};
        for (const std::string& arg : launch.args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(POMELDY_SOAK, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and the buffered output
        // copied from the parent by fork.
        _exit(127);
    }
    // The parent's own write ends must go too, or its reads would never come to an end.
    close(outPipe[1]);
    close(errPipe[1]);
    const auto start = std::chrono::steady_clock::now();
    bool killed = false;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    // Both pipes are drained in one loop, so the child can't block on a full one while the other
    // is read. After a kill the loop goes on, which keeps what was printed before it.
    while (open > 0) {
        const double now = secondsSince(start);
        // A planned kill is tested before the deadline and sets killed, so it isn't counted as
        // hung. A negative time means no planned kill.
        if (!killed && launch.killAfterSeconds >= 0 && now >= launch.killAfterSeconds) {
            kill(child, SIGKILL);
            killed = true;
        }
        if (!killed && now >= launch.deadlineSeconds) {
            run.hung = true;
            kill(child, SIGKILL);
            killed = true;
        }
        // Waking every 5 milliseconds lets the times above be checked while the child is silent.
        if (poll(fds, 2, 5) < 0) break;
        for (pollfd& fd : fds) {
            if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = read(fd.fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fd.fd);
                // poll ignores a negative descriptor, so the closed pipe drops out while the other
                // is still read.
                fd.fd = -1;
                --open;
            } else {
                (fd.fd == outPipe[0] ? run.out : run.err).append(buffer, n);
            }
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

SoakRun playOn(SoakLaunch launch, long long inputs, int* starts) {
    const std::vector<std::string> args = launch.args;
    std::string folder;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data-dir") folder = args[i + 1];
    }
    SoakRun run;
    int n = 0;
    // A random player finds the exit every hundred inputs or so; far more starts than that would
    // be a game that quits by itself.
    const long long mostStarts = 200 + inputs / 20;
    // For 400 inputs the limit is 200 + 20 = 220 starts.
    while (n < mostStarts) {
        launch.args = args;
        // Each start makes moves of its own, and comes after the last one on the wall clock.
        launch.args.insert(launch.args.end(),
                           {"--inputs", std::to_string(inputs), "--start", std::to_string(n)});
        // The first start keeps the caller's time; later ones begin a second after the saved
        // clock, if the save gives exactly one row.
        if (n > 0 && !folder.empty()) {
            SaveFile save(folder + "/d.dat");
            const auto saved = save.query("SELECT time_object_time FROM time_object");
            if (saved.size() == 1) {
                const long long clock = std::strtoll(saved[0].c_str(), nullptr, 10);
                launch.args.insert(launch.args.end(), {"--time", std::to_string(clock + 1)});
            }
        }
        ++n;
        run = runSoak(launch);
        const std::string played = run.last("played");
        const bool quit =
            run.out.size() >= 6 && run.out.compare(run.out.size() - 6, 6, "ended\n") == 0;
        // Another start follows only a clean run that told its count and printed "ended" last.
        // With 400 inputs asked and 130 played, the next start is asked for 270.
        if (!run.clean() || played.empty() || !quit) break;
        inputs -= std::stoll(played);
        if (inputs <= 0) inputs = 1;  // the last start still makes for the floor
    }
    if (starts) *starts = n;
    return run;
}

SaveFile::SaveFile(const std::string& path) {
    // Without the create flag a missing file is an error instead of a new empty database.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails: its message is read first, then
        // it is closed.
        m_error = m_db ? sqlite3_errmsg(m_db) : "cannot open";
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

SaveFile::~SaveFile() { sqlite3_close(m_db); }

// Gives the first column of each row as text, with NULL as an empty string. No rows can mean an
// empty result or a failure; only a failure sets m_error.
std::vector<std::string> SaveFile::query(const std::string& sql) {
    std::vector<std::string> rows;
    if (!m_db) return rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        m_error = sqlite3_errmsg(m_db);
        return rows;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // The text is copied at once, because SQLite's pointer ends with the next step.
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) m_error = sqlite3_errmsg(m_db);
    sqlite3_finalize(statement);
    return rows;
}

bool SaveFile::exec(const std::string& sql) {
    char* message = nullptr;
    const bool done =
        m_db && sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    if (message) m_error = message;
    // The message is SQLite's memory to be freed here; freeing null does nothing.
    sqlite3_free(message);
    return done;
}

// A file that can't be opened reads as an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace proofs
