/*
 * Reads the checkpoint once when the map starts and turns the result into an offer, a notice or
 * nothing. _offered carries the state from there: the panel shows while it is set, and continuing
 * or abandoning empties it, after which further presses of Continue or Abandon do nothing.
 */
#include "checkpoint/ContinueOffer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "battle/GameParams.h"
#include "checkpoint/BattleCheckpoint.h"
#include "checkpoint/CheckpointFile.h"
#include "checkpoint/CheckpointTexts.h"
#include "flow/Loader.h"
#include "flow/SceneIndex.h"
#include "platform/Files.h"
#include "settings/Settings.h"

namespace {
void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// What tells one file from another: the checksum of its bytes, or why it could not be read.
std::string fingerprint(const std::string& path) {
    // The prefix keeps a read failure from passing for a checksum, and the same failure gives the
    // same mark again.
    const files::ReadResult file = files::readTextFile(path);
    if (file.status != files::ReadStatus::Read) return "unreadable:" + file.problem;
    std::string text;
    for (const std::string& line : file.lines) text += line + "\n";
    return checkpoint::checksumOf(text);
}
}  // namespace

void ContinueOffer::onStarted() {
    show(question, false);
    show(notice, false);
    const checkpoint::ReadResult r = checkpoint::read();
    if (r.status == checkpoint::Status::Loaded) {
        _offered = r.data;
    } else if (r.status == checkpoint::Status::Refused) {
        _refusedBecause = r.problem;
        // Taken before the move, because afterwards the file is no longer at this path.
        const std::string mark = fingerprint(checkpoint::filePath());
        if (checkpoint::moveAside()) {
            // Said once: the file is never read again.
            std::fprintf(stderr, "checkpoint: %s refused (%s), moved to %s\n", checkpoint::filePath().c_str(),
                         r.problem.c_str(), checkpoint::asidePath().c_str());
            _movedAside = true;
            show(notice, true);
        } else {
            // It stays for the player to look at; told once while the same file stays.
            const std::string why = files::writesRefused().empty() ? std::strerror(errno) : files::writesRefused();
            std::fprintf(stderr, "checkpoint: %s refused (%s); it cannot be moved to %s (%s) and is left as it is\n",
                         checkpoint::filePath().c_str(), r.problem.c_str(), checkpoint::asidePath().c_str(),
                         why.c_str());
            _movedAside = false;
            // The mark is saved in the settings, so the next start with the same bytes only logs,
            // while a file with other content brings the notice back.
            if (Settings::values.refusedCheckpoint != mark) {
                Settings::values.refusedCheckpoint = mark;
                Settings::save();
                show(notice, true);
            }
        }
    }
    show(panel, _offered.has_value());
    // Must follow the branches above: the notice's wording depends on _movedAside and the battle
    // line on _offered.
    updateTexts();
}

void ContinueOffer::frameUpdate() {
    // _language holds what the labels were last written in, so they are rewritten only on a
    // change.
    if (_language != GameParams::language) updateTexts();
}

void ContinueOffer::updateTexts() {
    _language = GameParams::language;
    if (_offered && battleText) {
        const checkpoint::WaveOfBattle at = checkpoint::waveOf(*_offered);
        battleText->text = checkpointText::battleAt(at.village, at.wave, at.of);
    }
    if (continueText) continueText->text = checkpointText::continueBattle();
    if (abandonText) abandonText->text = checkpointText::abandon();
    if (questionText) questionText->text = checkpointText::abandonQuestion();
    if (yesText) yesText->text = checkpointText::abandonYes();
    if (noText) noText->text = checkpointText::abandonNo();
    if (noticeText) noticeText->text = _movedAside ? checkpointText::movedAside() : checkpointText::leftAsItIs();
}

void ContinueOffer::continueBattle() {
    if (!_offered) return;
    // The battle is handed over first, while _offered still holds it, and before the battle scene
    // is loaded.
    BattleCheckpoint::beginContinue(*_offered);
    _offered.reset();  // one press, one battle
    show(panel, false);
    Loader::Load(scenes::kBattle);
}

void ContinueOffer::askAbandon() {
    if (_offered) show(question, true);
}

// Deletes the checkpoint without asking or checking _offered, so it belongs behind the question's
// yes button only.
void ContinueOffer::abandon() {
    checkpoint::discard();
    _offered.reset();
    show(question, false);
    show(panel, false);
}

// The file and the offer stay untouched, so the player can still continue or ask again.
void ContinueOffer::keep() { show(question, false); }

void ContinueOffer::closeNotice() { show(notice, false); }
