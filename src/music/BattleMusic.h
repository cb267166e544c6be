#pragma once
// The battle's music: a calm loop, and a heavier one while a mini-boss or a final boss is on the
// field, cross-faded; both fade out when the battle's message panel shows, so the horn stands
// alone. Both sources are music: under the music volume, and playing on through a pause.
#include "platform/Audio.h"
#include "platform/Object.h"

class BattleMusic : public ComponentT<BattleMusic> {
public:
    AudioSource* calm = nullptr;
    AudioSource* boss = nullptr;
    GameObject* battleMessagePanel = nullptr;
    // Loudness of each loop under the effects (the sources' own volume; the player's music
    // volume comes on top).
    float calmVolume = 0.34f;
    float bossVolume = 0.38f;
    float fadeSeconds = 1.5f;

    void onStarted() override;
    void frameUpdate() override;

    // 0: the calm loop alone, 1: the boss loop alone.
    float bossMix() const { return _bossMix; }
    float fade() const { return _fade; }
    // A mini-boss or a final boss is on the field.
    static bool bossOnField();

private:
    void apply();
    float _bossMix = 0.0f;
    float _fade = 1.0f;  // 1 while the battle runs, down to 0 once it has ended
};
