#pragma once
// Sits on a short-lived effect: one second after each activation it deactivates its object,
// which puts the effect back into its pool.
#include "platform/Object.h"

class DisactivateEffects : public ComponentT<DisactivateEffects> {
public:
    void onEnabled() override;
    void setFalseGameObj();
};
