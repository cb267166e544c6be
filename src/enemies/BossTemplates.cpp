#include "enemies/BossTemplates.h"

namespace {
using V = BossTemplate::Variant;
}

const std::vector<BossTemplate>& miniBossTemplates(int subLocation) {
    // Sub-location 0: a plain first boss, a shooter, then a wall builder. Sub-locations 1 and 2
    // share one line-up.
    static const std::vector<BossTemplate> first = {
        {V::Plain},
        {V::Volley, 6.0f, 3},
        {V::Walls, 0.0f, 0, 4.0f, 8, 3},
    };
    static const std::vector<BossTemplate> later = {
        {V::Volley, 6.0f, 3},
        {V::Walls, 0.0f, 0, 4.0f, 8, 3},
        {V::VolleyAndWalls, 6.0f, 3, 4.0f, 8, 6},
        {V::VolleyAndWalls, 5.0f, 4, 3.0f, 10, 6},
    };
    return subLocation == 0 ? first : later;
}

const BossTemplate& finalBossTemplate(int subLocation) {
    // Three shots every 8 s: five every 5 s from both bosses took about ten tile hit points per
    // 5 s, two volleys before the bosses even reached the shot line, and no castle half (fifty
    // hit points) outlasted the time the heroes need for the bosses and their escorts. The third
    // village's bosses keep their walls; with five shots every 5 s its final wave was never won.
    static const BossTemplate finals[3] = {
        {V::Volley, 8.0f, 3},
        {V::Walls, 0.0f, 0, 4.0f, 10, 6},
        {V::VolleyAndWalls, 8.0f, 3, 4.0f, 10, 6},
    };
    return finals[subLocation == 0 ? 0 : subLocation == 1 ? 1 : 2];
}
