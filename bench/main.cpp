// Google Benchmark's main, plus the child mode of the memory benchmark.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Memory.h"
#include "lab/Bot.h"

namespace bench {
namespace {

// A "Vm...:" line of /proc/self/status, in kB.
long statusKB(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n + 1);
    return -1;
}

// Starts a new peak at the present size (Linux: "5" to clear_refs resets VmHWM).
bool resetPeak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

int runMemoryChild(int sub, unsigned long long seed, int battles) {
    nlohmann::json r;
    r["peakKB"] = nlohmann::json::array();
    r["rssAfterKB"] = nlohmann::json::array();
    bool reset = true;
    for (int i = 0; i < battles; ++i) {
        // The first battle's peak includes the program's start, as a player's would.
        if (i > 0) reset = resetPeak() && reset;
        lab::PlayOptions o;
        o.sub = sub;
        o.seed = seed;  // the same battle every time: any growth is kept memory
        std::ostringstream discard;
        lab::runPlay(o, discard);
        if (i == 0) {
            rusage u{};
            getrusage(RUSAGE_SELF, &u);
            r["maxrssKB"] = u.ru_maxrss;
        }
        r["peakKB"].push_back(statusKB("VmHWM"));
        r["rssAfterKB"].push_back(statusKB("VmRSS"));
    }
    r["peakResetWorked"] = reset;
    std::cout << r.dump() << std::endl;
    return 0;
}

}  // namespace bench

int main(int argc, char** argv) {
#if !defined(NDEBUG) || !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    // Figures from an unoptimised or instrumented build mean nothing.
    std::fprintf(stderr, "orvel_bench: build it with -DCMAKE_BUILD_TYPE=Release to measure\n");
    (void)argc;
    (void)argv;
    return 2;
#endif
    if (argc == 5 && std::strcmp(argv[1], bench::kMemoryChildFlag) == 0)
        return bench::runMemoryChild(std::atoi(argv[2]), std::strtoull(argv[3], nullptr, 10), std::atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
