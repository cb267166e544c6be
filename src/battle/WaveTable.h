#pragma once
#include <map>
#include <vector>

// Attack waves of a sub-location: first-level wave index -> its wave records in play order.
// A record holds five ints: groups (1 or 2), then level-0, level-1, level-2 and level-3 enemies
// per group.
using WaveRecord = std::vector<int>;
using WaveTable = std::map<int, std::vector<WaveRecord>>;
