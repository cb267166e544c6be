/*
 * Watches the battle frame by frame for the moments its tips explain, and pauses the battle under
 * a tip the first time it may show. frameUpdate calls watch, which rebuilds _now from the field
 * and reports each condition through moment; moment may call show, and close lets the battle go
 * on. The first unpaused frame with gameIsOn false goes to battleOver instead, which picks the
 * report's suggestion from what watch gathered. The tips seen and the losses in a row live in
 * Settings, so they outlast this object.
 */
#include "tips/BattleTips.h"

#include <algorithm>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyUnit.h"
#include "heroes/PlayerUnit.h"
#include "input/DragController.h"
#include "pause/PauseController.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "settings/Settings.h"
#include "tips/TipsTexts.h"

namespace {

constexpr float kCanvasHeight = 2340.0f;

// Scales screen pixels to a canvas 2340 units high: on a screen 1170 high the factor is 2, so
// (300, 400) becomes (600, 800). Without a camera or a screen height it falls back to a fixed
// point at half the canvas height.
Vec2 canvasOfWorld(const Scene* s, Vec2 world) {
    if (!s || !s->mainCamera || Screen::height() <= 0) return {540.0f, 1170.0f};
    return s->mainCamera->worldToScreen(world) * (kCanvasHeight / static_cast<float>(Screen::height()));
}

Vec2 canvasOf(const GameObject* o) {
    const auto* r = o ? o->getComponent<UIRect>() : nullptr;
    return r ? r->rect().center() : Vec2{540.0f, 1170.0f};
}

bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// The half (0 or 1) a point of the field belongs to, as the castle tiles there say.
int halfOf(const CommonData& cd, float y) {
    for (const CastleTiles* t : cd.castleTiles)
        if ((t->_position.y > 0.0f) == (y > 0.0f)) return t->_tileSide;
    // With no tile on that side of zero, the upper half counts as 0 and the lower, zero included,
    // as 1.
    return y > 0.0f ? 0 : 1;
}

}  // namespace

BattleTips::~BattleTips() {
    if (instance == this) instance = nullptr;
}

void BattleTips::onCreated() {
    instance = this;
    if (plate) plate->setActive(false);
    if (reportTip) reportTip->setActive(false);
}

// One bit a tip: 5 is binary 101, so tips 0 and 2 were seen and tip 1 was not.
bool BattleTips::seen(int tip) { return (Settings::values.tipsSeen >> tip) & 1; }

void BattleTips::showAgain() {
    Settings::values.tipsSeen = 0;
    Settings::save();
}

bool BattleTips::mayShow() const {
    const GameController* gc = GameController::instance;
    const PauseController* pc = PauseController::instance;
    const Scene* s = scene();
    return Settings::values.tips && !quiet && !GameParams::isTutor && gc && gc->gameIsOn && s && !s->paused() &&
           (!pc || pc->available());
}

void BattleTips::frameUpdate() {
    Scene* s = scene();
    if (!s || GameParams::isTutor) return;
    if (_showing >= 0) {
        // Nothing but the close button lets the battle run on.
        if (!s->paused()) s->setPaused(true);
        // Reached in a paused scene too, since the constructor sets updatesWhilePaused; no moment
        // is counted while a tip is up.
        return;
    }
    if (s->paused()) return;
    GameController* gc = GameController::instance;
    // watch dereferences both instances unchecked, so they must exist from here on.
    if (!gc || !CommonData::instance) return;
    if (!gc->gameIsOn) {
        if (!_ended) battleOver();
        return;
    }
    watch();
}

