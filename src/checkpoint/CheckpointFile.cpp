/*
 * Turns a battle into one line of JSON and back, and keeps it in the player's data folder. encode
 * wraps the output of battleJson with a format, a version and a checksum. decode tests size,
 * syntax, format, version and checksum in turn, then battleFrom runs the section readers, which
 * share one Reader for messages and one CheckpointData. Later sections check themselves against
 * fields the earlier ones filled, so their order matters. The first failure ends the reading, and
 * its message travels up to read, which also refuses a village beyond the player's progress.
 */
#include "checkpoint/CheckpointFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "battle/CommonData.h"
#include "battle/GameParams.h"
#include "flow/SaveAndLoad.h"
#include "platform/Files.h"

namespace checkpoint {

using nlohmann::json;

namespace {

// Bounds no battle comes near; they only keep absurd numbers out.
constexpr int kMaxEnergy = 100'000'000;
// Also caps multiples of a step: the mega attack's threshold may reach 100 * 100,000 = 10,000,000,
// which fits an int.
constexpr int kMaxPurchases = 100'000;
// Matches kLongestTimer in BattleCheckpoint.cpp, which clamps hero timers before saving. Lowering
// this one alone would make the reader refuse timers the battle writes.
constexpr float kMaxSeconds = 60.0f;
constexpr float kMaxLineGap = 3000.0f;
constexpr int kMaxWalls = 200;
constexpr int kMaxWallHP = 100;
// The report's counts: whole numbers no battle reaches, and a day of play. Counts the battle
// holds as int stay far enough below its end that counting on never overflows.
constexpr long long kMaxCount = 1'000'000'000'000LL;
// Leaves an int, which ends near 2,147 million, ample room to go on counting after the load.
constexpr long long kMaxIntCount = 1'000'000;
// Five hero types, four power-ups each.
constexpr long long kMaxPowerUps = 5LL * 4;
constexpr double kMaxPlayedSeconds = 86400.0;
// The mega attack's charge step (the controller's bonusHitSliderMaxValueBase).
constexpr int kChargeStep = 100;
// Waves an endless battle may have gone past its table: far beyond what hit points allow.
constexpr long long kMaxWavesBeyondTable = 100'000;

// The common CRC-32 in its reflected form: start with all ones, mix in a byte at the low end,
// shift eight times, invert at the end. Reading through unsigned char keeps bytes above 127 from
// being sign-extended into the upper bits.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        // `0u - (crc & 1u)` is all ones when the low bit is set and 0 otherwise, so the polynomial
        // is mixed in just for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Fills from the last digit back, four bits at a time. Short values get leading zeros and bits
// beyond the given digits are dropped: hex(47, 4) gives "002f".
std::string hex(uint64_t v, int digits) {
    static const char* kDigits = "0123456789abcdef";
    std::string s(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = kDigits[v & 0xF];
    return s;
}

// The strict counterpart of hex: exact length and lowercase digits, anything else gives no value.
// "002f" read with 4 digits gives 47. More than 16 digits would push the first ones out of the 64
// bits.
std::optional<uint64_t> fromHex(const std::string& s, size_t digits) {
    if (s.size() != digits) return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else return std::nullopt;
        v = (v << 4) | static_cast<uint64_t>(d);
    }
    return v;
}

json point(Vec2 p) { return json::array({p.x, p.y}); }

// ---- reading, one field at a time; the first failure names the field --------------------------

class Reader {
public:
    // Empty until something fails.
    std::string problem;
    int version = kVersion;  // of the file being read

    // Keeps the first message, since later ones may just follow from it. The false it returns lets
    // a reader record the failure and refuse in one statement.
    bool fail(const std::string& what) {
        if (problem.empty()) problem = what;
        return false;
    }
    // fail for the methods that return a pointer.
    const json* missing(const std::string& what) {
        fail(what);
        return nullptr;
    }

    // Null after a failure. Otherwise the pointer leads into the given object, so it may be used
    // only while that object lives.
    const json* member(const json& o, const char* key) {
        if (!o.is_object()) return missing("not an object where " + std::string(key) + " belongs");
        auto it = o.find(key);
        if (it == o.end()) return missing(std::string("missing ") + key);
        return &*it;
    }

