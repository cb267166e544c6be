#pragma once
// The codex's words in the three languages (0 English, 1 Russian, anything else Spanish): the
// names of the hero types and monsters, what each hero's attack and super hit do, and the
// labels of its pages. Numbers are filled in from the live tables by the caller ({h} harm,
// {t} seconds, {n} a count, {w} wall hit points, {s} seconds before the walls).
#include <string>
#include <utility>
#include <vector>

namespace codexText {
std::string heroName(int heroType);
std::string heroAttack(int heroType);
// What the super hit does, with its area and time ({h}, {t}: its level-0 values).
std::string heroSuperHit(int heroType);
// A few words for the mega-attack bubble.
std::string heroSuperHitShort(int heroType);

// Regular monsters by sub-location and level; bosses by their sprite's name.
std::string monsterName(int subLocation, int level);
std::string bossName(const std::string& sprite);
std::string bossPlain();
std::string bossVolley();  // {n} shots every {t} s
std::string bossWalls();   // {n} walls of {w} hit points, {s} s after it comes

std::string title();
std::string heroesTab();
std::string monstersTab();
std::string bossesTab();
std::string attack();
std::string superHit();
std::string harmTable();
std::string speedTable();
std::string aimTable();
std::string noAim();
std::string mergeLevel();  // row heading
std::string powerUps();    // column heading
std::string wave();        // "Wave"
std::string mana();
std::string hitPoints();
std::string speed();     // units a second
std::string miniBoss();  // "Mini-boss of wave {n}"
std::string finalBoss();
// The Relaxed values of a village, from battle/Relaxed.h.
std::string relaxedNote(int sub);

// Replaces every "{key}" by its value.
std::string fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values);
// A number with one decimal ("2.5"), or none when it is whole ("3").
std::string decimal(float v);

// Every text above in the current language, named, for the font check.
std::vector<std::pair<std::string, std::string>> all();
}  // namespace codexText