void BattleTips::watch() {
    const CommonData& cd = *CommonData::instance;
    const GameController& gc = *GameController::instance;
    const Scene* s = scene();
    std::array<bool, kTips> before = _now;
    _now.fill(false);

    // A wave at a half that has no hero, while the other half has one.
    int enemies[2] = {0, 0}, heroes[2] = {0, 0};
    for (const EnemyUnit* e : cd.enemyUnitsAll)
        if ((e->_enemySide == 0 || e->_enemySide == 1) && e->isAlive()) ++enemies[e->_enemySide];
    for (const CastleTiles* t : cd.castleTiles)
        if (t->_playerUnit && (t->_tileSide == 0 || t->_tileSide == 1)) ++heroes[t->_tileSide];
    for (int half = 0; half < 2; ++half)
        if (enemies[half] > 0 && heroes[half] == 0 && heroes[1 - half] > 0) {
            // Stays in use only when the half has no tile; otherwise the last tile listed there
            // gives the point.
            Vec2 at{0.0f, half == halfOf(cd, 1.0f) ? 8.0f : -8.0f};
            for (const CastleTiles* t : cd.castleTiles)
                if (t->_tileSide == half) at = t->_position;
            moment(Halves, canvasOfWorld(s, at));
        }

    // A hero on a cracked tile; a tile that fell with its hero.
    std::map<const CastleTiles*, Vec2> manned;
    for (const CastleTiles* t : cd.castleTiles) {
        if (!t->_playerUnit) continue;
        manned[t] = t->_position;
        if (t->HP < cd.HPOfTile) moment(Move, canvasOfWorld(s, t->_position));
    }
    // The pointer of a fallen tile is only compared, not followed; its position comes from the
    // copy saved on the previous pass.
    for (const auto& [tile, at] : _manned)
        if (std::find(cd.castleTiles.begin(), cd.castleTiles.end(), tile) == cd.castleTiles.end())
            moment(Fallen, canvasOfWorld(s, at));
    _manned = std::move(manned);

    // The pause between waves: its alert.
    if (waves)
        for (const GameObject* alert : {waves->attackPauseAlertButtonUp, waves->attackPauseAlertButtonDown})
            if (shown(alert)) moment(Alert, canvasOf(alert));

    // A power-up the mana pays for, once there are heroes for it to strengthen.
    for (const Button* b : gc.powerUpButtonsList)
        if (b && !cd.playerUnits.empty() && b->interactable() && shown(b->gameObject())) {
            moment(PowerUp, canvasOf(b->gameObject()));
            break;
        }

    // Two identical heroes, neither frozen, below the highest level.
    for (size_t i = 0; i < cd.castleTiles.size() && !_now[Merge]; ++i) {
        const PlayerUnit* a = cd.castleTiles[i]->_playerUnit;
        if (!a || a->isBlocked || a->_unitMergeLevel >= cd.playerUnitMaxLevel) continue;
        for (size_t j = i + 1; j < cd.castleTiles.size(); ++j) {
            const PlayerUnit* b = cd.castleTiles[j]->_playerUnit;
            if (b && !b->isBlocked && b->_unitType == a->_unitType && b->_unitMergeLevel == a->_unitMergeLevel) {
                moment(Merge, canvasOfWorld(s, cd.castleTiles[i]->_playerPosition));
                break;
            }
        }
    }

    ++_frames;
    // Counts a moment when it begins: over the frames false, true, true, false, true it adds two,
    // not three.
    for (size_t t = 0; t < kTips; ++t)
        if (_now[t] && !before[t]) {
            ++_moments[t];
            _lastFrame[t] = _frames;
        }

    // The fire tiles' halves, for the report: which one burns out, and whether it had a hero.
    for (const CastleFire* f : cd.fireTiles) {
        const int half = halfOf(cd, f->transform().position().y);
        // A hero standing there again while the fire is still at 1 or less takes the mark back.
        if (f->HP <= 1 && heroes[half] == 0) _halfLostWithoutHero = half;
        else if (f->HP <= 1 && _halfLostWithoutHero == half) _halfLostWithoutHero = -1;
    }
}

void BattleTips::moment(Tip tip, Vec2 canvasPoint) {
    if (_now[static_cast<size_t>(tip)]) return;
    _now[static_cast<size_t>(tip)] = true;
    // Tested on every frame the moment holds, not just its first, so a tip held back by another
    // one can still show after that one closes.
    if (_showing < 0 && !seen(tip) && mayShow()) show(tip, canvasPoint);
}

void BattleTips::show(Tip tip, Vec2 canvasPoint) {
    _showing = tip;
    Settings::values.tipsSeen |= 1 << tip;
    // Saved before the player closes it, so the tip counts as seen even if the game quits under
    // it.
    Settings::save();
    if (PauseController* pc = PauseController::instance; pc && pc->drag) pc->drag->cancel();
    if (text) text->text = tipsText::tip(tip);
    if (pointer) pointer->anchoredPosition = canvasPoint + Vec2{0.0f, 24.0f};
    // The plate stands clear of what the pointer shows: below it in the upper half, above it in the lower.
    if (plateRect) {
        // A point at 1500 puts the plate at 1080, one at 200 puts it at 620. The clamp acts only
        // for points well off the canvas: -200 gives 300 rather than 220.
        const bool upper = canvasPoint.y > kCanvasHeight * 0.5f;
        plateRect->anchoredPosition = {540.0f, std::clamp(canvasPoint.y + (upper ? -420.0f : 420.0f), 300.0f, 2040.0f)};
    }
    if (plate) plate->setActive(true);
    if (Scene* s = scene()) s->setPaused(true);
}

void BattleTips::close() {
    if (_showing < 0) return;
    // Cleared before the pause is lifted, as frameUpdate pauses the scene again while _showing is
    // 0 or more.
    _showing = -1;
    if (plate) plate->setActive(false);
    const PauseController* pc = PauseController::instance;
    const bool panelOpen = pc && pc->pausePanel && pc->pausePanel->activeSelf();
    if (Scene* s = scene(); s && !panelOpen) s->setPaused(false);
}

void BattleTips::battleOver() {
    _ended = true;
    const CommonData* cd = CommonData::instance;
    const GameController* gc = GameController::instance;
    if (!cd || !gc) return;
    int& losses = Settings::values.relaxedLossesInARow;
    // A win or a Classic battle sets the row back to 0; a Relaxed loss right after another makes
    // 2, which passes the check below.
    losses = !gc->victory && cd->difficulty == Difficulty::Relaxed ? losses + 1 : 0;
    Settings::save();
    if (losses < 2) return;
    // The half that burnt out without a hero says it best; else the rule that last cost heroes.
    if (_halfLostWithoutHero >= 0) _suggestion = Halves;
    else
        for (int t : {Halves, Move, Fallen})
            if (_moments[static_cast<size_t>(t)] > 0 &&
                (_suggestion < 0 || _lastFrame[static_cast<size_t>(t)] >= _lastFrame[static_cast<size_t>(_suggestion)]))
                _suggestion = t;
    // Equal frames go to the later of Halves, Move and Fallen; with none of them counted the
    // report stays without a tip.
    if (_suggestion < 0) return;
    if (reportTipText) reportTipText->text = tipsText::nextTime() + "\n" + tipsText::tip(_suggestion);
    if (reportTip) reportTip->setActive(true);
}
