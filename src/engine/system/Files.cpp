/*
 * Maps asset and writable names to paths and moves whole files in and out through POSIX calls.
 * Both folders are process-wide strings that end in a slash unless empty, so a path is made by
 * plain joining. Failures come back as an empty optional or false, with nothing logged.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

std::string withSlash(std::string path) {
    // An empty path stays empty: adding a slash would turn the working directory into the file
    // system's root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string& assetsRootStorage() {
    static std::string root = [] {
        const char* env = std::getenv("POMELDY_ASSETS");
        return withSlash(env && *env ? env : "assets");
    }();
    return root;
}

std::string& writableStorage() {
    static std::string path = "./";
    return path;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write may take only part of the data, so the loop goes on from where it stopped; a
        // signal that came before anything was written just means trying again.
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable.
void syncFolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void Files::setAssetsRoot(std::string root) { assetsRootStorage() = withSlash(std::move(root)); }

const std::string& Files::assetsRoot() { return assetsRootStorage(); }

std::string Files::assetPath(std::string_view relative) {
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    return assetsRoot() + std::string(relative);
}

bool Files::exists(std::string_view relative) {
    struct stat info {};
    return ::stat(assetPath(relative).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::uint8_t>> Files::readAll(std::string_view relative) {
    return readFile(assetPath(relative));
}

std::optional<std::vector<std::uint8_t>> Files::readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // The size is only a hint for the allocation; the loop reads to the end of the file, even if
    // it grew since fstat.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[16384];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    return bytes;
}

void Files::setWritablePath(std::string path) { writableStorage() = withSlash(std::move(path)); }

const std::string& Files::writablePath() { return writableStorage(); }

bool Files::writeAtomically(const std::string& path, const void* data, std::size_t size) {
    // rename replaces a file in one step only within one file system, hence the temporary in the
    // same folder; the process id keeps two processes off each other's temporary.
    std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must be on the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = writeAll(fd, static_cast<const std::uint8_t*>(data), size) && ::fsync(fd) == 0;
    // close comes first in the test so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace eng
