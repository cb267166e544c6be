#pragma once
// The analytics service: an asynchronous dependency check, a default app handle and event
// logging. Backends: a local one that appends events as JSON lines to a file in the data folder,
// and an in-memory recorder for tests and the lab.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Calls `done` with status 0 when the service can be used; it may call from another thread.
    virtual void checkAndFixDependenciesAsync(std::function<void(int status)> done) = 0;
    virtual void* defaultApp() = 0;
    virtual void logEvent(const std::string& name) = 0;

    static AnalyticsService& current();
    static void setCurrent(std::shared_ptr<AnalyticsService> s);
};

// Appends {"event": name, "time": seconds} lines to <data folder>/analytics.jsonl. A line that
// would carry the file past kMaxLogBytes first moves it to analytics.1.jsonl (replacing the one
// before), so the log never takes more than twice that. The check fails (status 1) when the
// folder cannot be written or the log is not a regular file; neither ever blocks or follows a link.
class LocalAnalytics : public AnalyticsService {
public:
    static constexpr long kMaxLogBytes = 1 << 20;

    explicit LocalAnalytics(const std::string& dataFolder);
    // Waits for checks still running: their answers may call back into this service.
    ~LocalAnalytics() override;
    void checkAndFixDependenciesAsync(std::function<void(int)> done) override;
    void* defaultApp() override { return this; }
    void logEvent(const std::string& name) override;
    const std::string& path() const { return _path; }
    const std::string& previousPath() const { return _previousPath; }

private:
    std::string _path;
    std::string _previousPath;
    std::mutex _m;
    std::vector<std::thread> _checks;
};

// Keeps the events in memory; the check answers at once with the status it was given.
class RecordingAnalytics : public AnalyticsService {
public:
    explicit RecordingAnalytics(int status = 0) : _status(status) {}
    void checkAndFixDependenciesAsync(std::function<void(int)> done) override { done(_status); }
    void* defaultApp() override { return this; }
    void logEvent(const std::string& name) override {
        std::lock_guard<std::mutex> lock(_m);
        _events.push_back(name);
    }
    std::vector<std::string> events() const {
        std::lock_guard<std::mutex> lock(_m);
        return _events;
    }

private:
    int _status;
    mutable std::mutex _m;
    std::vector<std::string> _events;
};
