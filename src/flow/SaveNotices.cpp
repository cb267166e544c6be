/*
 * Keeps one flag per notice beside a first-in, first-out queue: raising sets the flag and appends,
 * taking removes from the front, and the wording is looked up only when asked for. The flags
 * outlive the queue, so a notice that was already taken still counts as raised and cannot come
 * back until the reset clears both.
 */
#include "flow/SaveNotices.h"

#include <algorithm>

#include "flow/Language.h"
#include "flow/MapController.h"

// Returns true whenever the notice is newly queued, even if there is no map to show it yet.
bool SaveNotices::raise(SaveNotice notice) {
    // The enum value is the index, so the enumerators must run from 0 without gaps and each must
    // be listed in kAll, whose length sizes the array: DailyRefused is 7, the last of eight slots.
    // An enumerator left out of kAll could index past the end.
    bool& raised = _raised[static_cast<int>(notice)];
    if (raised) return false;
    raised = true;
    _pending.push_back(notice);
    // Called last, so the flag is set and the notice is in the queue before the map reacts.
    // Without a map it simply stays pending.
    if (MapController::instance) MapController::instance->showSaveNotice();
    return true;
}

bool SaveNotices::raised(SaveNotice notice) { return _raised[static_cast<int>(notice)]; }

// After raising SaveFailed and then Damaged, three calls give SaveFailed, Damaged and nullopt.
std::optional<SaveNotice> SaveNotices::take() {
    if (_pending.empty()) return std::nullopt;
    // Copied by value, since the erase below would invalidate a reference to the front element.
    const SaveNotice next = _pending.front();
    _pending.erase(_pending.begin());
    return next;
}

std::string SaveNotices::text(SaveNotice notice) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a notice is added.
    switch (notice) {
    case SaveNotice::Unreadable:
        return flow::inLanguage("Saved progress could not be read. The file is left as it is.",
                                "Сохранённый прогресс не удалось прочитать. Файл оставлен как есть.",
                                "No se pudo leer el progreso guardado. El archivo se deja como está.");
    case SaveNotice::NotSaving:
        return flow::inLanguage("The data folder cannot be made: progress will not be saved.",
                                "Не удалось создать папку данных: прогресс не будет сохраняться.",
                                "No se puede crear la carpeta de datos: el progreso no se guardará.");
    case SaveNotice::SaveFailed:
        return flow::inLanguage("Progress could not be saved.", "Не удалось сохранить прогресс.",
                                "No se pudo guardar el progreso.");
    case SaveNotice::NotLocked:
        return flow::inLanguage("The data folder cannot be locked: progress will not be saved.",
                                "Не удалось заблокировать папку данных: прогресс не будет сохраняться.",
                                "No se puede bloquear la carpeta de datos: el progreso no se guardará.");
    case SaveNotice::Damaged:
        return flow::inLanguage(
            "A save file was damaged and could not be used. A copy is kept beside it as .bad.",
            "Файл сохранения повреждён и не может быть использован. Его копия лежит рядом как .bad.",
            "Un archivo guardado estaba dañado y no se pudo usar. Se guarda una copia a su lado como .bad.");
    case SaveNotice::RecordsRefused:
        return flow::inLanguage("Your records could not be read. They start again; your progress is safe.",
                                "Ваши рекорды не удалось прочитать. Они начнутся заново; прогресс сохранён.",
                                "No se pudieron leer tus récords. Empiezan de nuevo; tu progreso está a salvo.");
    case SaveNotice::DailyRefused:
        return flow::inLanguage(
            "Your daily battle results could not be read. They start again; your progress is safe.",
            "Результаты ежедневных битв не удалось прочитать. Они начнутся заново; прогресс сохранён.",
            "No se pudieron leer tus batallas diarias. Empiezan de nuevo; tu progreso está a salvo.");
    case SaveNotice::NoBrowserStorage:
        return flow::inLanguage("This browser keeps no data for the game: progress will not be saved.",
                                "Этот браузер не хранит данные игры: прогресс не будет сохраняться.",
                                "Este navegador no guarda datos del juego: el progreso no se guardará.");
    }
    // Reached only by a value outside the enumerators; the caller then gets an empty string.
    return {};
}

std::string SaveNotices::alreadyRunningText() {
    return flow::inLanguage("Orvel is already running with this player's data. Close the other copy first.",
                            "Орвел уже запущен с данными этого игрока. Сначала закройте другую копию.",
                            "Orvel ya se está ejecutando con los datos de este jugador. Cierre primero la otra copia.");
}

// Gives a fixed identifier that does not change with the player's language; the literals live as
// long as the program, so the pointer may be kept.
const char* SaveNotices::name(SaveNotice notice) {
    switch (notice) {
    case SaveNotice::Unreadable: return "unreadable";
    case SaveNotice::NotSaving: return "notSaving";
    case SaveNotice::SaveFailed: return "saveFailed";
    case SaveNotice::NotLocked: return "notLocked";
    case SaveNotice::Damaged: return "damaged";
    case SaveNotice::RecordsRefused: return "recordsRefused";
    case SaveNotice::NoBrowserStorage: return "noBrowserStorage";
    case SaveNotice::DailyRefused: return "dailyRefused";
    }
    return "?";
}

// Both must be cleared together: a flag left set would make raise refuse that notice in the new
// run, and a queue left filled would carry over notices from the old one.
void SaveNotices::resetForNewRun() {
    std::fill(std::begin(_raised), std::end(_raised), false);
    _pending.clear();
}
