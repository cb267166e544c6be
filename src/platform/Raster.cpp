/*
 * Loads an SVG through SDL_image at the requested size and saves the surface as a PNG, passing SDL
 * errors back.
 */
#include "platform/Raster.h"

#include <SDL.h>
#include <SDL_image.h>

namespace raster {

bool svgToPng(const std::string& svgPath, int w, int h, const std::string& pngPath, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(svgPath.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(rw, w, h);
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not drawing
    // worked.
    SDL_RWclose(rw);
    if (!picture) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(picture, pngPath.c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(picture);
    return ok;
}

}  // namespace raster
