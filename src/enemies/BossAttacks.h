#pragma once
// The two special attacks that mini-bosses and final bosses share: a volley of boss shots at the
// castle's middle line and a raising of walls in the boss's own half of the field.
#include "pools/Pool.h"

class EnemyUnit;
class GameObject;

namespace bossattacks {
// `count` shots of half the boss's current hit points, each at a random column -8..7 of the
// middle line. The last shot taken and its pool are left in `pulled` and `pulledList`.
void shotVolley(EnemyUnit& boss, int count, GameObject*& pulled, Pool*& pulledList);
// Walls of `hpOfWall` at 15 (and 18) units from the middle line: countOfWalls 1 gives one at
// the centre, 3 a row of three, anything else two rows of three.
void raiseWalls(EnemyUnit& boss, int hpOfWall, int countOfWalls, GameObject*& pulled, Pool*& pulledList);
}  // namespace bossattacks
