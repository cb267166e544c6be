#pragma once
// A short digest of the battle as it stands: the random source, the energy and prices, the
// waves left, every hero (type, level, place), every castle and fire tile's hit points and every
// enemy on the field (hit points, place). Two runs of one battle agree on it frame for frame;
// the first digest that differs tells where a replay stopped playing the recorded battle.
#include "replay/ReplayData.h"

class Scene;

namespace replay {

// Game seconds between two digests of a recording.
constexpr int kDigestEveryFrames = 300;

Digest digestOf(int frame);

}  // namespace replay
