#pragma once
// Marks the picture of a platform position; whether a tile may be built there is the platform
// map's value, not this object's.
#include "platform/Object.h"

class PlatformTile : public ComponentT<PlatformTile> {};
