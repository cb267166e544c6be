#pragma once
// Relaxed difficulty: every value it changes, one row per village, tuned with the lab's beginner
// bot (orvel-lab play --bot beginner --difficulty relaxed). The battle reads them through
// relaxedRules() and the codex prints them; Classic and the tutorial never read this table.
#include <array>

struct RelaxedVillage {
    float enemyHealth;  // factor on regular monsters' hit points (bosses are built from them)
    int monsterMana;    // factor on the mana a monster gives (bosses' follows)
    int costStep;       // a summon's and a tile's price starts at this and grows by it (Classic: 11)
};

// A beginner loses heroes with every tile that falls and pays ever more for the next: cheaper
// summons and more mana per monster keep the castle manned, the health factor does the rest.
inline constexpr std::array<RelaxedVillage, 3> kRelaxedTable = {{
    {0.6f, 2, 5},
    {0.4f, 2, 5},
    {0.4f, 2, 4},
}};

// The row of a village; any other sub-location reads the nearest.
const RelaxedVillage& relaxedRules(int subLocation);
