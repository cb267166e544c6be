/*
 * Saves the battle when a pause between waves begins and rebuilds it in a later scene.
 * beginContinue parks the data in a static; onStarted of the next battle scene takes it out and
 * passes it to restore, which refills CommonData, the controller, the pooled objects and the wave
 * scheduler. During play frameUpdate watches wavePause and, when it turns true, queues writeNow,
 * which tests the moment with atPause and writes what capture collects. A field added to
 * CheckpointData needs its line in capture and in restore, besides the file's writer and reader.
 */
#include "checkpoint/BattleCheckpoint.h"

#include <algorithm>
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "checkpoint/CheckpointFile.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyWall.h"
#include "heroes/PlayerUnit.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "pools/EnemyPull.h"
#include "pools/ObjectPuller.h"
#include "report/BattleRecord.h"

namespace {
// Seconds no timer of a pause comes near; a stray value is kept inside what the reader accepts.
constexpr float kLongestTimer = 60.0f;

// The atlas names its pictures by type number, so type 3 asks for "3".
Sprite* heroPicture(const GameController& gc, int type) {
    return gc.playerSpriteAtlases ? gc.playerSpriteAtlases->getSprite(std::to_string(type)) : nullptr;
}
}  // namespace

// Location and sub-location have to be in GameParams before the battle scene loads: restore builds
// on a scene already set up for that village and sets neither itself.
void BattleCheckpoint::beginContinue(const CheckpointData& data) {
    GameParams::locationStatic = data.location;
    GameParams::subLocationStatic = data.subLocation;
    GameParams::isTutor = false;
    GameParams::isEndless = data.endless;
    pending = data;
}

void BattleCheckpoint::onStarted() {
    // A reference set in the scene wins; the search by name is a fallback. If both fail, waves
    // stays null and frameUpdate writes and removes nothing.
    if (!waves && scene())
        if (GameObject* holder = scene()->findObject("AttackWaves")) waves = holder->getComponent<AttackWaves>();
    if (pending) {
        const CheckpointData data = std::move(*pending);
        // Moving the value out leaves the optional engaged, so it needs the reset. From here
        // continuing() is false, and the next battle scene does not pick up the same checkpoint
        // again.
        pending.reset();
        restore(data);
        _continued = true;
        // restore leaves wavePause set. With _wasPause still false, the first frame would take
        // that for a new pause and write the same moment again.
        _wasPause = true;  // the file already holds this pause
        _pauseKept = true;
    } else if (!GameParams::isDaily) {
        // Another battle begins: the one a checkpoint kept is given up. The day's battle keeps
        // none of its own and leaves the player's saved one where it is.
        checkpoint::discard();
    }
}

void BattleCheckpoint::frameUpdate() {
    if (GameParams::isTutor || GameParams::isDaily || _ended || !waves) return;
    const GameController* gc = GameController::instance;
    const CommonData* cd = CommonData::instance;
    if (!gc || !cd) return;
    // Won, or a fire tile fell: there is nothing left to continue.
    if (gc->victory || cd->fireTiles.size() < 2) {
        // Stays set for the rest of the battle: later frames return at the top, and a writeNow
        // already queued gives up, so the removed file does not come back.
        _ended = true;
        _pauseKept = false;
        checkpoint::discard();
        return;
    }
    const bool pause = waves->wavePause;
    // Once the next wave runs, leaving would lose what happens in it. The flag drops, while the
    // file keeps the last pause.
    if (!pause) _pauseKept = false;
    // Written once the frame is done, so that it holds the moment every part of the battle has
    // reached by the frame's end.
    if (pause && !_wasPause) invoke(&BattleCheckpoint::writeNow, 0.0f);
    // Stored after the comparison above, so a pause leads to one write and not one per frame.
    _wasPause = pause;
}

// Stricter than wavePause alone, so that the captured moment needs no enemies and no running wave.
// With the final boss beaten there is a next wave only in an endless battle.
bool BattleCheckpoint::atPause() const {
    const GameController* gc = GameController::instance;
    const CommonData* cd = CommonData::instance;
    return waves && gc && cd && waves->wavePause && !waves->attackWaveIsOn &&
           (!waves->finalBossAttackPassed || waves->endless) && cd->enemyUnitsAll.empty() && gc->gameIsOn &&
           !gc->victory && cd->fireTiles.size() == 2;
}

// Tests again because the call was queued: between frameUpdate and now the battle may have ended
// or the pause may be over. A failed write leaves _pauseKept as it was, so the battle does not
// claim to be saved.
void BattleCheckpoint::writeNow() {
    if (_ended || GameParams::isTutor || GameParams::isDaily || !atPause()) return;
    if (checkpoint::write(capture())) {
        ++_written;
        _pauseKept = true;
    }
}

