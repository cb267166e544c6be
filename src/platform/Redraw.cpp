#include "platform/Redraw.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kLogicalW = 1080;
constexpr int kLogicalH = 2340;
// Changes covering more of the screen than this are drawn whole: parts would cost as much.
constexpr double kMostOfTheScreen = 0.5;

}  // namespace

bool Redraw::show(SDL_Renderer* r, DrawList& frame, bool keepsPixels, float margin, uint64_t textureDeaths) {
    ++_stats.frames;
    if (frame.empty()) return false;  // nothing recorded: the screen stays as it is
    bool whole = _whole || !keepsPixels || textureDeaths != _deathsSeen;
    std::vector<SDL_Rect> parts;
    if (!_whole && textureDeaths == _deathsSeen) {
        parts = frame.changedAreas(_shown, margin);
        if (parts.empty()) return false;  // the same picture: nothing to draw, nothing to show
        double area = 0.0;
        for (const SDL_Rect& p : parts) area += static_cast<double>(p.w) * p.h;
        if (area > kMostOfTheScreen * kLogicalW * kLogicalH) whole = true;
    }
    if (whole) {
        // The target keeps the last frame's pixels and the letterbox bars their black: it is
        // cleared only when new, when it keeps nothing, or when the frame leaves pixels unpainted.
        frame.replay(r, nullptr, _whole || !keepsPixels || frame.needsClear());
    } else {
        for (const SDL_Rect& p : parts) frame.replay(r, &p);
        ++_stats.inParts;
    }
    SDL_RenderPresent(r);
    ++_stats.shown;
    std::swap(_shown, frame);
    frame.clear();
    _whole = false;
    _deathsSeen = textureDeaths;
    return true;
}

namespace {

class SdlClock : public PaceClock {
public:
    Uint64 now() override { return SDL_GetPerformanceCounter(); }
    Uint64 frequency() override { return SDL_GetPerformanceFrequency(); }
    void sleep(Uint32 ms) override { SDL_Delay(ms); }
};

}  // namespace

void Redraw::pace(SDL_Window* window, bool vsync) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
    SdlClock clock;
    pace(hz, vsync, clock);
}

void Redraw::pace(int hz, bool vsync, PaceClock& clock) {
    const Uint64 freq = clock.frequency();
    const Uint64 period = freq / static_cast<Uint64>(hz);
    const Uint64 now = clock.now();
    if (vsync) {
        // The present waits for the display, whose true rate the whole-hertz figure only rounds:
        // a frame is held back only when it comes far too soon (the request was ignored), never
        // so long that it would miss the display's next refresh.
        const Uint64 least = period * 9 / 10;
        if (_lastFrame != 0 && now - _lastFrame < least) {
            const Uint32 ms = static_cast<Uint32>((least - (now - _lastFrame)) * 1000 / freq);
            if (ms > 0) clock.sleep(ms);
        }
        _lastFrame = clock.now();
        return;
    }
    // No vsync: frames are due a period apart, drawn or not; a loop a frame behind starts afresh.
    if (_nextFrame == 0 || now > _nextFrame + period) {
        _nextFrame = now + period;
        return;
    }
    if (now < _nextFrame) {
        const Uint32 ms = static_cast<Uint32>((_nextFrame - now) * 1000 / freq);
        if (ms > 0) clock.sleep(ms);  // whole milliseconds: the schedule keeps the rate exact
    }
    _nextFrame += period;
}
