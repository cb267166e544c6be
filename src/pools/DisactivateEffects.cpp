/*
 * Each enable schedules the object's deactivation one second later, and any disable cancels that
 * call.
 */
#include "pools/DisactivateEffects.h"

void DisactivateEffects::onEnabled() { invoke(&DisactivateEffects::setFalseGameObj, 1.0f); }

void DisactivateEffects::onDisabled() { cancelInvokes(); }

void DisactivateEffects::setFalseGameObj() { gameObject()->setActive(false); }
