#include "lab/Tools.h"

#include <cstdio>

namespace lab {
// The bot and the soak need the drag controller; until it exists they say so and fail.
int runPlay(const PlayOptions&, std::ostream&) {
    std::fprintf(stderr, "orvel-lab play: the bot is not available in this build yet\n");
    return 3;
}
int runSoak(const SoakOptions&, std::ostream&) {
    std::fprintf(stderr, "orvel-lab soak: the soak is not available in this build yet\n");
    return 3;
}
}  // namespace lab
