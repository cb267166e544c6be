/*
 * Waits for the battle's record to say it has ended, lets the end message stand for a while, then
 * copies the record's numbers into a prepared panel and switches it on. frameUpdate drives this in
 * order: put the field's extras away once, count the delay, call show. show only reads the record,
 * whose counts no longer change after the end, so filling the panel once is enough. tryAgain
 * leaves the report by loading the battle scene again.
 */
#include "report/BattleReport.h"

#include <algorithm>
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "enemies/AttackWaves.h"
#include "flow/Loader.h"
#include "platform/Runtime.h"
#include "report/BattleRecord.h"
#include "report/ReportTexts.h"
#include "flow/SceneIndex.h"

void BattleReport::frameUpdate() {
    if (!record || !record->ended || _shown) return;
    if (!_ended) {
        _ended = true;
        // Runs a single time, guarded by _ended, so anything that switches these objects on later
        // is not fought every frame.
        for (GameObject* o : hiddenAtEnd)
            if (o) o->setActive(false);
    }
    _waited += Time::deltaTime();
    if (_waited >= kDelay) show();
}

void BattleReport::show() {
    if (!record || !panel) return;
    // Set here and not in frameUpdate, so a direct call also stops the timed one from filling the
    // panel again.
    _shown = true;
    const CommonData* cd = CommonData::instance;
    const GameController* gc = GameController::instance;
    if (outcomeText && cd) {
        outcomeText->text = record->won ? cd->getWinText() : cd->getLoseText();
        outcomeText->color = record->won ? cd->greenColor : cd->redColor;
    }
    if (villageText) villageText->text = reportText::villageName(cd ? cd->subLocation : 0);
    if (titleText) titleText->text = reportText::title();

    const std::string names[kRows] = {reportText::timePlayed(),        reportText::waveReached(),
                                      reportText::enemiesDestroyed(),  reportText::manaEarned(),
                                      reportText::manaSpent(),         reportText::merges(),
                                      reportText::highestMergeLevel(), reportText::megaAttacks()};
    // Paired with names by index: a row added or moved in one array must be in the other, and
    // kRows must match. The wave reads "5 / 16", or "5 / ∞" in an endless battle.
    const std::string values[kRows] = {
        reportText::clock(record->timePlayed),
        std::to_string(record->waveReached()) + (record->waves && record->waves->endless
                                                     ? std::string(" / \u221E")
                                                     : " / " + std::to_string(record->wavesInBattle())),
        std::to_string(record->enemiesDestroyed),
        std::to_string(record->manaEarned),
        std::to_string(record->manaSpent),
        std::to_string(record->merges),
        std::to_string(record->highestMergeLevel),
        std::to_string(record->megaAttacks)};
    for (int i = 0; i < kRows; ++i) {
        if (i < static_cast<int>(rowNames.size()) && rowNames[static_cast<size_t>(i)])
            rowNames[static_cast<size_t>(i)]->text = names[i];
        if (i < static_cast<int>(rowValues.size()) && rowValues[static_cast<size_t>(i)])
            rowValues[static_cast<size_t>(i)]->text = values[i];
    }

    if (harmCaption) harmCaption->text = reportText::harmByHeroes();
    // Bars are scaled to the strongest hero: harms of 300 and 150 fill 1.0 and 0.5. The floor of 1
    // keeps a battle without hero harm from dividing by zero; its bars stay at 0.
    const long long most =
        std::max<long long>(1, *std::max_element(record->harmBySlot.begin(), record->harmBySlot.end()));
    for (size_t slot = 0; slot < 5; ++slot) {
        const long long harm = record->harmBySlot[slot];
        if (heroPictures[slot] && cd && gc && gc->playerSpriteAtlases)
            heroPictures[slot]->sprite =
                gc->playerSpriteAtlases->getSprite(std::to_string(cd->playerUnitTypesOnScene[slot]));
        if (harmBars[slot]) harmBars[slot]->setFillAmount(static_cast<float>(harm) / static_cast<float>(most));
        if (harmValues[slot]) harmValues[slot]->text = std::to_string(harm);
    }
    if (mapLabel) mapLabel->text = reportText::map();
    if (tryAgainLabel) tryAgainLabel->text = reportText::tryAgain();
    // Switched on last, once every text and bar is filled.
    panel->setActive(true);
}

void BattleReport::tryAgain() {
    if (GameController* gc = GameController::instance) gc->keepOutcome();
    // The battle chosen on the map is still the one in GameParams.
    Loader::Load(scenes::kBattle);
}
