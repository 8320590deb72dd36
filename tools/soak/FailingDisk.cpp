/*
 * Puts a layer between SQLite and its default file system that can be told to fail. install()
 * registers g_vfs, whose functions hand their calls on to g_real, and open() gives each file the
 * table kMethods, whose functions reach the real file through real(). While g_failing is set,
 * writes and truncations answer SQLITE_FULL, and syncs and deletions answer I/O errors; the other
 * calls, reads and opens included, still go through. Only files opened after install() are
 * covered, so it has to run before the database is opened.
 */
#include "tools/soak/FailingDisk.h"

#include <sqlite3.h>

#include <atomic>

namespace soak {

namespace {

// Atomic, so it can be switched while SQLite is working on another thread.
std::atomic<bool> g_failing{false};
sqlite3_vfs* g_real = nullptr;
// SQLite keeps the pointer it is given at registration, so this has to be static.
sqlite3_vfs g_vfs;

// The real file, held right after the part SQLite knows of.
struct File {
    // Has to stay the first member: SQLite knows the file only by a pointer to this part, and the
    // functions below cast that pointer back to File.
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// Gives the real file's own pointer, which its methods must be called with; they would misread the
// outer one.
sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }

int closeFile(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Answers before the real file is touched, so a failed write leaves no part of itself behind.
    if (g_failing) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (g_failing) return SQLITE_FULL;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int sync(sqlite3_file* f, int flags) {
    if (g_failing) return SQLITE_IOERR_FSYNC;
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
// Locks go on working while the disk fails, so SQLite can still take and release them around a
// failed transaction.
int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int unlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int checkReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int deviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
// The four shm calls serve the shared index of a write-ahead log; they pass through even while
// failing.
int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int shmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// Filled by position, so the order must be that of sqlite3_io_methods. Version 3 tells SQLite that
// the shm calls, which came with 2, and fetch and unfetch, which came with 3, are there.
const sqlite3_io_methods kMethods = {
    3,
    closeFile,
    read,
    write,
    truncate,
    sync,
    fileSize,
    lock,
    unlock,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    fetch,
    unfetch,
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // Cleared first, so that an open which fails early leaves SQLite nothing to close.
    file->base.pMethods = nullptr;
    // The real file system gets its own object, not this layer's, and builds its file in the room
    // behind ours.
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    // SQLite closes only a file whose methods are set.
    if (file->real()->pMethods) file->base.pMethods = &kMethods;
    return rc;
}

int remove(sqlite3_vfs*, const char* name, int syncDir) {
    // In SQLite's delete journal mode a transaction commits by deleting the journal, so this makes
    // such a commit fail too.
    if (g_failing) return SQLITE_IOERR_DELETE;
    return g_real->xDelete(g_real, name, syncDir);
}
int access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int fullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_real->xFullPathname(g_real, name, n, out);
}
void* dlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void dlError(sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); }
void (*dlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return g_real->xDlSym(g_real, handle, symbol);
}
void dlClose(sqlite3_vfs*, void* handle) { g_real->xDlClose(g_real, handle); }
int randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int sleep(sqlite3_vfs*, int micro) { return g_real->xSleep(g_real, micro); }
int currentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int lastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return g_real->xCurrentTimeInt64(g_real, out);
}

}  // namespace

bool FailingDisk::install() {
    if (g_real) return true;
    // Has to be looked up before the registration below: afterwards the default would be this
    // layer, and each call would lead back to itself.
    g_real = sqlite3_vfs_find(nullptr);
    // xCurrentTimeInt64, which this layer passes on, exists only from version 2 on.
    if (!g_real || g_real->iVersion < 2) return false;
    // Members not set below stay null; version 2 keeps SQLite from looking for the system call
    // members of version 3.
    g_vfs = sqlite3_vfs{};
    g_vfs.iVersion = 2;
    // SQLite sets aside this many bytes for each open file: ours, then the real one's. With 8
    // bytes for File and 120 for the real file, that makes 128, and real() points at byte 8.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "pomeldy-failing-disk";
    g_vfs.xOpen = open;
    g_vfs.xDelete = remove;
    g_vfs.xAccess = access;
    g_vfs.xFullPathname = fullPathname;
    g_vfs.xDlOpen = dlOpen;
    g_vfs.xDlError = dlError;
    g_vfs.xDlSym = dlSym;
    g_vfs.xDlClose = dlClose;
    g_vfs.xRandomness = randomness;
    g_vfs.xSleep = sleep;
    g_vfs.xCurrentTime = currentTime;
    g_vfs.xGetLastError = lastError;
    g_vfs.xCurrentTimeInt64 = currentTimeInt64;
    // The 1 makes this the default, so that databases opened without naming a file system go
    // through it.
    return sqlite3_vfs_register(&g_vfs, 1) == SQLITE_OK;
}

// Counts from the next call on, for files already open as well, since the functions read the flag
// each time.
void FailingDisk::setFailing(bool failing) { g_failing = failing; }
bool FailingDisk::isFailing() { return g_failing; }

}  // namespace soak