// Uses both instances without a null test; writeNow comes here after atPause has found them.
CheckpointData BattleCheckpoint::capture() const {
    const CommonData& cd = *CommonData::instance;
    const GameController& gc = *GameController::instance;
    CheckpointData d;
    d.location = cd.location;
    d.subLocation = cd.subLocation;
    d.difficulty = cd.difficulty;

    if (waves) {
        const AttackWaves& w = *waves;
        d.endless = w.endless;
        d.wavesBeyondTable = w.wavesBeyondTable;
        d.firstLevelWavesOfSubLocation = w.firstLevelWavesOfSubLocation;
        d.secondLevelWavesOfSubLocation = w.secondLevelWavesOfSubLocation;
        d.bossAttackPassed = w.bossAttackPassed;
        d.finalBossAttackPassed = w.finalBossAttackPassed;
        d.totalWavesLeft = w.totalWavesLeft;
        d.attackWavePauseTime = w.attackWavePauseTime;
        d.attackWavePauseTimer = w.attackWavePauseTimer;
        d.sideOfWave = w.sideOfWave;
        d.enemyCountOnOneLine = w.enemyCountOnOneLine;
        d.VerticalLineGap = w.VerticalLineGap;
        d.HorizontalLineGap = w.HorizontalLineGap;
        d.horizontalLineGapMultiplier = w.horizontalLineGapMultiplier;
    }

    d.energy = cd.energy;
    d.energyToNextUnitAdd = gc.energyToNextUnitAdd;
    d.energyToNextCastleTileAdd = gc.energyToNextCastleTileAdd;
    d.playerUnitTypesOnScenePowerUpLevel = cd.playerUnitTypesOnScenePowerUpLevel;
    // Stops at the shorter of the two lists; slots the controller's list lacks keep cost 0.
    for (size_t i = 0; i < d.energyToNextPowerUpList.size() && i < gc.energyToNextPowerUpList.size(); ++i)
        d.energyToNextPowerUpList[i] = gc.energyToNextPowerUpList[i];
    d.bonusFillSliderValue = gc.bonusFillSlider ? gc.bonusFillSlider->value() : 0.0f;
    d.bonusHitSliderMaxValue = gc.bonusHitSliderMaxValue;
    d.bonusHitSliderMinValueMultiplier = gc.bonusHitSliderMinValueMultiplier;
    d.bounsHitsAvailable = gc.bounsHitsAvailable;
    d.indexOfNextMegaHitUnit = gc.indexOfNextMegaHitUnit;

    // restore does not read these two maps, since placing a tile marks its position as built. They
    // are kept for the file's reader, which checks the castle tiles against them.
    for (const auto& entry : cd.platformTilesUp) d.platformTilesUp.push_back(entry);
    for (const auto& entry : cd.platformTilesDown) d.platformTilesDown.push_back(entry);
    for (const CastleTiles* t : cd.castleTiles) d.castleTiles.push_back({t->_position, t->_tileSide, t->HP});
    d.castlePointsWithNoUnits = cd.castlePointsWithNoUnits;
    for (const CastleFire* f : cd.fireTiles) d.fireTilesHP.push_back(f->HP);
    for (const PlayerUnit* u : cd.playerUnits) {
        CheckpointHero h;
        h.type = u->_unitType;
        h.mergeLevel = u->_unitMergeLevel;
        // The tile whose hero it is; a dragged hero is still that tile's.
        h.tile = {u->_unitStartPosition.x, u->_unitStartPosition.y - gc.unitYShift};
        // A tile that names this hero overrides the estimate above. The estimate undoes the lift a
        // hero gets over its tile: with a shift of 1, a start y of 7 gives tile y 6.
        for (const CastleTiles* t : cd.castleTiles)
            if (t->_playerUnit == u) h.tile = t->_position;
        h.side = u->unitSide;
        // The reader accepts 0 to 60 seconds, and one value outside would make it refuse the whole
        // file; a timer at -0.02 is saved as 0.
        h.attackTimer = std::clamp(u->attackTimer, 0.0f, kLongestTimer);
        // blockedTime counts only while isBlocked is set. A remainder on an unfrozen hero is saved
        // as 0, which restore takes as no frost.
        h.frozenTime = u->isBlocked ? std::clamp(u->blockedTime, 0.0f, kLongestTimer) : 0.0f;
        d.heroes.push_back(h);
    }
    // `current` is static and may belong to another scene, hence the scene test. Inactive walls in
    // the pull are spares and are left out.
    if (const EnemyPull* pull = EnemyPull::current; pull && pull->scene() == scene())
        for (const GameObject* o : pull->enemyWallPull)
            if (o && o->activeInHierarchy())
                if (const auto* wall = o->getComponent<EnemyWall>())
                    d.walls.push_back({o->transform.position(), wall->_HP});
    // Filled by position, so the order here has to follow the declaration of CheckpointRecord.
    // Without a record of this scene the counts stay 0.
    if (const BattleRecord* r = BattleRecord::current; r && r->scene() == scene())
        d.record = {r->timePlayed, r->enemiesDestroyed,  r->manaEarned,  r->manaSpent,
                    r->merges,     r->highestMergeLevel, r->megaAttacks, r->powerUps,
                    r->harmBySlot, r->harmByTiles,       r->harmOther};
    d.randomState = Random::state();
    return d;
}

