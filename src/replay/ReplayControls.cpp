/*
 * Redraws the controls of a watched replay from Watch's state. onStarted runs the same update as
 * each later frame, so the labels are right from the start. Parts that are not set are skipped,
 * and nothing changes while Watch has no data or player.
 */
#include "replay/ReplayControls.h"

#include <algorithm>

#include "platform/Graphics.h"
#include "replay/Player.h"
#include "replay/ReplayTexts.h"
#include "replay/Watch.h"

void ReplayControls::onStarted() { frameUpdate(); }

void ReplayControls::frameUpdate() {
    const replay::ReplayData* data = replay::Watch::data();
    const replay::Player* player = replay::Watch::player();
    if (!data || !player) return;
    // An empty replay counts as one frame, which avoids dividing by zero.
    const int total = std::max(1, data->frames);
    float at = static_cast<float>(std::min(player->frame(), total)) / static_cast<float>(total);
    // A held knob overrides the playing position until a seek starts; the next line then drops the
    // hold, so the bar follows the player again.
    if (_held >= 0.0f && !replay::Watch::seeking()) at = _held;
    if (replay::Watch::seeking()) _held = -1.0f;
    if (progressFill) progressFill->setFillAmount(at);
    if (knob && bar)
        if (auto* k = knob->getComponent<UIRect>(); k && bar->getComponent<UIRect>())
            k->anchoredPosition.x = at * bar->getComponent<UIRect>()->size.x;
    if (timeText) {
        timeText->text = replay::Watch::seeking()
                             ? replayText::seeking(static_cast<int>(replay::Watch::seekProgress() * 100.0f))
                             : replayText::clock(static_cast<int>(at * static_cast<float>(total))) + " / " +
                                   replayText::clock(data->frames);
    }
    if (speedText) speedText->text = "\u00d7" + std::to_string(replay::Watch::speed());
    if (pauseIcon) pauseIcon->sprite = Assets::sprite("ui", replay::Watch::paused() ? "icon_resume" : "icon_pause");
    if (titleText)
        titleText->text = replayText::replayTitle() + " \u00b7 " + replayText::village(data->subLocation + 1);
    if (exitText) exitText->text = replayText::exitReplay();
    if (verdictText) {
        verdictText->text = replay::Watch::verdict();
        // Hides the label's parent, not just the label, while there is no verdict.
        verdictText->gameObject()->parent()->setActive(!verdictText->text.empty());
    }
}
