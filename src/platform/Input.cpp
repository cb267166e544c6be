#include "platform/Input.h"

#include <algorithm>

void Input::beginFrame() {
    // Lifted fingers leave; the others stand still until they move this frame.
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

bool Input::keyPressed(Key key) { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }

void Input::keyDown(Key key) {
    if (!keyPressed(key)) _keys.push_back(key);
}

void Input::fingerDown(long id, Vec2 screen) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    Touch t{id, screen, {}, TouchPhase::Began};
    if (it != _touches.end()) *it = t;
    else _touches.push_back(t);
    _presses.push_back(t);
}

void Input::fingerMove(long id, Vec2 screen) {
    for (auto& t : _touches) {
        if (t.fingerId != id || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.deltaPosition += screen - t.position;
        t.position = screen;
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
