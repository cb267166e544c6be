// A checkpoint is never trusted: missing, cut, of another version, of a wrong checksum, holding
// an impossible value or huge, it is refused whole. The map says once that the saved battle could
// not be read, moves the file aside and goes on; the save and preference files stay as they were.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "support/BattleRun.h"
#include "checkpoint/ContinueOffer.h"
#include "enemies/MiniBoss.h"

namespace {

using namespace support;
using nlohmann::json;
using support::readRaw;
using support::writeRaw;

// A real checkpoint: the first village's battle in the pause after its fourth wave (a mini-boss
// wave), made once.
const std::string& realCheckpoint() {
    // A function-local static, so the long bot-played battle runs once, on the first call, and
    // later calls return the same string. Whichever test asks first pays for it.
    static const std::string bytes = [] {
        ScratchDir dir("village1");
        auto s = battle(dir.path, 0, 16, "classic");
        lab::BotPlayer bot(*s);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda must
        // return a string. If the bot fails, the test that called first reports it.
        EXPECT_TRUE(playToPauseAfter(*s, bot, 4));
        // The bytes are copied out before the locals are destroyed: the bot and the session go
        // first, then the ScratchDir, which deletes the folder.
        return readRaw(checkpoint::filePath());
    }();
    return bytes;
}

// The real checkpoint with its battle changed and signed again, so that only the change is wrong.
std::string resigned(const std::function<void(json&)>& change) {
    // The change is applied to the battle part by reference, and the checksum is then computed
    // over that part's dump. Without the new checksum, each altered value would be refused as a
    // checksum error and its own range check would go untested.
    json file = json::parse(realCheckpoint());
    change(file["battle"]);
    file["checksum"] = checkpoint::checksumOf(file["battle"].dump());
    return file.dump();
}

// The bytes are held as a function and not as a string, so listing the cases does not play the
// battle behind realCheckpoint. That matters because the list is also built when the tests are
// registered.
struct BadCase {
    const char* name;
    std::function<std::string()> bytes;
    const char* problem;  // a part of the reason given
};

std::vector<BadCase> badCases() {
    return {
        {"cutInHalf", [] { return realCheckpoint().substr(0, realCheckpoint().size() / 2); }, "not JSON"},
        // The file ends with a line feed; the last byte of its JSON is the one before.
        {"cutBeforeItsLastByte", [] { return realCheckpoint().substr(0, realCheckpoint().size() - 2); }, "not JSON"},
        {"empty", [] { return std::string(); }, "empty"},
        {"otherVersion",
         [] {
             json f = json::parse(realCheckpoint());
             f["version"] = 3;
             return f.dump();
         },
         "another version"},
        {"wrongChecksum",
         [] {
             json f = json::parse(realCheckpoint());
             f["battle"]["energy"] = f["battle"]["energy"].get<int>() + 1;
             return f.dump();
         },
         "checksum"},
        // The checksum must be the battle's own, as a string: no other JSON type stands in for it.
        {"checksumANumber",
         [] {
             json f = json::parse(realCheckpoint());
             f["checksum"] = 12345678;
             return f.dump();
         },
         "checksum"},
        {"checksumNull",
         [] {
             json f = json::parse(realCheckpoint());
             f["checksum"] = nullptr;
             return f.dump();
         },
         "checksum"},
        {"checksumMissing",
         [] {
             json f = json::parse(realCheckpoint());
             f.erase("checksum");
             return f.dump();
         },
         "checksum"},
        {"heroOnNoTile", [] { return resigned([](json& b) {
                                  b["heroes"][0]["tile"] = json::array({0.0, 12.0});
                              }); },
         "a hero on no castle tile"},
        {"mergeLevelOutOfRange", [] { return resigned([](json& b) { b["heroes"][0]["mergeLevel"] = 6; }); },
         "mergeLevel"},
        {"negativeEnergy", [] { return resigned([](json& b) { b["energy"] = -40; }); }, "energy"},
        {"unknownSubLocation", [] { return resigned([](json& b) { b["subLocation"] = 3; }); }, "subLocation"},
        // Past what an int holds: it would show as a negative count.
        {"reportCountPastItsType",
         [] { return resigned([](json& b) { b["record"]["enemiesDestroyed"] = 3'000'000'000LL; }); },
         "enemiesDestroyed out of range"},
        // Past what any battle writes, and past what the file layer reads at all.
        {"large", [] { return realCheckpoint() + std::string(200 << 10, ' '); }, "larger"},
        {"huge", [] { return realCheckpoint() + std::string(3 << 20, ' '); }, "unreadable"},
        {"garbage",
         [] {
             static const char bytes[] = "\x00\xff\x13 {{[[\x7f";
             return std::string(bytes, sizeof bytes - 1);
         },
         "not JSON"},
    };
}

// The parameter is an index into badCases(), which is rebuilt on each call, so the list must come
// out in the same order every time.
class BadCheckpoint : public ::testing::TestWithParam<size_t> {};

TEST_P(BadCheckpoint, IsRefusedTheMapSaysSoOnceMovesItAsideAndTheGameGoesOn) {
    const BadCase c = badCases()[GetParam()];
    const std::string bytes = c.bytes();
    DataDir dir;
    support::writeData(dir, 0, 2, true);
    support::writePref(dir, 0);
    const std::string data = readRaw(dir.data()), pref = readRaw(dir.pref());
    writeRaw(dir.file(checkpoint::kFileName), bytes);
    {
        auto s = support::startProgram(dir);
        ContinueOffer& o = *find<ContinueOffer>(*s);
        EXPECT_THAT(o.refusedBecause(), ::testing::HasSubstr(c.problem));
        EXPECT_TRUE(o.notice->activeInHierarchy());
        EXPECT_EQ(o.noticeText->text, "The saved battle could not be read. It was moved aside.");
        EXPECT_FALSE(o.panel->activeInHierarchy());
        EXPECT_FALSE(files::exists(dir.file(checkpoint::kFileName)));
        EXPECT_EQ(readRaw(checkpoint::asidePath()), bytes);
        ASSERT_TRUE(s->press("checkpointNoticeOkButton"));
        EXPECT_FALSE(o.notice->activeInHierarchy());
        // The game goes on: a village starts its battle.
        support::tapWorld(*s, support::villageAt(1));
        ASSERT_TRUE(support::runUntilScene(*s, scenes::kBattle));
        s->run(60);
        EXPECT_TRUE(GameController::instance->gameIsOn);
    }
    EXPECT_EQ(readRaw(dir.data()), data);
    EXPECT_EQ(readRaw(dir.pref()), pref);
    // Said once: the next start finds nothing to say.
    auto s = support::startProgram(dir);
    EXPECT_FALSE(find<ContinueOffer>(*s)->notice->activeInHierarchy());
}

// The end of Range is exclusive, so the indexes run from 0 to the last case and a new entry in
// badCases() becomes a test by itself. GoogleTest needs the names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Checkpoint, BadCheckpoint, ::testing::Range<size_t>(0, badCases().size()),
                         [](const auto& info) { return std::string(badCases()[info.param].name); });

// A checkpoint of a village the data file says is still locked is never played: winning it
// would open every village before it.
TEST(BadCheckpoint, OneOfAVillageNotYetReachedIsRefused) {
    ScratchDir made("village2");
    std::string bytes;
    {
        auto s = battle(made.path, 1, 2, "classic");
        lab::BotPlayer bot(*s);
        ASSERT_TRUE(playToPauseAfter(*s, bot, 1));
        bytes = readRaw(checkpoint::filePath());
    }
    for (const int progress : {1, 0}) {
        DataDir dir;
        support::writeData(dir, 0, progress, true);
        writeRaw(dir.file(checkpoint::kFileName), bytes);
        auto s = support::startProgram(dir);
        ContinueOffer& o = *find<ContinueOffer>(*s);
        EXPECT_EQ(o.panel->activeInHierarchy(), progress == 1) << progress;
        EXPECT_EQ(o.notice->activeInHierarchy(), progress == 0) << progress;
        if (progress == 0) {
            EXPECT_THAT(o.refusedBecause(), ::testing::HasSubstr("has not reached"));
            EXPECT_EQ(readRaw(checkpoint::asidePath()), bytes);
        }
    }
}

TEST(BadCheckpoint, AMissingOneIsNoNews) {
    DataDir dir;
    support::writeData(dir, 0, 1, true);
    auto s = support::startProgram(dir);
    ContinueOffer& o = *find<ContinueOffer>(*s);
    EXPECT_FALSE(o.notice->activeInHierarchy());
    EXPECT_FALSE(o.panel->activeInHierarchy());
    EXPECT_FALSE(files::exists(checkpoint::asidePath()));
}

// Values no battle can reach, each alone in an otherwise whole checkpoint.
struct ImpossibleCase {
    // Unlike BadCase, the change works on the decoded struct, so it can break rules between
    // fields, such as a cost against its count, without handling JSON.
    const char* name;
    const char* problem;  // a part of the reason given
    std::function<void(CheckpointData&)> change;
};

class ImpossibleValue : public ::testing::TestWithParam<ImpossibleCase> {};

TEST_P(ImpossibleValue, RefusesTheWholeCheckpoint) {
    // The unchanged checkpoint must decode first; otherwise a refusal later on would say nothing
    // about the change.
    const checkpoint::Decoded whole = checkpoint::decode(realCheckpoint());
    ASSERT_TRUE(whole.data) << whole.problem;
    CheckpointData d = *whole.data;
    GetParam().change(d);
    // Encoding signs whatever it is given and does not check it, so the impossible value reaches
    // the decoder with a matching checksum. The refusal then has to come from the decoder's check
    // of that value.
    const checkpoint::Decoded read = checkpoint::decode(checkpoint::encode(d));
    EXPECT_FALSE(read.data);
    EXPECT_THAT(read.problem, ::testing::HasSubstr(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(
    Checkpoint, ImpossibleValue,
    ::testing::Values(
        ImpossibleCase{"twoHeroesOnOneTile", "two heroes on one tile",
                       [](CheckpointData& d) {
                           d.heroes[1].tile = d.heroes[0].tile;
                           d.heroes[1].side = d.heroes[0].side;
                       }},
        ImpossibleCase{"heroSideNotItsTiles", "side is not its tile",
                       [](CheckpointData& d) { d.heroes[0].side = 1 - d.heroes[0].side; }},
        ImpossibleCase{"heroOfAnotherVillage", "a type not in this battle",
                       [](CheckpointData& d) { d.heroes[0].type = 22; }},
        ImpossibleCase{"tileOffThePlatforms", "no platform position",
                       [](CheckpointData& d) {
                           d.castleTiles[0].position = {2, 4};
                       }},
        ImpossibleCase{"tileWithNoHitPoints", "HP out of range", [](CheckpointData& d) { d.castleTiles[0].HP = 0; }},
        ImpossibleCase{
            "platformMapDisagrees", "platform map",
            [](CheckpointData& d) { d.platformTilesUp.back().second = 1 - d.platformTilesUp.back().second; }},
        ImpossibleCase{"freeTileThatCarriesAHero", "free tiles",
                       [](CheckpointData& d) { d.castlePointsWithNoUnits.push_back(d.heroes[0].tile); }},
        ImpossibleCase{"freeTileWithNoCastleTile", "a free tile with no castle tile",
                       [](CheckpointData& d) {
                           // A platform position of the tile's side with nothing built on it.
                           for (const auto& [p, v] : d.platformTilesUp)
                               if (v == 0) {
                                   d.castlePointsWithNoUnits.push_back(p);
                                   return;
                               }
                           FAIL() << "every upper platform position is built on";
                       }},
        ImpossibleCase{"oneFireTile", "both fire tiles", [](CheckpointData& d) { d.fireTilesHP.pop_back(); }},
        ImpossibleCase{"burntOutFireTile", "fire tile's HP", [](CheckpointData& d) { d.fireTilesHP[0] = 0; }},
        ImpossibleCase{"powerUpCostNotItsCount", "power-up cost",
                       [](CheckpointData& d) { d.energyToNextPowerUpList[0] *= 2; }},
        ImpossibleCase{"fifthPowerUp", "power-up count",
                       [](CheckpointData& d) { d.playerUnitTypesOnScenePowerUpLevel[0] = 5; }},
        ImpossibleCase{"costOffTheSummonStep", "summon step", [](CheckpointData& d) { d.energyToNextUnitAdd += 1; }},
        ImpossibleCase{
            "sliderPastItsThreshold", "past its threshold",
            [](CheckpointData& d) { d.bonusFillSliderValue = static_cast<float>(d.bonusHitSliderMaxValue); }},
        ImpossibleCase{"moreReadyThanCharged", "more mega attacks ready",
                       [](CheckpointData& d) { d.bounsHitsAvailable = d.bonusHitSliderMinValueMultiplier; }},
        ImpossibleCase{"megaAttackOfAnotherVillage", "mega attack's hero type",
                       [](CheckpointData& d) { d.indexOfNextMegaHitUnit = 22; }},
        ImpossibleCase{"finalBossPassed", "progress", [](CheckpointData& d) { d.finalBossAttackPassed = true; }},
        ImpossibleCase{"wavesLeftOffTheProgress", "totalWavesLeft", [](CheckpointData& d) { d.totalWavesLeft -= 1; }},
        ImpossibleCase{"pauseLengthOffTheProgress", "attackWavePauseTime does not",
                       [](CheckpointData& d) { d.attackWavePauseTime -= 1.0f; }},
        ImpossibleCase{"pauseTimerLongerThanThePause", "longer than the pause",
                       [](CheckpointData& d) { d.attackWavePauseTimer = 13.0f; }},
        ImpossibleCase{"recordPastTheKey", "progress",
                       [](CheckpointData& d) {
                           d.bossAttackPassed = false;
                           d.secondLevelWavesOfSubLocation = 9;
                       }},
        ImpossibleCase{"lineGapOffItsSteps", "multiple of 3", [](CheckpointData& d) { d.HorizontalLineGap = 4.0f; }},
        ImpossibleCase{"wallWhereNoBossRaisesOne", "a wall where",
                       [](CheckpointData& d) {
                           d.walls.push_back({{0, 10}, 8});
                       }},
        ImpossibleCase{"negativeReportCount", "merges out of range", [](CheckpointData& d) { d.record.merges = -1; }},
        // One more kill would overflow it.
        ImpossibleCase{"reportCountAtTheEndOfItsType", "enemiesDestroyed out of range",
                       [](CheckpointData& d) { d.record.enemiesDestroyed = std::numeric_limits<int>::max(); }},
        ImpossibleCase{"morePowerUpsThanABattleSells", "powerUps out of range",
                       [](CheckpointData& d) { d.record.powerUps = 21; }},
        ImpossibleCase{"manaNoBattleEarns", "manaEarned out of range",
                       [](CheckpointData& d) { d.record.manaEarned = 1'000'000'000'000'000LL; }},
        // The battle would stand still in its pause for ever.
        ImpossibleCase{"pauseTimerRunOut", "attackWavePauseTimer is not above zero",
                       [](CheckpointData& d) { d.attackWavePauseTimer = 0.0f; }},
        ImpossibleCase{"reportedMergeLevelPastTheTop", "highestMergeLevel",
                       [](CheckpointData& d) { d.record.highestMergeLevel = 6; }},
        ImpossibleCase{"otherLocation", "location", [](CheckpointData& d) { d.location = 1; }},
        ImpossibleCase{"notANumber", "not a number",
                       [](CheckpointData& d) { d.heroes[0].attackTimer = std::nanf(""); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Checkpoint, WhatIsWrittenIsReadBackExactly) {
    const checkpoint::Decoded whole = checkpoint::decode(realCheckpoint());
    // ASSERT guards the dereference below, since data is empty when decoding fails.
    ASSERT_TRUE(whole.data) << whole.problem;
    // One line of JSON, ended by a line feed.
    EXPECT_EQ(checkpoint::encode(*whole.data) + "\n", realCheckpoint());
    // The first line feed is also the last byte, so the JSON itself contains none. The case cut
    // before its last byte relies on this when it drops two bytes.
    EXPECT_EQ(realCheckpoint().find('\n'), realCheckpoint().size() - 1);
    // A real checkpoint takes less than a quarter of the limit, which leaves room for fuller
    // battles before a genuine one would be refused as too large.
    EXPECT_LT(realCheckpoint().size(), checkpoint::kMaxBytes / 4);
}

// The checksum is the standard CRC-32 (the one of zlib and PNG), so a checkpoint can be checked
// by any tool, and files written by earlier builds of this version keep reading.
TEST(Checkpoint, ItsChecksumIsTheStandardCrc32) {
    EXPECT_EQ(checkpoint::checksumOf("123456789"), "cbf43926");
    EXPECT_EQ(checkpoint::checksumOf(""), "00000000");
    EXPECT_EQ(checkpoint::checksumOf("The quick brown fox jumps over the lazy dog"), "414fa339");
}

TEST(Checkpoint, OnesMadeByAnEarlierBuildAreReadWhole) {
    const std::filesystem::path corpus = std::filesystem::path(ORVEL_SOURCE_DIR) / "fuzz/corpus/checkpoint";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const checkpoint::Decoded d = checkpoint::decode(readRaw(entry.path()));
        EXPECT_TRUE(d.data) << entry.path().filename() << ": " << d.problem;
        ++read;
    }
    EXPECT_GE(read, 8);
}

// The pause after the last regular wave of a key, before the key's mini-boss wave: the scheduler's
// boundary between the two, from which the mini-boss wave is the next to come.
TEST(Checkpoint, ThePauseBeforeAKeysMiniBossWaveIsOneToContinueFrom) {
    DataDir dir;
    std::string bytes;
    {
        auto s = battle(dir, 0, 16, "classic");
        lab::BotPlayer bot(*s);
        const int records = static_cast<int>(CommonData::waveTableOf(0).at(0).size());
        ASSERT_TRUE(playToPauseAfter(*s, bot, records));
        bytes = readRaw(checkpoint::filePath());
    }
    const checkpoint::Decoded d = checkpoint::decode(bytes);
    ASSERT_TRUE(d.data) << d.problem;
    EXPECT_FALSE(d.data->bossAttackPassed);
    EXPECT_EQ(d.data->firstLevelWavesOfSubLocation, 0);
    EXPECT_EQ(d.data->secondLevelWavesOfSubLocation, static_cast<int>(CommonData::waveTableOf(0).at(0).size()));
    auto s = battle(dir, 0, 16, "classic", true);
    ASSERT_TRUE(checkpointOf(*s).continued());
    AttackWaves& waves = wavesOf(*s);
    for (int f = 0; f < 60 * 20 && !waves.attackWaveIsOn; ++f) s->step();
    ASSERT_TRUE(waves.attackWaveIsOn);
    s->run(2);
    const auto& enemies = CommonData::instance->enemyUnitsAll;
    EXPECT_TRUE(std::any_of(enemies.begin(), enemies.end(), [](EnemyUnit* e) {
        return e->gameObject()->activeInHierarchy() && e->gameObject()->getComponent<MiniBoss>();
    })) << "the mini-boss wave comes next";
}

}  // namespace
