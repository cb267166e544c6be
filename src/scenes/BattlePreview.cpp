// The wave preview: a dark strip on the field side of each pause alert, under the upper one and
// over the lower one, with room for four pictures, each with its count and hit points. The
// strips hang from the alerts, so they come and go with them; they take no presses, so a finger
// on them still reaches the field.
#include <string>

#include "enemies/AttackWaves.h"
#include "feedback/WavePreview.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {
const Color kCount{1.0f, 0.86f, 0.32f, 1.0f};
const Color kHP{1.0f, 0.62f, 0.6f, 1.0f};

WavePreviewView::Strip strip(GameObject* alert, bool below) {
    WavePreviewView::Strip s;
    // Under the upper alert, over the lower one: towards the field, clear of the castle rows.
    Image* plate = uiImage(alert, "WavePreview", "preview_plate", below ? kBottom : kTop,
                           below ? Vec2{0.5f, 1.0f} : Vec2{0.5f, 0.0f}, {0, below ? -6.0f : 6.0f}, {680, 82});
    s.root = plate->gameObject();
    for (int i = 0; i < WavePreviewView::kSlots; ++i) {
        WavePreviewView::Slot& slot = s.slots[static_cast<size_t>(i)];
        slot.root = uiObject(s.root, "Slot" + std::to_string(i), kCenter, kCenter, {0, 0}, {160, 70});
        slot.picture = uiImage(slot.root, "Picture", "", kLeft, {0, 0.5f}, {2, 0}, {66, 66});
        slot.picture->preserveAspect = true;
        slot.count = uiText(slot.root, "Count", "", 30, kLeft, {0, 0.5f}, {70, 15}, {92, 36}, kCount);
        slot.count->bold = true;
        slot.count->align = TextLabel::Align::Left;
        slot.hp = uiText(slot.root, "HP", "", 24, kLeft, {0, 0.5f}, {70, -17}, {92, 32}, kHP);
        slot.hp->align = TextLabel::Align::Left;
    }
    s.root->setActive(false);
    return s;
}
}  // namespace

void buildPreview(BattleBuild& b) {
    auto* view = b.scene.createObject("WavePreview")->addComponent<WavePreviewView>();
    view->waves = b.waves;
    view->strips[0] = strip(b.waves->attackPauseAlertButtonUp, true);
    view->strips[1] = strip(b.waves->attackPauseAlertButtonDown, false);
}

}  // namespace scenes
