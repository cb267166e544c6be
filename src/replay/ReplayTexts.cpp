/*
 * Builds the player's texts by handing inLanguage() the English, Russian and Spanish wording, in
 * that order, and returning its pick. The choice is made at each call, so a label follows a change
 * of language only when its text is asked for again. Numbers are formatted once, before the
 * wording, and read the same in the three languages. all() calls the functions with sample values
 * to gather the texts in one place.
 */
#include "replay/ReplayTexts.h"

#include <cstdio>

#include "flow/Language.h"

namespace replayText {
using flow::inLanguage;

std::string watchReplay() { return inLanguage("Watch replay", "Смотреть запись", "Ver repetición"); }
std::string replayTitle() { return inLanguage("Replay", "Запись", "Repetición"); }
std::string exitReplay() { return inLanguage("Exit", "Выход", "Salir"); }

// The percentage is printed as given, with no clamping here.
std::string seeking(int percent) {
    const std::string p = std::to_string(percent) + "%";
    return inLanguage("Finding the moment\u2026 " + p, "Ищем момент\u2026 " + p, "Buscando el momento\u2026 " + p);
}

// Speaks for the whole replay, so Watch::verdict() returns it only after the last frame and with
// no mismatch found.
std::string matched() {
    return inLanguage("This replay plays exactly as it was recorded.", "Эта запись идёт в точности как была записана.",
                      "Esta repetición se juega exactamente como se grabó.");
}

// Counts 60 frames to a second and drops the remainder: 15120 frames are 252 seconds, "4:12", and
// 59 frames are still "0:00". Minutes do not roll over into hours, so 216000 frames read "60:00".
std::string clock(int frame) {
    const int seconds = frame / 60;
    char s[32];
    std::snprintf(s, sizeof s, "%d:%02d", seconds / 60, seconds % 60);
    return s;
}

// The frame is where the battle first went differently, shown as a clock time. otherVersion
// changes only the wording, giving the player a likely cause.
std::string differsFrom(int frame, bool otherVersion) {
    const std::string at = clock(frame);
    if (otherVersion)
        return inLanguage("This replay was made by another version of the game and plays differently from " + at,
                          "Эта запись сделана другой версией игры и идёт иначе с " + at,
                          "Esta repetición se hizo con otra versión del juego y se juega distinto desde " + at);
    return inLanguage("This replay plays differently from " + at, "Эта запись идёт иначе с " + at,
                      "Esta repetición se juega distinto desde " + at);
}

std::string replaysButton() { return inLanguage("Replays", "Записи", "Repeticiones"); }
std::string replaysTitle() { return inLanguage("Your battles", "Ваши битвы", "Tus batallas"); }
std::string noReplays() {
    return inLanguage("No battles recorded yet.", "Записанных битв пока нет.", "Aún no hay batallas grabadas.");
}
std::string openFolder() { return inLanguage("Open folder", "Открыть папку", "Abrir carpeta"); }
std::string close() { return inLanguage("Close", "Закрыть", "Cerrar"); }
// The three outcomes open a row's detail line and are followed by " · ", so they stay short and
// carry no full stop.
std::string won() { return inLanguage("Won", "Победа", "Victoria"); }
std::string lost() { return inLanguage("Lost", "Поражение", "Derrota"); }
std::string left() { return inLanguage("Left", "Прервана", "Abandonada"); }
// Takes the number as the player sees it, from 1; the caller adds one to the stored index.
std::string village(int number) {
    const std::string n = std::to_string(number);
    return inLanguage("Village " + n, "Деревня " + n, "Aldea " + n);
}
std::string difficulty(bool relaxed) {
    return relaxed ? inLanguage("Relaxed", "Спокойная", "Relajada") : inLanguage("Classic", "Классика", "Clásica");
}

// Follows the date in a row, or stands alone when the battle has no start time, so it must read
// well both ways.
std::string endlessMark() { return inLanguage("Endless", "Без конца", "Sin fin"); }
std::string waveOf(int wave, int waves) {
    // 12 and 16 give "12/16", while 12 and 0 give "12", as for an endless battle, which has no
    // last wave to name.
    const std::string n = std::to_string(wave) + (waves > 0 ? "/" + std::to_string(waves) : std::string());
    return inLanguage("wave " + n, "волна " + n, "oleada " + n);
}
// The list shows this once however many files a reload set aside.
std::string setAside() {
    return inLanguage("A replay could not be read and was set aside.", "Запись не читается и отложена в сторону.",
                      "Una repetición no se pudo leer y se apartó.");
}
// The caller passes the store's limit in, so the sentence stays true if that constant changes.
std::string starLimit(int starred) {
    const std::string n = std::to_string(starred);
    return inLanguage(n + " replays are kept with a star already: take the star off one first.",
                      "Со звездой уже хранится " + n + " записей: сначала снимите звезду с одной.",
                      "Ya guardas " + n + " repeticiones con estrella: quita primero la estrella de una.");
}
std::string starNotChanged() {
    return inLanguage("The star could not be changed.", "Звезду не удалось изменить.",
                      "No se pudo cambiar la estrella.");
}
// Covers each way opening can fail: no data folder, a folder that could not be made, or a file
// manager that did not open.
std::string folderNotOpened() {
    return inLanguage("The folder could not be opened.", "Папку не удалось открыть.", "No se pudo abrir la carpeta.");
}

// Kept by hand: a text added above must be added here too, or the font check will not see its
// letters. Texts with two wordings, such as difficulty() and differsFrom(), appear once for each.
// The sample values bring in digits and signs as well, for example "42%", "4:12" and "12/16".
std::vector<std::pair<std::string, std::string>> all() {
    return {{"watchReplay", watchReplay()},
            {"replayTitle", replayTitle()},
            {"exitReplay", exitReplay()},
            {"seeking", seeking(42)},
            {"matched", matched()},
            {"differsFrom", differsFrom(15120, false)},
            {"differsFromOtherVersion", differsFrom(15120, true)},
            {"replaysButton", replaysButton()},
            {"replaysTitle", replaysTitle()},
            {"noReplays", noReplays()},
            {"openFolder", openFolder()},
            {"close", close()},
            {"won", won()},
            {"lost", lost()},
            {"left", left()},
            {"village", village(2)},
            {"classic", difficulty(false)},
            {"relaxed", difficulty(true)},
            {"endlessMark", endlessMark()},
            {"waveOf", waveOf(12, 16)},
            {"setAside", setAside()},
            {"starLimit", starLimit(30)},
            {"starNotChanged", starNotChanged()},
            {"folderNotOpened", folderNotOpened()}};
}
}  // namespace replayText
