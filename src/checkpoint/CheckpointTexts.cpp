/*
 * Builds the wording a player sees for a kept battle, giving inLanguage an English, a Russian and
 * a Spanish version on each call. Nothing is cached here, so a caller that has already shown a
 * text must ask for it again after the language changes.
 */
#include "checkpoint/CheckpointTexts.h"

#include "battle/GameParams.h"
#include "flow/Language.h"

namespace checkpointText {
using flow::inLanguage;

std::string continueBattle() { return inLanguage("Continue the battle", "Продолжить битву", "Continuar la batalla"); }

std::string battleAt(int village, int wave, int of) {
    // An "of" of zero or less means there is no last wave, so the infinity sign takes the number's
    // place: (2, 7, 0) gives "Village 2 — wave 7 of ∞".
    const std::string v = std::to_string(village), w = std::to_string(wave), n = of > 0 ? std::to_string(of) : "\u221E";
    return inLanguage("Village " + v + " \u2014 wave " + w + " of " + n,
                      "Деревня " + v + " \u2014 волна " + w + " из " + n,
                      "Aldea " + v + " \u2014 oleada " + w + " de " + n);
}

std::string abandon() { return inLanguage("Abandon", "Бросить", "Abandonar"); }

std::string abandonQuestion() {
    return inLanguage("Abandon this battle? It cannot be continued afterwards.",
                      "Бросить эту битву? Продолжить её потом будет нельзя.",
                      "¿Abandonar esta batalla? Después no se podrá continuar.");
}

// Same words as abandon(), but a separate text: this one answers the question, so either can be
// reworded alone.
std::string abandonYes() { return inLanguage("Abandon", "Бросить", "Abandonar"); }

std::string abandonNo() { return inLanguage("Keep it", "Оставить", "Conservarla"); }

std::string movedAside() {
    return inLanguage("The saved battle could not be read. It was moved aside.",
                      "Сохранённую битву не удалось прочитать. Файл отложен в сторону.",
                      "No se pudo leer la batalla guardada. El archivo se ha apartado.");
}

std::string leftAsItIs() {
    return inLanguage("The saved battle could not be read. The file is left as it is.",
                      "Сохранённую битву не удалось прочитать. Файл оставлен как есть.",
                      "No se pudo leer la batalla guardada. El archivo se deja como está.");
}

std::vector<std::pair<std::string, std::string>> all() {
    // The list is kept by hand, so a new text must be added here too. battleAt needs numbers,
    // hence the sample ones.
    return {
        {"continueBattle", continueBattle()},   {"battleAt", battleAt(2, 7, 22)}, {"abandon", abandon()},
        {"abandonQuestion", abandonQuestion()}, {"abandonYes", abandonYes()},     {"abandonNo", abandonNo()},
        {"movedAside", movedAside()},           {"leftAsItIs", leftAsItIs()},
    };
}
}  // namespace checkpointText
