/*
 * Keeps the progress and the language in two text files of scrambled "key value" lines and moves
 * them between disk and GameParams. On creation it reads the language and then the progress, and a
 * missing progress file can start the story through MapController. What is read passes a check of
 * the records' form and a clamp to the game's ranges; a flag for each file, set while loading, can
 * hold back writing. Troubles go to the log and to SaveNotices, and memory kept for the run holds
 * down repeats.
 */
#include "flow/SaveAndLoad.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <set>

#include "battle/GameParams.h"
#include "flow/GameAnalitics.h"
#include "flow/Loader.h"
#include "flow/MapController.h"
#include "flow/SaveNotices.h"
#include "platform/Scene.h"
#include "flow/MapLayout.h"
#include "flow/SceneIndex.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Lenient UTF-8 decoding: a byte that does not start a well-formed sequence becomes U+FFFD, as a
// text reader would give it, so any bytes on disk make some string.
std::u16string toUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    const size_t n = s.size();
    size_t i = 0;
    // Tests for a continuation byte (10xxxxxx) and is false past the end, so a sequence cut short
    // is refused without reading beyond the text.
    auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // A byte that matches no branch below keeps these values: one replacement character, one
        // byte taken.
        char32_t cp = kReplacement;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF && cont(i + 1)) {
            cp = (c & 0x1Fu) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
            // Each continuation byte adds six bits: E2 82 AC gives 2 << 12 | 2 << 6 | 2C, which is
            // 20AC.
            cp = (c & 0x0Fu) << 12 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6 |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
            // Overlong forms and encoded surrogates are not characters.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) {
                cp = kReplacement;
                // Only the lead byte is given up and decoding goes on at the next one, so ED A0 80
                // makes three replacement characters.
                len = 1;
            }
        } else if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp = (c & 0x07u) << 18 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12 |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6 | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) {
                cp = kReplacement;
                len = 1;
            }
        }
        i += len;
        if (cp >= 0x10000) {
            // A character beyond 16 bits takes two units: 1F600 less 10000 is F600, whose upper
            // ten bits give D83D and lower ten DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// Expects no surrogate halves; toUtf8 replaces them first. The length follows the value: 20AC lies
// below 10000 and comes out as the three bytes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string toUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char32_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Joins the halves again: D83D and DE00 give 10000 + F400 + 200 = 1F600. The extra
            // step of i skips the second half.
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);  // a lone half has no UTF-8 form
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

// Fixed to the space and the five characters from tab to CR, so the locale has no say.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A raw line that is empty or only white space holds no record; it is skipped before
// unscrambling.
bool isBlank(const std::string& line) {
    for (char c : line)
        if (!isSpace(c)) return false;
    return true;
}

std::string boolText(bool v) { return v ? "True" : "False"; }

void logEvent(const char* name) {
    if (GameAnalitics::instance) GameAnalitics::instance->LogEvent(name);
}

// The file layer ends lines at LF (dropping a CR before it); a lone CR ends one too.
std::vector<std::string> splitAtCr(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        size_t start = 0;
        for (;;) {
            // A CR at the end of a line adds an empty line after it, which the record readers skip
            // as blank.
            const size_t cr = line.find('\r', start);
            out.push_back(line.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
            if (cr == std::string::npos) break;
            start = cr + 1;
        }
    }
    return out;
}

// Paths logged as unreadable, so a map that reads them again does not log them again.
std::set<std::string> g_unreadableLogged;
// Damaged files copied aside this run, so a map that reads one again copies nothing more.
std::set<std::string> g_damagedCopied;

void logLine(const std::string& text) { std::fprintf(stderr, "orvel: %s\n", text.c_str()); }

// The data folder is there and ours to write, or the player learns once that nothing will be
// saved (the program has logged why its lock could not be taken).
bool haveDataFolder() {
    // Two troubles are told apart: a folder that may not be written raises NotLocked, no folder at
    // all raises NotSaving.
    if (!files::persistentDataPath().empty()) {
        if (files::writesRefused().empty()) return true;
        SaveNotices::raise(SaveNotice::NotLocked);
        return false;
    }
    if (SaveNotices::raise(SaveNotice::NotSaving))
        logLine("no data folder (" + files::dataFolderProblem() + "): the game plays without saving");
    return false;
}

}  // namespace

