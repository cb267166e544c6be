#pragma once
// The battle's side of the checkpoint. At the start of every pause between waves (the wave
// cleared, no enemy left, both fire tiles burning) it writes the checkpoint file; when the battle
// is won or lost it removes it; a battle that starts afresh (another village, the tutorial, a
// restart) removes the one an earlier battle left. A battle continued from a checkpoint starts
// without its free castle tiles and its first wave, and this component rebuilds the saved moment
// over that: the player is in the pause before the saved battle's next wave. The tutorial writes
// none.
#include <optional>

#include "checkpoint/CheckpointData.h"
#include "platform/Object.h"

class AttackWaves;

class BattleCheckpoint : public ComponentT<BattleCheckpoint> {
public:
    // The checkpoint the next battle scene continues from; set by beginContinue, taken by the
    // battle's start. Outlives scenes, like GameParams.
    static inline std::optional<CheckpointData> pending;
    // A battle scene is being set up from `pending`: its start-up leaves out what it rebuilds.
    static bool continuing() { return pending.has_value(); }
    // The map's Continue button and the lab's --continue: the battle of the checkpoint is the
    // one the next battle scene plays.
    static void beginContinue(const CheckpointData& data);

    AttackWaves* waves = nullptr;  // scene setting

    BattleCheckpoint() = default;
    BattleCheckpoint(const BattleCheckpoint&) = default;

    void onStarted() override;
    void frameUpdate() override;

    // The battle as it stands now, in the checkpoint's terms.
    CheckpointData capture() const;
    // Rebuilds a captured battle over a battle scene that has just started without its free
    // castle tiles and its first wave.
    void restore(const CheckpointData& data);
    // Whether this battle continued from a checkpoint, and how many checkpoints it has written.
    bool continued() const { return _continued; }
    int written() const { return _written; }
    // The battle stands in a pause between waves that the checkpoint file holds: leaving now
    // loses nothing.
    bool pauseKept() const { return _pauseKept; }

private:
    void writeNow();
    bool atPause() const;

    bool _wasPause = false;
    bool _ended = false;
    bool _continued = false;
    int _written = 0;
    bool _pauseKept = false;
};
