#pragma once
// Watches the battle for the map's difficulty hint: a lost battle shows it beside the selector, a
// won one takes it away (Settings::battleEnded). The tutorial counts for neither.
#include "battle/BattleWatch.h"
#include "platform/Object.h"

class DifficultyHint : public ComponentT<DifficultyHint>, public BattleWatcher {
public:
    void onCreated() override { watch(scene()); }
    void battleEnded(bool win) override;
};
