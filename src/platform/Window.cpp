#include "platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Svg.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/Page.h"
#endif

namespace desktop {

namespace {

constexpr int kLogicalW = 1080;
constexpr int kLogicalH = 2340;
// An eighth of the reference size: the smallest window whose buttons can still be hit.
constexpr int kMinW = kLogicalW / 8;
constexpr int kMinH = kLogicalH / 8;
constexpr int kIconPx = 64;

bool isVirtualDriver(const char* name) {
    return std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0 || std::strcmp(name, "evdev") == 0;
}

bool set(const char* name) { return name && *name; }

std::vector<Rect> usableDisplays() {
    std::vector<Rect> out;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        if (r.w > 0 && r.h > 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

// The largest window of the game's aspect within 90 % of the first display.
Rect defaultSize() {
    SDL_Rect usable{0, 0, kLogicalW / 2, kLogicalH / 2};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) usable = {0, 0, mode.w, mode.h};
    }
    const float fitH = std::min(usable.h * 0.9f, usable.w * 0.9f * kLogicalH / kLogicalW);
    const int h = std::max(1, static_cast<int>(fitH));
    const int w = std::max(1, static_cast<int>(fitH * kLogicalW / kLogicalH));
    return {0, 0, w, h};
}

void setIcon(SDL_Window* window) {
    const std::string path = Assets::root() + "/icon/orvel.svg";
    // A window without its icon is still the game.
    if (SDL_Surface* icon = svg::drawFile(path.c_str(), kIconPx, kIconPx)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

}  // namespace

VideoStart startVideo(std::string& error) {
    constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (set(SDL_getenv("SDL_VIDEODRIVER"))) {
        if (SDL_InitSubSystem(kVideo) == 0) return VideoStart::Opened;
        error = SDL_GetError();
        return VideoStart::Failed;
    }
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name || isVirtualDriver(name)) continue;
        // Without either variable libwayland has no socket to try, and says so on stderr.
        if (std::strcmp(name, "wayland") == 0 && !set(SDL_getenv("WAYLAND_DISPLAY")) &&
            !set(SDL_getenv("XDG_RUNTIME_DIR")))
            continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, name);
        const bool opened = SDL_InitSubSystem(kVideo) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (opened) return VideoStart::Opened;
    }
    return VideoStart::NoDisplay;
}

Rect fitToDesktop(const WindowPlacement& saved, const Rect* displays, int displayCount, Frame frame) {
    if (displayCount <= 0) return {saved.x, saved.y, saved.w, saved.h};
    const int frameW = std::max(0, frame.left) + std::max(0, frame.right);
    const int frameH = std::max(0, frame.top) + std::max(0, frame.bottom);
    // The display holding the frame's centre; else the one it overlaps most; else the first.
    const long outerW = saved.w + static_cast<long>(frameW), outerH = saved.h + static_cast<long>(frameH);
    const long cx = saved.x + outerW / 2, cy = saved.y + outerH / 2;
    int best = 0;
    long bestScore = -1;
    for (int i = 0; i < displayCount; ++i) {
        const Rect& d = displays[i];
        long score = 0;
        if (cx >= d.x && cx < d.x + static_cast<long>(d.w) && cy >= d.y && cy < d.y + static_cast<long>(d.h)) {
            score = 1L << 62;
        } else {
            const long ow =
                std::min<long>(saved.x + outerW, d.x + static_cast<long>(d.w)) - std::max<long>(saved.x, d.x);
            const long oh =
                std::min<long>(saved.y + outerH, d.y + static_cast<long>(d.h)) - std::max<long>(saved.y, d.y);
            score = ow > 0 && oh > 0 ? ow * oh : 0;
        }
        if (score > bestScore) bestScore = score, best = i;
    }
    const Rect& d = displays[best];
    // Room for the inside once the frame has its share of the display.
    const int roomW = std::max(1, d.w - frameW), roomH = std::max(1, d.h - frameH);
    Rect r{0, 0, saved.w, saved.h};
    if (r.w > roomW || r.h > roomH) {
        // Shrunk as a whole, so the game is not letterboxed inside a window of another shape.
        const double k = std::min(static_cast<double>(roomW) / r.w, static_cast<double>(roomH) / r.h);
        r.w = std::min(roomW, static_cast<int>(std::lround(r.w * k)));
        r.h = std::min(roomH, static_cast<int>(std::lround(r.h * k)));
    }
    r.w = std::clamp(r.w, std::min(kMinW, roomW), roomW);
    r.h = std::clamp(r.h, std::min(kMinH, roomH), roomH);
    r.x = std::clamp(saved.x, d.x, std::max(d.x, d.x + d.w - r.w - frameW));
    r.y = std::clamp(saved.y, d.y, std::max(d.y, d.y + d.h - r.h - frameH));
    return r;
}

