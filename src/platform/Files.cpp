#include "platform/Files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#ifdef __EMSCRIPTEN__
#include "platform/web/Page.h"
#endif

namespace {
std::string g_setPath;      // the folder tests and the lab set; empty: SDL's pref path
std::string g_dataPath;     // resolved: the folder made, or empty when it cannot be
std::string g_dataProblem;  // why g_dataPath is empty
bool g_resolved = false;
std::string g_writesRefused;  // why nothing may be written into the data folder; empty: writes go
std::function<bool(const std::string&)> g_urlHandler;

// A temporary file older than this whose writer is gone is a leftover of a killed save.
constexpr time_t kStaleTemporarySeconds = 60;

std::string errorText(int error) { return std::strerror(error); }

bool syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void resolveDataFolder() {
    g_resolved = true;
    g_dataProblem.clear();
    if (g_setPath.empty()) {
        // SDL makes the folder; it gives nothing when it cannot.
        if (char* p = SDL_GetPrefPath("Orvel", "Orvel")) {
            g_dataPath = p;
            SDL_free(p);
            while (g_dataPath.size() > 1 && g_dataPath.back() == '/') g_dataPath.pop_back();
        } else {
            g_dataPath.clear();
            g_dataProblem = SDL_GetError();
            if (g_dataProblem.empty()) g_dataProblem = "the system gave no folder";
        }
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(g_setPath, ec);
    if (std::filesystem::is_directory(g_setPath, ec)) {
        g_dataPath = g_setPath;
    } else {
        g_dataPath.clear();
        g_dataProblem = g_setPath + ": " + (ec ? ec.message() : std::string("not a folder"));
    }
}

// "<name>.<pid>.<16 hex digits>.tmp": the pid tells whether its writer still runs; the random
// part keeps the names of one process apart (and of a forked copy, which shares the counter).
std::string temporaryName(const std::string& path) {
    static const uint64_t seed = [] {
        std::random_device rd;
        return (static_cast<uint64_t>(rd()) << 32) ^ rd();
    }();
    static std::atomic<uint64_t> counter{0};
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * (counter.fetch_add(1) + 1) + static_cast<uint64_t>(::getpid());
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    char tail[64];
    std::snprintf(tail, sizeof tail, ".%ld.%016llx.tmp", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(z));
    return path + tail;
}

// The writer's pid if `name` is a temporary name of `base`, else 0.
long temporaryWriter(const std::string& name, const std::string& base) {
    if (name.size() <= base.size() + 1 + 1 + 17 + 4 || name.compare(0, base.size() + 1, base + ".") != 0) return 0;
    if (name.compare(name.size() - 4, 4, ".tmp") != 0) return 0;
    const std::string middle = name.substr(base.size() + 1, name.size() - base.size() - 5);  // "<pid>.<hex>"
    const auto dot = middle.find('.');
    if (dot == std::string::npos || dot == 0 || middle.size() - dot - 1 != 16) return 0;
    long pid = 0;
    for (size_t i = 0; i < dot; ++i) {
        if (middle[i] < '0' || middle[i] > '9' || pid > 100000000) return 0;
        pid = pid * 10 + (middle[i] - '0');
    }
    for (size_t i = dot + 1; i < middle.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(middle[i]))) return 0;
    return pid;
}

// Removes temporary files of `path` that killed writers left: regular files whose writer no
// longer runs and that have not changed for a while.
void removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path), base = baseName(path);
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    const time_t now = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        const long pid = temporaryWriter(e->d_name, base);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        const std::string full = folder + "/" + e->d_name;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtime < kStaleTemporarySeconds)
            continue;
        ::unlink(full.c_str());
    }
    ::closedir(d);
}

