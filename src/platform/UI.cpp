/*
 * Lays out interface rectangles, keeps widget values in range and finds which object a press lands
 * on. Canvases add themselves to the scene's list when enabled and leave it when disabled;
 * sortedCanvases filters and orders that list, and pick walks it backwards so that what is drawn
 * last is hit first. A screen point is converted to canvas pixels separately for each canvas, as
 * each may have its own scaler, and is then tested against rectangles computed afresh from the
 * parent chain.
 */
#include "platform/UI.h"

#include <algorithm>

#include "platform/Scene.h"

namespace {

Vec2 referenceOf(const CanvasScaler* scaler) { return scaler ? scaler->referenceResolution : Vec2{1080.0f, 2340.0f}; }

// Uniform scale and centring offset of the canvas on the screen.
void canvasPlacement(const CanvasScaler* scaler, float& scale, Vec2& offset) {
    // The smaller ratio wins, so the whole canvas fits and the spare room is split evenly. A 540 x
    // 1300 screen with the default reference gives scale 0.5 and offset (0, 65).
    const Vec2 ref = referenceOf(scaler);
    const float sw = static_cast<float>(Screen::width());
    const float sh = static_cast<float>(Screen::height());
    scale = std::min(sw / ref.x, sh / ref.y);
    offset = {(sw - ref.x * scale) * 0.5f, (sh - ref.y * scale) * 0.5f};
}

bool isPressable(const GameObject& o) {
    if (!o.getComponent<UIRect>()) return false;
    // Whether a button is interactable is not asked here: a disabled one still takes the press,
    // which then does not fall through to what lies beneath.
    if (o.getComponent<Button>() || o.getComponent<Dropdown>()) return true;
    if (const auto* s = o.getComponent<Slider>(); s && s->onValueChanged) return true;
    const Image* img = o.getComponent<Image>();
    return img && img->raycastTarget;
}

// The last pressable object under `p` in drawing order (pre-order: parents before children).
// A dragged slider's knob stands half outside its bar at either end: a finger on any part of the
// knob takes the slider, as one on the bar does.
bool onKnob(const GameObject& o, Vec2 p) {
    const auto* s = o.getComponent<Slider>();
    return s && s->onValueChanged && s->handle && s->handle->gameObject() &&
           s->handle->gameObject()->activeInHierarchy() && s->handle->contains(p);
}

void pickIn(GameObject* o, Vec2 p, GameObject*& hit) {
    // An inactive object hides its whole subtree from presses.
    if (!o->activeInHierarchy()) return;
    // Later matches overwrite earlier ones, so a child beats its parent. Children are visited even
    // when the parent is missed, since they may stick out of its rectangle.
    if (isPressable(*o) && (o->getComponent<UIRect>()->contains(p) || onKnob(*o, p))) hit = o;
    for (const auto& ch : o->children()) pickIn(ch.get(), p, hit);
}

void openDropdownsIn(GameObject* o, std::vector<Dropdown*>& out) {
    if (!o->activeInHierarchy()) return;
    if (auto* d = o->getComponent<Dropdown>(); d && d->isOpen()) out.push_back(d);
    for (const auto& ch : o->children()) openDropdownsIn(ch.get(), out);
}

}  // namespace

// ---- Canvas ---------------------------------------------------------------------------------

void Canvas::onEnabled() {
    Scene* s = scene();
    // The search keeps a canvas from being listed twice if it is enabled again while still
    // registered.
    if (s && std::find(s->canvases.begin(), s->canvases.end(), this) == s->canvases.end()) s->canvases.push_back(this);
}

void Canvas::onDisabled() {
    if (Scene* s = scene()) std::erase(s->canvases, this);
}

// ---- Rectangles and widgets -----------------------------------------------------------------

