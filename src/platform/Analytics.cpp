#include "platform/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/Files.h"

namespace {
std::shared_ptr<AnalyticsService> g_service;

// Answers every check with "unavailable": the game then stays silent.
class NoAnalytics : public AnalyticsService {
public:
    void checkAndFixDependenciesAsync(std::function<void(int)> done) override { done(2); }
    void* defaultApp() override { return nullptr; }
    void logEvent(const std::string&) override {}
};

// The log opened for appending: never waiting on a fifo, never through a link; -1 unless it is a
// regular file. `size` gets its length.
int openLog(const std::string& path, long& size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = static_cast<long>(st.st_size);
    return fd;
}

std::string jsonEscape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else out += static_cast<char>(c);
    }
    return out;
}
}  // namespace

AnalyticsService& AnalyticsService::current() {
    if (!g_service) g_service = std::make_shared<NoAnalytics>();
    return *g_service;
}

void AnalyticsService::setCurrent(std::shared_ptr<AnalyticsService> s) { g_service = std::move(s); }

LocalAnalytics::LocalAnalytics(const std::string& dataFolder)
    : _path(files::join(dataFolder, "analytics.jsonl")), _previousPath(files::join(dataFolder, "analytics.1.jsonl")) {}

LocalAnalytics::~LocalAnalytics() {
    std::lock_guard<std::mutex> lock(_m);
    for (auto& t : _checks) t.join();
}

void LocalAnalytics::checkAndFixDependenciesAsync(std::function<void(int)> done) {
    // The check only probes the file.
    auto probe = [path = _path, done = std::move(done)] {
        long size = 0;
        const int fd = openLog(path, size);
        if (fd >= 0) ::close(fd);
        done(fd >= 0 ? 0 : 1);
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without threads answers at once, as the in-memory recorder does.
    probe();
#else
    // It runs beside the game, as a remote service's would.
    std::lock_guard<std::mutex> lock(_m);
    _checks.emplace_back(std::move(probe));
#endif
}

void LocalAnalytics::logEvent(const std::string& name) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string line =
        "{\"event\":\"" + jsonEscape(name) + "\",\"time_ms\":" + std::to_string(static_cast<long long>(ms)) + "}\n";
    long size = 0;
    int fd = openLog(_path, size);
    if (fd < 0) return;
    if (size > 0 && size + static_cast<long>(line.size()) > kMaxLogBytes) {
        ::close(fd);
        if (std::rename(_path.c_str(), _previousPath.c_str()) != 0) return;
        if ((fd = openLog(_path, size)) < 0) return;
    }
    // One write of the whole line: with O_APPEND it lands whole at the end.
    const ssize_t n = ::write(fd, line.data(), line.size());
    (void)n;
    ::close(fd);
}
