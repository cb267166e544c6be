// Preloaded into the game by first_frame.py: at the first frame shown (the first
// SDL_RenderPresent) it writes the wall-clock time and the process's CPU time so far, in
// nanoseconds, to the file named by ORVEL_FIRST_FRAME_FILE and ends the process at once, so
// nothing after the first frame is timed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    void (*real)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (real) real(renderer);
    struct timespec t, cpu;
    clock_gettime(CLOCK_REALTIME, &t);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const char* path = getenv("ORVEL_FIRST_FRAME_FILE");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (out) {
        fprintf(out, "%lld %lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec,
                (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
        fclose(out);
    }
    _exit(0);
}