Window* Window::open(const std::string& title, int w, int h, const WindowPlacement& saved, std::string& error) {
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (w <= 0 || h <= 0) {
        const std::vector<Rect> displays = usableDisplays();
        if (saved.known && saved.w > 0 && saved.h > 0) {
            const Rect r = fitToDesktop(saved, displays.data(), static_cast<int>(displays.size()));
            x = r.x, y = r.y, w = r.w, h = r.h;
        } else {
            const Rect r = defaultSize();
            w = r.w, h = r.h;
        }
    }
    // Hidden until it is placed, so a full-screen start does not flash a window first.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
#ifdef __EMSCRIPTEN__
    // SDL's software drawing in a browser fills a surface of the canvas's CSS size: at a higher
    // pixel ratio it would cover a corner of the canvas while touches span all of it.
    if (!page::hasWebGL()) flags &= ~SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    SDL_Window* win = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
    if (!win) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(win, kMinW, kMinH);
    setIcon(win);
    auto* window = new Window(win);
    if (saved.known && saved.fullscreen) SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(win);
    if (x != SDL_WINDOWPOS_CENTERED) {
        // The frame is known only once the window manager has framed the shown window.
        window->_restored = saved;
        window->_fitPending = true;
        // A window manager may have framed it already; if not, the window events that its
        // framing brings fit it (handle). Waiting for them here cost every start 0.2 s where no
        // window manager runs.
        SDL_PumpEvents();
        window->fitFrameOnce();
    }
    return window;
}

Window::Window(SDL_Window* w) : _window(w) {
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
}

Window::~Window() { SDL_DestroyWindow(_window); }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::fitFrameOnce() {
    if (!_fitPending) return;
    if (fullscreen()) return;  // fitted when full screen is left: that rectangle is kept
    Frame f;
    if (SDL_GetWindowBordersSize(_window, &f.top, &f.left, &f.bottom, &f.right) != 0) {
        _fitPending = false;  // a driver without frames: the inside was fitted already
        return;
    }
    if (f.top <= 0 && f.left <= 0 && f.bottom <= 0 && f.right <= 0) return;
    _fitPending = false;
    const std::vector<Rect> displays = usableDisplays();
    const Rect r = fitToDesktop(_restored, displays.data(), static_cast<int>(displays.size()), f);
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    if (w != r.w || h != r.h) SDL_SetWindowSize(_window, r.w, r.h);
    // SDL places the inside; the frame's corner lies its borders above and left of it.
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    if (x - f.left != r.x || y - f.top != r.y) SDL_SetWindowPosition(_window, r.x + f.left, r.y + f.top);
    rememberWindowedRect();
}

void Window::rememberWindowedRect() {
    if (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
    borders();
}

Rect Window::borders() const {
    // Only a decorated window has them; full screen, the frame is gone and the last ones stand.
    int top = 0, left = 0;
    if (!fullscreen() && SDL_GetWindowBordersSize(_window, &top, &left, nullptr, nullptr) == 0) {
        _borders.x = left;
        _borders.y = top;
    }
    return _borders;
}

void Window::toggleFullscreen() {
    if (fullscreen()) {
        SDL_SetWindowFullscreen(_window, 0);
        // Not every driver puts the window back as it was; the full-screen size would stick.
        SDL_SetWindowSize(_window, _windowed.w, _windowed.h);
        const Rect b = borders();
        SDL_SetWindowPosition(_window, _windowed.x - b.x, _windowed.y - b.y);
    } else {
        rememberWindowedRect();
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

WindowPlacement Window::placement() const {
    WindowPlacement p;
    p.known = true;
    p.x = _windowed.x;
    p.y = _windowed.y;
    // A window manager puts the frame, not the inside, where a window asks to be: kept as the
    // frame's corner, the window comes back where it was instead of a title bar lower each run.
    const Rect b = borders();
    p.x -= b.x;
    p.y -= b.y;
    p.w = _windowed.w;
    p.h = _windowed.h;
    p.fullscreen = fullscreen();
    return p;
}

bool Window::handle(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN) {
        if (e.key.repeat || e.key.windowID != SDL_GetWindowID(_window)) return false;
        const SDL_Keycode key = e.key.keysym.sym;
        const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) != 0;
        if (key != SDLK_F11 && !altEnter) return false;
        toggleFullscreen();
        return true;
    }
    if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(_window)) return false;
    fitFrameOnce();
    switch (e.window.event) {
    case SDL_WINDOWEVENT_MOVED: rememberWindowedRect(); return false;
    case SDL_WINDOWEVENT_SIZE_CHANGED: rememberWindowedRect(); return true;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
    }
}

}  // namespace desktop
