/*
 * Keeps the player's Book in memory and in a sealed JSON file. book() loads it on first use
 * through read() and decode(), which take a file whole or not at all: one bad value refuses it,
 * and the game goes on with an empty book. record() applies an outcome in memory, keeps its marks
 * for lastMarks() and writes the file only when a record was set. All of this shares one RunState,
 * which resetForNewRun() drops.
 */
#include "records/RecordsFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

#include "battle/CommonData.h"
#include "checkpoint/SealedFile.h"
#include "flow/SaveNotices.h"
#include "platform/Files.h"

namespace records {

using nlohmann::json;

namespace {

// Bounds no battle comes near: a day of play, counts no field holds.
constexpr double kMaxSeconds = 86400.0;
constexpr long long kMaxMana = 1'000'000'000'000LL;
// This bound and the next also keep the casts to int in entryFrom from overflowing, since a 32-bit
// int ends at 2,147,483,647.
constexpr long long kMaxCount = 1'000'000'000LL;
constexpr long long kMaxEndless = 1'000'000LL;

// Indexed by the Difficulty value and used for both writing and reading. Another spelling would
// refuse files already written; another order would swap their results.
const char* kDifficultyKeys[kDifficulties] = {"classic", "relaxed"};

json entryJson(const Entry& e) {
    return {{"stars", e.stars},
            {"fastestWin", e.fastestWin},
            {"fewestManaSpent", e.fewestManaSpent},
            {"highestMergeLevel", e.highestMergeLevel},
            {"mostDestroyed", e.mostDestroyed},
            {"endlessBest", e.endlessBest}};
}

// Villages are stored by position, difficulties by key.
json bookJson(const Book& book) {
    json villages = json::array();
    for (int v = 0; v < kVillages; ++v) {
        json village;
        for (int d = 0; d < kDifficulties; ++d)
            village[kDifficultyKeys[d]] = entryJson(book.at(v, static_cast<Difficulty>(d)));
        villages.push_back(village);
    }
    return villages;
}

struct Reader {
    std::string problem;
    // Keeps the first problem, the one nearest the cause, and returns false so a check can return
    // it directly.
    bool fail(const std::string& what) {
        if (problem.empty()) problem = what;
        return false;
    }
    // A whole number in [lo, hi]; -1 stands for "none yet" where `none` allows it.
    bool whole(const json& o, const char* key, long long lo, long long hi, long long& out) {
        auto it = o.find(key);
        if (it == o.end()) return fail(std::string("missing ") + key);
        if (!it->is_number_integer() && !it->is_number_unsigned()) return fail(std::string(key) + " is not whole");
        // Checked while still unsigned: 18,446,744,073,709,551,615 would turn into -1 as a long
        // long and pass for "none yet".
        if (it->is_number_unsigned() && it->get<unsigned long long>() > static_cast<unsigned long long>(hi))
            return fail(std::string(key) + " out of range");
        // `out` is overwritten even when the range check then fails, so callers must drop it on
        // false.
        out = it->get<long long>();
        if (out < lo || out > hi) return fail(std::string(key) + " out of range");
        return true;
    }
};

std::optional<Entry> entryFrom(const json& o, Reader& r) {
    if (!o.is_object()) return r.fail("an entry is not an object"), std::nullopt;
    Entry e;
    long long v = 0;
    if (!r.whole(o, "stars", 0, kMaxStars, v)) return std::nullopt;
    e.stars = static_cast<int>(v);
    auto t = o.find("fastestWin");
    if (t == o.end() || !t->is_number()) return r.fail("fastestWin is not a time"), std::nullopt;
    const double seconds = t->get<double>();
    // The exact comparison with -1.0 works because a double holds that value without rounding.
    if (!std::isfinite(seconds) || (seconds != -1.0 && (seconds <= 0.0 || seconds > kMaxSeconds)))
        return r.fail("fastestWin out of range"), std::nullopt;
    e.fastestWin = seconds;
    if (!r.whole(o, "fewestManaSpent", -1, kMaxMana, e.fewestManaSpent)) return std::nullopt;
    if (!r.whole(o, "highestMergeLevel", -1, CommonData::kPlayerUnitMaxLevel, v)) return std::nullopt;
    e.highestMergeLevel = static_cast<int>(v);
    if (!r.whole(o, "mostDestroyed", -1, kMaxCount, v)) return std::nullopt;
    e.mostDestroyed = static_cast<int>(v);
    if (!r.whole(o, "endlessBest", -1, kMaxEndless, v)) return std::nullopt;
    e.endlessBest = static_cast<int>(v);
    // A win sets its stars, its time and its mana together.
    const bool won = e.stars > 0;
    // All three must agree: 2 stars with a time of 95.5 and mana of -1 is refused. Mana of 0
    // counts as set.
    if (won != (e.fastestWin > 0.0) || won != (e.fewestManaSpent >= 0))
        return r.fail("stars, fastest win and fewest mana do not agree"), std::nullopt;
    // Every battle counted sets the merge level and the monsters together.
    if ((e.highestMergeLevel >= 0) != (e.mostDestroyed >= 0) || (won && e.highestMergeLevel < 0))
        return r.fail("a battle counted only in part"), std::nullopt;
    // endlessBest is compared with nothing, because an endless battle sets it alone.
    return e;
}

std::optional<Book> bookFrom(const json& villages, Reader& r) {
    if (!villages.is_array() || villages.size() != kVillages) return r.fail("not one entry per village"), std::nullopt;
    Book book;
    for (int v = 0; v < kVillages; ++v) {
        const json& village = villages[static_cast<size_t>(v)];
        if (!village.is_object() || village.size() != kDifficulties)
            return r.fail("not one entry per difficulty"), std::nullopt;
        for (int d = 0; d < kDifficulties; ++d) {
            // The size was checked above, so finding each known key also proves that there is no
            // unknown one.
            auto it = village.find(kDifficultyKeys[d]);
            if (it == village.end()) return r.fail(std::string("missing ") + kDifficultyKeys[d]), std::nullopt;
            std::optional<Entry> e = entryFrom(*it, r);
            if (!e) return std::nullopt;
            book.at(v, static_cast<Difficulty>(d)) = *e;
        }
    }
    return book;
}

// The run's state: read once, on first use.
struct RunState {
    // True from the first attempt on, whether or not a file was found, so the disk is read once
    // per run.
    bool loaded = false;
    Book book;
    std::string refused;
    std::optional<Marks> last;
};
RunState& run() {
    static RunState state;
    return state;
}

}  // namespace

std::string filePath() { return files::join(files::persistentDataPath(), kFileName); }

std::string asidePath() { return filePath() + ".bad"; }

namespace {
const sealed::Kind kSealed{kFormat, kVersion, "records", "records file", kMaxBytes};
}

std::string encode(const Book& book) { return sealed::seal(kSealed, bookJson(book)); }

Decoded decode(const std::string& text) {
    Decoded out;
    const sealed::Opened opened = sealed::open(kSealed, text);
    if (!opened.payload) {
        out.problem = opened.problem;
        return out;
    }
    try {
        const json* records = &*opened.payload;
        Reader r;
        out.book = bookFrom(*records, r);
        if (!out.book) out.problem = r.problem.empty() ? "impossible values" : r.problem;
    } catch (const json::exception& e) {
        // Every value is type-checked before it is read; this only keeps a slip from escaping.
        out.book.reset();
        out.problem = e.what();
    }
    return out;
}

ReadResult read() {
    ReadResult result;
    if (files::persistentDataPath().empty()) return result;
    const files::SmallText file = files::readSmallText(filePath(), kMaxBytes);
    if (file.missing) return result;
    // Set ahead of the checks, so each early return below is a refusal; a missing file or data
    // folder has already returned with the default status.
    result.status = Status::Refused;
    if (!file.problem.empty()) {
        result.problem = file.problem;
        return result;
    }
    Decoded decoded = decode(file.text);
    if (!decoded.book) {
        result.problem = decoded.problem;
        return result;
    }
    result.status = Status::Loaded;
    result.book = *decoded.book;
    return result;
}

bool write(const Book& book) {
    // With no data folder the records last only as long as the run.
    if (files::persistentDataPath().empty()) return false;
    return files::writeAllLines(filePath(), {encode(book)});
}

Book& book() {
    RunState& s = run();
    if (s.loaded) return s.book;
    s.loaded = true;
    ReadResult r = read();
    if (r.status == Status::Loaded) {
        s.book = r.book;
    } else if (r.status == Status::Refused) {
        s.refused = r.problem;
        std::fprintf(stderr, "orvel: the records file could not be used (%s); it is kept as %s\n", r.problem.c_str(),
                     asidePath().c_str());
        // A folder or an unmovable file stays where it is; the next write then fails quietly.
        files::renameFile(filePath(), asidePath());
        SaveNotices::raise(SaveNotice::RecordsRefused);
    }
    return s.book;
}

const std::string& refusedBecause() {
    // Makes sure the file has been tried, so the answer holds even when nothing asked for the book
    // before.
    book();
    return run().refused;
}

Marks record(const Outcome& outcome) {
    Book& b = book();
    const Marks marks = apply(b, outcome);
    // Kept even when no record was set, so the marks are those of the latest battle.
    run().last = marks;
    // After a failed write the book in memory still has the new record, and the next battle that
    // sets one writes the whole book again.
    if (marks.any() && !write(b)) std::fprintf(stderr, "orvel: the records could not be saved\n");
    return marks;
}

const std::optional<Marks>& lastMarks() { return run().last; }

void clearLastMarks() { run().last.reset(); }

// Clears `loaded` as well, so the next book() reads the file again. References handed out earlier
// stay valid but see the emptied state.
void resetForNewRun() { run() = RunState{}; }

}  // namespace records
