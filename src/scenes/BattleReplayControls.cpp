// The report's Watch replay button, under the report's sheet, and, while a replay is watched, its
// controls: a dark strip at the top of the screen with the pause, the speed, the progress bar
// and Exit, and the verdict under it. The controls' canvas lets every press through to the
// battle; the viewer's fingers reach it through Watch.
#include "replay/Recorder.h"
#include "replay/ReplayControls.h"
#include "replay/ReplayTexts.h"
#include "replay/Watch.h"
#include "report/BattleReport.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {
// Shared by the Watch replay label and the words on the controls, so changing it recolours both.
const Color kLight{1.0f, 0.97f, 0.88f, 1.0f};

// Looks the report up by its path, so buildReport must have run first and the object names must
// match. With no report in the scene nothing is built.
void buildWatchButton(BattleBuild& b) {
    GameObject* report = b.scene.findObject("ReportCanvas/BattleReport");
    if (!report) return;
    // The recorder is looked at when the button is pressed, not when it is built, since the
    // recording is still to come at build time. A press does nothing without a recorder, while it
    // still records, or when it holds no frames.
    Button* watch = uiButton(report, "watchReplayButton", "button_wide", kBottom, kCenter, {0, 190}, {620, 143}, [] {
        if (const replay::Recorder* rec = replay::Recorder::current; rec && !rec->recording() && rec->data().frames > 0)
            replay::Watch::begin(rec->data());
    });
    uiImage(watch->gameObject(), "Icon", "icon_watch", kLeft, kCenter, {76, 6}, {96, 96});
    TextLabel* label = uiText(watch->gameObject(), "Label", replayText::watchReplay(), 40, kCenter, kCenter, {50, 6},
                              {440, 80}, kLight);
    label->bold = true;
}

// Builds the controls on a canvas of order 8, higher than the report's 4, and hands ReplayControls
// the parts that change during the replay. Labels start empty.
void buildControls(BattleBuild& b) {
    GameObject* canvas = makeCanvas(b.scene, "ReplayCanvas", 8);
    canvas->getComponent<Canvas>()->takesPresses = false;
    auto* controls = canvas->addComponent<ReplayControls>();
    Image* strip =
        uiImage(canvas, "ReplayStrip", "", kTop, {0.5f, 1}, {0, 0}, {1080, 330}, {0.08f, 0.06f, 0.05f, 0.82f});
    GameObject* s = strip->gameObject();
    controls->titleText = uiText(s, "replayTitle", "", 40, kTop, kCenter, {0, -48}, {1000, 60}, kLight);
    controls->titleText->bold = true;

    Button* pause = uiButton(s, "replayPauseButton", "button_round", kTopLeft, kCenter, {90, -150}, {130, 130},
                             [] { replay::Watch::togglePause(); });
    controls->pauseIcon = uiImage(pause->gameObject(), "Icon", "icon_pause", kCenter, kCenter, {0, 4}, {84, 84});
    Button* speed = uiButton(s, "replaySpeedButton", "button_round", kTopLeft, kCenter, {235, -150}, {130, 130},
                             [] { replay::Watch::cycleSpeed(); });
    controls->speedText = uiText(speed->gameObject(), "Label", "", 46, kCenter, kCenter, {0, 4}, {120, 70}, kLight);
    controls->speedText->bold = true;
    Button* exit = uiButton(s, "replayExitButton", "button_small", kTopRight, kCenter, {-120, -150}, {200, 120},
                            [] { replay::Watch::end(); });
    controls->exitText = uiText(exit->gameObject(), "Label", "", 40, kCenter, kCenter, {0, 4}, {180, 60}, kLight);
    controls->exitText->bold = true;

    // The bar: from the speed button to Exit; the time under it.
    Image* back = uiImage(s, "replayProgress", "slider_back", kTopLeft, {0, 0.5f}, {330, -150}, {500, 40});
    // The bar spans x = 330 to 830. The speed button ends at 235 + 65 = 300 and Exit starts at
    // 1080 - 120 - 100 = 860, so 30 px stay free on either side. Widening one of them means moving
    // the others.
    controls->bar = back->gameObject();
    Image* fill = uiImage(back->gameObject(), "Fill", "slider_fill", kLeft, {0, 0.5f}, {0, 0}, {500, 40});
    fill->fillMethod = Image::Fill::Horizontal;
    controls->progressFill = fill;
    // Anchored to the bar's left edge with a centre pivot, so offset 0 puts its middle on the
    // start of the bar and 500 on the end.
    Image* knob = uiImage(back->gameObject(), "Knob", "progress_knob", kLeft, kCenter, {0, 0}, {70, 70});
    controls->knob = knob->gameObject();
    controls->timeText = uiText(s, "replayTime", "", 34, kTopLeft, {0, 0.5f}, {330, -240}, {500, 50}, kLight);

    Image* verdictBack =
        uiImage(canvas, "ReplayVerdict", "", kTop, {0.5f, 1}, {0, -350}, {1000, 170}, {0.08f, 0.06f, 0.05f, 0.82f});
    controls->verdictText =
        uiText(verdictBack->gameObject(), "verdictText", "", 38, kCenter, kCenter, {0, 0}, {940, 150}, kLight);
    // The plate is switched off, and the text under it with it, so showing the verdict means
    // activating the plate.
    verdictBack->gameObject()->setActive(false);

    ReplayControls* c = controls;
    // The canvas takes no presses, so Watch gets its own list: an object, a press action and a
    // hold action. The first three repeat their buttons' clicks and must be kept in step with
    // them. The bar has only a hold action, which passes a position to ReplayControls. The entries
    // point into this scene and hold only while its objects live.
    replay::Watch::setControls({{pause->gameObject(), [] { replay::Watch::togglePause(); }, {}},
                                {speed->gameObject(), [] { replay::Watch::cycleSpeed(); }, {}},
                                {exit->gameObject(), [] { replay::Watch::end(); }, {}},
                                {back->gameObject(), {}, [c](float at) { c->hold(at); }}});
}
}  // namespace

// Builds one set or the other, so a watched replay's report has no Watch replay button. The choice
// is made once per scene build, so Watch must already be active by then.
void buildReplayParts(BattleBuild& b) {
    if (replay::Watch::active()) buildControls(b);
    else buildWatchButton(b);
}

}  // namespace scenes
