/*
 * Keeps the book of daily results in memory for the run and mirrors it to a sealed JSON file. The
 * first call of book() reads and checks the file through read and decode; after that the copy in
 * memory is the one that counts, and record and replayKept change it and write it out whole.
 * record has to come before replayKept, because the code of a replay is matched to the marks that
 * record left behind. Decoding accepts a book whole or not at all.
 */
#include "daily/DailyFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

#include "checkpoint/SealedFile.h"
#include "daily/DailyBattle.h"
#include "flow/SaveNotices.h"
#include "platform/Files.h"

namespace daily {

using nlohmann::json;

namespace {
// Bounds no battle comes near.
constexpr int64_t kMaxTimeMs = 86'400'000;
constexpr int kMaxWaves = 100'000;
constexpr int kMaxFireLives = 100;
// Also the ceiling at which apply stops counting, so a day tried very often still reads back.
constexpr int kMaxTries = 1'000'000;

// Empty is accepted because a day may have no replay kept. Lower case is not, nor are the four
// letters the alphabet leaves out.
bool isCode(const std::string& s) {
    if (s.empty()) return true;
    if (s.size() != 7) return false;
    for (char c : s)
        if (std::string_view("0123456789ABCDEFGHJKMNPQRSTVWXYZ").find(c) == std::string_view::npos) return false;
    return true;
}

json dayJson(const Day& d) {
    return {{"date", d.date},
            {"won", d.best.won},
            {"waveReached", d.best.waveReached},
            {"wavesInBattle", d.best.wavesInBattle},
            {"timeMs", d.best.timeMs},
            {"fireLives", d.best.fireLives},
            {"tries", d.tries},
            {"code", d.code}};
}

// Keeps the order of the book, newest first, which decode insists on.
json daysJson(const Book& book) {
    json days = json::array();
    for (const Day& d : book.days) days.push_back(dayJson(d));
    return days;
}

// Carries the first problem met while a day is read; later ones do not replace it. fail() returns
// false so that a check can report and give up in one statement.
struct Reader {
    std::string problem;
    bool fail(const std::string& what) {
        if (problem.empty()) problem = what;
        return false;
    }
    bool whole(const json& o, const char* key, int64_t lo, int64_t hi, int64_t& out) {
        auto it = o.find(key);
        if (it == o.end()) return fail(std::string("missing ") + key);
        if (!it->is_number_integer()) return fail(std::string(key) + " is not a whole number");
        // Tested before the conversion, since an unsigned number above the int64_t range would
        // turn negative there. The comparison with `hi` needs `hi` to be zero or more, as it is in
        // the calls below.
        if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(hi))
            return fail(std::string(key) + " out of range");
        out = it->get<int64_t>();
        if (out < lo || out > hi) return fail(std::string(key) + " out of range");
        return true;
    }
};

std::optional<Day> dayFrom(const json& o, Reader& r) {
    if (!o.is_object()) return r.fail("a day is not an object"), std::nullopt;
    Day d;
    auto date = o.find("date");
    if (date == o.end() || !date->is_string() || !daysOf(date->get<std::string>()))
        return r.fail("a day's date is not a date"), std::nullopt;
    d.date = date->get<std::string>();
    auto won = o.find("won");
    if (won == o.end() || !won->is_boolean()) return r.fail("won is not true or false"), std::nullopt;
    d.best.won = won->get<bool>();
    int64_t v = 0;
    // Read before waveReached because it is that field's upper limit: with 20 waves in the battle,
    // a waveReached of 21 is refused.
    if (!r.whole(o, "wavesInBattle", 1, kMaxWaves, v)) return std::nullopt;
    d.best.wavesInBattle = static_cast<int>(v);
    if (!r.whole(o, "waveReached", 0, d.best.wavesInBattle, v)) return std::nullopt;
    d.best.waveReached = static_cast<int>(v);
    if (!r.whole(o, "timeMs", 0, kMaxTimeMs, d.best.timeMs)) return std::nullopt;
    if (!r.whole(o, "fireLives", 0, kMaxFireLives, v)) return std::nullopt;
    d.best.fireLives = static_cast<int>(v);
    if (!r.whole(o, "tries", 1, kMaxTries, v)) return std::nullopt;
    d.tries = static_cast<int>(v);
    auto code = o.find("code");
    if (code == o.end() || !code->is_string() || !isCode(code->get<std::string>()))
        return r.fail("a day's code is not a replay's code"), std::nullopt;
    d.code = code->get<std::string>();
    // A won battle kept a fire tile standing.
    if (d.best.won && d.best.fireLives == 0) return r.fail("a win with no fire tile left"), std::nullopt;
    return d;
}

// `loaded` means that reading was tried, not that it worked. `last` stays empty until a daily
// battle has ended in this run.
struct RunState {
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

// Equal results give false both ways, so a repeat of the day's best leaves the earlier one, and
// its replay code, in place. A win with 3 lives in 90 s beats one with 2 lives in 60 s, and a
// defeat at wave 7 beats any defeat at wave 6.
bool better(const Result& a, const Result& b) {
    if (a.won != b.won) return a.won;
    if (a.won) {
        if (a.fireLives != b.fireLives) return a.fireLives > b.fireLives;
        return a.timeMs < b.timeMs;
    }
    if (a.waveReached != b.waveReached) return a.waveReached > b.waveReached;
    return a.timeMs > b.timeMs;
}

const Day* Book::find(const std::string& date) const {
    for (const Day& d : days)
        if (d.date == date) return &d;
    return nullptr;
}

// Changes only the book it is given and writes no file. The marks it returns have an empty code,
// because the replay is reported later through replayKept.
Marks apply(Book& book, const std::string& date, const Result& result) {
    Marks m;
    m.date = date;
    m.result = result;
    auto it = std::find_if(book.days.begin(), book.days.end(), [&](const Day& d) { return d.date == date; });
    if (it == book.days.end()) {
        book.days.push_back({date, result, 1, {}});
        // Dates in this form sort as text.
        std::sort(book.days.begin(), book.days.end(), [](const Day& a, const Day& b) { return a.date > b.date; });
        if (book.days.size() > static_cast<size_t>(kMaxDays)) book.days.resize(kMaxDays);
        // With the book full, a date older than all those kept is sorted last and cut off again at
        // once. find() then returns null and the result is not called a new best.
        m.newBest = book.find(date) != nullptr;
        return m;
    }
    it->tries = std::min(it->tries + 1, kMaxTries);
    if (better(result, it->best)) {
        it->best = result;
        // The old code named the replay of the result just replaced. Left here, it would pair the
        // new best with another battle until replayKept ran, or for good if no replay was written.
        it->code.clear();
        m.newBest = true;
    }
    return m;
}

std::string filePath() { return files::join(files::persistentDataPath(), kFileName); }

std::string asidePath() { return filePath() + ".bad"; }

namespace {
const sealed::Kind kSealed{kFormat, kVersion, "days", "daily results file", kMaxBytes};
}

std::string encode(const Book& book) { return sealed::seal(kSealed, daysJson(book)); }

Decoded decode(const std::string& text) {
    Decoded out;
    const sealed::Opened opened = sealed::open(kSealed, text);
    if (!opened.payload) {
        out.problem = opened.problem;
        return out;
    }
    try {
        const json* days = &*opened.payload;
        if (!days->is_array() || days->size() > static_cast<size_t>(kMaxDays)) {
            out.problem = "not a list of at most " + std::to_string(kMaxDays) + " days";
            return out;
        }
        Reader r;
        // Filled apart from `out`, so a bad entry halfway through the list hands back no partial
        // book.
        Book book;
        for (const json& o : *days) {
            std::optional<Day> d = dayFrom(o, r);
            if (!d) {
                out.problem = r.problem;
                return out;
            }
            // Newest first and each day once, as this game writes them.
            if (!book.days.empty() && !(d->date < book.days.back().date)) {
                out.problem = "days out of order or twice";
                return out;
            }
            book.days.push_back(*d);
        }
        out.book = std::move(book);
    } catch (const json::exception& e) {
        out.book.reset();
        out.problem = e.what();
    }
    return out;
}

// No data folder and no file both count as Missing, which is no error: the player simply has no
// days yet.
ReadResult read() {
    ReadResult result;
    if (files::persistentDataPath().empty()) return result;
    const files::SmallText file = files::readSmallText(filePath(), kMaxBytes);
    if (file.missing) return result;
    // Set ahead of the checks, so each early return below reports Refused together with its
    // reason.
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
    result.book = std::move(*decoded.book);
    return result;
}

bool write(const Book& book) {
    if (files::persistentDataPath().empty()) return false;
    return files::writeAllLines(filePath(), {encode(book)});
}

Book& book() {
    RunState& s = run();
    if (s.loaded) return s.book;
    // Set before the read, so a refused file is dealt with, and the player told, once in a run
    // instead of at each call.
    s.loaded = true;
    ReadResult r = read();
    if (r.status == Status::Loaded) {
        s.book = std::move(r.book);
    } else if (r.status == Status::Refused) {
        // The book stays empty for this run. The file is moved here, before the caller can write,
        // because write() uses the same path and would replace the refused bytes.
        s.refused = r.problem;
        std::fprintf(stderr, "orvel: the daily results file could not be used (%s); it is kept as %s\n",
                     r.problem.c_str(), asidePath().c_str());
        // A folder or an unmovable file stays where it is; the next write then fails quietly.
        files::renameFile(filePath(), asidePath());
        SaveNotices::raise(SaveNotice::DailyRefused);
    }
    return s.book;
}

const std::string& refusedBecause() {
    // Forces the first read; without it the reason would be empty until something else asked for
    // the book.
    book();
    return run().refused;
}

// The book and the last marks are updated before the write, so a failed save still shows the right
// result for the rest of the run.
Marks record(const std::string& date, const Result& result) {
    Book& b = book();
    Marks marks = apply(b, date, result);
    run().last = marks;
    if (!write(b)) std::fprintf(stderr, "orvel: the daily results could not be saved\n");
    return marks;
}

// Ignored unless the last recorded battle has this date and the code is valid and not empty. The
// marks take the code even when the result was no best, since the share card is about the battle
// just played.
void replayKept(const std::string& date, const std::string& code) {
    RunState& s = run();
    if (!s.last || s.last->date != date || !isCode(code) || code.empty()) return;
    s.last->code = code;
    // The day's code belongs to its best battle, so a weaker try must not overwrite it.
    if (!s.last->newBest) return;
    for (Day& d : book().days)
        if (d.date == date) {
            d.code = s.last->code;
            if (!write(book())) std::fprintf(stderr, "orvel: the daily results could not be saved\n");
        }
}

const std::optional<Marks>& lastMarks() { return run().last; }

void clearLastMarks() { run().last.reset(); }

// Drops the book in memory without touching the file; the next book() reads it from disk again.
void resetForNewRun() { run() = RunState{}; }

}  // namespace daily
