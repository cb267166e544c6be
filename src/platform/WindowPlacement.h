#pragma once
// Where the player's window stands on the desktop, kept between runs. The rectangle is the
// windowed one (in the desktop's points), remembered while the game is full screen, so leaving
// full screen goes back to it.
struct WindowPlacement {
    bool known = false;  // false: the default size, centred on the first display
    int x = 0, y = 0;
    int w = 0, h = 0;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};
