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

// The rectangle a saved placement gets on today's desktop: on the display it stood on (else the
// first), no larger than that display's usable area and wholly inside it.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};
Rect fitToDesktop(const WindowPlacement& saved, const Rect* displays, int displayCount);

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
    // The frame's left and top edges (x, y) as last seen while windowed.
    Rect borders() const;

    SDL_Window* _window;
    Rect _windowed;  // the inside's last rectangle seen while neither full screen nor maximised
    mutable Rect _borders;
};

}  // namespace desktop
