// Replays: what a battle weighs as a replay file, and how long a seek to the end of the longest
// battle takes (the watched battle played again from its start, undrawn, a slice a frame, as the
// progress bar's seek does).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "Clock.h"
#include "HeavyLoad.h"
#include "lab/Bot.h"
#include "lab/Lab.h"
#include "platform/Files.h"
#include "replay/Player.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"
#include "replay/Watch.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

struct Recorded {
    replay::ReplayData data;
    size_t bytes = 0;
};

// The bot's battle of village 3 on Relaxed, seed 8: won after about 15 minutes, the longest of
// the bot's battles of the villages' tables.
Recorded longestBattle(const fs::path& dir) {
    lab::PlayOptions o;
    o.sub = 2;
    o.seed = 8;
    o.difficulty = "relaxed";
    o.dataDir = dir.string();
    std::ostringstream report;
    lab::runPlay(o, report);
    Recorded r;
    for (const auto& e : fs::directory_iterator(dir / replay::store::kFolderName)) {
        if (e.path().extension() != replay::store::kExtension) continue;
        const replay::store::ReadResult read = replay::store::read(e.path().string());
        if (read.status == replay::store::Status::Loaded && read.data.frames > r.data.frames) {
            r.data = read.data;
            r.bytes = static_cast<size_t>(fs::file_size(e.path()));
        }
    }
    return r;
}

void BM_ReplaySeekToTheEnd(benchmark::State& state) {
    HeavyLoad::release();
    const fs::path dir = fs::temp_directory_path() / ("orvel_bench_replay_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const Recorded longest = longestBattle(dir);
    if (longest.data.frames == 0) {
        state.SkipWithError("the battle left no replay");
        return;
    }
    Stopwatch sw;
    int drawnFrames = 0, seeks = 0;
    bool matched = true;
    for (auto _ : state) {
        lab::Options o;
        o.scene = "map";
        o.dataDir = dir.string();
        lab::Session s(o);
        s.run(1);
        replay::Watch::begin(longest.data);
        s.run(2);
        sw.start();
        replay::Watch::seekTo(longest.data.frames);
        while (replay::Watch::seeking()) {
            s.run(1);
            ++drawnFrames;
        }
        sw.stop();
        matched = matched && replay::Watch::player()->firstMismatch() < 0 &&
                  replay::Watch::player()->frame() == longest.data.frames;
        replay::Watch::end();
        s.run(2);
        ++seeks;
    }
    const double minutes = longest.data.frames / 3600.0;
    state.counters["battle_min"] = minutes;
    state.counters["seek_wall_s"] = sw.wall / seeks;
    state.counters["seek_cpu_s"] = sw.cpu / seeks;
    state.counters["limit_seek_s"] = 10.0;
    state.counters["drawn_frames_per_seek"] = static_cast<double>(drawnFrames) / seeks;
    state.counters["replay_KiB"] = static_cast<double>(longest.bytes) / 1024.0;
    state.counters["KiB_per_battle_min"] = static_cast<double>(longest.bytes) / 1024.0 / minutes;
    state.counters["limit_KiB_per_battle_min"] = 6.4;  // 64 KiB for ten minutes
    state.counters["digests_matched"] = matched ? 1 : 0;
    fs::remove_all(dir);
}
BENCHMARK(BM_ReplaySeekToTheEnd)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
}  // namespace bench
