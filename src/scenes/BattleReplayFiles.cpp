// The page's Download on the report, left of Watch replay: this battle's replay file, a round
// button with its word under it. Not built where the engine hands no files over (the desktop,
// which shows the Replays folder instead); the map's Replays list opens the player's own files.
#include "replay/ReplayFiles.h"
#include "replay/Recorder.h"
#include "replay/Watch.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {
const Color kLight{1.0f, 0.97f, 0.88f, 1.0f};
}  // namespace

void buildReplayFileButtons(BattleBuild& b) {
    if (!replay::files::available() || replay::Watch::active()) return;
    GameObject* report = b.scene.findObject("ReportCanvas/BattleReport");
    if (!report) return;
    auto* buttons = report->addComponent<ReplayFileButtons>();
    Button* download =
        uiButton(report, "replayDownloadButton", "button_round", kBottom, kCenter, {-430, 214}, {150, 150}, [] {
            if (const replay::Recorder* rec = replay::Recorder::current; rec && !rec->recording())
                replay::files::download(rec->lastSaved());
        });
    uiImage(download->gameObject(), "Icon", "icon_download", kCenter, kCenter, {0, 4}, {100, 100});
    buttons->downloadButton = download;
    buttons->downloadLabel =
        uiText(report, "replayDownloadLabel", "", 32, kBottom, kCenter, {-430, 106}, {210, 60}, kLight);
    buttons->downloadLabel->bold = true;
}

}  // namespace scenes
