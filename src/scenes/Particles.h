#pragma once
// The look of every particle effect of the game, in one place: the castle's, the enemies', the
// heroes' and their super hits', the destroy bursts and the story's stars. The scene builders
// only hang them on their objects.
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace scenes::particles {

using Settings = ParticleEffect::Settings;

// The castle: stone chips and dust where a tower falls, the repair glow, the fire tiles' flames.
Settings castleDebris();
Settings castleDust();
Settings repairPluses();
Settings fireTileFlames();

// The lasting effects on an enemy (fire, frost, spike blood), `k` times an ordinary enemy's size.
Settings enemyFire(float k);
Settings enemyFrost(float k);
Settings enemyBlood(float k);
Settings bossShotSmoke();

// The bursts of a destroy effect, bottom to top: each its own particle effect.
std::vector<Settings> regularEnemyDestroy();
std::vector<Settings> miniBossDestroy();
std::vector<Settings> finalBossDestroy();
std::vector<Settings> wallDestroy();

// The heroes: entering the battle, a power-up, the super hit (in the hero's colour), a freeze.
Settings heroSpawn();
Settings heroPowerUp();
Settings heroMegaHit(Color color);
Settings heroFrozen();
// What rises from a super hit's field as long as it lies, and the sparks a ball trails.
Settings fieldRising(const std::string& particle, Color color, float rate, Vec2 box);
Settings ballSparks(const std::string& particle, Color color);

// Stars drifting over the story's pictures.
Settings storyStars();

}  // namespace scenes::particles
