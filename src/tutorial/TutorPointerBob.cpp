#include "tutorial/TutorPointerBob.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/UI.h"

void TutorPointerBob::frameUpdate() {
    auto* rect = gameObject()->getComponent<UIRect>();
    if (!rect) return;
    if (!_hasRest) {
        _rest = rect->anchoredPosition;
        _hasRest = true;
    }
    _phase = std::fmod(_phase + Time::deltaTime() * frequency, 1.0f);
    // 0 at rest, 1 at the far end: a smooth lift and a return onto the target.
    const float lift = 0.5f - 0.5f * std::cos(_phase * 6.2831853f);
    _displacement = direction * (-amplitude * lift);
    rect->anchoredPosition = _rest + _displacement;
}
