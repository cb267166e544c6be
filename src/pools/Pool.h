#pragma once
#include <vector>

class GameObject;

// Ready-made scene objects copied from one template; an entry is free while it is inactive.
// A pool only grows, by appending.
using Pool = std::vector<GameObject*>;