bool writeWhole(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

namespace files {

std::string persistentDataPath() {
    if (!g_resolved) resolveDataFolder();
    return g_dataPath;
}

std::string dataFolderProblem() {
    if (!g_resolved) resolveDataFolder();
    return g_dataProblem;
}

void setPersistentDataPath(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    g_setPath = std::move(dir);
    g_resolved = false;
    g_writesRefused.clear();
}

void refuseWrites(std::string why) { g_writesRefused = std::move(why); }

const std::string& writesRefused() { return g_writesRefused; }

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

const char* toString(ReadStatus status) {
    switch (status) {
    case ReadStatus::Missing: return "missing";
    case ReadStatus::Read: return "read";
    case ReadStatus::Unreadable: return "unreadable";
    }
    return "?";
}

namespace {
// The whole of a regular file of at most `maxBytes`, read without blocking and without
// following a link; `problem` says why when it is Unreadable.
ReadStatus readWhole(const std::string& path, std::string& data, std::string& problem,
                     size_t maxBytes = kMaxReadBytes) {
    auto unreadable = [&](std::string why) {
        problem = std::move(why);
        data.clear();
        return ReadStatus::Unreadable;
    };
    // Without blocking (a fifo would wait for a writer forever) and without following a link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        return unreadable(errno == ELOOP ? std::string("a symbolic link") : errorText(errno));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return unreadable(errorText(errno));
    if (!S_ISREG(st.st_mode)) return unreadable(S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    if (st.st_size > static_cast<off_t>(maxBytes))
        return unreadable("larger than " + std::to_string(maxBytes) + " bytes");

    // As large as the file says, plus one byte to see its end in the same read; it may grow.
    data.assign(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t got = 0;
    for (;;) {
        if (got == data.size()) {
            if (data.size() > maxBytes) return unreadable("larger than " + std::to_string(maxBytes) + " bytes");
            data.resize(std::min(data.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unreadable(errorText(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    data.resize(got);
    return ReadStatus::Read;
}
}  // namespace

BytesResult readFileBytes(const std::string& path, size_t maxBytes) {
    BytesResult r;
    r.status = readWhole(path, r.data, r.problem, maxBytes);
    return r;
}

ReadResult readTextFile(const std::string& path) {
    ReadResult r;
    std::string data;
    r.status = readWhole(path, data, r.problem);
    if (r.status != ReadStatus::Read) return r;

    size_t start = data.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        r.lines.push_back(std::move(line));
        start = end + 1;
    }
    return r;
}

std::vector<std::string> readAllLines(const std::string& path) { return readTextFile(path).lines; }

std::string joinLines(const std::vector<std::string>& lines, size_t maxBytes) {
    std::string text;
    for (size_t i = 0; i < lines.size() && text.size() <= maxBytes; ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    return text;
}

SmallText readSmallText(const std::string& path, size_t maxBytes) {
    SmallText out;
    const ReadResult file = readTextFile(path);
    if (file.status == ReadStatus::Missing) return out;
    out.missing = false;
    if (file.status != ReadStatus::Read) {
        // Too large, not a plain file, or not readable: never taken for the game's own.
        out.problem = "unreadable (" + file.problem + ")";
        return out;
    }
    out.text = joinLines(file.lines, maxBytes);
    if (out.text.empty()) out.problem = "empty";
    return out;
}

bool removeFile(const std::string& path) {
    if (!g_writesRefused.empty()) return false;
    if (::unlink(path.c_str()) != 0) return errno == ENOENT;
    syncPath(folderOf(path), O_RDONLY | O_DIRECTORY);
#ifdef __EMSCRIPTEN__
    page::persist();
#endif
    return true;
}

bool renameFile(const std::string& from, const std::string& to) {
    if (!g_writesRefused.empty()) return false;
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    syncPath(folderOf(to), O_RDONLY | O_DIRECTORY);
#ifdef __EMSCRIPTEN__
    page::persist(to);
#endif
    return true;
}

bool writeAllLines(const std::string& path, const std::vector<std::string>& lines, std::string* problem) {
    std::string data;
    for (const auto& l : lines) {
        data += l;
        data += '\n';
    }
    return writeBytes(path, data, problem);
}

bool copyFile(const std::string& from, const std::string& to, std::string* problem) {
    std::string data, why;
    const ReadStatus status = readWhole(from, data, why);
    if (status == ReadStatus::Read) return writeBytes(to, data, problem);
    if (problem) *problem = status == ReadStatus::Missing ? std::string("nothing there") : why;
    return false;
}

bool writeBytes(const std::string& path, const std::string& data, std::string* problem) {
    auto fail = [&](std::string why) {
        if (problem) *problem = std::move(why);
        return false;
    };
    if (path.empty()) return fail("no data folder");
    if (!g_writesRefused.empty()) return fail(g_writesRefused);

    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tmp = temporaryName(path);
        // O_EXCL: a name already taken, by a file, a folder or a planted link, is never opened.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(errorText(errno));
    }
    if (fd < 0) return fail("no free temporary name beside the file");

    const bool written = writeWhole(fd, data) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int error = written ? errno : writeError;
        ::unlink(tmp.c_str());
        return fail(errorText(error));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        return fail(errorText(error));
    }
    syncPath(folderOf(path), O_RDONLY | O_DIRECTORY);
#ifdef __EMSCRIPTEN__
    page::persist(path);  // in a browser the folder above lives in memory until stored
#endif
    removeStaleTemporaries(path);
    return true;
}

bool makeFolder(const std::string& path) {
    if (path.empty() || !g_writesRefused.empty()) return false;
    if (::mkdir(path.c_str(), 0777) == 0) {
        syncPath(folderOf(path), O_RDONLY | O_DIRECTORY);
        return true;
    }
    struct stat st {};
    return errno == EEXIST && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        struct stat st {};
        const std::string full = folder + "/" + e->d_name;
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.emplace_back(e->d_name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// ---- The lock of the data folder --------------------------------------------------------------

FolderLock::~FolderLock() { release(); }

FolderLock::Result FolderLock::acquire(const std::string& folder) {
    release();
    _problem.clear();
    _path = join(folder, kFileName);
    // Looked at before it is opened: a fifo is never opened, a link never followed.
    struct stat before {};
    if (::lstat(_path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        _problem = S_ISLNK(before.st_mode)   ? "a symbolic link"
                   : S_ISDIR(before.st_mode) ? "a folder, not a file"
                                             : "not a regular file";
        return Result::Failed;
    }
    const int fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        _problem = errno == ELOOP ? std::string("a symbolic link") : errorText(errno);
        return Result::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        _problem = "not a regular file";
        ::close(fd);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::HeldByAnother;
        _problem = errorText(error);
        return Result::Failed;
    }
    // For whoever looks: the holder's pid. The lock itself is the flock, not the text.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) writeWhole(fd, pid);
    _fd = fd;
    return Result::Taken;
}

void FolderLock::release() {
    if (_fd < 0) return;
    ::close(_fd);  // drops the lock; the file stays, so no other copy races on its creation
    _fd = -1;
}

}  // namespace files

namespace browser {
bool openURL(const std::string& url) {
    if (g_urlHandler) return g_urlHandler(url);
    return SDL_OpenURL(url.c_str()) == 0;
}
void setHandler(std::function<bool(const std::string&)> handler) { g_urlHandler = std::move(handler); }
}  // namespace browser
