#pragma once
// Touches: SDL finger events, and the mouse as one finger, or fingers fed by the lab.
// Positions are screen pixels from the lower-left corner of the viewport, y up.
#include <vector>

#include "platform/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys the game answers to on a desktop; a phone has buttons only.
enum class Key { Space, P, Escape, Digit1, Digit2, Digit3 };

struct Touch {
    long fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Everything a frame of the game reads from the input: a replay sets it back exactly.
struct InputFrame {
    std::vector<Touch> touches;
    std::vector<Touch> presses;
    std::vector<Key> keys;
    bool focusLost = false;
    bool operator==(const InputFrame&) const;
};

class Input {
public:
    // The touches of this frame: one entry per finger that is down, or was lifted this frame.
    static int touchCount() { return static_cast<int>(_touches.size()); }
    static Touch getTouch(int index) { return _touches.at(static_cast<size_t>(index)); }
    static const std::vector<Touch>& touches() { return _touches; }

    // Fed by the backend or the lab, once per frame, before anything reads the input.
    // A finger is pressed, moved or lifted; `beginFrame` turns last frame's state into this one's.
    static void beginFrame();
    static void fingerDown(long id, Vec2 screen);
    static void fingerMove(long id, Vec2 screen);
    static void fingerUp(long id, Vec2 screen);
    static void fingerCancel(long id);
    static void clear();

    // This frame's input whole, and what the next frame holds when nothing new comes (lifted
    // fingers gone, the others standing still, no presses, keys or focus loss).
    static InputFrame frame() { return {_touches, _presses, _keys, _focusLost}; }
    static void setFrame(const InputFrame& frame);
    static InputFrame carried(const InputFrame& frame);

    // Presses (began) and releases (ended) of this frame, for the interface and colliders.
    static const std::vector<Touch>& pressesThisFrame() { return _presses; }

    // A key went down this frame (held keys repeat nothing).
    static bool keyPressed(Key key);
    static void keyDown(Key key);
    // The window lost the focus or was minimised, or the app went to the background, this frame.
    static bool focusLost() { return _focusLost; }
    static void loseFocus() { _focusLost = true; }

private:
    static inline std::vector<Touch> _touches;
    static inline std::vector<Touch> _presses;
    static inline std::vector<Key> _keys;
    static inline bool _focusLost = false;
};
