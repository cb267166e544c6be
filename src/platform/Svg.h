#pragma once
// SVG pictures drawn to pixels: the same reader and the same pixels as SDL_image's, a little over
// twice as fast (third_party/nanosvg says what was changed).
#include <SDL.h>

#include <cstddef>

struct NSVGimage;
struct NSVGrasterizer;
struct NSVGshape;

namespace svg {
// One picture drawn a few shapes at a time, so that a large one can be drawn across frames: the
// same pixels as draw() once whole.
class Drawing {
public:
    // Reads the SVG text (the reading itself is not divided); failed() when it cannot be read.
    Drawing(const char* text, size_t size, int w, int h);
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    bool failed() const { return _failed; }
    bool done() const { return _done; }
    // Draws shapes, at least one, until `seconds` have passed; true once the picture is whole or
    // has failed.
    bool step(double seconds);
    // The whole picture, for the caller to free; null while not whole or when it failed.
    SDL_Surface* take();

private:
    NSVGimage* _image = nullptr;
    NSVGrasterizer* _rasterizer = nullptr;
    NSVGshape* _next = nullptr;
    SDL_Surface* _surface = nullptr;
    float _scale = 1.0f;
    bool _failed = false, _done = false;
};

// The SVG text drawn to fit w × h (its shape kept, as SDL_image's IMG_LoadSizedSVG_RW draws it),
// as an RGBA32 surface the caller frees; null, with SDL's error set, when it cannot be read.
SDL_Surface* draw(const char* text, size_t size, int w, int h);
// The same, of the file at `path`.
SDL_Surface* drawFile(const char* path, int w, int h);
}  // namespace svg
