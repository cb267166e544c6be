// The page's replay files in the map's Replays list: Open a replay where a desktop has Open
// folder, a line above it for a file that was refused, and a small download under each row's
// star (the star and the download share the row's height).
#include <string>

#include "replay/ReplayFiles.h"
#include "replay/ReplayList.h"
#include "scenes/MapParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {
const Color kTitle{1.0f, 0.93f, 0.72f, 1.0f};
const Color kNotice{0.62f, 0.16f, 0.1f, 1.0f};
constexpr float kSmall = 88.0f;  // the star's and the download's side in the page
}  // namespace

void buildReplayListFiles(GameObject* card, ReplayList* list) {
    auto* labels = card->addComponent<ReplayFileButtons>();
    Button* open = uiButton(card, "replaysOpenFile", "button_wide", kBottom, {0.5f, 0}, {-205, 110}, {450, 140},
                            [] { replay::files::chooseAndWatch(); });
    uiImage(open->gameObject(), "Icon", "icon_open_replay", kLeft, {0, 0.5f}, {24, 6}, {96, 96});
    labels->openLabel = uiText(open->gameObject(), "Label", "", 34, kCenter, kCenter, {50, 6}, {320, 80}, kTitle);
    labels->openLabel->bold = true;
    labels->noticeText = uiText(card, "replaysFileNotice", "", 32, kTop, {0.5f, 1.0f}, {0, -1745}, {880, 70}, kNotice);
    labels->noticeText->outline = false;
    labels->noticeText->bold = true;

    for (size_t slot = 0; slot < list->rowViews.size(); ++slot) {
        ReplayList::RowView& v = list->rowViews[slot];
        auto* star = v.starButton ? v.starButton->getComponent<UIRect>() : nullptr;
        if (!star) continue;
        const Vec2 centre = star->anchoredPosition;
        star->size = {kSmall, kSmall};
        star->anchoredPosition = {centre.x, centre.y + kSmall * 0.5f + 2.0f};
        if (v.star)
            if (auto* icon = v.star->gameObject()->getComponent<UIRect>()) icon->size = {64, 64};
        const int s = static_cast<int>(slot);
        Button* download = uiButton(star->gameObject()->parent(), "replaysDownload" + std::to_string(slot),
                                    "button_round", kTopLeft, {0.5f, 0.5f}, {centre.x, centre.y - kSmall * 0.5f - 2.0f},
                                    {kSmall, kSmall}, [list, s] { replay::files::download(list->pathOfSlot(s)); });
        uiImage(download->gameObject(), "Icon", "icon_download", kCenter, kCenter, {0, 2}, {64, 64});
        v.downloadButton = download->gameObject();
    }
}

}  // namespace scenes
