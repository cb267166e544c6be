#pragma once
// The player's daily battles: for each day played, its best result (a win beats any defeat;
// between wins more fire-tile lives, then less time; between defeats the later wave, then the
// longer fight), how many times it was tried and the code of the best one's replay. The newest
// kMaxDays days are kept in Daily.json in the data folder, one line of JSON with a format name,
// a version and a checksum, written atomically. Reading trusts nothing: a file cut, edited, of
// another version, too large or holding one impossible value is refused whole with the reason,
// moved aside as Daily.json.bad (its bytes as they were), the player is told once, and play goes
// on with no earlier days; nothing else in the folder is touched.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daily {

constexpr const char* kFileName = "Daily.json";
constexpr const char* kFormat = "orvel-daily";
constexpr int kVersion = 1;
constexpr int kMaxDays = 60;
constexpr size_t kMaxBytes = size_t{32} * 1024;

struct Result {
    bool won = false;
    int waveReached = 0;
    int wavesInBattle = 0;
    int64_t timeMs = 0;  // game time of the battle
    int fireLives = 0;   // hit points the fire tiles kept
    bool operator==(const Result&) const = default;
};
// `a` is a better result of a day than `b`.
bool better(const Result& a, const Result& b);

struct Day {
    std::string date;  // "YYYY-MM-DD"
    Result best;
    int tries = 0;
    std::string code;  // of the best battle's replay; empty when it was not kept
    bool operator==(const Day&) const = default;
};

// Newest day first, one entry per date, at most kMaxDays.
struct Book {
    std::vector<Day> days;
    const Day* find(const std::string& date) const;
    bool operator==(const Book&) const = default;
};

// What the last daily battle of this run did.
struct Marks {
    std::string date;
    Result result;
    bool newBest = false;
    std::string code;  // of its replay, once written
};

// Counts a result into its day (a new day goes in front, the oldest past kMaxDays go).
Marks apply(Book& book, const std::string& date, const Result& result);

std::string filePath();
std::string asidePath();
std::string encode(const Book& book);
struct Decoded {
    std::optional<Book> book;
    std::string problem;
};
Decoded decode(const std::string& text);

enum class Status { Missing, Loaded, Refused };
struct ReadResult {
    Status status = Status::Missing;
    Book book;
    std::string problem;
};
ReadResult read();
bool write(const Book& book);

// The book of this run, read on first use (a refused file handled as above).
Book& book();
const std::string& refusedBecause();
// Counts a daily battle's end and writes the file.
Marks record(const std::string& date, const Result& result);
// The replay of the last daily battle was written: its code goes to the day when it was the best.
void replayKept(const std::string& date, const std::string& code);
const std::optional<Marks>& lastMarks();
void clearLastMarks();
void resetForNewRun();

}  // namespace daily
