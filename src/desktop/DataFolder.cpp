/*
 * Prepares the folder step by step, stopping at the first failure with its reason in m_error; the
 * path and the lock are stored only once every step has succeeded.
 */
#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {

DataFolder::~DataFolder() {
    // Closing the descriptor gives up the lock.
    if (m_lockFd >= 0) close(m_lockFd);
}

bool DataFolder::open(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path)) {
        m_error = "cannot make the data folder " + path + ": " +
                  (ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    if (access(path.c_str(), W_OK | X_OK) != 0) {
        m_error = "the data folder " + path + " cannot be written: " + std::strerror(errno);
        return false;
    }
    std::string lockPath = path + "/.lock";
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor and holding the
    // lock on.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = "the data folder " + path + " cannot be written: " + std::strerror(errno);
        return false;
    }
    // LOCK_NB fails at once instead of waiting for the other copy.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        m_error = "another copy of Pomeldy is already using " + path;
        return false;
    }
    m_lockFd = fd;
    m_path = path;
    return true;
}

}  // namespace desktop
