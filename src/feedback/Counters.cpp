/*
 * Keeps the wave label, the power-up pips and the mega-attack bubble in step with the battle by
 * polling its state each frame. The label and the pips remember what they last showed and are
 * written only on a change. The bubble follows one finger from press to release and counts down
 * its own showing time. Texts are built in the language current at the call, so a label follows a
 * language change only when it is written again.
 */
#include "feedback/Counters.h"

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "codex/CodexTexts.h"
#include "enemies/AttackWaves.h"
#include "feedback/WavePreview.h"
#include "heroes/HeroBase.h"
#include "flow/Language.h"
#include "platform/Input.h"
#include "records/RecordsTexts.h"
#include "platform/Runtime.h"
#include "report/BattleRecord.h"

namespace countersText {
using flow::inLanguage;

std::string wave(int number, int of) {
    const std::string n = std::to_string(number) + " / " + std::to_string(of);
    return inLanguage("Wave ", "Волна ", "Oleada ") + n;
}

std::string damageNumbers() { return inLanguage("Damage numbers", "Цифры урона", "Números de daño"); }

std::string megaTitle() { return inLanguage("Mega attack", "Мега-атака", "Mega ataque"); }

std::string megaBody(int heroType) {
    return codexText::fill(
        inLanguage("Every {hero} on the field {does}. The mana you earn fills the bar; each full bar "
                   "readies one.",
                   "Каждый {hero} на поле {does}. Заработанная мана заполняет полосу; полная "
                   "полоса даёт одну атаку.",
                   "Cada {hero} en el campo {does}. El maná que ganas llena la barra; cada barra "
                   "llena da un ataque."),
        {{"hero", codexText::heroName(heroType)}, {"does", codexText::heroSuperHitShort(heroType)}});
}
// The numbers are samples. A new counter or preview text needs an entry here, or the font check
// does not see it.
std::vector<std::pair<std::string, std::string>> all() {
    std::vector<std::pair<std::string, std::string>> out{
        {"wave", wave(12, 22)},
        {"megaTitle", megaTitle()},
        {"damageNumbers", damageNumbers()},
        {"previewBoss", previewText::boss()},
        {"previewCount", previewText::count(25)},
        {"previewHP", previewText::hp(1750)},
    };
    for (int t : kHeroTypes) out.emplace_back("megaBody(" + std::to_string(t) + ")", megaBody(t));
    return out;
}
}  // namespace countersText

void WaveCounter::frameUpdate() {
    if (!waves || !label) return;
    // After the end the scheduler's timers run on; the wave played last stays.
    const BattleRecord* record = BattleRecord::current;
    const int n =
        record && record->scene() == scene() && record->ended ? record->waveReached() : report::waveToPlayOf(*waves);
    // The language is part of the check, so a change of language rewrites the label even while the
    // wave stays the same.
    if (n == _shown && GameParams::language == _language) return;
    _shown = n;
    _language = GameParams::language;
    label->text = waves->endless ? recordsText::endlessWave(n) : countersText::wave(n, report::wavesOf(*waves));
}

void WaveCounter::relabel() {
    // Back to the value held before the first write, so that the early return in frameUpdate does
    // not keep the old text.
    _shown = -1;
    frameUpdate();
}

void PowerUpPips::frameUpdate() {
    const CommonData* cd = CommonData::instance;
    // The levels count only when the common data belongs to the scene of these buttons.
    if (!cd || cd->scene() != scene()) return;
    for (size_t slot = 0; slot < pips.size(); ++slot) {
        const int level = cd->playerUnitTypesOnScenePowerUpLevel[slot];
        // The remembered levels start at -1, so the first pass paints the pips even for level 0.
        if (level == _shown[slot]) continue;
        _shown[slot] = level;
        // Level 2 lights pips 0 and 1 and leaves 2 and 3 unlit.
        for (int i = 0; i < kPips; ++i)
            if (Image* pip = pips[slot][static_cast<size_t>(i)]) pip->sprite = i < level ? lit : unlit;
    }
}

void MegaAttackHint::frameUpdate() {
    // While the bubble is up it is placed anew each frame, because the upper alert may come or go
    // under it.
    if (_left > 0.0f) {
        _left -= Time::deltaTime();
        if (_left <= 0.0f && bubble) bubble->setActive(false);
        else place();
    }
    if (!button) return;
    auto over = [&](Vec2 screen) { return button->contains(ui::screenToCanvas(screen, canvasScaler)); };
    for (const Touch& t : Input::pressesThisFrame()) {
        if (t.phase == TouchPhase::Began) {
            if (over(t.position)) {
                _finger = t.fingerId;
                const GameController* gc = GameController::instance;
                _typeAtPress = gc ? gc->indexOfNextMegaHitUnit : -1;
                _held = 0.0f;
                _longShown = false;
            } else if (_left > 0.0f) {
                // A press anywhere else puts the bubble away.
                _left = 0.0f;
                if (bubble) bubble->setActive(false);
            }
        } else if (t.fingerId == _finger) {
            // Only the finger that came down on the button counts, and only if it lifts over it. A
            // long press has already set shownThisRun through show(), so its release does not open
            // the bubble a second time.
            if (t.phase == TouchPhase::Ended && over(t.position) && !shownThisRun) show(_typeAtPress);
            _finger = -1;
        }
    }
    if (_finger < 0) return;
    for (const Touch& t : Input::touches())
        if (t.fingerId == _finger && (t.phase == TouchPhase::Stationary || t.phase == TouchPhase::Moved)) {
            // Sliding off ends the hold for good: only a new press on the button sets _finger
            // again, so coming back does not resume the count.
            if (!over(t.position)) {
                _finger = -1;
                return;
            }
            _held += Time::deltaTime();
            // _longShown limits one hold to one opening; without it each later frame of the same
            // hold would call show() and restart the four seconds.
            if (_held >= kLongPress && !_longShown) {
                _longShown = true;
                show();
            }
        }
}

void MegaAttackHint::show() {
    const GameController* gc = GameController::instance;
    show(gc ? gc->indexOfNextMegaHitUnit : -1);
}

void MegaAttackHint::show(int heroType) {
    // A negative type means none was known at the press, so the current one is read. Without a
    // controller the method leaves before shownThisRun is set, and the run's first explanation
    // stays available.
    if (heroType < 0) {
        const GameController* gc = GameController::instance;
        if (!gc) return;
        heroType = gc->indexOfNextMegaHitUnit;
    }
    shownThisRun = true;
    if (title) title->text = countersText::megaTitle();
    if (body) body->text = countersText::megaBody(heroType);
    place();
    if (bubble) bubble->setActive(true);
    _left = kShowTime;
}

void MegaAttackHint::place() {
    // Below the mega-attack corner; while the upper alert is out, below it and its preview.
    if (bubbleRect) bubbleRect->anchoredPosition.y = upperAlert && upperAlert->activeInHierarchy() ? -500.0f : -212.0f;
}
