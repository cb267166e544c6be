// The report panel: a canvas over the battle's, a dimmed backdrop that takes every press, and a
// parchment sheet with the outcome, the counters, the harm of each hero type and two buttons.
#include <string>

#include "battle/GameController.h"
#include "report/BattleRecord.h"
#include "report/BattleReport.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {
// Inks for the parchment: the dark one is inkText's default, the soft one sets the village line
// apart.
const Color kInk{0.27f, 0.16f, 0.08f, 1.0f};
const Color kInkSoft{0.42f, 0.28f, 0.16f, 1.0f};
const Color kLight{1.0f, 0.97f, 0.88f, 1.0f};
// Harm bars in the colours of the hero slots' power-up plates, left to right.
const Color kBarColors[5] = {{0.93f, 0.45f, 0.3f, 1.0f},
                             {0.35f, 0.65f, 0.95f, 1.0f},
                             {0.98f, 0.75f, 0.25f, 1.0f},
                             {0.55f, 0.8f, 0.4f, 1.0f},
                             {0.75f, 0.55f, 0.95f, 1.0f}};

// Makes an empty label in plain ink, without the outline, and returns it so that the caller can
// make it bold. The outcome text and the button labels call uiText directly and keep its outline
// setting.
TextLabel* inkText(GameObject* parent, const std::string& name, float size, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 box,
                   TextLabel::Align align, Color color = kInk) {
    TextLabel* t = uiText(parent, name, "", size, anchor, pivot, at, box, color);
    t->outline = false;
    t->align = align;
    return t;
}
}  // namespace

// Builds the whole panel once, with empty texts and bars, and stores the parts in BattleReport to
// be filled later. The record, alerts and damage numbers are read from b here, so they must be set
// before the call. The tips, the replay button and the download button look up
// "ReportCanvas/BattleReport" afterwards, so neither the names nor that order can change alone.
void buildReport(BattleBuild& b) {
    GameController* gc = b.controller;
    // Under the pause panel's canvas (5), so a pause after the end still shows its panel.
    GameObject* canvas = makeCanvas(b.scene, "ReportCanvas", 4);
    // The component sits on the canvas, not on the panel below it, so switching the panel off
    // leaves its own object active.
    auto* report = canvas->addComponent<BattleReport>();
    report->record = b.record;
    report->hiddenAtEnd = {b.alerts, b.damageNumbers};

    GameObject* root = uiObject(canvas, "BattleReport", kCenter, kCenter, {0, 0}, {1080, 2340});
    report->panel = root;
    Image* dim = uiImage(root, "Backdrop", "", kCenter, kCenter, {0, 0}, {1080, 2340}, {0.05f, 0.04f, 0.03f, 0.62f});
    dim->raycastTarget = true;

    // The sheet's lower edge is 1170 + 40 - 860 = 350 px above the panel's bottom. The tip plate
    // and the replay buttons use that space; the tip reaches up to 320.
    Image* sheet = uiImage(root, "Sheet", "report_panel", kCenter, kCenter, {0, 40}, {960, 1720});
    GameObject* s = sheet->gameObject();
    report->outcomeText = uiText(s, "outcomeText", "", 92, kTop, kCenter, {0, -140}, {820, 130});
    report->outcomeText->bold = true;
    report->titleText = inkText(s, "titleText", 46, kTop, kCenter, {0, -232}, {820, 60}, TextLabel::Align::Center);
    report->titleText->bold = true;
    report->villageText =
        inkText(s, "villageText", 40, kTop, kCenter, {0, -290}, {820, 56}, TextLabel::Align::Center, kInkSoft);

    // Rows are 66 px apart: row 0 at -380, row 1 at -446. The harm caption's box starts at -900,
    // so eight rows fit; a ninth, at -908, would run into it. Names and values are pushed in the
    // same order, so one index means the same row in both lists.
    for (int i = 0; i < BattleReport::kRows; ++i) {
        const float y = -380.0f - 66.0f * static_cast<float>(i);
        report->rowNames.push_back(inkText(s, "rowName" + std::to_string(i), 38, kTopLeft, {0, 0.5f}, {100, y},
                                           {590, 60}, TextLabel::Align::Left));
        TextLabel* value = inkText(s, "rowValue" + std::to_string(i), 42, kTopRight, {1, 0.5f}, {-100, y}, {200, 60},
                                   TextLabel::Align::Right);
        value->bold = true;
        report->rowValues.push_back(value);
    }

    report->harmCaption = inkText(s, "harmCaption", 42, kTop, kCenter, {0, -930}, {820, 60}, TextLabel::Align::Center);
    report->harmCaption->bold = true;
    // One line per hero slot, from -1016 for slot 0 down to -1392 for slot 4. The count must not
    // exceed the five entries of kBarColors, which is indexed by slot.
    for (size_t slot = 0; slot < 5; ++slot) {
        const float y = -1016.0f - 94.0f * static_cast<float>(slot);
        report->heroPictures[slot] =
            uiImage(s, "heroPicture" + std::to_string(slot), "", kTopLeft, kCenter, {140, y}, {86, 86});
        report->heroPictures[slot]->preserveAspect = true;
        uiImage(s, "harmBack" + std::to_string(slot), "bar_back", kTopLeft, {0, 0.5f}, {200, y}, {480, 46});
        // Same place and size as its back. The width stays 480 and the fill amount sets how much
        // shows, so 0 leaves only the back until harm is filled in.
        Image* bar = uiImage(s, "harmBar" + std::to_string(slot), "bar_fill", kTopLeft, {0, 0.5f}, {200, y}, {480, 46},
                             kBarColors[slot]);
        bar->fillMethod = Image::Fill::Horizontal;
        bar->setFillAmount(0.0f);
        report->harmBars[slot] = bar;
        TextLabel* value = inkText(s, "harmValue" + std::to_string(slot), 38, kTopRight, {1, 0.5f}, {-90, y}, {170, 60},
                                   TextLabel::Align::Right);
        value->bold = true;
        report->harmValues[slot] = value;
    }

    // The click runs long after this function returns, so it captures a copy of the controller
    // pointer rather than the reference b, whose BattleBuild is a local of buildBattle.
    Button* map = uiButton(s, "reportMapButton", "button_wide", kBottom, kCenter, {-215, 150}, {400, 143},
                           [gc] { gc->backToMenu(); });
    report->mapButton = map;
    uiImage(map->gameObject(), "Icon", "icon_map", kLeft, kCenter, {72, 6}, {80, 80});
    report->mapLabel = uiText(map->gameObject(), "Label", "", 44, kCenter, kCenter, {40, 6}, {250, 70}, kLight);
    report->mapLabel->bold = true;
    // Goes through the report, not the controller. The two buttons are 400 wide and centred at
    // -215 and 215, which leaves 30 px between them.
    Button* again = uiButton(s, "reportTryAgainButton", "button_wide", kBottom, kCenter, {215, 150}, {400, 143},
                             [report] { report->tryAgain(); });
    uiImage(again->gameObject(), "Icon", "icon_retry", kLeft, kCenter, {72, 6}, {80, 80});
    report->tryAgainLabel = uiText(again->gameObject(), "Label", "", 40, kCenter, kCenter, {40, 6}, {260, 70}, kLight);
    report->tryAgainLabel->bold = true;

    buildReportStars(b.scene, report, s);
    // Hidden until the battle's end. Parts that later builders hang on this panel are hidden and
    // shown with it.
    root->setActive(false);
}

}  // namespace scenes
