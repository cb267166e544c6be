/*
 * Supplies the pause panel's wording, with inLanguage picking among the English, Russian and
 * Spanish forms passed in that order. Each call builds its string afresh, so a label keeps its old
 * text until it is assigned again after a language change.
 */
#include "pause/PauseTexts.h"

#include "battle/GameParams.h"
#include "flow/Language.h"

namespace pauseText {
using flow::inLanguage;

std::string paused() { return inLanguage("Paused", "Пауза", "Pausa"); }
std::string resume() { return inLanguage("Resume", "Продолжить", "Continuar"); }
std::string restart() { return inLanguage("Restart", "Заново", "Reiniciar"); }
std::string toMap() { return inLanguage("Map", "Карта", "Mapa"); }
std::string restartQuestion() {
    return inLanguage("Start this battle again from its first wave? What you have built in it is lost.",
                      "Начать эту битву заново с первой волны? Всё, что в ней построено, пропадёт.",
                      "¿Empezar esta batalla desde la primera oleada? Se perderá lo construido en ella.");
}
std::string restartYes() { return inLanguage("Restart", "Заново", "Reiniciar"); }
std::string restartNo() { return inLanguage("Keep playing", "Играть дальше", "Seguir jugando"); }
// The multiplication sign followed by the number, the same in every language: 2 gives "×2".
std::string speed(int framesPerDrawnFrame) { return "\u00D7" + std::to_string(framesPerDrawnFrame); }

// Pairs each text's name with its wording at the time of the call. A new text, or a speed above 3,
// needs its own row here.
std::vector<std::pair<std::string, std::string>> all() {
    return {
        {"paused", paused()},
        {"resume", resume()},
        {"restart", restart()},
        {"toMap", toMap()},
        {"restartQuestion", restartQuestion()},
        {"restartYes", restartYes()},
        {"restartNo", restartNo()},
        {"speed(1)", speed(1)},
        {"speed(2)", speed(2)},
        {"speed(3)", speed(3)},
    };
}
}  // namespace pauseText