SaveAndLoad::~SaveAndLoad() {
    if (instance == this) instance = nullptr;
}

std::string SaveAndLoad::Crypt(const std::string& text) {
    // The same call scrambles and unscrambles, because XOR with one mask twice gives the first
    // value back. Another mask would make the files already saved unreadable.
    std::u16string units = toUtf16(text);
    for (char16_t& u : units) u = static_cast<char16_t>(u ^ kCryptMask);
    return toUtf8(units);
}

std::string SaveAndLoad::getSavedValue(const std::vector<std::string>& lines, const std::string& pattern) {
    std::string result;
    // The loop runs to the end, so the last of several records with the same key wins. No match
    // leaves an empty string, which the parsers refuse.
    for (const std::string& raw : lines) {
        if (isBlank(raw)) continue;
        const std::string plain = Crypt(raw);
        // The first piece of a split at spaces that drops empty pieces: the first run of
        // non-space characters.
        const size_t keyStart = plain.find_first_not_of(' ');
        if (keyStart == std::string::npos) continue;
        const size_t keyEnd = plain.find(' ', keyStart);
        const std::string key =
            plain.substr(keyStart, keyEnd == std::string::npos ? std::string::npos : keyEnd - keyStart);
        if (key != pattern) continue;
        const size_t firstSpace = plain.find(' ');
        // "language 2" gives "2". A record without a space gives the whole line, which is just the
        // key and parses as neither a number nor a flag.
        result = firstSpace == std::string::npos ? plain : plain.substr(firstSpace + 1);
    }
    return result;
}

