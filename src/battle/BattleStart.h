#pragma once
// How a battle begins, handed to it by the scene settings when its scene is built: afresh, or
// continued from a saved pause. A continued battle leaves out what the checkpoint rebuilds over
// it (its free castle tiles and its first wave) and keeps the difficulty it was begun with; a
// fresh one plays at the player's difficulty. The tutorial plays Classic either way.
enum class Difficulty : int {
    Classic = 0,  // every printed value as it stands
    Relaxed = 1,  // regular enemies (and the bosses built from their rows) have less health
};

struct BattleStart {
    bool continued = false;
    Difficulty difficulty = Difficulty::Classic;
};
