/*
 * Reads the checkpoint once when the component starts and turns the result into an offer, a notice
 * of refusal or nothing. The loaded battle is held in _offered, which the buttons test and empty,
 * so it decides whether there is still something to continue or abandon. Labels are refilled when
 * the language changes.
 */
#include "checkpoint/ContinueOffer.h"

#include <cstdio>

#include "battle/GameParams.h"
#include "checkpoint/BattleCheckpoint.h"
#include "checkpoint/CheckpointFile.h"
#include "checkpoint/CheckpointTexts.h"
#include "flow/Loader.h"
#include "scenes/Scenes.h"

namespace {
void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

void ContinueOffer::onStarted() {
    show(question, false);
    show(notice, false);
    const checkpoint::ReadResult r = checkpoint::read();
    if (r.status == checkpoint::Status::Loaded) {
        _offered = r.data;
    } else if (r.status == checkpoint::Status::Refused) {
        // Said once: the file moves aside and is never read again.
        _refusedBecause = r.problem;
        std::fprintf(stderr, "checkpoint: %s refused (%s), moved to %s\n", checkpoint::filePath().c_str(),
                     r.problem.c_str(), checkpoint::asidePath().c_str());
        // If the move fails, the file is removed instead, so that the next start does not meet the
        // same refused file.
        if (!checkpoint::moveAside()) checkpoint::discard();
        show(notice, true);
    }
    show(panel, _offered.has_value());
    updateTexts();
}

void ContinueOffer::frameUpdate() {
    // The language is compared each frame, since nothing here is told of a change; updateTexts
    // stores the new value, so the labels are refilled once per change.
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
    if (noticeText) noticeText->text = checkpointText::couldNotRead();
}

void ContinueOffer::continueBattle() {
    if (!_offered) return;
    // The battle is handed over before the reset below empties _offered, and before the scene
    // loads.
    BattleCheckpoint::beginContinue(*_offered);
    _offered.reset();  // one press, one battle
    show(panel, false);
    Loader::Load(scenes::kBattle);
}

void ContinueOffer::askAbandon() {
    if (_offered) show(question, true);
}

void ContinueOffer::abandon() {
    // Both the file and the copy in memory go; with the copy alone gone, the next start would
    // offer the battle again.
    checkpoint::discard();
    _offered.reset();
    show(question, false);
    show(panel, false);
}

void ContinueOffer::keep() { show(question, false); }

void ContinueOffer::closeNotice() { show(notice, false); }
