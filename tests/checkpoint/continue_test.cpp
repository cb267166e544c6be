// A battle survives its program: each village played to a pause and continued in a new program
// run on the same data folder is the same battle at that moment and plays on to its end; two
// continuations of one checkpoint with the same input are the same battle frame for frame.
#include <gtest/gtest.h>

#include "support/BattleRun.h"
#include "enemies/EnemyWall.h"
#include "pools/EnemyPull.h"

namespace {

using namespace support;

struct VillageCase {
    int sub;
    uint64_t seed;
    int wave;  // the pause after this wave
    const char* difficulty;
};

class ContinueEachVillage : public ::testing::TestWithParam<VillageCase> {};

TEST_P(ContinueEachVillage, IsTheSameBattleAtThePauseAndPlaysOnToItsEnd) {
    const VillageCase& c = GetParam();
    DataDir dir;
    CheckpointData atPause;
    nlohmann::json seen, seenWaveOfAll;
    {
        auto s = battle(dir, c.sub, c.seed, c.difficulty);
        lab::BotPlayer bot(*s);
        ASSERT_TRUE(playToPauseAfter(*s, bot, c.wave)) << "the bot did not reach the pause after wave " << c.wave;
        atPause = checkpointOf(*s).capture();
        const nlohmann::json state = s->state();
        seen = comparable(state);
        seenWaveOfAll = state["waveOfAllText"];
        // What the file holds is that moment.
        const checkpoint::ReadResult file = checkpoint::read();
        ASSERT_EQ(file.status, checkpoint::Status::Loaded) << file.problem;
        EXPECT_EQ(file.data, atPause);
    }
    EXPECT_GT(atPause.heroes.size(), 3u);
    EXPECT_EQ(atPause.difficulty, std::string(c.difficulty) == "relaxed" ? Difficulty::Relaxed : Difficulty::Classic);

    // A new program run on the folder (another seed, another village asked for: the checkpoint decides).
    auto s = battle(dir, (c.sub + 1) % 3, c.seed + 99, "classic", true);
    ASSERT_TRUE(checkpointOf(*s).continued());
    EXPECT_EQ(checkpointOf(*s).capture(), atPause);
    EXPECT_EQ(comparable(s->state()), seen);
    EXPECT_EQ(s->state()["AttackWaves"]["wavesCountTextText"], std::to_string(atPause.totalWavesLeft));

    // The pause runs on where it was: its alert shows, its time goes on falling, the counter
    // names the same wave.
    s->run(1);
    EXPECT_EQ(s->state()["waveOfAllText"], seenWaveOfAll);
    const nlohmann::json waves = s->state()["AttackWaves"];
    EXPECT_TRUE(waves["attackPauseAlertButtonUp"].get<bool>() || waves["attackPauseAlertButtonDown"].get<bool>());
    EXPECT_LT(waves["attackWavePauseTimer"].get<float>(), atPause.attackWavePauseTimer);

    lab::BotPlayer bot(*s);
    EXPECT_NE(playToEnd(*s, bot), "timeout");
    EXPECT_GT(wavesStarted(*s), c.wave);
    // Won or lost, there is nothing left to continue.
    EXPECT_FALSE(files::exists(checkpoint::filePath()));
}

INSTANTIATE_TEST_SUITE_P(Checkpoint, ContinueEachVillage,
                         ::testing::Values(VillageCase{0, 16, 9, "classic"},  // right after a mini-boss wave
                                           VillageCase{1, 2, 10, "relaxed"}, VillageCase{2, 1, 6, "classic"}),
                         [](const auto& info) { return "village" + std::to_string(info.param.sub + 1); });

// The file is the pause's first moment: written once when the pause begins, not again while it
// runs, whatever the player buys in it.
TEST(Checkpoint, IsWrittenOnceAtTheStartOfEachPause) {
    DataDir dir;
    auto s = battle(dir, 0, 16, "classic");
    lab::BotPlayer bot(*s);
    ASSERT_TRUE(playToPauseAfter(*s, bot, 2));
    BattleCheckpoint& c = checkpointOf(*s);
    const int writes = c.written();
    const std::string bytes = support::readRaw(checkpoint::filePath());
    const CheckpointData atStart = c.capture();
    AttackWaves& waves = wavesOf(*s);
    ASSERT_TRUE(waves.wavePause);
    int frames = 0;
    for (; waves.wavePause && frames < 60 * 30; ++frames) {
        if (frames % 20 == 0) s->press(frames % 40 ? "addUnitButton" : "addCastleTileButton");
        s->step();
        if (waves.wavePause) {
            ASSERT_EQ(c.written(), writes) << "frame " << frames << " of the pause";
        }
    }
    EXPECT_GT(frames, 60);
    EXPECT_EQ(support::readRaw(checkpoint::filePath()), bytes) << "the file holds the pause's first moment";
    EXPECT_EQ(checkpoint::read().data, atStart);
    // The next pause writes it again, once.
    ASSERT_TRUE(playToPauseAfter(*s, bot, 3));
    EXPECT_EQ(c.written(), writes + 1);
}

TEST(Checkpoint, TwoContinuationsOfOneCheckpointWithTheSameInputAreTheSameBattleFrameForFrame) {
    DataDir dir;
    {
        auto s = battle(dir, 1, 2, "relaxed");
        lab::BotPlayer bot(*s);
        ASSERT_TRUE(playToPauseAfter(*s, bot, 3));
    }
    const std::string saved = support::readRaw(checkpoint::filePath());
    auto play = [&] {
        // The continued battle writes its own checkpoints; each run starts from the same one.
        support::writeRaw(checkpoint::filePath(), saved);
        auto s = battle(dir, 1, 7, "relaxed", true);
        lab::BotPlayer bot(*s);
        std::vector<uint64_t> frames;
        size_t mostEnemies = 0;
        for (int f = 0; f < 60 * 45; ++f) {
            bot.act();
            s->step();
            frames.push_back(frameDigest());
            mostEnemies = std::max(mostEnemies, CommonData::instance->enemyUnitsAll.size());
        }
        EXPECT_GT(mostEnemies, 10u) << "the next wave never came";
        return frames;
    };
    const std::vector<uint64_t> first = play();
    const std::vector<uint64_t> second = play();
    ASSERT_EQ(first.size(), second.size());
    for (size_t f = 0; f < first.size(); ++f) ASSERT_EQ(first[f], second[f]) << "the battles part at frame " << f + 1;
}

// The checkpoint of the first village's pause after `wave`, as the bot's battle left it on the folder.
void savedPause(const DataDir& dir, int wave, CheckpointData& out) {
    {
        auto s = battle(dir, 0, 16, "classic");
        lab::BotPlayer bot(*s);
        ASSERT_TRUE(playToPauseAfter(*s, bot, wave));
    }
    checkpoint::ReadResult saved = checkpoint::read();
    ASSERT_EQ(saved.status, checkpoint::Status::Loaded);
    out = saved.data;
}

TEST(Checkpoint, WallsABossLeftStandingAndAFrozenHeroComeBackAsTheyWere) {
    DataDir dir;
    CheckpointData d;
    ASSERT_NO_FATAL_FAILURE(savedPause(dir, 4, d));
    d.walls = {{{0, 15}, 8}, {{-8, -18}, 2}, {{8, 15}, 5}};
    ASSERT_FALSE(d.heroes.empty());
    d.heroes[0].frozenTime = 2.5f;
    ASSERT_TRUE(checkpoint::write(d));

    auto s = battle(dir, 0, 1, "classic", true);
    EXPECT_EQ(checkpointOf(*s).capture(), d);
    const nlohmann::json state = s->state();
    const nlohmann::json walls = state["enemyWalls"];
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(walls[0], (nlohmann::json{{"x", 0.0}, {"y", 15.0}, {"_HP", 8}, {"sprite", "0"}}));
    EXPECT_EQ(walls[1], (nlohmann::json{{"x", -8.0}, {"y", -18.0}, {"_HP", 2}, {"sprite", "2"}}));
    EXPECT_EQ(walls[2], (nlohmann::json{{"x", 8.0}, {"y", 15.0}, {"_HP", 5}, {"sprite", "1"}}));
    EXPECT_TRUE(state["playerUnits"][0]["isBlocked"].get<bool>());
    // They stood on their tiles all along: no summoning puff, which a pause would freeze over them.
    for (const PlayerUnit* hero : CommonData::instance->playerUnits)
        EXPECT_FALSE(hero->MergeAndSpawnEffect.get() && hero->MergeAndSpawnEffect->isAlive());
    s->run(60 * 3);
    EXPECT_FALSE(s->state()["playerUnits"][0]["isBlocked"].get<bool>());
}

TEST(Checkpoint, PowerUpButtonsComeBackWithTheirPricesAndMaxOnceEveryLevelIsBought) {
    DataDir dir;
    CheckpointData d;
    ASSERT_NO_FATAL_FAILURE(savedPause(dir, 2, d));
    d.playerUnitTypesOnScenePowerUpLevel = {0, 1, 4, 3, 4};
    d.energyToNextPowerUpList = {100, 200, 1600, 800, 1600};
    d.energy = 5000;
    ASSERT_TRUE(checkpoint::write(d));

    auto s = battle(dir, 0, 1, "classic", true);
    s->run(1);
    const nlohmann::json state = s->state();
    EXPECT_EQ(state["powerUpButtonTextsList"], (nlohmann::json{"100", "200", "Max", "800", "Max"}));
    const nlohmann::json dull = state["interactable"]["powerUpButtonsList"];
    EXPECT_EQ(dull, (nlohmann::json{true, true, false, true, false})) << "only a type with every level is dull";
}

}  // namespace
