#pragma once
// When a window is drawn again, and how much of it (engine-internal). A frame whose drawing is
// the same as the picture on screen is neither drawn nor presented; a frame that changes little
// is drawn only where it changed, on a renderer whose target keeps its pixels (the software one);
// anything else is drawn whole. Frames, drawn or not, come at most at the display's rate: vsync
// holds them where the renderer has it, a sleep until the next frame is due where it has not.
#include <SDL.h>

#include <cstdint>

#include "platform/DrawList.h"
#include "platform/Renderer.h"

// The time the pace reads and sleeps on: SDL's performance counter by default; tests set their own.
struct PaceClock {
    virtual ~PaceClock() = default;
    virtual Uint64 now() = 0;        // performance-counter ticks
    virtual Uint64 frequency() = 0;  // ticks per second
    virtual void sleep(Uint32 ms) = 0;
};

class Redraw {
public:
    // The target no longer shows the last frame shown (a new window surface, an uncovered window,
    // a read-back that drew into it): the next frame is drawn whole.
    void invalidate() { _whole = true; }

    // Shows `frame` if it differs from the frame on screen; `frame` then becomes that frame.
    // `keepsPixels`: the target holds the last frame's pixels, so parts may be drawn alone.
    // `margin`: logical pixels around each change that drawing may still touch (rounding,
    // filtering). `textureDeaths`: textures destroyed so far. False when nothing was drawn.
    bool show(SDL_Renderer* r, DrawList& frame, bool keepsPixels, float margin, uint64_t textureDeaths);

    // Sleeps until the next frame is due. `vsync`: the renderer presents in step with the display,
    // so only frames far too soon (vsync asked for and ignored) are held back.
    void pace(SDL_Window* window, bool vsync);
    // The same for a display of `hz`, on `clock`.
    void pace(int hz, bool vsync, PaceClock& clock);

    const DrawStats& stats() const { return _stats; }
    // The frame on screen, as recorded.
    const DrawList& shown() const { return _shown; }

private:
    DrawList _shown;
    bool _whole = true;
    uint64_t _deathsSeen = 0;
    Uint64 _nextFrame = 0;  // performance-counter time the next frame is due (no vsync)
    Uint64 _lastFrame = 0;  // when the last frame ended (vsync)
    DrawStats _stats;
};
