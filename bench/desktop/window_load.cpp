// orvel-window-load [SECONDS]: the heaviest battle load (HeavyLoad.h) in a real window, one game
// frame of 1/60 s per drawn frame, paced by the renderer as the game is. Built for measuring what
// a battle costs on a desktop (bench/desktop/cpu.sh measures its CPU time from outside); prints
// the frames it ran and their rate when the window closes or the time is up.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "../HeavyLoad.h"
#include "platform/Renderer.h"

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 120.0;
    bench::HeavyLoad load;  // headless: the battle is built and warmed up before any window opens
    WindowOpening opening;
    std::unique_ptr<Renderer> window = Renderer::openWindow("Orvel: heaviest wave", 0, 0, {}, &opening);
    if (!window) {
        std::fprintf(stderr, "orvel-window-load: no window: %s\n", opening.error.c_str());
        return 1;
    }
    std::fprintf(stderr, "orvel-window-load: %d enemies, %d heroes, drawing\n", load.enemiesAlive(), load.heroes());
    const auto start = std::chrono::steady_clock::now();
    long frames = 0;
    double elapsed = 0.0;
    while (elapsed < seconds && window->pollEvents()) {
        load.step();
        window->draw(*load.session().scene());
        window->present();
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("orvel-window-load: %ld frames in %.1f s, %.1f per second, %d enemies left\n", frames, elapsed,
                static_cast<double>(frames) / elapsed, load.enemiesAlive());
    return 0;
}
