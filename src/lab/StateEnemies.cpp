#include "lab/Lab.h"

namespace lab {
// Filled in with its subsystem.
void addEnemyState(const Session& /*session*/, nlohmann::json& /*out*/) {}
}  // namespace lab
