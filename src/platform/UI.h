#pragma once
// Interface widgets on a canvas with a reference resolution. Positions are canvas pixels with the
// origin at the lower-left corner, y up; the canvas is scaled uniformly onto the screen (the
// viewport keeps the reference aspect). Presses go to the interface first, then to colliders.
#include <functional>
#include <string>
#include <vector>

#include "platform/Graphics.h"

// Marks the root of an interface tree; drawn after the world, in `sortingOrder`, children after
// their parents.
class Canvas : public ComponentT<Canvas> {
public:
    int sortingOrder = 0;
    // False: presses pass through it to what lies under it (a replay's controls, which are
    // pressed apart from the game's input).
    bool takesPresses = true;
    void onEnabled() override;
    void onDisabled() override;
};

class CanvasScaler : public ComponentT<CanvasScaler> {
public:
    Vec2 referenceResolution{1080.0f, 2340.0f};
};

// Anchored rectangle: the anchor is a point of the parent rectangle (0..1 each way), the pivot a
// point of this one; anchoredPosition is the pivot's offset from the anchor.
class UIRect : public ComponentT<UIRect> {
public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 size{100.0f, 100.0f};

    Rect rect() const;  // canvas pixels
    bool contains(Vec2 canvasPoint) const { return rect().contains(canvasPoint); }
};

class Image : public ComponentT<Image> {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };
    Sprite* sprite = nullptr;  // nullptr: a plain rectangle in `color`
    Color color;
    Fill fillMethod = Fill::None;
    bool preserveAspect = false;
    bool raycastTarget = false;  // swallows presses (panels)

    float fillAmount() const { return _fill; }
    void setFillAmount(float f) { _fill = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }

private:
    float _fill = 1.0f;
};

class TextLabel : public ComponentT<TextLabel> {
public:
    enum class Align { Left, Center, Right };
    std::string text;  // UTF-8; "\r\n" or "\n" breaks the line
    Color color;
    float fontSize = 48.0f;  // canvas pixels
    Align align = Align::Center;
    bool bold = false;
    bool outline = true;    // dark outline for readability over pictures
    bool alignTop = false;  // lines start at the box's top rather than stand in its middle
};

class Button : public ComponentT<Button> {
public:
    std::function<void()> onClick;  // the binding; copied with the template
    Image* targetImage = nullptr;   // drawn dull while not interactable (own Image if unset)
    bool interactable() const { return _interactable; }
    void setInteractable(bool v) { _interactable = v; }
    // A press that a finger or the lab makes: runs the binding when active and interactable.
    bool press();

private:
    bool _interactable = true;
};

class Slider : public ComponentT<Slider> {
public:
    float minValue = 0.0f;
    float maxValue() const { return _max; }
    void setMaxValue(float m) {
        _max = m;
        setValue(_value);
    }
    float value() const { return _value; }
    void setValue(float v);
    float normalized() const { return _max > minValue ? (_value - minValue) / (_max - minValue) : 0.0f; }
    Image* fillImage = nullptr;  // drawn to `normalized` width
    // Moved with the value: a child anchored at the slider's left middle, placed at the fill's
    // end (nullptr: none).
    UIRect* handle = nullptr;
    // Set: a finger drags the value along the slider and this hears each change; unset: the
    // slider only shows a value (a charge bar).
    std::function<void(float)> onValueChanged;
    bool wholeNumbers = false;  // a dragged value is rounded to a whole number

private:
    float _max = 1.0f;
    float _value = 0.0f;
};

// A closed box showing the chosen option; pressed, it lists every option below it. The renderer
// draws the caption and the list itself.
class Dropdown : public ComponentT<Dropdown> {
public:
    std::vector<std::string> options;
    std::function<void(int)> onValueChanged;
    int value() const { return _value; }
    // Sets the value without calling the binding (a script showing the current choice).
    void setValueWithoutNotify(int v) { _value = v; }
    // A player's choice: sets the value and calls the binding when it changed.
    void choose(int v);
    bool isOpen() const { return _open; }
    void setOpen(bool o) { _open = o; }
    // The open list's look: each option on `optionSprite` (the chosen one on `chosenSprite`) in
    // `optionTextColor`; without sprites, plain light boxes.
    Sprite* optionSprite = nullptr;
    Sprite* chosenSprite = nullptr;
    Color optionTextColor{0.1f, 0.1f, 0.1f, 1.0f};
    // The closed box's caption: its size as a fraction of the box's height, and the canvas
    // pixels at the box's right it leaves to a picture drawn there and the arrow (0: the
    // arrow's room alone).
    float captionEm = 0.45f;
    float captionRoom = 0.0f;

private:
    int _value = 0;
    bool _open = false;
};

// Hit-testing of presses on interface objects, topmost first.
namespace ui {
// Canvas point for a screen point (pixels, lower-left origin), and back.
Vec2 screenToCanvas(Vec2 screen, const CanvasScaler* scaler);
Vec2 canvasToScreen(Vec2 canvas, const CanvasScaler* scaler);
// The scene's active canvases in drawing order (sortingOrder, then registration order).
std::vector<Canvas*> sortedCanvases(Scene& scene);
// The scaler of the canvas an interface object hangs from (nullptr: the default 1080 x 2340).
const CanvasScaler* scalerOf(const GameObject* object);
// The interface object that takes a press at a canvas point, or nullptr.
GameObject* pick(Scene& scene, Vec2 screen);
// The open list of a dropdown shows its options below the closed box, one box height each.
Rect dropdownOptionRect(const Dropdown& dropdown, int option);
// A finished press on a dropdown: a closed one opens; an open one takes the option under the
// point (or just closes).
void pressDropdown(Dropdown& dropdown, Vec2 screen);
// Closes every open dropdown list of the scene but `keep`'s.
void closeDropdownsExcept(Scene& scene, const Dropdown* keep);
// A finger on a draggable slider at a screen point: the value under it, the binding told when
// it changed.
void dragSlider(Slider& slider, Vec2 screen);
}  // namespace ui
