// Whole battles played by the lab's bot: how much faster than real time a headless battle runs,
// and how much memory battles take and keep.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "Clock.h"
#include "HeavyLoad.h"
#include "Memory.h"
#include "lab/Bot.h"

namespace bench {
namespace {

// ---- 3. a whole battle, headless ------------------------------------------------------------

void BM_FullBattle(benchmark::State& state) {
    HeavyLoad::release();  // one battle at a time in the process
    lab::PlayOptions o;
    o.sub = static_cast<int>(state.range(0));
    o.seed = 1;
    Stopwatch sw;
    double gameSeconds = 0.0;
    int won = 0, battles = 0;
    for (auto _ : state) {
        // The report stream is built before the watch starts and parsed after it stops, so only
        // runPlay counts towards the speed.
        std::ostringstream report;
        sw.start();
        lab::runPlay(o, report);
        sw.stop();
        const auto r = nlohmann::json::parse(report.str());
        gameSeconds += r["gameSeconds"].get<double>();
        won += r["outcome"] == "won";
        ++battles;
        // Each pass plays a different battle: with three iterations the seeds are 1, 2 and 3, and
        // every run of the benchmark starts again from 1.
        ++o.seed;
    }
    // Totals over all battles, not a mean of ratios: 600 game seconds played in 4 wall seconds
    // give 150.
    state.counters["game_s_per_wall_s"] = gameSeconds / sw.wall;
    state.counters["game_s_per_cpu_s"] = gameSeconds / sw.cpu;
    state.counters["limit_speed"] = 100.0;
    state.counters["game_s_per_battle"] = gameSeconds / battles;
    state.counters["battles_won"] = won;
}
BENCHMARK(BM_FullBattle)->ArgName("sub")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(3);

// ---- 5. memory ------------------------------------------------------------------------------

// The battles run in a fresh process of this program, so that nothing the other benchmarks
// allocated counts.
void BM_BattleMemory(benchmark::State& state) {
    HeavyLoad::release();
    const int battles = static_cast<int>(state.range(0));
    char exe[4096];
    // readlink writes no terminator, so one byte is held back for the '\0' added below.
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) {
        state.SkipWithError("cannot find this program");
        return;
    }
    exe[n] = '\0';
    nlohmann::json r;
    for (auto _ : state) {
        char cmd[4200];
        // The arguments are sub-location 2, seed 1 and the number of battles. main enters child
        // mode only with exactly these four after the program name, in this order. The quotes keep
        // a path with spaces in one piece for the shell.
        std::snprintf(cmd, sizeof cmd, "'%s' %s 2 1 %d", exe, kMemoryChildFlag, battles);
        FILE* p = ::popen(cmd, "r");
        if (!p) {
            state.SkipWithError("cannot start the child");
            return;
        }
        std::string out;
        char buf[4096];
        while (size_t got = std::fread(buf, 1, sizeof buf, p)) out.append(buf, got);
        // The output has been read to its end by now, so the child cannot block on a full pipe
        // while pclose waits for it. A non-zero status also covers a build whose main refuses to
        // measure.
        if (::pclose(p) != 0 || out.empty()) {
            state.SkipWithError("the child failed");
            return;
        }
        r = nlohmann::json::parse(out);
    }
    // Both arrays hold one entry per battle, in order, so front and back need at least one battle.
    const auto& peaks = r["peakKB"];
    const auto& after = r["rssAfterKB"];
    const double first = peaks.front().get<double>(), last = peaks.back().get<double>();
    state.counters["peak_rss_MB"] = r["maxrssKB"].get<double>() / 1024.0;
    state.counters["limit_peak_MB"] = 200.0;
    state.counters["peak_first_battle_MB"] = first / 1024.0;
    state.counters["peak_last_battle_MB"] = last / 1024.0;
    // Relative to the first battle: from 100000 kB to 104000 kB is 4 percent.
    state.counters["peak_growth_pct"] = (last - first) / first * 100.0;
    state.counters["rss_after_first_MB"] = after.front().get<double>() / 1024.0;
    state.counters["rss_after_last_MB"] = after.back().get<double>() / 1024.0;
    state.counters["rss_growth_pct"] =
        (after.back().get<double>() - after.front().get<double>()) / after.front().get<double>() * 100.0;
    state.counters["limit_growth_pct"] = 5.0;
    state.counters["battles"] = static_cast<double>(peaks.size());
}
BENCHMARK(BM_BattleMemory)->ArgName("battles")->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace bench
