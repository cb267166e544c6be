#pragma once
// The day's battle: every player on a given date (UTC) plays the same village on Classic from the
// same random state, so the same input gives the same battle. It is a pure function of the date
// (days since 1970-01-01): the village is that count modulo 3, the random state a splitmix64
// finaliser of it (a bijection, so no two days share one). Nothing of the platform or the
// library's hashing enters it.
#include <cstdint>
#include <optional>
#include <string>

#include "settings/Settings.h"

namespace daily {

struct Battle {
    std::string date;  // "YYYY-MM-DD"
    int village = 0;   // sub-location 0..2
    Difficulty difficulty = Difficulty::Classic;
    uint64_t randomState = 0;  // the random source as the battle scene starts
    bool operator==(const Battle&) const = default;
};

// Days since 1970-01-01 of a "YYYY-MM-DD" date of the years 2000 to 9999; empty for any other
// text (a day the month has not, a sign, spaces).
std::optional<int64_t> daysOf(const std::string& date);
std::optional<Battle> battleOf(const std::string& date);

// Today's date, UTC; a date set here (the lab's --date, the tests) stands in for the clock.
std::string today();
void setToday(std::string date);  // "" goes back to the clock
const std::string& todaySet();

// The daily battle being played, from the map's button to the next map; empty otherwise.
const std::optional<Battle>& playing();
// Starts today's battle, as the map's button does; false when the date cannot be read.
bool start();
// Prepares the next battle scene to be `battle` without loading it (the lab starts it itself).
void prepare(const Battle& battle);
// Back on the map: the next battle is the player's own again.
void leave();
// The battle scene being built is the daily one: its random source is set (last in the build).
void seedBattleScene();

// "K7QX2MA": the replay's CRC-32 in seven letters of Crockford's base32 (no I, L, O, U).
std::string codeOf(uint32_t crc);

}  // namespace daily
