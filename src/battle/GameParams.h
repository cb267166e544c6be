#pragma once
// Values that outlive every scene: the player's progress, the battle chosen on the map, the
// tutorial and first-run flags and the language. All start as 0 or false.
struct GameParams {
    static inline int achievedLocationStatic = 0;
    static inline int achievedSubLocationStatic = 0;
    static inline bool firstEverLoadIsDone = false;
    static inline int subLocationStatic = 0;
    static inline int locationStatic = 0;
    static inline bool isTutor = false;
    // The battle chosen is endless: the table, then rising waves until a fire tile falls.
    static inline bool isEndless = false;
    // The battle chosen is the day's battle: it keeps no checkpoint and moves no progress.
    static inline bool isDaily = false;
    static inline int language = 0;  // 0 English, 1 Russian, anything else Spanish

    // Back to the values of a fresh start (tests and the lab start several runs in one process).
    static void resetForNewRun() {
        achievedLocationStatic = 0;
        achievedSubLocationStatic = 0;
        firstEverLoadIsDone = false;
        subLocationStatic = 0;
        locationStatic = 0;
        isTutor = false;
        isEndless = false;
        isDaily = false;
        language = 0;
    }
};