    // On a range failure `out` already holds the refused number, so a caller may use it only after
    // true. A number written with a fraction, even 3.0, is not taken as whole.
    bool integerValue(const json& v, const std::string& name, long long lo, long long hi, long long& out) {
        // This test comes first because is_number_integer is true for unsigned numbers too. Those
        // above the end of long long would turn negative in the cast, so they are refused before
        // it.
        if (v.is_number_unsigned()) {
            const auto u = v.get<unsigned long long>();
            if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
                return fail(name + " out of range");
            out = static_cast<long long>(u);
        } else if (v.is_number_integer()) {
            out = v.get<long long>();
        } else {
            return fail(name + " is not a whole number");
        }
        if (out < lo || out > hi) return fail(name + " out of range");
        return true;
    }
    // lo and hi have to lie within int, as the cast relies on them. `out` stays untouched on
    // failure.
    bool integer(const json& o, const char* key, long long lo, long long hi, int& out) {
        const json* v = member(o, key);
        long long x = 0;
        if (!v || !integerValue(*v, key, lo, hi, x)) return false;
        out = static_cast<int>(x);
        return true;
    }
    // Whole numbers are accepted as well. The range is tested on the double, before narrowing, so
    // a huge number is refused instead of overflowing the float.
    bool numberValue(const json& v, const std::string& name, float lo, float hi, float& out) {
        if (!v.is_number()) return fail(name + " is not a number");
        const double d = v.get<double>();
        // isfinite is needed besides the two comparisons, because NaN is neither below lo nor
        // above hi and would pass them.
        if (!std::isfinite(d) || d < lo || d > hi) return fail(name + " out of range");
        out = static_cast<float>(d);
        return true;
    }
    bool number(const json& o, const char* key, float lo, float hi, float& out) {
        const json* v = member(o, key);
        return v && numberValue(*v, key, lo, hi, out);
    }
    // Numbers are not taken for flags: 0 and 1 are refused.
    bool boolean(const json& o, const char* key, bool& out) {
        const json* v = member(o, key);
        if (!v) return false;
        if (!v->is_boolean()) return fail(std::string(key) + " is not true or false");
        out = v->get<bool>();
        return true;
    }
    // `most` is a ceiling, not the expected length; a reader that needs an exact count compares it
    // itself. Testing here bounds the loops that follow.
    const json* array(const json& o, const char* key, size_t most) {
        const json* v = member(o, key);
        if (!v) return nullptr;
        if (!v->is_array()) return missing(std::string(key) + " is not a list");
        if (v->size() > most) return missing(std::string("too many ") + key);
        return v;
    }
    // Positions are small whole numbers of world units.
    bool position(const json& v, const std::string& name, Vec2& out) {
        if (!v.is_array() || v.size() != 2) return fail(name + " is not a position");
        float x = 0, y = 0;
        if (!numberValue(v[0], name, -100.0f, 100.0f, x) || !numberValue(v[1], name, -100.0f, 100.0f, y)) return false;
        out = {x, y};
        return true;
    }
};

// How far a battle of the table has come, from the scheduler's progress fields at a pause.
struct Progress {
    int started = 0;     // waves started, the first included
    int miniBosses = 0;  // mini-boss waves started
};

// The table's play order is, for each key, its records and then a mini-boss wave, with one
// final-boss wave after the last key. If key 0 has 3 records and key 1 has 2, that makes 3 + 1 + 2
// + 1 + 1 = 8 waves; the numbers below use this table. No value means that no pause has these
// fields.
std::optional<Progress> progressOf(const WaveTable& table, const CheckpointData& d) {
    const int keys = static_cast<int>(table.size());
    const int f = d.firstLevelWavesOfSubLocation;
    // The lookups with at() need the keys to run from 0 to keys - 1 without a gap.
    if (keys == 0 || f < 0 || f >= keys) return std::nullopt;
    int before = 0;
    // The added 1 is the key's mini-boss wave: key 0 puts 3 + 1 = 4 waves before key 1.
    for (int k = 0; k < f; ++k) before += static_cast<int>(table.at(k).size()) + 1;
    const int records = static_cast<int>(table.at(f).size());
    const int s = d.secondLevelWavesOfSubLocation;
    if (d.finalBossAttackPassed) {
        // Only an endless battle pauses after its final-boss wave; the table is then all behind it.
        if (!d.endless || !d.bossAttackPassed || f != keys - 1 || s != records) return std::nullopt;
        // The 2 stands for the last mini-boss and the final boss: 4 + 2 + 2 = 8, the whole table.
        return Progress{before + records + 2, keys};
    }
    // Waves past the table start after the final boss, so before it this count has to be 0.
    if (d.wavesBeyondTable != 0) return std::nullopt;
    if (!d.bossAttackPassed) {
        // Some regular wave of key f was cleared last.
        if (s < 1 || s > records) return std::nullopt;
        // s is the number of this key's records already played: f = 1 and s = 1 give 4 + 1 = 5
        // waves started, with one mini-boss, that of key 0, among them.
        return Progress{before + s, f};
    }
    // A mini-boss wave was cleared last: it moved on to the next key, unless it was the last key's.
    if (s == 0 && f >= 1) return Progress{before, f};
    // After the last mini-boss there is no next key, so the fields stay at its end: f = 1 and s =
    // 2 give 4 + 2 + 1 = 7 started, with the final boss left.
    if (f == keys - 1 && s == records) return Progress{before + records + 1, keys};
    return std::nullopt;
}

// Uses the same play order as progressOf; the two have to agree, because readScheduler subtracts
// one from the other.
int wavesOfTable(const WaveTable& table) {
    int n = 1;  // the final-boss wave
    for (const auto& [key, records] : table) n += static_cast<int>(records.size()) + 1;
    return n;
}

// The readers below look up the same keys, so a key renamed on one side makes the file unreadable.
// nlohmann's json sorts object keys, so the order of these assignments does not show in the text.
json battleJson(const CheckpointData& d) {
    json b;
    b["location"] = d.location;
    b["subLocation"] = d.subLocation;
    // Stored as a name and not as the enum's number. readWhere accepts just "classic" and
    // "relaxed", so difficultyName has to go on giving these two.
    b["difficulty"] = Settings::difficultyName(d.difficulty);

    b["endless"] = d.endless;
    b["wavesBeyondTable"] = d.wavesBeyondTable;
    b["firstLevelWavesOfSubLocation"] = d.firstLevelWavesOfSubLocation;
    b["secondLevelWavesOfSubLocation"] = d.secondLevelWavesOfSubLocation;
    b["bossAttackPassed"] = d.bossAttackPassed;
    b["finalBossAttackPassed"] = d.finalBossAttackPassed;
    b["totalWavesLeft"] = d.totalWavesLeft;
    b["attackWavePauseTime"] = d.attackWavePauseTime;
    b["attackWavePauseTimer"] = d.attackWavePauseTimer;
    b["sideOfWave"] = d.sideOfWave;
    b["enemyCountOnOneLine"] = d.enemyCountOnOneLine;
    b["VerticalLineGap"] = d.VerticalLineGap;
    b["HorizontalLineGap"] = d.HorizontalLineGap;
    b["horizontalLineGapMultiplier"] = d.horizontalLineGapMultiplier;

    b["energy"] = d.energy;
    b["energyToNextUnitAdd"] = d.energyToNextUnitAdd;
    b["energyToNextCastleTileAdd"] = d.energyToNextCastleTileAdd;
    b["playerUnitTypesOnScenePowerUpLevel"] = d.playerUnitTypesOnScenePowerUpLevel;
    b["energyToNextPowerUpList"] = d.energyToNextPowerUpList;
    b["bonusFillSliderValue"] = d.bonusFillSliderValue;
    b["bonusHitSliderMaxValue"] = d.bonusHitSliderMaxValue;
    b["bonusHitSliderMinValueMultiplier"] = d.bonusHitSliderMinValueMultiplier;
    b["bounsHitsAvailable"] = d.bounsHitsAvailable;
    b["indexOfNextMegaHitUnit"] = d.indexOfNextMegaHitUnit;

    // An entry becomes [x, y, value], where value is 1 for a position with a castle tile and 0 for
    // a free one, as readCastleTiles checks.
    auto map = [](const std::vector<std::pair<Vec2, int>>& m) {
        json a = json::array();
        for (const auto& [p, v] : m) a.push_back(json::array({p.x, p.y, v}));
        return a;
    };
    b["platformTilesUp"] = map(d.platformTilesUp);
    b["platformTilesDown"] = map(d.platformTilesDown);
    json tiles = json::array();
    for (const CheckpointTile& t : d.castleTiles)
        tiles.push_back({{"position", point(t.position)}, {"side", t.side}, {"HP", t.HP}});
    b["castleTiles"] = tiles;
    json free = json::array();
    for (Vec2 p : d.castlePointsWithNoUnits) free.push_back(point(p));
    b["castlePointsWithNoUnits"] = free;
    b["fireTilesHP"] = d.fireTilesHP;
    json heroes = json::array();
    for (const CheckpointHero& h : d.heroes)
        heroes.push_back({{"type", h.type},
                          {"mergeLevel", h.mergeLevel},
                          {"tile", point(h.tile)},
                          {"side", h.side},
                          {"attackTimer", h.attackTimer},
                          {"frozenTime", h.frozenTime}});
    b["heroes"] = heroes;
    json walls = json::array();
    for (const CheckpointWall& w : d.walls) walls.push_back({{"position", point(w.position)}, {"HP", w.HP}});
    b["walls"] = walls;
    const CheckpointRecord& r = d.record;
    // A braced list of pairs that begin with a string becomes an object in nlohmann's json, not a
    // list of lists.
    b["record"] = {{"timePlayed", r.timePlayed},   {"enemiesDestroyed", r.enemiesDestroyed},
                   {"manaEarned", r.manaEarned},   {"manaSpent", r.manaSpent},
                   {"merges", r.merges},           {"highestMergeLevel", r.highestMergeLevel},
                   {"megaAttacks", r.megaAttacks}, {"powerUps", r.powerUps},
                   {"harmBySlot", r.harmBySlot},   {"harmByTiles", r.harmByTiles},
                   {"harmOther", r.harmOther}};
    // Fixed at 16 digits, enough for 64 bits; readRandomState asks for the same length.
    b["randomState"] = hex(d.randomState, 16);
    return b;
}

// One reader per section of the battle, each checked against the rules of its battle; the first
// failure names its field.

bool readWhere(const json& b, Reader& r, CheckpointData& d) {
    // Runs before the other sections because sub-location and difficulty select the wave table,
    // hero types, positions and cost step they check against.
    if (!b.is_object()) return r.fail("the battle is not an object");
    if (!r.integer(b, "location", 0, 0, d.location)) return false;
    // The range also guards the later lookups by sub-location, which are made without a test of
    // their own.
    if (!r.integer(b, "subLocation", 0, 2, d.subLocation)) return false;
    const json* difficulty = r.member(b, "difficulty");
    if (!difficulty) return false;
    // A value that is not a string compares unequal to both names and ends in the refusal.
    if (*difficulty == "classic") d.difficulty = Difficulty::Classic;
    else if (*difficulty == "relaxed") d.difficulty = Difficulty::Relaxed;
    else return r.fail("unknown difficulty");
    return true;
}

// Needs d.subLocation to be read already.
bool isTypeOf(const CheckpointData& d, int type) {
    const std::array<int, 5> types = CommonData::heroTypesOf(d.subLocation);
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Absent from a version 1 file: a battle of the table.
bool readEndless(const json& b, Reader& r, CheckpointData& d) {
    // The defaults of CheckpointData stand in for the two absent fields: not endless, 0 waves
    // beyond the table.
    if (r.version < 2) return true;
    // && works from left to right, so endless is known when it picks the upper bound: a battle of
    // the table may hold nothing but 0 in wavesBeyondTable.
    return r.boolean(b, "endless", d.endless) &&
           r.integer(b, "wavesBeyondTable", 0, d.endless ? kMaxWavesBeyondTable : 0, d.wavesBeyondTable);
}

// Works in two steps: first each field alone, by type and range, then the fields against each
// other and against the wave table. The second step relies on the first having filled them.
bool readScheduler(const json& b, Reader& r, CheckpointData& d) {
    const WaveTable table = CommonData::waveTableOf(d.subLocation);
    if (!r.integer(b, "firstLevelWavesOfSubLocation", 0, 100, d.firstLevelWavesOfSubLocation) ||
        !r.integer(b, "secondLevelWavesOfSubLocation", 0, 100, d.secondLevelWavesOfSubLocation) ||
        !r.boolean(b, "bossAttackPassed", d.bossAttackPassed) ||
        !r.boolean(b, "finalBossAttackPassed", d.finalBossAttackPassed) ||
        !r.integer(b, "totalWavesLeft", 0, 1000, d.totalWavesLeft) ||
        !r.number(b, "attackWavePauseTime", 0.0f, CommonData::kWavePauseTimeBase, d.attackWavePauseTime) ||
        !r.number(b, "attackWavePauseTimer", 0.0f, CommonData::kWavePauseTimeBase + 1.0f, d.attackWavePauseTimer) ||
        !r.integer(b, "sideOfWave", 0, 1, d.sideOfWave) ||
        !r.integer(b, "enemyCountOnOneLine", 0, 7, d.enemyCountOnOneLine) ||
        !r.number(b, "VerticalLineGap", 0.0f, kMaxLineGap, d.VerticalLineGap) ||
        !r.number(b, "HorizontalLineGap", 0.0f, 9.0f, d.HorizontalLineGap) ||
        !r.number(b, "horizontalLineGapMultiplier", -1.0f, 1.0f, d.horizontalLineGapMultiplier))
        return false;
    const std::optional<Progress> progress = progressOf(table, d);
    if (!progress) return r.fail("the waves' progress is not one a pause can have");
    // In a table of 8 waves with 5 started, 3 have to be left.
    if (d.totalWavesLeft != wavesOfTable(table) - progress->started)
        return r.fail("totalWavesLeft does not match the progress");
    // The pause loses one second per mini-boss wave started: after two, it has to be the base less
    // 2. Comparing exactly works because a float passes through the file's double and back without
    // loss.
    if (d.attackWavePauseTime != CommonData::kWavePauseTimeBase - static_cast<float>(progress->miniBosses))
        return r.fail("attackWavePauseTime does not match the progress");
    // A pause whose timer has run out never ends: the next wave would never come.
    if (!(d.attackWavePauseTimer > 0.0f)) return r.fail("attackWavePauseTimer is not above zero");
    // The pause after a mini-boss wave still runs at the length it had before that wave.
    if (d.attackWavePauseTimer > d.attackWavePauseTime + (d.bossAttackPassed ? 1.0f : 0.0f))
        return r.fail("attackWavePauseTimer is longer than the pause");
    // A gap of 6 passes, while 7 leaves a remainder of 1 and is refused. With its range of 0 to 9,
    // HorizontalLineGap can be 0, 3, 6 or 9.
    if (std::fmod(d.VerticalLineGap, 3.0f) != 0.0f || std::fmod(d.HorizontalLineGap, 3.0f) != 0.0f)
        return r.fail("a spawn line gap is not a multiple of 3");
    // The range test let through fractions such as 0.5; here just the two signs remain.
    if (d.horizontalLineGapMultiplier != 1.0f && d.horizontalLineGapMultiplier != -1.0f)
        return r.fail("horizontalLineGapMultiplier is not 1 or -1");
    return true;
}

// Costs are checked against the summon step of this difficulty and village, and power-up costs
// against their counts, so a cost cannot differ from what its purchases would have made it where
// that can be told.
bool readEconomy(const json& b, Reader& r, CheckpointData& d) {
    const int step = CommonData::costStepOf(d.difficulty, d.subLocation);
    // The step is widened to long long before the multiplication, so the upper bound itself cannot
    // overflow an int.
    if (!r.integer(b, "energy", 0, kMaxEnergy, d.energy) ||
        !r.integer(b, "energyToNextUnitAdd", step, static_cast<long long>(step) * kMaxPurchases,
                   d.energyToNextUnitAdd) ||
        !r.integer(b, "energyToNextCastleTileAdd", step, static_cast<long long>(step) * kMaxPurchases,
                   d.energyToNextCastleTileAdd))
        return false;
    // Relaxed's step is ours to retune: a battle saved under an earlier table holds costs of its
    // step and grows them by the new one, so only Classic's costs are whole steps.
    if (d.difficulty == Difficulty::Classic &&
        (d.energyToNextUnitAdd % step != 0 || d.energyToNextCastleTileAdd % step != 0))
        return r.fail("a cost is not a multiple of the summon step");
    const json* levels = r.array(b, "playerUnitTypesOnScenePowerUpLevel", 5);
    const json* costs = r.array(b, "energyToNextPowerUpList", 5);
    if (!levels || !costs) return false;
    // r.array has refused longer lists; this refuses shorter ones, before the loop indexes five
    // entries in both.
    if (levels->size() != 5 || costs->size() != 5) return r.fail("power-ups are not one per hero slot");
    for (size_t i = 0; i < 5; ++i) {
        long long level = 0, cost = 0;
        // Both values are in range before level serves as a shift count below, so the shift is at
        // most 4.
        if (!r.integerValue((*levels)[i], "a power-up count", 0, 4, level) ||
            !r.integerValue((*costs)[i], "a power-up cost", 0, 1 << 20, cost))
            return false;
        // Each purchase doubles the cost: 100, 200, 400, 800, then 1600 ("Max").
        if (cost != static_cast<long long>(CommonData::kEnergyToPowerUpBase) << level)
            return r.fail("a power-up cost does not match its count");
        d.playerUnitTypesOnScenePowerUpLevel[i] = static_cast<int>(level);
        d.energyToNextPowerUpList[i] = static_cast<int>(cost);
    }
    return true;
}

// The multiplier sets the threshold and bounds the attacks ready: at 3 the threshold is 300, two
// charges lie behind, and at most 2 attacks may be waiting.
bool readMegaAttack(const json& b, Reader& r, CheckpointData& d) {
    if (!r.integer(b, "bonusHitSliderMinValueMultiplier", 1, kMaxPurchases, d.bonusHitSliderMinValueMultiplier) ||
        !r.integer(b, "bonusHitSliderMaxValue", kChargeStep, static_cast<long long>(kChargeStep) * kMaxPurchases,
                   d.bonusHitSliderMaxValue) ||
        !r.integer(b, "bounsHitsAvailable", 0, kMaxPurchases, d.bounsHitsAvailable) ||
        !r.number(b, "bonusFillSliderValue", 0.0f, static_cast<float>(kChargeStep) * kMaxPurchases,
                  d.bonusFillSliderValue) ||
        !r.integer(b, "indexOfNextMegaHitUnit", 0, 100, d.indexOfNextMegaHitUnit))
        return false;
    if (d.bonusHitSliderMaxValue != kChargeStep * d.bonusHitSliderMinValueMultiplier)
        return r.fail("the mega attack's threshold does not match its charge count");
    // The threshold itself is refused too: 299 of 300 passes, 300 of 300 does not.
    if (d.bonusFillSliderValue >= static_cast<float>(d.bonusHitSliderMaxValue))
        return r.fail("the mega attack's slider is past its threshold");
    // Every ready attack took one charge.
    if (d.bounsHitsAvailable > d.bonusHitSliderMinValueMultiplier - 1)
        return r.fail("more mega attacks ready than were charged");
    // The range of 0 to 100 above says little; the number has to be one of the five hero types of
    // this village.
    if (!isTypeOf(d, d.indexOfNextMegaHitUnit)) return r.fail("the mega attack's hero type is not of this battle");
    return true;
}

// Both maps have to list exactly the village's positions, in the same order. The lists filled here
// are what readCastleTiles looks tiles up in.
bool readPlatformMaps(const json& b, Reader& r, CheckpointData& d) {
    const std::vector<Vec2>& positions = CommonData::platformPositionsOf(d.subLocation);
    auto readMap = [&](const char* key, int side, std::vector<std::pair<Vec2, int>>& out) {
        const json* a = r.array(b, key, positions.size());
        if (!a) return false;
        // A shorter list would pass r.array, so equal length is tested before both are walked with
        // one index.
        if (a->size() != positions.size()) return r.fail(std::string(key) + " does not hold this battle's positions");
        for (size_t i = 0; i < a->size(); ++i) {
            const json& e = (*a)[i];
            if (!e.is_array() || e.size() != 3) return r.fail(std::string(key) + " entry is not [x, y, value]");
            Vec2 p;
            long long v = 0;
            if (!r.position(json::array({e[0], e[1]}), key, p) || !r.integerValue(e[2], key, 0, 1, v)) return false;
            // The lower map mirrors the upper one across the middle line: a table position (2, 4)
            // is expected as (2, 4) above and as (2, -4) below.
            const Vec2 expected{positions[i].x, side == 0 ? positions[i].y : -positions[i].y};
            if (!(p == expected)) return r.fail(std::string(key) + " does not hold this battle's positions");
            out.emplace_back(p, static_cast<int>(v));
        }
        return true;
    };
    return readMap("platformTilesUp", 0, d.platformTilesUp) && readMap("platformTilesDown", 1, d.platformTilesDown);
}

// The castle's tiles and heroes fit on as many places as the two platform maps hold.
size_t placesOf(const CheckpointData& d) { return 2 * CommonData::platformPositionsOf(d.subLocation).size(); }

// Needs the platform maps. The first loop proves that a tile stands on a position of its side and
// shares it with no other tile; the last loop compares the maps' values with the tiles found.
bool readCastleTiles(const json& b, Reader& r, CheckpointData& d) {
    // Gives the map's value at a position, or null if that side has no such position.
    auto platformValue = [&](Vec2 p, int side) -> const int* {
        for (const auto& [q, v] : side == 0 ? d.platformTilesUp : d.platformTilesDown)
            if (q == p) return &v;
        return nullptr;
    };

    const size_t places = placesOf(d);
    const json* tiles = r.array(b, "castleTiles", places);
    if (!tiles) return false;
    std::set<Vec2> built;
    for (const json& t : *tiles) {
        CheckpointTile tile;
        const json* at = r.member(t, "position");
        // Hit points start at 1, because a castle tile at 0 is destroyed and cannot be standing in
        // a pause.
        if (!at || !r.position(*at, "a castle tile", tile.position) || !r.integer(t, "side", 0, 1, tile.side) ||
            !r.integer(t, "HP", 1, CommonData::kHPOfTile, tile.HP))
            return false;
        const int* value = platformValue(tile.position, tile.side);
        if (!value) return r.fail("a castle tile stands on no platform position of its side");
        if (!built.insert(tile.position).second) return r.fail("two castle tiles on one position");
        d.castleTiles.push_back(tile);
    }
    // Works from the maps, since the loop above did not look at the values: a 1 without a tile is
    // refused, and so is a 0 under a tile.
    for (int side = 0; side < 2; ++side)
        for (const auto& [p, v] : side == 0 ? d.platformTilesUp : d.platformTilesDown)
            if ((v == 1) != (built.count(p) == 1)) return r.fail("the platform map does not match the castle tiles");
    return true;
}

// Needs the castle tiles, since a hero is tied to one by position. The result keeps the file's
// order, in which restore summons the heroes again.
bool readHeroes(const json& b, Reader& r, CheckpointData& d) {
    const size_t places = placesOf(d);
    const json* heroes = r.array(b, "heroes", places);
    if (!heroes) return false;
    std::set<Vec2> manned;
    for (const json& h : *heroes) {
        CheckpointHero hero;
        const json* at = r.member(h, "tile");
        if (!r.integer(h, "type", 0, 100, hero.type) ||
            !r.integer(h, "mergeLevel", 0, CommonData::kPlayerUnitMaxLevel, hero.mergeLevel) || !at ||
            !r.position(*at, "a hero's tile", hero.tile) || !r.integer(h, "side", 0, 1, hero.side) ||
            !r.number(h, "attackTimer", 0.0f, kMaxSeconds, hero.attackTimer) ||
            !r.number(h, "frozenTime", 0.0f, kMaxSeconds, hero.frozenTime))
            return false;
        if (!isTypeOf(d, hero.type)) return r.fail("a hero of a type not in this battle");
        // An exact comparison of positions will do, because the tile's own position was matched
        // exactly against the village's table.
        auto tile = std::find_if(d.castleTiles.begin(), d.castleTiles.end(),
                                 [&](const CheckpointTile& t) { return t.position == hero.tile; });
        if (tile == d.castleTiles.end()) return r.fail("a hero on no castle tile");
        if (tile->side != hero.side) return r.fail("a hero's side is not its tile's");
        // insert reports false for a position already in the set, which means a second hero on
        // that tile.
        if (!manned.insert(hero.tile).second) return r.fail("two heroes on one tile");
        d.heroes.push_back(hero);
    }
    return true;
}

// Needs tiles and heroes: the free positions and the manned ones together have to make up the
// castle tiles, without overlap.
bool readFreeTiles(const json& b, Reader& r, CheckpointData& d) {
    std::set<Vec2> manned;
    for (const CheckpointHero& h : d.heroes) manned.insert(h.tile);
    const json* free = r.array(b, "castlePointsWithNoUnits", placesOf(d));
    if (!free) return false;
    std::set<Vec2> empty;
    for (const json& p : *free) {
        Vec2 at;
        if (!r.position(p, "a free tile", at)) return false;
        if (!empty.insert(at).second) return r.fail("a free tile listed twice");
        // Kept in file order, since restore puts the list back as it is.
        d.castlePointsWithNoUnits.push_back(at);
    }
    for (const CheckpointTile& t : d.castleTiles)
        if ((manned.count(t.position) == 0) != (empty.count(t.position) == 1))
            return r.fail("the free tiles do not match the heroes");
    // The loop proved that a castle tile is either manned or free. The totals then expose a
    // position without a tile: 5 tiles with 3 heroes and 3 free positions make 6, not 5.
    if (empty.size() + manned.size() != d.castleTiles.size()) return r.fail("a free tile with no castle tile");
    return true;
}

bool readFireTiles(const json& b, Reader& r, CheckpointData& d) {
    const json* fires = r.array(b, "fireTilesHP", 2);
    if (!fires) return false;
    if (fires->size() != 2) return r.fail("a pause comes only while both fire tiles burn");
    for (const json& f : *fires) {
        long long hp = 0;
        // The minimum is 1, as a fire tile at 0 has ended the battle.
        if (!r.integerValue(f, "a fire tile's HP", 1, CommonData::kHPOfTile, hp)) return false;
        d.fireTilesHP.push_back(static_cast<int>(hp));
    }
    return true;
}

// Walls stand apart from the platform positions, so their places are checked against fixed columns
// and rows instead of the maps.
bool readWalls(const json& b, Reader& r, CheckpointData& d) {
    const json* walls = r.array(b, "walls", kMaxWalls);
    if (!walls) return false;
    for (const json& w : *walls) {
        CheckpointWall wall;
        const json* at = r.member(w, "position");
        if (!at || !r.position(*at, "a wall", wall.position) || !r.integer(w, "HP", 1, kMaxWallHP, wall.HP))
            return false;
        // Bosses raise walls at 15 and 18 units from the middle line, in three columns.
        const float x = wall.position.x, y = std::abs(wall.position.y);
        // The sign of y was dropped, so both sides pass: (8, -15) is accepted, (8, -16) is not.
        if ((x != 0.0f && x != 8.0f && x != -8.0f) || (y != 15.0f && y != 18.0f))
            return r.fail("a wall where no boss raises one");
        d.walls.push_back(wall);
    }
    return true;
}

// These counts feed the battle's report, so they are checked for type and range but not against
// the rest of the battle.
bool readRecord(const json& b, Reader& r, CheckpointData& d) {
    const json* record = r.member(b, "record");
    if (!record) return false;
    CheckpointRecord& rec = d.record;
    long long count = 0;
    auto counted = [&](const char* key, long long& out) {
        const json* v = r.member(*record, key);
        return v && r.integerValue(*v, key, 0, kMaxCount, out);
    };
    // Reads into the shared long long first. The cast then loses nothing, since both limits in use
    // lie far inside int. The limit can be given per count, as for power-ups.
    auto countedInt = [&](const char* key, int& out, long long most = kMaxIntCount) {
        const json* v = r.member(*record, key);
        if (!v || !r.integerValue(*v, key, 0, most, count)) return false;
        out = static_cast<int>(count);
        return true;
    };
    const json* time = r.member(*record, "timePlayed");
    // Read by hand because Reader::number narrows to float, which would round a long battle's
    // time. is_number has to come first: get throws on a value of another type.
    if (!time || !time->is_number() || !std::isfinite(time->get<double>()) || time->get<double>() < 0.0 ||
        time->get<double>() > kMaxPlayedSeconds)
        return r.fail("timePlayed is not a time a battle can take");
    rec.timePlayed = time->get<double>();
    if (!countedInt("enemiesDestroyed", rec.enemiesDestroyed) || !counted("manaEarned", rec.manaEarned) ||
        !counted("manaSpent", rec.manaSpent) || !countedInt("merges", rec.merges) ||
        !countedInt("megaAttacks", rec.megaAttacks) || !countedInt("powerUps", rec.powerUps, kMaxPowerUps) ||
        !counted("harmByTiles", rec.harmByTiles) || !counted("harmOther", rec.harmOther) ||
        !r.integer(*record, "highestMergeLevel", 0, CommonData::kPlayerUnitMaxLevel, rec.highestMergeLevel))
        return false;
    const json* harm = r.array(*record, "harmBySlot", 5);
    if (!harm) return false;
    if (harm->size() != 5) return r.fail("harmBySlot is not one per hero slot");
    for (size_t i = 0; i < 5; ++i)
        if (!r.integerValue((*harm)[i], "harmBySlot", 0, kMaxCount, rec.harmBySlot[i])) return false;
    return true;
}

bool readRandomState(const json& b, Reader& r, CheckpointData& d) {
    const json* random = r.member(b, "randomState");
    if (!random) return false;
    // The type is tested before get, which throws on anything but a string; a wrong type and bad
    // digits end in the same message.
    const auto state = random->is_string() ? fromHex(random->get<std::string>(), 16) : std::nullopt;
    if (!state) return r.fail("randomState is not 16 hex digits");
    d.randomState = *state;
    return true;
}

// Every section in the order the file holds them; the first that fails refuses the battle.
std::optional<CheckpointData> battleFrom(const json& b, Reader& r) {
    CheckpointData d;
    // The order is a dependency: readWhere picks the tables, readEndless decides what progress the
    // scheduler may show, the platform maps come before the tiles, the tiles before the heroes and
    // the heroes before the free tiles. A new section goes after those whose fields it uses.
    for (auto* read :
         {readWhere, readEndless, readScheduler, readEconomy, readMegaAttack, readPlatformMaps, readCastleTiles,
          readHeroes, readFreeTiles, readFireTiles, readWalls, readRecord, readRandomState})
        if (!read(b, r, d)) return std::nullopt;
    return d;
}

}  // namespace

std::string filePath() {
    // Without a data folder there is no checkpoint, never one in the folder the program started from.
    const std::string folder = files::persistentDataPath();
    // An empty result means that there is no place for a checkpoint; asidePath, discard and
    // moveAside test for it.
    return folder.empty() ? std::string() : files::join(folder, kFileName);
}

// Sits beside the checkpoint, so moving aside is a rename within one folder.
std::string asidePath() {
    const std::string path = filePath();
    return path.empty() ? std::string() : path + ".bad";
}

// Eight hex digits; the text "123456789" gives "cbf43926", the usual check value of CRC-32.
std::string checksumOf(const std::string& battleText) { return hex(crc32(battleText), 8); }

std::string encode(const CheckpointData& data) {
    const json battle = battleJson(data);
    json file;
    file["format"] = kFormat;
    file["version"] = kVersion;
    // Covers the battle alone. decode parses the battle, dumps it again and compares, which works
    // because dumping a parsed battle gives the same text. Different spacing in the file therefore
    // does no harm, while a changed value does.
    file["checksum"] = checksumOf(battle.dump());
    file["battle"] = battle;
    return file.dump();  // one line: strings are escaped, nothing is indented
}

Decoded decode(const std::string& text) {
    Decoded out;
    // Tested before parsing, so that an oversized text costs no work.
    if (text.size() > kMaxBytes) {
        out.problem = "larger than any checkpoint";
        return out;
    }
    try {
        // With exceptions turned off, broken text comes back as a discarded value instead of a
        // throw.
        const json file = json::parse(text, nullptr, false);
        if (file.is_discarded()) {
            out.problem = "not JSON (cut short?)";
            return out;
        }
        Reader r;
        const json* format = r.member(file, "format");
        if (!format || *format != kFormat) {
            out.problem = "not a battle checkpoint";
            return out;
        }
        const json* version = r.member(file, "version");
        // Tested before the checksum and the battle, so that a file of a newer layout is reported
        // by its version and not as damaged.
        if (!version || !version->is_number_integer() || *version < kOldestVersion || *version > kVersion) {
            out.problem = "of another version (" + (version ? version->dump() : std::string("none")) +
                          ", this game reads " + std::to_string(kOldestVersion) + " to " + std::to_string(kVersion) +
                          ")";
            return out;
        }
        const json* checksum = r.member(file, "checksum");
        const json* battle = r.member(file, "battle");
        if (!checksum || !battle) {
            out.problem = r.problem;
            return out;
        }
        if (!checksum->is_string() || checksum->get<std::string>() != checksumOf(battle->dump())) {
            out.problem = "wrong checksum";
            return out;
        }
        // Has to be set before battleFrom, as readEndless decides by it whether its fields must be
        // there.
        r.version = version->get<int>();
        out.data = battleFrom(*battle, r);
        if (!out.data) out.problem = r.problem.empty() ? "impossible values" : r.problem;
    } catch (const json::exception& e) {
        // Every value is type-checked before it is read; this only keeps a slip from escaping.
        out.data.reset();
        out.problem = e.what();
    }
    return out;
}

// A missing file returns the result as it was constructed, without a problem. For a file that
// exists, Refused is set at the start and becomes Loaded after the last check, so an early return
// cannot pass for success. The file is left where it is; moveAside is a separate step.
ReadResult read() {
    ReadResult result;
    const files::SmallText file = files::readSmallText(filePath(), kMaxBytes);
    if (file.missing) return result;
    result.status = Status::Refused;
    if (!file.problem.empty()) {
        result.problem = file.problem;
        return result;
    }
    Decoded decoded = decode(file.text);
    if (!decoded.data) {
        result.problem = decoded.problem;
        return result;
    }
    // Winning a village the player has not reached would open every village before it. Progress
    // unknown (no data file read) refuses nothing.
    if (SaveAndLoad::progressRead && decoded.data->subLocation > GameParams::achievedSubLocationStatic) {
        // Villages are named from 1 and stored from 0, so sub-location 2 is reported as village 3.
        result.problem = "of village " + std::to_string(decoded.data->subLocation + 1) +
                         ", which the saved progress has not reached";
        return result;
    }
    result.status = Status::Loaded;
    result.data = std::move(*decoded.data);
    return result;
}

// As the save files are written: a failure is logged and the player told once.
bool write(const CheckpointData& data) { return SaveAndLoad::writeFile(filePath(), {encode(data)}); }

void discard() {
    if (const std::string path = filePath(); !path.empty()) files::removeFile(path);
}

// False when there is no data folder or the rename fails.
bool moveAside() {
    const std::string path = filePath();
    return !path.empty() && files::renameFile(path, asidePath());
}

int wavesOfSubLocation(int subLocation) { return wavesOfTable(CommonData::waveTableOf(subLocation)); }

// Gives the wave the player faces next. Of 8 waves with 3 left, 5 have started, so it is 8 - 3 + 1
// = 6. In an endless battle with none left and 4 started past the table it is 8 - 0 + 1 + 4 = 13.
WaveOfBattle waveOf(const CheckpointData& data) {
    const int total = wavesOfSubLocation(data.subLocation);
    // totalWavesLeft counts the waves still to start; the next of them comes after the pause.
    const int wave = total - data.totalWavesLeft + 1 + data.wavesBeyondTable;
    // An endless battle has no last wave, so its total is given as 0.
    return {data.subLocation + 1, wave, data.endless ? 0 : total};
}

}  // namespace checkpoint
