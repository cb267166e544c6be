#include "scenes/BattleParts.h"

namespace scenes {
// Filled in by the Heroes subsystem.
void buildHeroes(BattleBuild& /*b*/) {}
}  // namespace scenes
