/*
 * Gives the words of the tips and of their settings row in the language current at the call.
 * BattleTips asks for a tip by its enum number and, on the report, puts nextTime and a line break
 * before it. The numbers are bare here, so the cases must keep the order of BattleTips::Tip.
 */
#include "tips/TipsTexts.h"

#include "flow/Language.h"

namespace tipsText {

using flow::inLanguage;

std::string tip(int tip) {
    switch (tip) {
    case 0:
        return inLanguage("Heroes guard only their own half. Keep heroes on both halves!",
                          "Герои защищают только свою половину. Держите героев на обеих!",
                          "Los héroes solo guardan su mitad. ¡Pon héroes en las dos!");
    case 1:
        return inLanguage("This tile is cracked. Drag its hero to an empty tile to move it.",
                          "Эта плитка треснула. Перетащите героя на пустую плитку.",
                          "Esta casilla está rota. Arrastra su héroe a una casilla libre.");
    case 2:
        return inLanguage("A fallen tile takes its hero with it. Move heroes off cracked tiles.",
                          "Упавшая плитка уносит своего героя. Уводите героев с трещин.",
                          "Una casilla caída se lleva a su héroe. Saca héroes de las rotas.");
    case 3:
        return inLanguage("Tap the alert to call the wave early and earn mana.",
                          "Нажмите на сигнал, чтобы позвать волну раньше и получить ману.",
                          "Toca la alerta para llamar la oleada antes y ganar maná.");
    case 4:
        return inLanguage("A power-up strengthens every hero of its type.",
                          "Усиление делает сильнее всех героев этого типа.",
                          "Una mejora fortalece a todos los héroes de su tipo.");
    // Tip 5, and also any number out of range, so a tip added to the enum shows the merge text
    // until it gets a case of its own.
    default:
        return inLanguage("Two identical heroes merge into one of the next level, of a random type.",
                          "Два одинаковых героя сливаются в одного героя следующего уровня случайного типа.",
                          "Dos héroes iguales se unen en uno del siguiente nivel, de tipo al azar.");
    }
}

std::string tipsSetting() { return inLanguage("Tips", "Советы", "Consejos"); }
std::string showTipsAgain() { return inLanguage("Again", "Снова", "Otra vez"); }
std::string nextTime() { return inLanguage("Tip for next time:", "Совет на будущее:", "Consejo para la próxima:"); }

std::vector<std::pair<std::string, std::string>> all() {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(6 + 3);  // the tips, then the three other texts
    // Names come out as tip(0) to tip(5). The 6 is written out, not taken from kTips, so a seventh
    // tip would be left out of the list until it is raised.
    for (int t = 0; t < 6; ++t) out.emplace_back("tip(" + std::to_string(t) + ")", tip(t));
    out.emplace_back("tipsSetting", tipsSetting());
    out.emplace_back("showTipsAgain", showTipsAgain());
    out.emplace_back("nextTime", nextTime());
    return out;
}

}  // namespace tipsText
