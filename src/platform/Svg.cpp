#include "platform/Svg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The reader takes SDL's allocator and SDL's mathematics, as it does inside SDL_image: the same
// functions give the same pixels.
#define free SDL_free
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
#define NSVG_EXPORT static
#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"

namespace svg {

SDL_Surface* draw(const char* text, size_t size, int w, int h) {
    std::string copy(text, size);  // the parser writes into its text
    NSVGimage* image = nsvgParse(copy.data(), "px", 96.0f);
    if (!image || image->width <= 0.0f || image->height <= 0.0f) {
        if (image) nsvgDelete(image);
        SDL_SetError("Couldn't parse SVG image");
        return nullptr;
    }
    NSVGrasterizer* rasterizer = nsvgCreateRasterizer();
    if (!rasterizer) {
        nsvgDelete(image);
        SDL_SetError("Couldn't create SVG rasterizer");
        return nullptr;
    }
    float scale = 1.0f;
    if (w > 0 && h > 0) scale = SDL_min(static_cast<float>(w) / image->width, static_cast<float>(h) / image->height);
    else if (w > 0) scale = static_cast<float>(w) / image->width;
    else if (h > 0) scale = static_cast<float>(h) / image->height;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(SDL_ceilf(image->width * scale)),
                                       static_cast<int>(SDL_ceilf(image->height * scale)), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface)
        nsvgRasterize(rasterizer, image, 0.0f, 0.0f, scale, static_cast<unsigned char*>(surface->pixels), surface->w,
                      surface->h, surface->pitch);
    nsvgDeleteRasterizer(rasterizer);
    nsvgDelete(image);
    return surface;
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
