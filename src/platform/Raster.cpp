/*
 * Draws an SVG into a surface held only for the PNG save and freed whether or not that works.
 */
#include "platform/Raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Svg.h"

namespace raster {

bool svgToPng(const std::string& svgPath, int w, int h, const std::string& pngPath, std::string& error) {
    SDL_Surface* picture = svg::drawFile(svgPath.c_str(), w, h);
    if (!picture) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(picture, pngPath.c_str()) == 0;
    // Copied before the free, since a later SDL call may replace the message.
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(picture);
    return ok;
}

}  // namespace raster
