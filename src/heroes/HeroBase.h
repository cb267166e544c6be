#pragma once
// The base values of the ten hero types: what each type writes on every activation before its
// stats are worked out for its merge level and power-ups. One table, read by the heroes and by
// the codex, so the two never tell different numbers. A value no attack of the type reads is 0.
#include <array>

struct HeroBase {
    int harm = 0;
    float accuracy = 0.0f;     // radians either side of the aim
    float attackSpeed = 0.0f;  // seconds between attacks
    int superHitHarm = 0;
    float superHitTime = 0.0f;  // seconds of the super hit's lasting effect
};

// The hero types, in the order the codex shows them.
inline constexpr std::array<int, 10> kHeroTypes{0, 1, 2, 3, 4, 5, 10, 15, 22, 27};

// The base values of a hero type; nullptr for a number that is no hero type.
const HeroBase* heroBase(int type);
