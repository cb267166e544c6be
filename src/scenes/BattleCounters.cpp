// Counters that read at a glance: "Wave 5 / 16" on a plate beside the difficulty badge, under
// the waves-left plate; four pips along the top of each power-up button; the mega attack's
// bubble under its corner.
#include <string>

#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "feedback/Counters.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {
const Color kLabel{1.0f, 0.97f, 0.88f, 1.0f};
const Color kInk{0.27f, 0.16f, 0.08f, 1.0f};
}  // namespace

void buildCounters(BattleBuild& b) {
    GameController* gc = b.controller;

    // Below the pause and speed buttons (their lower edge at 126 from the top).
    Image* plate = uiImage(b.canvas, "WaveOfAll", "label_plate", kTopLeft, {0, 1}, {254, -130}, {280, 54});
    auto* counter = plate->gameObject()->addComponent<WaveCounter>();
    counter->waves = b.waves;
    counter->label = uiText(plate->gameObject(), "waveOfAllText", "", 32, kCenter, kCenter, {0, 0}, {260, 50}, kLabel);

    auto* pips = b.scene.createObject("PowerUpPips")->addComponent<PowerUpPips>();
    pips->lit = Assets::sprite("ui", "pip_on");
    pips->unlit = Assets::sprite("ui", "pip_off");
    for (size_t slot = 0; slot < gc->powerUpButtonsList.size() && slot < 5; ++slot) {
        GameObject* button = gc->powerUpButtonsList[slot]->gameObject();
        for (int i = 0; i < PowerUpPips::kPips; ++i) {
            Image* pip = uiImage(button, "Pip" + std::to_string(i), "pip_off", kTop, kCenter,
                                 {-36.0f + 24.0f * static_cast<float>(i), -13}, {22, 22});
            pips->pips[slot][static_cast<size_t>(i)] = pip;
        }
    }

    auto* hint = b.scene.createObject("MegaAttackHint")->addComponent<MegaAttackHint>();
    hint->button = gc->bonusHitButton->gameObject()->getComponent<UIRect>();
    hint->canvasScaler = b.canvas->getComponent<CanvasScaler>();
    hint->upperAlert = b.waves->attackPauseAlertButtonUp;
    Image* bubble =
        uiImage(b.canvas, "MegaAttackHintBubble", "hint_bubble", kTopRight, {1, 1}, {-20, -212}, {620, 310});
    hint->bubble = bubble->gameObject();
    hint->bubbleRect = bubble->gameObject()->getComponent<UIRect>();
    hint->title = uiText(hint->bubble, "Title", "", 40, kTopLeft, {0, 1}, {36, -48}, {540, 52}, kInk);
    hint->title->bold = true;
    hint->title->outline = false;
    hint->title->align = TextLabel::Align::Left;
    // Room for five lines: the longest languages need them.
    hint->body = uiText(hint->bubble, "Body", "", 32, kTopLeft, {0, 1}, {36, -100}, {550, 194}, kInk);
    hint->body->outline = false;
    hint->body->alignTop = true;
    hint->body->align = TextLabel::Align::Left;
    hint->bubble->setActive(false);
}

}  // namespace scenes
