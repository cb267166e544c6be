/*
 * Holds the report's wording, each text a function that picks its language when called, so a label
 * already filled keeps its old wording until it is set again. The arguments of inLanguage go
 * English, Russian, Spanish throughout. clock formats a time without words, and all gathers the
 * wordings under their function names.
 */
#include "report/ReportTexts.h"

#include <algorithm>
#include <cmath>

#include "flow/Language.h"

namespace reportText {
using flow::inLanguage;

std::string title() { return inLanguage("Battle report", "Итоги битвы", "Informe de la batalla"); }

// Any number other than 0 and 1 gets the third name, negative ones included.
std::string villageName(int subLocation) {
    switch (subLocation) {
    case 0: return inLanguage("Greenfield", "Зеленополье", "Campoverde");
    case 1: return inLanguage("Lakeside", "Приозёрье", "Orilla del Lago");
    default: return inLanguage("Frostpeak", "Морозный Пик", "Pico Helado");
    }
}

std::string timePlayed() { return inLanguage("Time played", "Время в бою", "Tiempo de juego"); }
std::string waveReached() { return inLanguage("Wave reached", "Достигнутая волна", "Oleada alcanzada"); }
std::string enemiesDestroyed() {
    return inLanguage("Monsters destroyed", "Монстров уничтожено", "Monstruos destruidos");
}
std::string manaEarned() { return inLanguage("Mana earned", "Маны получено", "Maná ganado"); }
std::string manaSpent() { return inLanguage("Mana spent", "Маны потрачено", "Maná gastado"); }
std::string merges() { return inLanguage("Merges", "Слияний", "Fusiones"); }
std::string highestMergeLevel() {
    return inLanguage("Highest merge level", "Высший уровень слияния", "Nivel de fusión más alto");
}
std::string megaAttacks() { return inLanguage("Mega attacks fired", "Мега-атак выпущено", "Mega ataques lanzados"); }
std::string harmByHeroes() {
    return inLanguage("Harm dealt by each hero", "Урон от каждого героя", "Daño de cada héroe");
}
std::string map() { return inLanguage("Map", "Карта", "Mapa"); }
std::string tryAgain() { return inLanguage("Try again", "Ещё раз", "Reintentar"); }

std::string clock(double seconds) {
    // Rounded to whole seconds before the split, so 59.6 becomes 60 and reads "1:00", not "0:60".
    // Negative time counts as 0.
    const long total = std::lround(std::max(0.0, seconds));
    const long s = total % 60;
    // Minutes are not folded into hours: 3725 seconds read "62:05".
    return std::to_string(total / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// Kept by hand: a new text must be added here too, or the check does not see it. villageName(2)
// stands for the default case.
std::vector<std::pair<std::string, std::string>> all() {
    return {
        {"title", title()},
        {"villageName(0)", villageName(0)},
        {"villageName(1)", villageName(1)},
        {"villageName(2)", villageName(2)},
        {"timePlayed", timePlayed()},
        {"waveReached", waveReached()},
        {"enemiesDestroyed", enemiesDestroyed()},
        {"manaEarned", manaEarned()},
        {"manaSpent", manaSpent()},
        {"merges", merges()},
        {"highestMergeLevel", highestMergeLevel()},
        {"megaAttacks", megaAttacks()},
        {"harmByHeroes", harmByHeroes()},
        {"map", map()},
        {"tryAgain", tryAgain()},
    };
}
}  // namespace reportText