// Needs CommonData, the controller and the puller to exist, and the fire tiles to have run their
// onStarted, which registers them and refills their hit points. Pooled objects get their position
// and state first and are activated afterwards.
void BattleCheckpoint::restore(const CheckpointData& d) {
    CommonData& cd = *CommonData::instance;
    GameController& gc = *GameController::instance;
    ObjectPuller& puller = *ObjectPuller::current;

    // Energy, costs and power-ups first: the heroes take their stats from the power-ups.
    cd.energy = d.energy;
    gc.updateEneryText();
    gc.energyToNextUnitAdd = d.energyToNextUnitAdd;
    gc.energyToNextCastleTileAdd = d.energyToNextCastleTileAdd;
    gc.updateEneryToNextUnitAddText();
    gc.updateEneryToNextCastleTileAddText();
    cd.playerUnitTypesOnScenePowerUpLevel = d.playerUnitTypesOnScenePowerUpLevel;
    gc.energyToNextPowerUpList.assign(d.energyToNextPowerUpList.begin(), d.energyToNextPowerUpList.end());
    for (size_t i = 0; i < gc.energyToNextPowerUpList.size(); ++i) gc.updatePowerUpButtonText(static_cast<int>(i));
    gc.bonusHitSliderMinValueMultiplier = d.bonusHitSliderMinValueMultiplier;
    gc.bonusHitSliderMaxValue = d.bonusHitSliderMaxValue;
    if (gc.bonusFillSlider) {
        // The maximum goes in first, so that the value is not set against a lower one from the
        // fresh battle: a saved 250 of 300 would lie past a maximum of 100.
        gc.bonusFillSlider->setMaxValue(static_cast<float>(d.bonusHitSliderMaxValue));
        gc.bonusFillSlider->setValue(d.bonusFillSliderValue);
    }
    gc.bounsHitsAvailable = d.bounsHitsAvailable;
    gc.updateBonusHitsAvailable();
    gc.indexOfNextMegaHitUnit = d.indexOfNextMegaHitUnit;
    if (gc.bonusHitButtonImage) gc.bonusHitButtonImage->sprite = heroPicture(gc, d.indexOfNextMegaHitUnit);

    // The castle, in build order, the way the placement rule builds a tile.
    for (const CheckpointTile& t : d.castleTiles) {
        gc.ObjectPulledList = puller.GetCastleTilePullList();
        gc.ObjectPulled = puller.GetGameObjectFromPull(gc.ObjectPulledList);
        CastleTiles* tile = gc.ObjectPulled ? gc.ObjectPulled->getComponent<CastleTiles>() : nullptr;
        if (!tile) continue;
        gc.ObjectPulled->transform.setPosition(t.position);
        tile->addCastleTilePropertiesToCommonData(t.side, t.position);
        // Written after the registration, which sets hit points of its own, and before
        // setTileSprite, so that the picture shows the saved damage.
        tile->HP = t.HP;
        tile->setTileSprite();
        gc.ObjectPulled->setActive(true);
    }
    // Matched by index: the saved list follows registry order, so both scenes have to register the
    // two fire tiles in the same order.
    for (size_t i = 0; i < cd.fireTiles.size() && i < d.fireTilesHP.size(); ++i) {
        cd.fireTiles[i]->HP = d.fireTilesHP[i];
        cd.fireTiles[i]->showLifeCount();
    }

    // The heroes, in registry order, the way a summon brings one onto its tile.
    for (const CheckpointHero& h : d.heroes) {
        gc.ObjectPulledList = puller.GetPlayerUnitsPullList(h.type);
        gc.ObjectPulled = gc.ObjectPulledList ? puller.GetGameObjectFromPull(gc.ObjectPulledList) : nullptr;
        PlayerUnit* unit = gc.ObjectPulled ? gc.ObjectPulled->getComponent<PlayerUnit>() : nullptr;
        if (!unit) continue;
        gc.ObjectPulled->transform.setPosition({h.tile.x, h.tile.y + gc.unitYShift});
        unit->_unitMergeLevel = h.mergeLevel;
        unit->_unitType = h.type;
        unit->setSpriteOfUnit();
        unit->addToCommonData();
        gc.ObjectPulled->setActive(true);  // its onEnabled writes the type's base stats
        unit->setUnitPosition();
        gc.getAndSetTileToUnit(unit->_unitStartPosition, unit);
        // Has to follow the activation, whose base stats would otherwise replace those of the
        // merge level and the power-ups.
        unit->updatePropertiesToLevel(false);
        // It stood on its tile all along: no summoning puff, which a pause at once would freeze
        // over the hero for as long as it lasts.
        if (ParticleEffect* puff = unit->MergeAndSpawnEffect.get()) {
            puff->stop();
            puff->clear();
        }
        // Set after activation and levelling, so that the saved time is the one that stands.
        unit->attackTimer = h.attackTimer;
        if (h.frozenTime > 0.0f) unit->blockTheUnit(h.frozenTime);
    }
    // Building the tiles listed their positions as heroless. Replacing the whole list drops the
    // manned ones and brings back the saved order.
    cd.castlePointsWithNoUnits = d.castlePointsWithNoUnits;

    // Walls the bosses left standing.
    if (EnemyPull* pull = EnemyPull::current)
        for (const CheckpointWall& w : d.walls) {
            GameObject* o = puller.GetGameObjectFromPull(pull->GetEnemyWallPullPullList());
            EnemyWall* wall = o ? o->getComponent<EnemyWall>() : nullptr;
            if (!wall) continue;
            o->transform.setPosition(w.position);
            wall->startSettings(w.HP, o);
            o->setActive(true);
            // Below 3 hit points a wall keeps the most cracked picture it reached.
            if (w.HP < 3 && wall->_spriteRenderer && gc.enemyWallSpriteAtlases)
                wall->_spriteRenderer->sprite = gc.enemyWallSpriteAtlases->getSprite("2");
        }

    if (waves) {
        AttackWaves& w = *waves;
        w.endless = d.endless;
        w.wavesBeyondTable = d.wavesBeyondTable;
        w.firstLevelWavesOfSubLocation = d.firstLevelWavesOfSubLocation;
        w.secondLevelWavesOfSubLocation = d.secondLevelWavesOfSubLocation;
        w.bossAttackPassed = d.bossAttackPassed;
        w.finalBossAttackPassed = d.finalBossAttackPassed;
        w.totalWavesLeft = d.totalWavesLeft;
        w.attackWavePauseTime = d.attackWavePauseTime;
        w.attackWavePauseTimer = d.attackWavePauseTimer;
        w.sideOfWave = d.sideOfWave;
        w.enemyCountOnOneLine = d.enemyCountOnOneLine;
        w.VerticalLineGap = d.VerticalLineGap;
        w.HorizontalLineGap = d.HorizontalLineGap;
        w.horizontalLineGapMultiplier = d.horizontalLineGapMultiplier;
        // These two are not in the data, since a checkpoint is by definition taken in a pause with
        // no wave running.
        w.attackWaveIsOn = false;
        w.wavePause = true;
        w.updateWavesText();
    }

    // The report's counts, after the rebuild above (which counts nothing) and for the whole battle.
    if (BattleRecord* r = BattleRecord::current; r && r->scene() == scene()) {
        const CheckpointRecord& s = d.record;
        r->timePlayed = s.timePlayed;
        r->enemiesDestroyed = s.enemiesDestroyed;
        r->manaEarned = s.manaEarned;
        r->manaSpent = s.manaSpent;
        r->merges = s.merges;
        r->highestMergeLevel = s.highestMergeLevel;
        r->megaAttacks = s.megaAttacks;
        r->powerUps = s.powerUps;
        r->harmBySlot = s.harmBySlot;
        r->harmByTiles = s.harmByTiles;
        r->harmOther = s.harmOther;
    }

    // Refreshed once energy, castle and heroes are in place, so that the buttons reflect the
    // rebuilt battle.
    gc.updateUnitsAndCastleTileAddButtonsUI();
    gc.updatePowerUpButtonsUI();
    gc.updateBonusHitButton();
    // Last: everything above may have drawn from it.
    Random::setState(d.randomState);
}
