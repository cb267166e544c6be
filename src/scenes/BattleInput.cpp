#include "scenes/BattleParts.h"

namespace scenes {
// Filled in by the Input subsystem.
void buildInput(BattleBuild& /*b*/) {}
}  // namespace scenes
