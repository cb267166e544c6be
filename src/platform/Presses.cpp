/*
 * Turns pointer presses and drags into dropdown choices and slider values, after mapping the
 * screen point to canvas coordinates.
 */
#include <cmath>

#include "platform/Scene.h"
#include "platform/UI.h"

namespace ui {

Rect dropdownOptionRect(const Dropdown& dropdown, int option) {
    const auto* rect = dropdown.gameObject()->getComponent<UIRect>();
    const Rect box = rect ? rect->rect() : Rect{};
    // Options stack towards lower y, one box height each: with box.y 100 and box.h 20, option 0
    // starts at 80 and option 1 at 60.
    return {box.x, box.y - box.h * static_cast<float>(option + 1), box.w, box.h};
}

void pressDropdown(Dropdown& dropdown, Vec2 screen) {
    if (!dropdown.isOpen()) {
        dropdown.setOpen(true);
        return;
    }
    const CanvasScaler* scaler = nullptr;
    for (GameObject* o = dropdown.gameObject(); o && !scaler; o = o->parent()) scaler = o->getComponent<CanvasScaler>();
    const Vec2 p = screenToCanvas(screen, scaler);
    // Closes before the search, so a press outside the options still closes the list.
    dropdown.setOpen(false);
    for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i)
        if (dropdownOptionRect(dropdown, i).contains(p)) {
            dropdown.choose(i);
            return;
        }
}

void dragSlider(Slider& slider, Vec2 screen) {
    const auto* rect = slider.gameObject()->getComponent<UIRect>();
    if (!rect || !slider.onValueChanged) return;
    const Rect box = rect->rect();
    const Vec2 p = screenToCanvas(screen, scalerOf(slider.gameObject()));
    float t = box.w > 0.0f ? (p.x - box.x) / box.w : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    float v = slider.minValue + t * (slider.maxValue() - slider.minValue);
    if (slider.wholeNumbers) v = std::round(v);
    const float before = slider.value();
    slider.setValue(v);
    // Compares with what the slider holds after setValue, so a drag that rounds to the same value
    // sends no notice.
    if (slider.value() != before) slider.onValueChanged(slider.value());
}

}  // namespace ui