// Takes digits with an optional sign and white space around them; "12a", a lone "-" and an empty
// text give nothing.
std::optional<int> SaveAndLoad::parseInt(const std::string& text) {
    const std::string t = trimmed(text);
    if (t.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        i = 1;
    }
    if (i == t.size()) return std::nullopt;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        v = v * 10 + (t[i] - '0');
        // Stops above INT_MAX + 1, so v cannot overflow and the digits of INT_MIN still pass; the
        // check after the sign refuses those digits without a minus.
        if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<bool> SaveAndLoad::parseBool(const std::string& text) {
    std::string t = trimmed(text);
    // Letter case is ignored, so the "True" and "False" that boolText writes are read back.
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

files::ReadResult SaveAndLoad::readFile(const std::string& path) {
    files::ReadResult file = files::readTextFile(path);
    if (file.status == files::ReadStatus::Unreadable) {
        // insert tells whether the path is new, so the log gets one line for it until a later read
        // gets through and erases it.
        if (g_unreadableLogged.insert(path).second)
            logLine("cannot read " + path + " (" + file.problem + "); it is left as it is and not written this run");
        SaveNotices::raise(SaveNotice::Unreadable);
        return file;
    }
    g_unreadableLogged.erase(path);
    file.lines = splitAtCr(file.lines);
    return file;
}

std::vector<std::string> SaveAndLoad::readLines(const std::string& path) {
    return splitAtCr(files::readAllLines(path));
}

bool SaveAndLoad::writeFile(const std::string& path, const std::vector<std::string>& lines) {
    // Asked before the path is used, since the path is empty when there is no folder.
    if (!haveDataFolder()) return false;
    std::string problem;
    if (files::writeAllLines(path, lines, &problem)) return true;
    logLine("could not save " + path + ": " + problem);
    SaveNotices::raise(SaveNotice::SaveFailed);
    return false;
}

// Stricter than getSavedValue: one malformed line fails the whole file, while a well-formed record
// with an unknown key passes.
bool SaveAndLoad::holdsRecords(const std::vector<std::string>& lines, const std::vector<std::string>& required,
                               const std::vector<std::string>& flags) {
    int records = 0;
    for (const std::string& raw : lines) {
        if (isBlank(raw)) continue;
        const std::string plain = Crypt(raw);
        // A key of letters and digits, one space, a value: what every save writes.
        const size_t space = plain.find(' ');
        if (space == 0 || space == std::string::npos || trimmed(plain.substr(space + 1)).empty()) return false;
        // isalnum needs a value in the range of unsigned char, and a plain char may be negative
        // for bytes from 0x80 up.
        for (size_t i = 0; i < space; ++i)
            if (!std::isalnum(static_cast<unsigned char>(plain[i]))) return false;
        ++records;
    }
    if (records == 0) return false;
    for (const std::string& key : required) {
        // A key in flags has to read as a boolean, the other required ones as a whole number; a
        // missing key reads as empty and fails.
        const std::string value = getSavedValue(lines, key);
        if (std::find(flags.begin(), flags.end(), key) != flags.end() ? !parseBool(value) : !parseInt(value))
            return false;
    }
    return true;
}

bool SaveAndLoad::keepDamagedCopy(const std::string& path) {
    if (!g_damagedCopied.insert(path).second) return true;
    std::string problem;
    if (!files::copyFile(path, path + ".bad", &problem)) {
        logLine(path + " holds nothing usable and cannot be copied to " + path + ".bad (" + problem +
                "); it is left as it is and not written this run");
        SaveNotices::raise(SaveNotice::Unreadable);
        return false;
    }
    logLine(path + " holds nothing usable; a copy is kept as " + path + ".bad");
    SaveNotices::raise(SaveNotice::Damaged);
    return true;
}

// Progress runs one past the last village index: three villages give 0 to 3, and 3 means all are
// won.
int SaveAndLoad::lastSubLocationProgress() { return static_cast<int>(scenes::map::kVillages.size()); }

std::string SaveAndLoad::dataFilePath() const {
    const std::string folder = files::persistentDataPath();
    return folder.empty() ? std::string() : folder + "/" + fileName + ".art";
}

std::string SaveAndLoad::prefFilePath() const {
    const std::string folder = files::persistentDataPath();
    return folder.empty() ? std::string() : folder + "/" + fileNamePref + ".art";
}

bool SaveAndLoad::saveGameData() {
    // Loading sets this flag when the file on disk is to be left as it is.
    if (keepDataFile) return false;
    // One space between key and value is the form that holdsRecords checks and getSavedValue
    // splits.
    return writeFile(dataFilePath(),
                     {Crypt("achievedLocationStatic " + std::to_string(GameParams::achievedLocationStatic)),
                      Crypt("achievedSubLocationStatic " + std::to_string(GameParams::achievedSubLocationStatic)),
                      Crypt("firstEverLoadIsDone " + boolText(GameParams::firstEverLoadIsDone))});
}

// The language has a file of its own, so changing it writes no progress.
bool SaveAndLoad::savePlayerPrefs() {
    if (keepPrefFile) return false;
    return writeFile(prefFilePath(), {Crypt("language " + std::to_string(GameParams::language))});
}

namespace {
// Writes refused (the folder's lock could not be taken): whether each file has been read. It is
// read once, so a map coming back does not undo this run's progress with the file
// it could not write.
std::optional<files::ReadStatus> g_dataReadOnce;
std::optional<files::ReadStatus> g_prefReadOnce;

bool readOnlyOnce(std::optional<files::ReadStatus>& once, files::ReadStatus& status) {
    // With writes allowed the file is read again on each load, and its values replace those in
    // memory.
    if (files::writesRefused().empty() || !once) return false;
    // Given even when the first read found no file, so onCreated neither sets the language back to
    // 0 nor starts the story again.
    status = files::ReadStatus::Read;  // the values in memory stand for the file now
    return true;
}
}  // namespace

files::ReadStatus SaveAndLoad::LoadSavedDataFromFile() {
    if (files::ReadStatus st; readOnlyOnce(g_dataReadOnce, st)) return st;
    const files::ReadResult file = readFile(dataFilePath());
    g_dataReadOnce = file.status;
    keepDataFile = file.status == files::ReadStatus::Unreadable;
    if (file.status != files::ReadStatus::Read) return file.status;
    progressRead = true;
    const std::vector<std::string>& lines = file.lines;
    // Each key listed has to be there, so adding one makes files saved without it count as
    // damaged.
    if (!holdsRecords(lines, {"achievedLocationStatic", "achievedSubLocationStatic", "firstEverLoadIsDone"},
                      {"firstEverLoadIsDone"}))
        keepDataFile = !keepDamagedCopy(dataFilePath());
    // Values beyond what the game has would hide every village or show no map at all.
    if (auto v = parseInt(getSavedValue(lines, "achievedLocationStatic")))
        GameParams::achievedLocationStatic = std::clamp(*v, 0, kLastLocation);
    // Values out of range are pulled in: with three villages 7 becomes 3 and -2 becomes 0. Text
    // that does not parse leaves the value in memory, and each key is taken by itself, so one bad
    // record does not cost the others.
    if (auto v = parseInt(getSavedValue(lines, "achievedSubLocationStatic")))
        GameParams::achievedSubLocationStatic = std::clamp(*v, 0, lastSubLocationProgress());
    if (auto v = parseBool(getSavedValue(lines, "firstEverLoadIsDone"))) GameParams::firstEverLoadIsDone = *v;
    return file.status;
}

files::ReadStatus SaveAndLoad::LoadPrefsFromFile() {
    if (files::ReadStatus st; readOnlyOnce(g_prefReadOnce, st)) return st;
    const files::ReadResult file = readFile(prefFilePath());
    g_prefReadOnce = file.status;
    keepPrefFile = file.status == files::ReadStatus::Unreadable;
    if (file.status != files::ReadStatus::Read) return file.status;
    if (!holdsRecords(file.lines, {"language"})) keepPrefFile = !keepDamagedCopy(prefFilePath());
    if (auto v = parseInt(getSavedValue(file.lines, "language")))
        GameParams::language = std::clamp(*v, 0, kLastLanguage);
    return file.status;
}

// Forgets what the run remembered, so the next load reads the files and logs their troubles as a
// fresh start would.
void SaveAndLoad::resetForNewRun() {
    keepDataFile = false;
    keepPrefFile = false;
    progressRead = false;
    g_unreadableLogged.clear();
    g_dataReadOnce.reset();
    g_prefReadOnce.reset();
    g_damagedCopied.clear();
    SaveNotices::resetForNewRun();
}

void SaveAndLoad::loadTutorGameInFirstEverLoad() {
    logEvent("Tutor_Is_Started_First");
    // The choice of battle is kept in GameParams, not passed to the loader, so it is set before
    // the load is asked for.
    GameParams::subLocationStatic = 0;
    GameParams::locationStatic = 0;
    GameParams::isTutor = true;
    Loader::Load(scenes::kBattle);
}

void SaveAndLoad::onCreated() {
    instance = this;
    // The instance is set even when nothing is loaded here, so other code can still save through
    // it.
    if (!loadsOnCreated) return;
    // Called for the notice it raises; the answer is not needed, as writeFile asks again.
    haveDataFolder();
    // The language comes before the progress, because a missing progress file can start the story
    // at once and its first line is written in the current language.
    if (LoadPrefsFromFile() == files::ReadStatus::Missing) GameParams::language = 0;
    // A data file there in any form, read or not, means this is not the first run.
    if (LoadSavedDataFromFile() != files::ReadStatus::Missing) return;
    // The first run: the story covers the map. Only a map controller of this scene can show it.
    if (!GameParams::firstEverLoadIsDone && MapController::instance && MapController::instance->scene() == scene())
        MapController::instance->activateStoryPictures();
}

void SaveAndLoad::onQuit() {
    // During the tutorial battle the progress is left out of the save; the language is not.
    if (!GameParams::isTutor) saveGameData();
    savePlayerPrefs();
    const SceneManager* manager = SceneManager::current();
    const int active = manager ? manager->activeSceneIndex() : -1;
    // Quitting in another scene, such as the loading one, or without a manager (-1) logs neither
    // event.
    if (active == scenes::kMap) logEvent("Quit_From_Map");
    else if (active == scenes::kBattle) logEvent("Quit_From_Battle");
}
