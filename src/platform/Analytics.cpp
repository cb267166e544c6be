#include "platform/Analytics.h"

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

std::string jsonEscape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') { out += '\\'; out += static_cast<char>(c); }
        else if (c < 0x20) { char buf[8]; std::snprintf(buf, sizeof buf, "\\u%04x", c); out += buf; }
        else out += static_cast<char>(c);
    }
    return out;
}
}  // namespace

AnalyticsService& AnalyticsService::current() {
    if (!g_service) g_service = std::make_shared<NoAnalytics>();
    return *g_service;
}

void AnalyticsService::setCurrent(std::shared_ptr<AnalyticsService> s) { g_service = std::move(s); }

LocalAnalytics::LocalAnalytics(std::string dataFolder) : _path(files::join(dataFolder, "analytics.jsonl")) {}

LocalAnalytics::~LocalAnalytics() {
    std::lock_guard<std::mutex> lock(_m);
    for (auto& t : _checks) t.join();
}

void LocalAnalytics::checkAndFixDependenciesAsync(std::function<void(int)> done) {
    // The check only probes the file.
    auto probe = [path = _path, done = std::move(done)] {
        std::FILE* f = std::fopen(path.c_str(), "ab");
        const int status = f ? 0 : 1;
        if (f) std::fclose(f);
        done(status);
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
    std::FILE* f = std::fopen(_path.c_str(), "ab");
    if (!f) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch()).count();
    std::fprintf(f, "{\"event\":\"%s\",\"time_ms\":%lld}\n", jsonEscape(name).c_str(), static_cast<long long>(ms));
    std::fclose(f);
}
