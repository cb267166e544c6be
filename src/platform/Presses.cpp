#include "platform/Scene.h"
#include "platform/UI.h"

namespace ui {

Rect dropdownOptionRect(const Dropdown& dropdown, int option) {
    const auto* rect = dropdown.gameObject()->getComponent<UIRect>();
    const Rect box = rect ? rect->rect() : Rect{};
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
    dropdown.setOpen(false);
    for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i)
        if (dropdownOptionRect(dropdown, i).contains(p)) {
            dropdown.choose(i);
            return;
        }
}

}  // namespace ui