Rect UIRect::rect() const {
    // The parent area: the nearest ancestor's rectangle, or the canvas the tree hangs from.
    Rect parent{0.0f, 0.0f, 1080.0f, 2340.0f};
    // Ancestors without a rectangle are passed over. A rectangle on the canvas object itself takes
    // precedence over the reference resolution, being tested first.
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent()) {
        if (auto* r = p->getComponent<UIRect>()) {
            parent = r->rect();
            break;
        }
        if (p->getComponent<Canvas>() || p->getComponent<CanvasScaler>()) {
            const Vec2 ref = referenceOf(p->getComponent<CanvasScaler>());
            parent = {0.0f, 0.0f, ref.x, ref.y};
            break;
        }
    }
    // With the defaults on a 1080 x 2340 parent, the anchor point is (540, 1170) and a 100 x 100
    // box starts at (490, 1120).
    const Vec2 anchorPoint{parent.x + anchor.x * parent.w, parent.y + anchor.y * parent.h};
    const Vec2 pivotPoint = anchorPoint + anchoredPosition;
    return {pivotPoint.x - pivot.x * size.x, pivotPoint.y - pivot.y * size.y, size.x, size.y};
}

bool Button::press() {
    if (!gameObject() || !gameObject()->activeInHierarchy() || !_interactable) return false;
    if (onClick) onClick();
    return true;
}

void Slider::setValue(float v) {
    // Clamping is silent: onValueChanged is not called from here. The handle moves only in this
    // method, so after a change to minValue or the slider's width it stays put until the next
    // call. With a range of 0 to 10, value 2.5 on a 400 wide slider puts it at x = 100.
    _value = v < minValue ? minValue : (v > _max ? _max : v);
    if (!handle) return;
    if (const auto* r = gameObject() ? gameObject()->getComponent<UIRect>() : nullptr)
        handle->anchoredPosition.x = normalized() * r->size.x;
}

void Dropdown::choose(int v) {
    if (v < 0 || v >= static_cast<int>(options.size())) return;
    const bool changed = v != _value;
    // Stored before the binding runs, so a callback that reads value() sees the new choice.
    _value = v;
    if (changed && onValueChanged) onValueChanged(v);
}

// ---- Hit-testing ----------------------------------------------------------------------------

namespace ui {

Vec2 screenToCanvas(Vec2 screen, const CanvasScaler* scaler) {
    float scale;
    Vec2 offset;
    canvasPlacement(scaler, scale, offset);
    return (screen - offset) / scale;
}

Vec2 canvasToScreen(Vec2 canvas, const CanvasScaler* scaler) {
    float scale;
    Vec2 offset;
    canvasPlacement(scaler, scale, offset);
    return offset + canvas * scale;
}

std::vector<Canvas*> sortedCanvases(Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : scene.canvases)
        if (c && c->gameObject() && c->gameObject()->activeInHierarchy() && !c->gameObject()->isDestroyed())
            out.push_back(c);
    // The sort must be stable: canvases of equal sortingOrder keep their registration order, on
    // which both drawing and hit-testing rely.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

const CanvasScaler* scalerOf(const GameObject* o) {
    for (; o; o = o->parent())
        if (auto* s = o->getComponent<CanvasScaler>()) return s;
    return nullptr;
}

void closeDropdownsExcept(Scene& scene, const Dropdown* keep) {
    for (Canvas* c : sortedCanvases(scene)) {
        std::vector<Dropdown*> open;
        openDropdownsIn(c->gameObject(), open);
        // A null `keep` matches no dropdown, so every list found is closed.
        for (Dropdown* d : open)
            if (d != keep) d->setOpen(false);
    }
}

GameObject* pick(Scene& scene, Vec2 screen) {
    const std::vector<Canvas*> canvases = sortedCanvases(scene);
    // An open list lies over everything, so it takes the press first (topmost canvas first).
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* root = (*it)->gameObject();
        const Vec2 p = screenToCanvas(screen, scalerOf(root));
        std::vector<Dropdown*> open;
        openDropdownsIn(root, open);
        for (auto d = open.rbegin(); d != open.rend(); ++d) {
            const auto* r = (*d)->gameObject()->getComponent<UIRect>();
            // The closed box and its options all yield the dropdown's own object; which option was
            // meant has to be worked out from the point again.
            if (r && r->contains(p)) return (*d)->gameObject();
            for (int i = 0; i < static_cast<int>((*d)->options.size()); ++i)
                if (dropdownOptionRect(**d, i).contains(p)) return (*d)->gameObject();
        }
    }
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!(*it)->takesPresses) continue;
        GameObject* root = (*it)->gameObject();
        GameObject* hit = nullptr;
        pickIn(root, screenToCanvas(screen, scalerOf(root)), hit);
        if (hit) return hit;
    }
    return nullptr;
}

}  // namespace ui
