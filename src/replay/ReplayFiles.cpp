/*
 * Carries replays in and out of the game as files and supplies the words for it in three
 * languages. A saved replay is read back and offered as a download; a chosen file goes through
 * watchChosen, which decodes it and starts Watch. A refusal leaves its text in g_notice, which
 * ReplayFileButtons copies to its label each frame until a good file or clearNotice empties it.
 */
#include "replay/ReplayFiles.h"

#include "battle/GameParams.h"
#include "platform/Files.h"
#include "replay/Recorder.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"
#include "replay/Watch.h"

namespace replay::files {

namespace {
// Holds finished text, so a notice already shown keeps its language if the player switches.
std::string g_notice;

// The part after the last slash, or the whole path when it has none.
std::string nameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool available() { return exchange::available(); }

// Sends the bytes as they were read, without decoding them. False when exchange is unavailable,
// the path is empty or the read does not succeed.
bool download(const std::string& path) {
    if (!available() || path.empty()) return false;
    const ::files::BytesResult raw = ::files::readFileBytes(path, kMaxBytes);
    if (raw.status != ::files::ReadStatus::Read) return false;
    return exchange::offerDownload(nameOf(path), raw.data);
}

bool chooseAndWatch() {
    return exchange::chooseFile(store::kExtension, kMaxBytes, [](const exchange::Chosen& file) { watchChosen(file); });
}

// A file marked too large is refused without looking at its bytes. The result is false on a
// refusal, otherwise whatever Watch::begin returns.
bool watchChosen(const exchange::Chosen& file) {
    // The same reader as the folder's, on the bytes as chosen: nothing of the file is trusted.
    const Decoded d = file.tooLarge ? Decoded{std::nullopt, "it is larger than any battle makes", Refusal::TooLarge}
                                    : decode(file.bytes);
    if (!d.data) {
        g_notice = replayFileText::refused(d.refusal);
        return false;
    }
    g_notice.clear();
    return Watch::begin(*d.data);
}

const std::string& notice() { return g_notice; }
void clearNotice() { g_notice.clear(); }

}  // namespace replay::files

namespace replayFileText {

namespace {
// Language 0 is English and 1 Russian; any other number gives Spanish.
std::string inLanguage(const std::string& english, const std::string& russian, const std::string& spanish) {
    switch (GameParams::language) {
    case 0: return english;
    case 1: return russian;
    default: return spanish;
    }
}
}  // namespace

std::string download() { return inLanguage("Download", "Скачать", "Descargar"); }
std::string openReplay() { return inLanguage("Open a replay", "Открыть запись", "Abrir repetición"); }

// Damaged shares the default, so a kind without its own case reads as damaged.
std::string refused(replay::Refusal kind) {
    switch (kind) {
    case replay::Refusal::TooLarge:
        return inLanguage("This file is too large to be a replay.", "Этот файл слишком велик для записи.",
                          "Este archivo es demasiado grande para ser una repetición.");
    case replay::Refusal::NotAReplay:
        return inLanguage("This file is not a replay of Orvel.", "Этот файл — не запись Орвела.",
                          "Este archivo no es una repetición de Orvel.");
    case replay::Refusal::OtherVersion:
        return inLanguage("This replay is of another format and cannot be played.",
                          "Эта запись другого формата, её нельзя воспроизвести.",
                          "Esta repetición es de otro formato y no se puede ver.");
    default:
        return inLanguage("This replay is damaged (cut or edited) and cannot be played.",
                          "Эта запись повреждена (обрезана или изменена), её нельзя воспроизвести.",
                          "Esta repetición está dañada (cortada o editada) y no se puede ver.");
    }
}

std::vector<std::pair<std::string, std::string>> all() {
    return {{"download", download()},
            {"openReplay", openReplay()},
            {"refusedLarge", refused(replay::Refusal::TooLarge)},
            {"refusedNotReplay", refused(replay::Refusal::NotAReplay)},
            {"refusedVersion", refused(replay::Refusal::OtherVersion)},
            {"refusedDamaged", refused(replay::Refusal::Damaged)}};
}

}  // namespace replayFileText

// The labels are set anew each frame, so a change of language shows at once.
void ReplayFileButtons::frameUpdate() {
    if (downloadLabel) downloadLabel->text = replayFileText::download();
    if (openLabel) openLabel->text = replayFileText::openReplay();
    if (noticeText) noticeText->text = replay::files::notice();
    if (downloadButton) {
        const replay::Recorder* rec = replay::Recorder::current;
        // There is something to download only when no battle is being recorded and the last
        // finished one was written to a file.
        downloadButton->setInteractable(rec && !rec->recording() && !rec->lastSaved().empty());
    }
}
