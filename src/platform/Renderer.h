#pragma once
// Draws a scene with SDL2: world sprites, particles and trails by sorting order through the
// scene's main camera, then every canvas. SVG sprites are rasterised once at the size they are
// drawn and cached. The game's viewport keeps the 1080 × 2340 aspect: the window is letterboxed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/WindowPlacement.h"

class GameObject;
class Scene;
class DrawList;
struct SDL_Renderer;

// A text the last draw put on the screen, in canvas pixels (origin lower left, y up), for
// layout checks: where it was to stand and where its lines went.
struct DrawnText {
    const GameObject* object = nullptr;  // the label's, or the dropdown's for its caption
    std::string text;
    Rect box;  // the rectangle it was laid out in
    Rect ink;  // what its lines cover as drawn
    // The narrowest line's squeeze to fit the box (1: none), and the size drawn after it.
    float narrowed = 1.0f;
    float emCanvas = 0.0f;
    int lines = 0;
};

// How often frames were asked for, drawn and shown, and drawn only where they changed.
struct DrawStats {
    unsigned long frames = 0;   // presents asked for
    unsigned long shown = 0;    // frames drawn and shown; the others changed nothing on screen
    unsigned long inParts = 0;  // of those, drawn only where they changed
};

// How opening the player's window went.
struct WindowOpening {
    enum class Result { Opened, NoDisplay, Failed };
    Result result = Result::Failed;
    std::string error;  // SDL's words when it failed
};

class Renderer {
public:
    // A resizable, high-DPI window: w × h when given, else where `saved` stood (within today's
    // desktop), else the largest size of the reference aspect that fits 90 % of the desktop.
    // Mouse and fingers both become touches (Input); F11 and Alt+Enter toggle full screen.
    // Without SDL_VIDEODRIVER it opens only on a real display (NoDisplay otherwise).
    static std::unique_ptr<Renderer> openWindow(const std::string& title, int w, int h, const WindowPlacement& saved,
                                                WindowOpening* outcome = nullptr);
    // Renders into a hidden target of w × h pixels (for the lab's screenshots and benchmarks;
    // works on the offscreen video driver).
    static std::unique_ptr<Renderer> openOffscreen(int w, int h);
    virtual ~Renderer() = default;

    // Turns window events into Input calls and sets Screen's size; returns false on quit.
    virtual bool pollEvents() = 0;
    // Records what the scene shows; nothing is drawn yet.
    virtual void draw(Scene& scene) = 0;
    // Draws and shows the recorded frame if it changes what is on screen (only the parts that
    // changed where the target keeps its pixels), then waits for the display's next frame.
    virtual void present() = 0;
    // At most about this much of a frame goes to making pictures (0, the default: no limit). What a
    // frame could not make is made over the next frames while the screen keeps the last whole
    // frame, for a few seconds at most: on a slow device a new scene comes a moment later instead
    // of stopping the page for as long as its pictures take.
    virtual void setPictureTime(double seconds) = 0;
    // The last present() showed a whole frame: false while it kept the screen as it was.
    virtual bool shownWhole() const = 0;
    virtual DrawStats drawStats() const = 0;
    // Writes what the last draw produced as a PNG.
    virtual bool saveScreenshot(const std::string& pngPath) = 0;
    // SDL's id of the window (0 for an offscreen target): events for it carry this id.
    virtual unsigned windowId() const = 0;
    // The window's placement now (unknown for an offscreen target).
    virtual WindowPlacement placement() const = 0;
    // What the sprites' pictures take now, and the bytes above which the least recently drawn go
    // (RasterCache.h).
    virtual size_t rasterBytes() const = 0;
    virtual void setRasterBudget(size_t bytes) = 0;
    // Fonts open now, one per pixel size and weight in use lately.
    virtual size_t openFonts() const = 0;
    // Keeps, from the next draw on, what each draw does with its texts (off by default).
    virtual void recordTexts(bool on) = 0;
    virtual const std::vector<DrawnText>& drawnTexts() const = 0;

    // For tests and benchmarks: drawing as it was first written, every frame the whole target
    // cleared and filled with the background, tints by SDL's colour modulation and turned
    // pictures by SDL's turned copy; off (the default), only what shows is drawn, colour-only
    // tints come from pictures tinted once and turned pictures are two textured triangles. The
    // two ways may take turns frame by frame on one renderer, sharing its pictures.
    virtual void setStraightDrawing(bool straight) = 0;
    // The calls of the frame on screen, and the SDL renderer that drew them.
    virtual const DrawList& shownFrame() const = 0;
    virtual SDL_Renderer* sdlRenderer() const = 0;
    // The target's pixels as they stand (ARGB, rows from the top), letterbox bars included.
    virtual bool readTarget(std::vector<uint32_t>& argb, int& w, int& h) = 0;
};
