#pragma once
// The player's desktop window (engine-internal): video on a real display only, the window placed
// where it stood last time within today's desktop, full screen on F11 or Alt+Enter.
#include <string>

#include "platform/WindowPlacement.h"

struct SDL_Window;
union SDL_Event;

namespace desktop {

enum class VideoStart { Opened, NoDisplay, Failed };

// Starts SDL's video. With SDL_VIDEODRIVER set, exactly as asked (the lab and the tests ask for
// the offscreen driver); unset, only on a driver that shows the window to someone: SDL's virtual
// drivers would run an invisible game.
VideoStart startVideo(std::string& error);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};
// What a window manager draws around the inside: the title bar and the borders, in points.
struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
};
// The rectangle a saved placement gets on today's desktop: on the display it stood on (else the
// first), with its frame wholly inside that display's usable area; a window too large for it
// shrinks keeping its shape. x and y are the frame's corner, w and h the inside's size.
Rect fitToDesktop(const WindowPlacement& saved, const Rect* displays, int displayCount, Frame frame = {});

// Keeps track of one window's placement and toggles its full screen.
class Window {
public:
    // Opens a resizable, high-DPI window: w × h when given, else where `saved` says, else the
    // largest size of the game's aspect that fits 90 % of the desktop, centred.
    static Window* open(const std::string& title, int w, int h, const WindowPlacement& saved, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return _window; }
    // Reads a window or key event; true when the picture must be drawn again in full (the
    // window was shown, resized or uncovered).
    bool handle(const SDL_Event& e);
    void toggleFullscreen();
    bool fullscreen() const;
    WindowPlacement placement() const;

private:
    explicit Window(SDL_Window* w);
    void rememberWindowedRect();
    // Once the window manager has told the frame's size, pulls the whole frame inside the
    // desktop (the inside alone was fitted before the frame was known).
    void fitFrameOnce();
    // The frame's left and top edges (x, y) as last seen while windowed.
    Rect borders() const;

    SDL_Window* _window;
    Rect _windowed;  // the inside's last rectangle seen while neither full screen nor maximised
    mutable Rect _borders;
    WindowPlacement _restored;  // the saved placement still to be fitted with its frame
    bool _fitPending = false;
};

}  // namespace desktop
