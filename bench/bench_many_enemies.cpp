// The battle frame as the field fills: the heavy load's wave spawned again and again up to 3,200
// enemies against the same 30 heroes, headless, no drawing. A frame that grows with the enemies
// alone keeps its cost per enemy; pairs of enemies that cannot touch, or loops over everything
// idle, show as a cost per enemy that grows with their number.
#include <benchmark/benchmark.h>

#include <map>

#include "Clock.h"
#include "HeavyLoad.h"

namespace bench {
namespace {

std::map<int, double> g_msPerFrame;  // by enemies asked for, this run

void BM_ManyEnemies(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    HeavyLoad::release();  // one battle at a time
    HeavyLoad load(enemies);
    for (int i = 0; i < 60; ++i) load.step();
    Stopwatch sw;
    long frames = 0;
    for (auto _ : state) {
        sw.start();
        load.step();
        sw.stop();
        ++frames;
    }
    const double ms = sw.cpu * 1e3 / static_cast<double>(frames);
    g_msPerFrame[enemies] = ms;
    state.counters["enemies_alive"] = load.enemiesAlive();
    state.counters["heroes"] = load.heroes();
    state.counters["cpu_ms_per_frame"] = ms;
    state.counters["cpu_us_per_enemy"] = ms * 1e3 / static_cast<double>(load.enemiesAlive());
    // Against the cost per enemy at 800, where the frame is still linear.
    if (auto at800 = g_msPerFrame.find(800); at800 != g_msPerFrame.end() && enemies > 800) {
        state.counters["per_enemy_over_800"] = (ms / enemies) / (at800->second / 800.0);
        if (enemies == 3200) state.counters["limit_per_enemy_over_800"] = 3.0;
    }
}
BENCHMARK(BM_ManyEnemies)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Arg(1600)
    ->Arg(3200);

}  // namespace
}  // namespace bench
