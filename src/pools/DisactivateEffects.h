#pragma once
// Sits on a short-lived effect: one second after each activation it deactivates its object,
// which puts the effect back into its pool. A deactivation drops the pending switch-off, so an
// entry taken again soon after (the pools enable every copy briefly when they are built) still
// gets its whole second.
#include "platform/Object.h"

class DisactivateEffects : public ComponentT<DisactivateEffects> {
public:
    void onEnabled() override;
    void onDisabled() override;
    void setFalseGameObj();
};
