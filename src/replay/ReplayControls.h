#pragma once
// The labels of a watched replay's controls, kept up to date: the time and the progress bar, the
// speed, the pause button's picture, the seek's progress and the verdict. The controls are
// pressed through Watch, apart from the battle's input.
#include "platform/UI.h"

class ReplayControls : public ComponentT<ReplayControls> {
public:
    Image* progressFill = nullptr;
    GameObject* knob = nullptr;
    GameObject* bar = nullptr;
    TextLabel* timeText = nullptr;
    TextLabel* speedText = nullptr;
    Image* pauseIcon = nullptr;
    TextLabel* verdictText = nullptr;
    TextLabel* exitText = nullptr;
    TextLabel* titleText = nullptr;

    ReplayControls() { updatesWhilePaused = true; }
    ReplayControls(const ReplayControls&) = default;
    void onStarted() override;
    void frameUpdate() override;
    // The viewer holds the knob here (0..1) until the finger is lifted.
    void hold(float at) { _held = at; }

private:
    float _held = -1.0f;
};
