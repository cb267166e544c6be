#pragma once
// SVG pictures drawn to pixels: the same reader and the same pixels as SDL_image's, a little over
// twice as fast (third_party/nanosvg says what was changed).
#include <SDL.h>

#include <cstddef>

namespace svg {
// The SVG text drawn to fit w × h (its shape kept, as SDL_image's IMG_LoadSizedSVG_RW draws it),
// as an RGBA32 surface the caller frees; null, with SDL's error set, when it cannot be read.
SDL_Surface* draw(const char* text, size_t size, int w, int h);
// The same, of the file at `path`.
SDL_Surface* drawFile(const char* path, int w, int h);
}  // namespace svg
