/*
 * Draws SVG text into a 32-bit RGBA surface with nanosvg, in slices of time so that a large image
 * can be spread over frames. The Drawing constructor parses, picks the scale and allocates; step()
 * must then be called until it returns true, after which take() hands over the surface. A failure
 * sets both _failed and _done, so stepping ends at once and take() gives null. draw() and
 * drawFile() run the whole sequence in one call.
 */
#include "platform/Svg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The reader takes SDL's allocator and SDL's mathematics, as it does inside SDL_image: the same
// functions give the same pixels.
#define free SDL_free
// These names must be replaced before nanosvg is included, and after the standard headers, whose
// own declarations would otherwise be rewritten.
#define malloc SDL_malloc
#undef memcpy
#define memcpy SDL_memcpy
#undef memset
#define memset SDL_memset
#define qsort SDL_qsort
#define realloc SDL_realloc
#define sscanf SDL_sscanf
#undef strchr
#define strchr SDL_strchr
#undef strcmp
#define strcmp SDL_strcmp
#undef strncmp
#define strncmp SDL_strncmp
#undef strncpy
// Unlike strncpy, SDL_strlcpy ends the copy with a null inside the given size, so at most size - 1
// characters are copied.
#define strncpy SDL_strlcpy
#define strlen SDL_strlen
#define strstr SDL_strstr
#define strtol SDL_strtol
#define strtoll SDL_strtoll
#define acosf SDL_acosf
#define atan2f SDL_atan2f
#define cosf SDL_cosf
#define ceilf SDL_ceilf
#define fabs SDL_fabs
#define fabsf SDL_fabsf
#define floorf SDL_floorf
#define fmodf SDL_fmodf
#define pow SDL_pow
#define sinf SDL_sinf
#define sqrt SDL_sqrt
#define sqrtf SDL_sqrtf
#define tanf SDL_tanf
#define roundf SDL_roundf
#undef HAVE_STDIO_H
// Gives the nanosvg functions internal linkage, so they can't clash with another copy linked into
// the program.
#define NSVG_EXPORT static
#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"

namespace svg {

Drawing::Drawing(const char* text, size_t size, int w, int h) {
    std::string copy(text, size);  // the reader writes into its text
    // At 96 dots per inch, a width of 1in becomes 96 pixels.
    _image = nsvgParse(copy.data(), "px", 96.0f);
    if (!_image || _image->width <= 0.0f || _image->height <= 0.0f) {
        SDL_SetError("Couldn't parse SVG image");
        _failed = _done = true;
        return;
    }
    _rasterizer = nsvgCreateRasterizer();
    if (!_rasterizer) {
        SDL_SetError("Couldn't create SVG rasterizer");
        _failed = _done = true;
        return;
    }
    // The drawing keeps its proportions: 100x50 asked to fit 200x60 takes the smaller of 2 and 1.2
    // and becomes 120x60. With only a width of 200 it becomes 200x100. Sizes are rounded up, so a
    // fractional last pixel isn't cut off.
    if (w > 0 && h > 0) _scale = SDL_min(static_cast<float>(w) / _image->width, static_cast<float>(h) / _image->height);
    else if (w > 0) _scale = static_cast<float>(w) / _image->width;
    else if (h > 0) _scale = static_cast<float>(h) / _image->height;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(SDL_ceilf(_image->width * _scale)),
                                              static_cast<int>(SDL_ceilf(_image->height * _scale)), 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (!_surface || !nsvgRasterizeBegin(_rasterizer, static_cast<unsigned char*>(_surface->pixels), _surface->w,
                                         _surface->h, _surface->pitch)) {
        _failed = _done = true;
        return;
    }
    _next = _image->shapes;
}

Drawing::~Drawing() {
    SDL_FreeSurface(_surface);
    if (_rasterizer) nsvgDeleteRasterizer(_rasterizer);
    if (_image) nsvgDelete(_image);
}

bool Drawing::step(double seconds) {
    if (_done) return true;
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget = static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    while (_next) {
        nsvgRasterizeShape(_rasterizer, _next, 0.0f, 0.0f, _scale);
        _next = _next->next;
        // Checked after drawing, so each call finishes at least one shape even with a budget of
        // zero; a single slow shape can overrun it.
        if (SDL_GetPerformanceCounter() - start >= budget) break;
    }
    if (_next) return false;
    // Reached once, in the call that draws the last shape, or in the first call if the image has
    // no shapes.
    nsvgRasterizeEnd(_rasterizer);
    _done = true;
    return true;
}

SDL_Surface* Drawing::take() {
    if (!_done || _failed) return nullptr;
    SDL_Surface* s = _surface;
    // The caller now owns the surface and frees it; the destructor then has nothing to free, and a
    // second take() returns null.
    _surface = nullptr;
    return s;
}

SDL_Surface* draw(const char* text, size_t size, int w, int h) {
    Drawing d(text, size, w, h);
    while (!d.step(1.0)) {}
    return d.take();
}

SDL_Surface* drawFile(const char* path, int w, int h) {
    size_t size = 0;
    void* text = SDL_LoadFile(path, &size);
    if (!text) return nullptr;
    SDL_Surface* surface = draw(static_cast<const char*>(text), size, w, h);
    SDL_free(text);
    return surface;
}

}  // namespace svg
