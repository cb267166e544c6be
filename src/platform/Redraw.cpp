#include "platform/Redraw.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kLogicalW = 1080;
constexpr int kLogicalH = 2340;
// Changes covering more of the screen than this are drawn whole: parts would cost as much.
constexpr double kMostOfTheScreen = 0.5;

double secondsOf(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool Redraw::show(SDL_Renderer* r, DrawList& frame, bool keepsPixels, float margin, uint64_t textureDeaths) {
    ++_stats.frames;
    if (frame.empty()) return false;  // nothing recorded: the screen stays as it is
    bool whole = _whole || !keepsPixels || textureDeaths != _deathsSeen;
    std::vector<SDL_Rect> parts;
    if (!_whole && textureDeaths == _deathsSeen) {
        parts = frame.changedAreas(_shown, margin);
        if (parts.empty()) {
            _presentWaited = false;
            return false;  // the same picture: nothing to draw, nothing to show
        }
        double area = 0.0;
        for (const SDL_Rect& p : parts) area += static_cast<double>(p.w) * p.h;
        if (area > kMostOfTheScreen * kLogicalW * kLogicalH) whole = true;
    }
    if (whole) {
        frame.replay(r);
    } else {
        for (const SDL_Rect& p : parts) frame.replay(r, &p);
        ++_stats.inParts;
    }
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_RenderPresent(r);
    // Vsync held the present back: the display sets the pace of this frame.
    _presentWaited = secondsOf(SDL_GetPerformanceCounter() - before) > 0.004;
    ++_stats.shown;
    std::swap(_shown, frame);
    frame.clear();
    _whole = false;
    _deathsSeen = textureDeaths;
    return true;
}

void Redraw::pace(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / static_cast<Uint64>(hz);
    const Uint64 now = SDL_GetPerformanceCounter();
    // Vsync paced this frame, or the loop fell a frame behind: the next one is due a period on.
    if (_presentWaited || _nextFrame == 0 || now > _nextFrame + period) {
        _nextFrame = now + period;
        return;
    }
    if (now < _nextFrame) {
        const Uint32 ms = static_cast<Uint32>((_nextFrame - now) * 1000 / freq);
        if (ms > 0) SDL_Delay(ms);  // whole milliseconds: the schedule below keeps the rate exact
    }
    _nextFrame += period;
}
