/*
 * Turns each text of the settings into a string in the language current at the moment of the call,
 * by handing its versions to inLanguage in the order English, Russian, Spanish. Nothing is cached
 * here, so a label holding an earlier result must ask again after the language changes. The list
 * at the end calls the same getters the screens use.
 */
#include "settings/SettingsTexts.h"

#include "flow/Language.h"

namespace settingsText {
using flow::inLanguage;

std::string difficultyName(Difficulty difficulty) {
    // Any value but Relaxed falls through to Classic, so a new difficulty would be called Classic
    // until it gets a branch here and in difficultyDescription.
    if (difficulty == Difficulty::Relaxed) return inLanguage("Relaxed", "Спокойная", "Relajada");
    return inLanguage("Classic", "Классика", "Clásica");
}

std::string difficultyDescription(Difficulty difficulty) {
    if (difficulty == Difficulty::Relaxed)
        return inLanguage("a calmer game: monsters have less health", "спокойная игра: у монстров меньше здоровья",
                          "un juego más tranquilo: los monstruos tienen menos salud");
    return inLanguage("the original rules", "исходные правила", "las reglas originales");
}

std::string chooseDifficulty() {
    return inLanguage("Choose the difficulty", "Выберите сложность", "Elige la dificultad");
}

std::string difficultyHint() {
    return inLanguage("Too hard? Try Relaxed", "Слишком сложно? Попробуйте «Спокойную»",
                      "¿Muy difícil? Prueba Relajada");
}

std::string settingsTitle() { return inLanguage("Settings", "Настройки", "Ajustes"); }
std::string musicVolume() { return inLanguage("Music", "Музыка", "Música"); }
std::string effectsVolume() { return inLanguage("Effects", "Эффекты", "Efectos"); }
std::string language() { return inLanguage("Language", "Язык", "Idioma"); }
std::string back() { return inLanguage("Back", "Назад", "Volver"); }
// The no-break space keeps a wrapping label from parting the number and its sign. The value isn't
// clamped: 130 gives "130 %".
std::string percent(int value) { return std::to_string(value) + "\u00A0%"; }

// A getter added above is covered only once it is listed here too.
std::vector<std::pair<std::string, std::string>> all() {
    return {
        {"difficultyName(Classic)", difficultyName(Difficulty::Classic)},
        {"difficultyName(Relaxed)", difficultyName(Difficulty::Relaxed)},
        {"difficultyDescription(Classic)", difficultyDescription(Difficulty::Classic)},
        {"difficultyDescription(Relaxed)", difficultyDescription(Difficulty::Relaxed)},
        {"chooseDifficulty", chooseDifficulty()},
        {"difficultyHint", difficultyHint()},
        {"settingsTitle", settingsTitle()},
        {"musicVolume", musicVolume()},
        {"effectsVolume", effectsVolume()},
        {"language", language()},
        {"back", back()},
        {"percent(100)", percent(100)},
    };
}
}  // namespace settingsText
