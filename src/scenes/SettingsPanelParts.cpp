/*
 * Puts together the settings panel and the language selector. buildSettingsPanel makes the canvas,
 * the frame and the rows area first, because each row function hangs its row under
 * panel->rowsArea. Every row then goes to panel->addRow with its label, a function that gives the
 * label's text and a function that brings its control in line with the stored setting. Label texts
 * start empty for that reason. In the other direction, the controls' callbacks carry the player's
 * changes to the panel or straight into Settings::values.
 */
#include "scenes/SettingsPanelParts.h"

#include <cmath>

#include "battle/GameParams.h"
#include "feedback/Counters.h"
#include "scenes/SceneKit.h"
#include "settings/Settings.h"
#include "settings/SettingsPanel.h"
#include "settings/SettingsTexts.h"

namespace scenes {

// The position is the language's number: languageRow passes it to chooseLanguage and sets the
// selector from GameParams::language, so reordering the names would select the wrong language.
const std::vector<std::string> kLanguageNames{"English", "Русский", "Español"};

namespace {
const Color kTitle{1.0f, 0.93f, 0.72f, 1.0f};
const Color kInk{0.24f, 0.15f, 0.09f, 1.0f};  // on the parchment
const Color kFill{1.0f, 0.78f, 0.25f, 1.0f};

// A volume row fills this width from left to right: label 0 to 255, slider 270 to 520, value 560
// to 700.
constexpr float kRowWidth = 700.0f;

TextLabel* rowLabel(GameObject* row) {
    TextLabel* t = uiText(row, "Label", "", 48, kLeft, {0, 0.5f}, {0, 0}, {255, 120}, kInk);
    t->align = TextLabel::Align::Left;
    t->outline = false;
    t->bold = true;
    return t;
}

// A volume: the label, a slider dragged by a finger (0 to 100) and the value beside it.
void volumeRow(SettingsPanel* panel, const std::string& name, std::function<std::string()> text, void (*change)(float),
               int SettingsValues::*value) {
    // Each row is made at the same {0, 0}, the top middle of the rows area, so its place in the
    // list is not decided here.
    GameObject* row = uiObject(panel->rowsArea->gameObject(), name, kTop, {0.5f, 1.0f}, {0, 0}, {kRowWidth, 150});
    TextLabel* label = rowLabel(row);

    GameObject* sliderObj = uiObject(row, name + "Slider", kLeft, {0, 0.5f}, {270, 0}, {250, 90});
    uiImage(sliderObj, "Background", "slider_back", kCenter, kCenter, {0, 0}, {250, 40});
    Image* fill = uiImage(sliderObj, "Fill", "slider_fill", kLeft, {0, 0.5f}, {0, 0}, {250, 40}, kFill);
    Image* knob = uiImage(sliderObj, "Knob", "slider_knob", kLeft, kCenter, {0, 0}, {76, 76});
    auto* slider = sliderObj->addComponent<Slider>();
    slider->fillImage = fill;
    slider->handle = knob->gameObject()->getComponent<UIRect>();
    // The same 0 to 100 as the stored per cent, so values pass both ways without scaling.
    slider->setMaxValue(100.0f);
    slider->wholeNumbers = true;

    TextLabel* shown = uiText(row, name + "Value", "", 44, kRight, {1, 0.5f}, {0, 0}, {140, 100}, kInk);
    shown->align = TextLabel::Align::Right;
    shown->outline = false;
    // Captures by value, as the locals are gone when the player drags. Rounding matters for the
    // shown number: 49.6 shows as 50, where a bare cast would cut it to 49.
    slider->onValueChanged = [change, shown](float v) {
        change(v);
        shown->text = settingsText::percent(static_cast<int>(std::lround(v)));
    };
    // The member pointer picks which volume to read, so one function serves both rows. The number
    // is set here too and does not depend on the slider's callback.
    panel->addRow({row, label, std::move(text), [slider, shown, value] {
                       const int v = Settings::values.*value;
                       slider->setValue(static_cast<float>(v));
                       shown->text = settingsText::percent(v);
                   }});
}

// Damage numbers: on or off, a switch that shows which.
void damageNumbersRow(SettingsPanel* panel) {
    GameObject* row =
        uiObject(panel->rowsArea->gameObject(), "damageNumbersRow", kTop, {0.5f, 1.0f}, {0, 0}, {kRowWidth, 150});
    TextLabel* label = rowLabel(row);
    // With no slider in this row the label can be wider: it ends at 420 and the switch starts at
    // 700 - 200 = 500.
    label->gameObject()->getComponent<UIRect>()->size = {420, 140};
    // Made without a binding, because the click needs the button's own face image, which exists
    // only after this call.
    Button* toggle = uiButton(row, "damageNumbersSwitch", "toggle_on", kRight, {1, 0.5f}, {0, 0}, {200, 96}, nullptr);
    Image* face = toggle->gameObject()->getComponent<Image>();
    auto show = [face] {
        face->sprite = Assets::sprite("ui", Settings::values.damageNumbers ? "toggle_on" : "toggle_off");
    };
    // The value flips before show() runs, since show() picks the sprite from it. Only the value in
    // memory changes here.
    toggle->onClick = [show] {
        Settings::values.damageNumbers = !Settings::values.damageNumbers;
        show();
    };
    panel->addRow({row, label, [] { return countersText::damageNumbers(); }, show});
}

void languageRow(SettingsPanel* panel) {
    GameObject* row =
        uiObject(panel->rowsArea->gameObject(), "languageRow", kTop, {0.5f, 1.0f}, {0, 0}, {kRowWidth, 150});
    TextLabel* label = rowLabel(row);
    Dropdown* dd = languageSelector(row, "settingsLanguageDropdown", kRight, {1, 0.5f}, {0, 0});
    // A choice goes through the panel, unlike the switches, which write their setting directly.
    dd->onValueChanged = [panel](int v) { panel->chooseLanguage(v); };
    // Set without notifying, so that showing the current language is not taken for a choice and
    // does not run chooseLanguage.
    panel->addRow({row, label, [] { return settingsText::language(); },
                   [dd] { dd->setValueWithoutNotify(GameParams::language); }});
}
}  // namespace

void styleOpenList(Dropdown& dropdown) {
    dropdown.optionSprite = Assets::sprite("ui", "dropdown_option");
    dropdown.chosenSprite = Assets::sprite("ui", "dropdown_option_chosen");
    dropdown.optionTextColor = kInk;
}

void keepCaptionOffPicture(Dropdown& dd) {
    // The globe or shield stands from 212 of the box's 330 canvas pixels: the caption ends
    // before it, a little smaller so every language's name fits.
    dd.captionEm = 0.34f;
    dd.captionRoom = 136.0f;
}

// Leaves onValueChanged unset: the caller binds it. The width of 330 is the one
// keepCaptionOffPicture counts on, so the two change together.
Dropdown* languageSelector(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position) {
    Image* img = uiImage(parent, name, "map_dropdown", anchor, pivot, position, {330, 96});
    auto* dd = img->gameObject()->addComponent<Dropdown>();
    dd->options = kLanguageNames;
    styleOpenList(*dd);
    keepCaptionOffPicture(*dd);
    return dd;
}

// The component sits on an object of its own, outside the canvas, so hiding the dim does not
// deactivate the object that holds it.
SettingsPanel* buildSettingsPanel(Scene& scene, int sortingOrder) {
    auto* panel = scene.createObject("SettingsPanel")->addComponent<SettingsPanel>();
    GameObject* canvas = makeCanvas(scene, "settingsCanvas", sortingOrder);
    Image* dim =
        uiImage(canvas, "settingsPanel", "", kCenter, kCenter, {0, 0}, {1080, 2340}, {0.0f, 0.0f, 0.0f, 0.55f});
    // The dim spans the whole reference canvas and takes the taps that miss the frame, so they do
    // not fall through to the scene below.
    dim->raycastTarget = true;
    panel->panel = dim->gameObject();
    Image* frame = uiImage(dim->gameObject(), "SettingsFrame", "panel_tall", kCenter, kCenter, {0, 40}, {920, 1300});
    frame->raycastTarget = true;
    panel->title = uiText(frame->gameObject(), "SettingsTitle", "", 80, kTop, {0.5f, 1.0f}, {0, -84}, {700, 110}, kInk);
    panel->title->bold = true;
    panel->title->outline = false;
    panel->rowsArea =
        uiObject(frame->gameObject(), "Rows", kTop, {0.5f, 1.0f}, {0, -250}, {kRowWidth, 750})->getComponent<UIRect>();

    // Five rows take 5 x 150 = 750, the height of the rows area. They end 250 + 750 = 1000 below
    // the frame's top, and the button back starts at 1300 - 130 - 150 = 1020, so a sixth row would
    // run into it.
    panel->rowHeight = 150.0f;  // five rows above the button back
    volumeRow(
        panel, "musicVolume", [] { return settingsText::musicVolume(); }, &SettingsPanel::setMusicVolume,
        &SettingsValues::musicVolume);
    volumeRow(
        panel, "effectsVolume", [] { return settingsText::effectsVolume(); }, &SettingsPanel::setEffectsVolume,
        &SettingsValues::effectsVolume);
    languageRow(panel);
    damageNumbersRow(panel);
    tipsRow(panel, kRowWidth);

    Button* back = uiButton(frame->gameObject(), "settingsBackButton", "button_wide", kBottom, {0.5f, 0.0f}, {0, 130},
                            {480, 150}, [panel] { panel->close(); });
    panel->backLabel = uiText(back->gameObject(), "Label", "", 58, kCenter, kCenter, {0, 8}, {420, 110}, kTitle);
    panel->backLabel->bold = true;
    // The frame, rows and button are all under the dim, so this one call hides them together.
    panel->panel->setActive(false);
    return panel;
}

}  // namespace scenes
