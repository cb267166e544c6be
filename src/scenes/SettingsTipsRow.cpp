// The settings panel's "Tips" row: a switch (on by default) and "Again", which lets every tip
// show once more.
#include "scenes/SceneKit.h"
#include "scenes/SettingsPanelParts.h"
#include "settings/Settings.h"
#include "settings/SettingsPanel.h"
#include "tips/BattleTips.h"
#include "tips/TipsTexts.h"

namespace scenes {

// With a width of 700 the parts stand side by side: label 0 to 250, "Again" 255 to 465, switch 500
// to 700. A narrower row would make them overlap.
void tipsRow(SettingsPanel* panel, float width) {
    const Color ink{0.24f, 0.15f, 0.09f, 1.0f};
    GameObject* row = uiObject(panel->rowsArea->gameObject(), "tipsRow", kTop, {0.5f, 1.0f}, {0, 0}, {width, 150});
    TextLabel* label = uiText(row, "Label", "", 48, kLeft, {0, 0.5f}, {0, 0}, {250, 120}, ink);
    label->align = TextLabel::Align::Left;
    label->outline = false;
    label->bold = true;
    Button* again = uiButton(row, "showTipsAgainButton", "button_small", kCenter, kCenter, {10, 0}, {210, 96},
                             [] { BattleTips::showAgain(); });
    TextLabel* againText =
        uiText(again->gameObject(), "Label", "", 36, kCenter, kCenter, {0, 4}, {190, 80}, {1.0f, 0.97f, 0.88f, 1.0f});
    againText->bold = true;
    Button* toggle = uiButton(row, "tipsSwitch", "toggle_on", kRight, {1, 0.5f}, {0, 0}, {200, 96}, nullptr);
    Image* face = toggle->gameObject()->getComponent<Image>();
    // Run both by a click and as the row's refresh function. It also sets the button's text,
    // because addRow takes only one label and this second one would otherwise stay empty.
    auto show = [face, againText] {
        face->sprite = Assets::sprite("ui", Settings::values.tips ? "toggle_on" : "toggle_off");
        againText->text = tipsText::showTipsAgain();
    };
    // Flip first, then show, as the sprite is chosen from the new value.
    toggle->onClick = [show] {
        Settings::values.tips = !Settings::values.tips;
        show();
    };
    panel->addRow({row, label, [] { return tipsText::tipsSetting(); }, show});
}

}  // namespace scenes
