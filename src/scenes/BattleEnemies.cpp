#include "scenes/BattleParts.h"

namespace scenes {
// Filled in by the Enemies subsystem.
void buildEnemies(BattleBuild& /*b*/) {}
}  // namespace scenes
