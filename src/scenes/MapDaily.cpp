// The map's Daily battle button as an editor would have set it up: a wide button with the day's
// sun, its name and today's village under it, at the right of the map under the Endless entry's place.
#include "daily/DailyOnMap.h"
#include "flow/MapController.h"
#include "scenes/DailyParts.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {
const Color kLight{1.0f, 0.97f, 0.88f, 1.0f};
const Color kPale{1.0f, 0.9f, 0.66f, 1.0f};
}  // namespace

DailyOnMap* buildDailyOnMap(Scene& scene, MapController* mc) {
    auto* view = scene.createObject("DailyOnMap")->addComponent<DailyOnMap>();
    view->map = mc;
    Button* entry = uiButton(mc->gameCanvas, "dailyButton", "button_wide", kTopRight, {1, 1}, {-30, -720}, {600, 168},
                             [view] { view->play(); });
    uiImage(entry->gameObject(), "Icon", "icon_daily", kLeft, {0.0f, 0.5f}, {28, 8}, {124, 124});
    view->label = uiText(entry->gameObject(), "Label", "", 44, kCenter, kCenter, {70, 24}, {430, 60}, kLight);
    view->label->bold = true;
    view->subLabel = uiText(entry->gameObject(), "Village", "", 32, kCenter, kCenter, {70, -28}, {430, 44}, kPale);
    view->entry = entry->gameObject();
    view->entry->setActive(false);
    return view;
}

}  // namespace scenes
