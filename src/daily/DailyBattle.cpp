/*
 * Turns a date text into a fixed battle and switches the game's shared battle settings into and
 * out of it. daysOf checks the text and counts its days, battleOf derives the village and random
 * state from that count, and start hands today's battle to prepare before it loads the scene.
 * seedBattleScene relies on what prepare stored and leave clears it, so the order is prepare,
 * scene build, seed, leave.
 */
#include "daily/DailyBattle.h"

#include <ctime>

#include "battle/GameParams.h"
#include "flow/Loader.h"
#include "flow/SceneIndex.h"
#include "platform/Runtime.h"

namespace daily {

namespace {
std::string g_today;
std::optional<Battle> g_playing;

bool leap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days from 1970-01-01 to a civil date (proleptic Gregorian), in whole numbers only.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as months 10 and 11 of the year before, which puts a leap day
    // last in its year, where it shifts no other date. For 2024-03-01 era is 5, yoe 24, doy 0 and
    // doe 8766, so the result is 730485 + 8766 - 719468 = 19783.
    y -= m <= 2;
    const int64_t era = y / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

std::optional<int64_t> daysOf(const std::string& date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    int64_t parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < lengths[p]; ++i) {
            const char c = date[static_cast<size_t>(starts[p] + i)];
            if (c < '0' || c > '9') return std::nullopt;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    const int64_t y = parts[0], m = parts[1], d = parts[2];
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 2000 || m < 1 || m > 12 || d < 1) return std::nullopt;
    // 2024-02-29 passes and 2023-02-29 is refused.
    if (d > kMonthDays[m - 1] + (m == 2 && leap(y) ? 1 : 0)) return std::nullopt;
    return daysFromCivil(y, m, d);
}

std::optional<Battle> battleOf(const std::string& date) {
    const std::optional<int64_t> days = daysOf(date);
    if (!days) return std::nullopt;
    Battle b;
    b.date = date;
    // Day 19783 leaves 1, so 2024-03-01 plays village 1 and the next day village 2. daysOf accepts
    // no year before 2000, so the count is positive and the remainder stays within 0..2.
    b.village = static_cast<int>(*days % 3);
    b.difficulty = Difficulty::Classic;
    // A salt keeps the day's state apart from a lab seed of the same number.
    b.randomState = mix(static_cast<uint64_t>(*days) * 0x9E3779B97F4A7C15ull + 0x6461696C79ull);
    return b;
}

std::string today() {
    if (!g_today.empty()) return g_today;
    // Asked every frame on the map; the page's date formatting is slow, so once a second.
    static time_t written = -1;
    static std::string text;
    const time_t now = std::time(nullptr);
    if (now == written) return text;
    std::tm tm{};
    gmtime_r(&now, &tm);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
    written = now;
    text = date;
    return text;
}

void setToday(std::string date) { g_today = std::move(date); }

const std::string& todaySet() { return g_today; }

const std::optional<Battle>& playing() { return g_playing; }

void prepare(const Battle& battle) {
    g_playing = battle;
    GameParams::isDaily = true;
    GameParams::isTutor = false;
    GameParams::isEndless = false;
    GameParams::locationStatic = 0;
    GameParams::subLocationStatic = battle.village;
    Settings::battleOverride = battle.difficulty;
}

bool start() {
    const std::optional<Battle> battle = battleOf(today());
    if (!battle) return false;
    prepare(*battle);
    Loader::Load(scenes::kBattle);
    return true;
}

void leave() {
    // After an ordinary battle nothing is touched, so a battleOverride set elsewhere survives.
    // Either trace of a daily battle is enough to clear them all.
    if (!GameParams::isDaily && !g_playing) return;
    GameParams::isDaily = false;
    g_playing.reset();
    Settings::battleOverride.reset();
}

void seedBattleScene() {
    if (GameParams::isDaily && g_playing) Random::setState(g_playing->randomState);
}

std::string codeOf(uint32_t crc) {
    static constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // Filled from the end, the lowest five bits last, with leading zeros kept: 33 gives "0000011"
    // and 0xFFFFFFFF gives "3ZZZZZZ".
    std::string code(7, '0');
    // 35 bits hold the 32: the first letter carries the top two.
    for (int i = 6; i >= 0; --i) {
        code[static_cast<size_t>(i)] = kAlphabet[crc & 31u];
        crc >>= 5;
    }
    return code;
}

}  // namespace daily
