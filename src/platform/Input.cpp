/*
 * Keeps the touches, presses, keys and focus loss of one frame in static state shared by the whole
 * program. beginFrame ages what the last frame left, the finger and key functions then fold new
 * events into it, and readers come after that. A whole frame can also be compared, put back with
 * setFrame, or aged as a copy through carried.
 */
#include "platform/Input.h"

#include <algorithm>

namespace {
bool sameTouch(const Touch& a, const Touch& b) {
    return a.fingerId == b.fingerId && a.position == b.position && a.deltaPosition == b.deltaPosition &&
           a.phase == b.phase;
}
bool sameTouches(const std::vector<Touch>& a, const std::vector<Touch>& b) {
    // Lists of different lengths compare unequal, and order counts: the same two fingers swapped
    // are a different frame.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameTouch);
}
}  // namespace

bool InputFrame::operator==(const InputFrame& o) const {
    return focusLost == o.focusLost && keys == o.keys && sameTouches(touches, o.touches) &&
           sameTouches(presses, o.presses);
}

InputFrame Input::carried(const InputFrame& frame) {
    // Lifted fingers leave; the others stand still until they move this frame.
    InputFrame next;
    for (const Touch& t : frame.touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        next.touches.push_back({t.fingerId, t.position, {}, TouchPhase::Stationary});
    }
    return next;
}

void Input::beginFrame() {
    // In place, as carried() does it to a copy.
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    _presses.clear();
    _keys.clear();
    _focusLost = false;
}

void Input::setFrame(const InputFrame& frame) {
    _touches = frame.touches;
    _presses = frame.presses;
    _keys = frame.keys;
    _focusLost = frame.focusLost;
}

bool Input::keyPressed(Key key) { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }

void Input::keyDown(Key key) {
    if (!keyPressed(key)) _keys.push_back(key);
}

void Input::fingerDown(long id, Vec2 screen) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    Touch t{id, screen, {}, TouchPhase::Began};
    // An id already listed is overwritten, which keeps one entry per finger. A finger lifted and
    // pressed again within a frame shows here as Began alone, while _presses holds both events.
    if (it != _touches.end()) *it = t;
    else _touches.push_back(t);
    _presses.push_back(t);
}

void Input::fingerMove(long id, Vec2 screen) {
    for (auto& t : _touches) {
        if (t.fingerId != id || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        // Deltas add up over a frame: moves from x 10 to 13 and then to 18 leave 3 + 5 = 8.
        t.deltaPosition += screen - t.position;
        t.position = screen;
        // A finger that lands and moves in the same frame stays Began, so readers still see it
        // arrive.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
}

void Input::fingerUp(long id, Vec2 screen) {
    for (auto& t : _touches) {
        if (t.fingerId != id) continue;
        t.deltaPosition += screen - t.position;
        t.position = screen;
        t.phase = TouchPhase::Ended;
        _presses.push_back(t);
    }
}

// Unlike a lift, a cancel adds nothing to _presses; the entry itself goes at the next beginFrame.
void Input::fingerCancel(long id) {
    for (auto& t : _touches)
        if (t.fingerId == id) t.phase = TouchPhase::Canceled;
}

void Input::clear() {
    _touches.clear();
    _presses.clear();
    _keys.clear();
    _focusLost = false;
}
