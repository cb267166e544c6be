#pragma once
// A small label by the wave counter naming the rules the battle plays by, so a screenshot says
// which were played.
#include "platform/Object.h"
#include "platform/UI.h"

class DifficultyBadge : public ComponentT<DifficultyBadge> {
public:
    TextLabel* label = nullptr;
    void onStarted() override;
    void updateText();  // in the current language
};
