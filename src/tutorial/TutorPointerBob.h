#pragma once
// Makes a tutorial pointer tap at what it points to: moves the frame the pointer hangs from back
// along the pointing direction and returns it. The script keeps setting the pointer's own
// position, so the frame is the only thing moved here; at rest the tip is on its target.
#include "platform/Math.h"
#include "platform/Object.h"

class TutorPointerBob : public ComponentT<TutorPointerBob> {
public:
    Vec2 direction{0.0f, -1.0f};  // where the pointer points, canvas units, unit length
    float amplitude = 16.0f;      // canvas px
    float frequency = 1.5f;       // taps a second

    void frameUpdate() override;
    // How far the frame stands from its rest position now.
    Vec2 displacement() const { return _displacement; }

private:
    Vec2 _rest;
    Vec2 _displacement;
    bool _hasRest = false;
    float _phase = 0.0f;
};
