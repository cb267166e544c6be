#pragma once
// What a player has reached in each village on each difficulty: the best stars, the fastest
// win, the fewest mana spent in a win, the highest merge level, the most monsters destroyed and
// the best endless score. A record is only ever replaced by a better one; a battle's outcome
// says which records it set, for the report to mark.
#include <array>

#include "settings/Settings.h"

namespace records {

constexpr int kVillages = 3;
constexpr int kDifficulties = 2;
constexpr int kMaxStars = 3;

// Stars of a battle from the fire tiles' hit points left at its end (two tiles of 5): all 10
// give 3, 6 to 9 give 2, 1 to 5 give 1; a defeat earns none.
int starsFor(bool won, int fireHPLeft);

// One village on one difficulty. A negative value (or 0 stars) means nothing set yet.
struct Entry {
    int stars = 0;
    double fastestWin = -1.0;        // game seconds
    long long fewestManaSpent = -1;  // in a win
    int highestMergeLevel = -1;
    int mostDestroyed = -1;
    int endlessBest = -1;  // waves beaten in an endless battle

    bool operator==(const Entry&) const = default;
};

struct Book {
    std::array<std::array<Entry, kDifficulties>, kVillages> entries{};

    Entry& at(int village, Difficulty d) { return entries[static_cast<size_t>(village)][static_cast<size_t>(d)]; }
    const Entry& at(int village, Difficulty d) const {
        return entries[static_cast<size_t>(village)][static_cast<size_t>(d)];
    }
    bool operator==(const Book&) const = default;
};

// How a battle ended, as its record counted it.
struct Outcome {
    int village = 0;
    Difficulty difficulty = Difficulty::Classic;
    bool won = false;
    bool endless = false;
    int fireHPLeft = 0;
    double timePlayed = 0.0;
    long long manaSpent = 0;
    int highestMergeLevel = 0;
    int enemiesDestroyed = 0;
    int wavesBeaten = 0;  // endless only
};

// Which records an outcome set, and the stars it earned.
struct Marks {
    int stars = 0;
    int previousStars = 0;
    bool newBestStars = false;
    bool fastestWin = false;
    bool fewestManaSpent = false;
    bool highestMergeLevel = false;
    bool mostDestroyed = false;
    bool endlessBest = false;
    int previousEndlessBest = -1;
    bool endless = false;
    int wavesBeaten = 0;  // endless only

    bool any() const {
        return newBestStars || fastestWin || fewestManaSpent || highestMergeLevel || mostDestroyed || endlessBest;
    }
};

// Counts the outcome into the book; an endless battle sets only its own score. An outcome of no
// village (out of range) changes nothing.
Marks apply(Book& book, const Outcome& outcome);

}  // namespace records
