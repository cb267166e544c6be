#pragma once
// Pictures from the game's SVG art as PNG files, drawn by the same reader as the game's sprites
// (the desktop icons are made this way at build time).
#include <string>

namespace raster {
// Draws the SVG at w × h pixels into a PNG; false, with SDL's reason in `error`, when it cannot.
bool svgToPng(const std::string& svgPath, int w, int h, const std::string& pngPath, std::string& error);
}  // namespace raster
