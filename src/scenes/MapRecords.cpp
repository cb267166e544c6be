// The map's stars and Endless entry as an editor would have set them up: three small stars under
// every village point (shown with the point), the Endless button where "Update soon..." stands,
// and on a canvas of its own a parchment card over a dimmed map with a button per village.
#include <string>

#include "flow/MapController.h"
#include "records/RecordsOnMap.h"
#include "scenes/BattleParts.h"
#include "scenes/MapParts.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {
// Puts star rows under the villages, the Endless button on the map's canvas and the village
// chooser on a canvas of its own, all tied to one RecordsOnMap component. The entry button opens
// the chooser, and a village button there starts play with its index. Stars are sprites in map
// units while the rest is canvas UI, so their sizes are not comparable.
const Color kTitle{1.0f, 0.93f, 0.72f, 1.0f};
const Color kInk{0.24f, 0.15f, 0.09f, 1.0f};
const Color kInkSoft{0.45f, 0.3f, 0.17f, 1.0f};
// A step of 1.3 with stars 1.15 wide leaves 0.15 between them; a row of three spans 3.75.
constexpr float kStarSize = 1.15f;
constexpr float kStarGap = 1.3f;
constexpr float kStarsBelow = 2.75f;  // under the village icon (4 units tall)

// Positions count from the middle of the parent's top edge, so x = 0 is centred.
TextLabel* ink(GameObject* parent, const std::string& name, float size, Vec2 at, Vec2 box, Color color = kInk) {
    TextLabel* t = uiText(parent, name, "", size, kTop, {0.5f, 1.0f}, at, box, color);
    t->outline = false;
    t->bold = true;
    return t;
}
}  // namespace

// Reads the village points and the game canvas from the map controller, so both must be set before
// the call.
RecordsOnMap* buildRecordsOnMap(Scene& scene, MapController* mc) {
    auto* view = scene.createObject("RecordsOnMap")->addComponent<RecordsOnMap>();
    view->fullStar = Assets::sprite("ui", "star_full");
    view->emptyStar = Assets::sprite("ui", "star_empty");
    // Stops at the shorter of the two lists: a point without a slot gets no stars, and a slot
    // without a point is left untouched.
    for (size_t v = 0; v < mc->subLocationPointsOnMap.size() && v < view->stars.size(); ++v) {
        GameObject* row = mc->subLocationPointsOnMap[v]->addChild("Stars");
        row->transform.setLocalPosition({0.0f, -kStarsBelow});
        for (int k = 0; k < records::kMaxStars; ++k) {
            GameObject* star = row->addChild("Star" + std::to_string(k));
            // For k = 0, 1, 2 the x is -1.3, 0 and 1.3, with the middle star 0.2 lower. The k - 1
            // centres a row of exactly three.
            star->transform.setLocalPosition({kStarGap * static_cast<float>(k - 1), k == 1 ? -0.2f : 0.0f});
            SpriteRenderer* r = addSprite(star, "ui", "star_empty", 4);
            r->drawSize = {kStarSize, kStarSize};
            view->stars[v][static_cast<size_t>(k)] = r;
        }
    }

    Button* entry = uiButton(mc->gameCanvas, "endlessButton", "button_wide", kCenter, kCenter, {0, 560}, {600, 170},
                             [view] { view->openChooser(); });
    uiImage(entry->gameObject(), "Icon", "icon_endless", kLeft, {0.0f, 0.5f}, {34, 6}, {120, 120});
    view->endlessLabel = uiText(entry->gameObject(), "Label", "", 60, kCenter, kCenter, {60, 6}, {400, 110}, kTitle);
    view->endlessLabel->bold = true;
    view->endlessEntry = entry->gameObject();
    view->endlessEntry->setActive(false);
    // The map controller gets the same object as the view, so either can show or hide the entry,
    // which starts hidden.
    mc->endlessEntry = view->endlessEntry;

    GameObject* canvas = makeCanvas(scene, "endlessCanvas", 3);
    Image* dim = uiImage(canvas, "endlessChooser", "", kCenter, kCenter, {0, 0}, {1080, 2340}, {0, 0, 0, 0.55f});
    dim->raycastTarget = true;
    Image* card = uiImage(dim->gameObject(), "endlessCard", "message_panel", kCenter, kCenter, {0, 60}, {940, 1180});
    card->raycastTarget = true;
    GameObject* c = card->gameObject();
    view->chooserTitle = ink(c, "endlessTitle", 60, {0, -142}, {800, 80});
    view->chooserHint = ink(c, "endlessHint", 38, {0, -226}, {800, 56}, kInkSoft);
    // Village v starts at -300 - 225v, and its best line ends 202 lower. For v = 2 that is -952,
    // level with the close button's top at -950, so a fourth village needs a taller card.
    for (int v = 0; v < records::kVillages; ++v) {
        const float y = -300.0f - 225.0f * static_cast<float>(v);
        Button* b = uiButton(c, "endlessVillage" + std::to_string(v), "button_wide", kTop, {0.5f, 1.0f}, {0, y},
                             {620, 150}, [view, v] { view->playEndless(v); });
        uiImage(b->gameObject(), "Icon", "icon_endless", kLeft, {0.0f, 0.5f}, {30, 6}, {100, 100});
        TextLabel* name = uiText(b->gameObject(), "Label", "", 46, kCenter, kCenter, {50, 6}, {440, 100}, kTitle);
        name->bold = true;
        view->villageNames[static_cast<size_t>(v)] = name;
        view->villageBests[static_cast<size_t>(v)] =
            ink(c, "endlessBest" + std::to_string(v), 34, {0, y - 152}, {700, 50}, kInkSoft);
    }
    Button* close = uiButton(c, "endlessClose", "button_wide_red", kBottom, {0.5f, 0.0f}, {0, 120}, {340, 110},
                             [view] { view->closeChooser(); });
    view->closeLabel = uiText(close->gameObject(), "Label", "", 40, kCenter, kCenter, {0, 4}, {300, 80}, kTitle);
    view->closeLabel->bold = true;
    // The dimmed layer is the card's parent, so switching it off hides the whole chooser and stops
    // it taking presses.
    view->chooser = dim->gameObject();
    view->chooser->setActive(false);
    return view;
}

}  // namespace scenes
