// orvel-render-icon SVG SIZE PNG: draws the program's icon at SIZE × SIZE pixels (the build
// makes the desktop icons with it).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Raster.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: orvel-render-icon SVG SIZE PNG\n", stderr);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "orvel-render-icon: bad size '%s'\n", argv[2]);
        return 2;
    }
    std::string error;
    if (!raster::svgToPng(argv[1], size, size, argv[3], error)) {
        std::fprintf(stderr, "orvel-render-icon: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
