#pragma once
// The bosses' template settings: which variant each boss is and the timings and walls of its
// attacks. The battle scene builds its boss templates from this table and the codex tells the
// same numbers. A value of 0 keeps an attack off.
#include <vector>

struct BossTemplate {
    // Mini-bosses: MiniBoss00, 01, 11, 21. Final bosses: FinalBoss00 (volley), 01 (walls), 02 (both).
    enum class Variant { Plain, Volley, Walls, VolleyAndWalls } variant = Variant::Plain;
    float superHitTime = 0.0f;           // seconds between volleys
    int countOfContinuousSuperHits = 0;  // shots per volley
    float startSuperHitTime = 0.0f;      // seconds after spawn when the walls rise
    int HPOfWall = 0;
    int CountOfWalls = 0;  // mini-bosses: 1, 3 or any other value for 6; final bosses: 6
};

// The mini-bosses of a sub-location, by first-level wave.
const std::vector<BossTemplate>& miniBossTemplates(int subLocation);
// The final boss of a sub-location.
const BossTemplate& finalBossTemplate(int subLocation);
