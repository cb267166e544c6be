/*
 * Builds the texts of stars, records and the endless battle, each picked for the current language
 * at the moment of the call, so a label must be set again after the language changes. Numbers with
 * a noun go through one helper that chooses the right plural, and the lines for the best score and
 * for waves beaten are put together around it. A last function lists the texts with sample
 * numbers.
 */
#include "records/RecordsTexts.h"

#include "flow/Language.h"

namespace recordsText {

using flow::inLanguage;

namespace {
// The number with its noun: Russian takes one of three forms by the number's end.
std::string waves(int n) {
    // Russian looks at the last two digits first, as 11 to 14 break the rule of the last digit: 21
    // gives "волна", 22 "волны", 25 "волн", but 11 and 112 give "волн". English and Spanish use
    // the singular for exactly 1, so 21 is "21 waves".
    const std::string digits = std::to_string(n);
    const int tens = n % 100, last = n % 10;
    const char* russian = (tens >= 11 && tens <= 14) ? "волн"
                          : last == 1                ? "волна"
                          : (last >= 2 && last <= 4) ? "волны"
                                                     : "волн";
    // The joined strings are temporaries that live until the end of this return statement, so the
    // pointers stay valid while the result is made.
    return inLanguage((digits + (n == 1 ? " wave" : " waves")).c_str(), (digits + " " + russian).c_str(),
                      (digits + (n == 1 ? " oleada" : " oleadas")).c_str());
}
}  // namespace

std::string newBest() { return inLanguage("New best!", "Новый рекорд!", "¡Nuevo récord!"); }
std::string endless() { return inLanguage("Endless", "Без конца", "Sin fin"); }
std::string endlessTitle() { return inLanguage("Endless battle", "Бесконечная битва", "Batalla sin fin"); }
std::string chooseVillage() {
    return inLanguage("Choose a village to defend", "Выберите деревню для защиты", "Elige una aldea que defender");
}
// Zero is a real score here and reads "Best: 0 waves"; the caller picks noScoreYet for a village
// without one.
std::string bestWaves(int n) { return inLanguage("Best: ", "Рекорд: ", "Récord: ") + waves(n); }
std::string noScoreYet() { return inLanguage("No score yet", "Пока без рекорда", "Aún sin récord"); }
std::string wavesBeaten(int n) { return waves(n) + inLanguage(" beaten", " отражено", " superadas"); }
std::string recordsTab() { return inLanguage("Records", "Рекорды", "Récords"); }
std::string stars() { return inLanguage("Stars", "Звёзды", "Estrellas"); }
std::string fastestWin() { return inLanguage("Fastest win", "Быстрейшая победа", "Victoria más rápida"); }
std::string fewestManaSpent() {
    return inLanguage("Least mana spent in a win", "Меньше всего маны за победу", "Menos maná gastado al ganar");
}
std::string highestMergeLevel() {
    return inLanguage("Highest merge level", "Высший уровень слияния", "Nivel de fusión más alto");
}
std::string mostDestroyed() {
    return inLanguage("Most monsters destroyed", "Больше всего монстров", "Más monstruos destruidos");
}
// The row's title only; the number beside it is not part of the text.
std::string endlessBest() {
    return inLanguage("Endless: most waves beaten", "Без конца: больше всего волн", "Sin fin: más oleadas superadas");
}
std::string none() { return "—"; }
std::string close() { return inLanguage("Close", "Закрыть", "Cerrar"); }
std::string endlessWave(int wave) {
    return inLanguage("Wave ", "Волна ", "Oleada ") + std::to_string(wave) + " / \u221E";
}

// The keys name the function, with a suffix where one function is listed twice. 22 and 21 are
// chosen to bring out two different Russian noun forms; a new text has to be added here by hand to
// be listed.
std::vector<std::pair<std::string, std::string>> all() {
    return {{"newBest", newBest()},
            {"endless", endless()},
            {"endlessTitle", endlessTitle()},
            {"chooseVillage", chooseVillage()},
            {"bestWaves", bestWaves(22)},
            {"bestWaves one", bestWaves(21)},
            {"noScoreYet", noScoreYet()},
            {"wavesBeaten", wavesBeaten(3)},
            {"recordsTab", recordsTab()},
            {"stars", stars()},
            {"fastestWin", fastestWin()},
            {"fewestManaSpent", fewestManaSpent()},
            {"highestMergeLevel", highestMergeLevel()},
            {"mostDestroyed", mostDestroyed()},
            {"endlessBest", endlessBest()},
            {"none", none()},
            {"close", close()},
            {"endlessWave", endlessWave(31)}};
}

}  // namespace recordsText
