#include "scenes/BattleParts.h"

namespace scenes {
// Filled in by the Castle subsystem.
void buildCastle(BattleBuild& /*b*/) {}
}  // namespace scenes
