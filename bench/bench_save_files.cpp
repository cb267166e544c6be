// The cost of reading the two save files, as the map does at every start and the save-file fuzz
// target does for every input: files of a few dozen bytes, in a RAM-backed folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Clock.h"
#include "battle/GameParams.h"
#include "flow/SaveAndLoad.h"
#include "platform/Files.h"

namespace bench {
namespace {

void BM_ReadSaveFiles(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path base = ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path dir = base / ("orvel-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    files::setPersistentDataPath(dir.string());
    GameParams::achievedSubLocationStatic = 2;
    GameParams::firstEverLoadIsDone = true;
    GameParams::language = 1;
    SaveAndLoad save;
    save.saveGameData();
    save.savePlayerPrefs();
    Stopwatch sw;
    long reads = 0;
    for (auto _ : state) {
        sw.start();
        save.LoadSavedDataFromFile();
        save.LoadPrefsFromFile();
        sw.stop();
        reads += 2;
    }
    benchmark::DoNotOptimize(GameParams::achievedSubLocationStatic);
    state.counters["cpu_us_per_file"] = sw.cpu * 1e6 / static_cast<double>(reads);
    state.counters["wall_us_per_file"] = sw.wall * 1e6 / static_cast<double>(reads);
    state.counters["limit_us"] = 8.0;
    GameParams::resetForNewRun();
    fs::remove_all(dir);
}
BENCHMARK(BM_ReadSaveFiles)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
}  // namespace bench
