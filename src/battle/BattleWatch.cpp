/*
 * Keeps one list of joined watchers: the first watch adds a watcher, later calls switch its scene,
 * its destructor removes it.
 */
#include "battle/BattleWatch.h"

#include <algorithm>

std::vector<BattleWatcher*>& BattleWatchers::all() {
    static std::vector<BattleWatcher*> watchers;
    return watchers;
}

BattleWatcher::~BattleWatcher() {
    if (_watched) std::erase(BattleWatchers::all(), this);
}

void BattleWatcher::watch(const Scene* scene) {
    if (!_watched) BattleWatchers::all().push_back(this);
    _watched = scene;
}
