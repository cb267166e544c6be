// The map's Replays button and list as an editor would have set them up: a round button with a
// film reel at the lower right (over the chat button when that one shows), and on a canvas of its
// own a tall parchment over a dimmed map: the title, seven rows (the village's picture, what was
// fought and how it ended, a star), a thin scroll bar, a line for what the list has to say, and
// Open folder (where the system has folders to show) beside Close.
#include <string>

#include "flow/MapController.h"
#include "platform/FolderLink.h"
#include "replay/ReplayFiles.h"
#include "replay/ReplayList.h"
#include "scenes/MapParts.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {
const Color kTitle{1.0f, 0.93f, 0.72f, 1.0f};
const Color kInk{0.24f, 0.15f, 0.09f, 1.0f};
const Color kNotice{0.62f, 0.16f, 0.1f, 1.0f};
const Color kRowLine{1.0f, 0.95f, 0.82f, 1.0f};
const Color kRowSoft{0.93f, 0.84f, 0.66f, 1.0f};
constexpr float kAreaWidth = 880.0f, kRowWidth = 726.0f, kRowHeight = 180.0f;

TextLabel* ink(GameObject* parent, const std::string& name, float size, Vec2 at, Vec2 box, Color color) {
    TextLabel* t = uiText(parent, name, "", size, kTop, {0.5f, 1.0f}, at, box, color);
    t->outline = false;
    t->bold = true;
    return t;
}
}  // namespace

ReplayList* buildReplayList(Scene& scene, MapController* mc) {
    auto* list = scene.createObject("ReplayList")->addComponent<ReplayList>();

    const bool chat = !MapController::communityChatLink.empty();
    const float y = chat ? 310.0f : 96.0f;
    Button* entry = uiButton(mc->gameCanvas, "replaysButton", "button_round", kBottomRight, {1, 0}, {-60, y},
                             {190, 190}, [list] { list->open(); });
    uiImage(entry->gameObject(), "Icon", "icon_watch", kCenter, kCenter, {0, 4}, {120, 120});
    // Its name under it, where the round button leaves room.
    list->buttonLabel =
        uiText(mc->gameCanvas, "replaysCaption", "", 36, kBottomRight, {0.5f, 1.0f}, {-155, y - 2}, {280, 54}, kTitle);
    list->buttonLabel->bold = true;

    GameObject* canvas = makeCanvas(scene, "replaysCanvas", 4);
    Image* dim = uiImage(canvas, "replaysPanel", "", kCenter, kCenter, {0, 0}, {1080, 2340}, {0, 0, 0, 0.6f});
    dim->raycastTarget = true;
    Image* card = uiImage(dim->gameObject(), "replaysCard", "panel_tall", kCenter, kCenter, {0, 10}, {1010, 2080});
    card->raycastTarget = true;
    GameObject* c = card->gameObject();
    list->titleText = ink(c, "replaysTitle", 64, {0, -95}, {860, 90}, kInk);

    GameObject* area = uiObject(c, "replaysArea", kTop, {0.5f, 1.0f}, {0, -215},
                                {kAreaWidth, ReplayList::kRowPitch * ReplayList::kRowsShown});
    list->listArea = area;
    list->emptyText = ink(area, "replaysEmpty", 46, {0, -500}, {820, 160}, kInk);
    for (int i = 0; i < ReplayList::kRowsShown; ++i) {
        const float y = -ReplayList::kRowPitch * static_cast<float>(i);
        ReplayList::RowView v;
        Button* row = uiButton(area, "replaysRow" + std::to_string(i), "map_plate", kTopLeft, {0, 1}, {0, y},
                               {kRowWidth, kRowHeight}, [list, i] { list->pressRow(i); });
        v.object = row->gameObject();
        v.village = uiImage(v.object, "Village", "", kLeft, {0, 0.5f}, {22, 0}, {124, 112}, {1, 1, 1, 1});
        v.village->preserveAspect = true;
        v.title = uiText(v.object, "Title", "", 36, kTopLeft, {0, 1}, {160, -16}, {540, 54}, kRowLine);
        v.title->align = TextLabel::Align::Left;
        v.title->bold = true;
        v.detail = uiText(v.object, "Detail", "", 32, kTopLeft, {0, 1}, {160, -72}, {540, 44}, kRowSoft);
        v.detail->align = TextLabel::Align::Left;
        v.date = uiText(v.object, "Date", "", 32, kTopLeft, {0, 1}, {160, -118}, {540, 42}, kRowSoft);
        v.date->align = TextLabel::Align::Left;
        // The star is its own button: gold when kept, pale when not.
        Button* star = uiButton(area, "replaysStar" + std::to_string(i), "icon_star_off", kTopLeft, {0.5f, 0.5f},
                                {kRowWidth + 64, y - kRowHeight * 0.5f}, {112, 112}, [list, i] { list->pressStar(i); });
        v.starButton = star->gameObject();
        v.star = star->targetImage;
        list->rowViews.push_back(v);
    }
    Image* track = uiImage(area, "replaysScroll", "", kTopRight, {1, 1}, {0, -10},
                           {16, ReplayList::kRowPitch * ReplayList::kRowsShown - 40}, {0.45f, 0.3f, 0.17f, 0.3f});
    list->scrollTrack = track->gameObject()->getComponent<UIRect>();
    Image* knob = uiImage(track->gameObject(), "Knob", "", kTop, {0.5f, 1}, {0, 0}, {16, 200}, {0.45f, 0.3f, 0.17f, 1});
    list->scrollKnob = knob->gameObject()->getComponent<UIRect>();

    list->noticeText = ink(c, "replaysNotice", 34, {0, -1640}, {880, 100}, kNotice);

    // The page opens the player's own files where a desktop opens the folder.
    const bool pageFiles = replay::files::available();
    const bool folders = browser::kOpensFolders && !pageFiles;
    const float closeX = folders || pageFiles ? 215.0f : 0.0f;
    if (folders) {
        Button* folder = uiButton(c, "replaysOpenFolder", "button_wide", kBottom, {0.5f, 0}, {-205, 110}, {450, 140},
                                  [list] { list->openFolder(); });
        uiImage(folder->gameObject(), "Icon", "icon_folder", kLeft, {0, 0.5f}, {30, 6}, {96, 80});
        list->openFolderLabel =
            uiText(folder->gameObject(), "Label", "", 34, kCenter, kCenter, {50, 6}, {320, 80}, kTitle);
        list->openFolderLabel->bold = true;
        list->openFolderButton = folder->gameObject();
    }
    Button* close = uiButton(c, "replaysClose", "button_wide_red", kBottom, {0.5f, 0}, {closeX, 110}, {340, 140},
                             [list] { list->close(); });
    list->closeLabel = uiText(close->gameObject(), "Label", "", 42, kCenter, kCenter, {0, 4}, {300, 90}, kTitle);
    list->closeLabel->bold = true;

    if (pageFiles) buildReplayListFiles(c, list);

    list->panel = dim->gameObject();
    list->panel->setActive(false);
    return list;
}

}  // namespace scenes
