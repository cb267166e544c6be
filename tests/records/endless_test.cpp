// The endless battle: its generator past the table, the table itself played as printed, and a
// checkpointed endless battle brought back after the program was killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/BattleRun.h"
#include "enemies/EndlessWaves.h"
#include "records/RecordsFile.h"
#include "report/BattleRecord.h"

namespace {

using namespace support;

// The caller owns the session and ends it before starting another, because the tests read a battle
// through statics such as CommonData::instance. When continuing, `endless` can stay false: the
// checkpoint decides the kind of battle.
std::unique_ptr<lab::Session> endlessBattle(const std::filesystem::path& dir, int sub, uint64_t seed,
                                            const std::string& difficulty, bool endless, int extraEnergy = 0,
                                            bool continueBattle = false) {
    lab::Options o = battleOptions(dir.string(), sub, seed, difficulty);
    o.endless = endless;
    o.extraEnergy = extraEnergy;
    o.continueBattle = continueBattle;
    return battle(o);
}

class EndlessVillage : public ::testing::TestWithParam<int> {};

TEST_P(EndlessVillage, BlocksOfFourRecordsAndABossWithEveryTenthTheFinalBoss) {
    // Wave `n` counts from 1 after the table's last wave. Hit point rows move on once every five
    // waves: n = 1 to 5 use row lastKey + 1, n = 6 to 10 use lastKey + 2.
    const WaveTable table = CommonData::waveTableOf(GetParam());
    const int lastKey = table.rbegin()->first;
    const auto& records = table.rbegin()->second;
    // Counts regular waves only, so a boss uses up no record: waves 1 to 4 take records 0 to 3,
    // wave 5 is a boss, and wave 6 takes record 4, wrapped round by the number of records.
    int regular = 0;
    for (int n = 1; n <= 40; ++n) {
        const endless::Wave w = endless::waveBeyond(table, n);
        EXPECT_EQ(w.hpRow, lastKey + 1 + (n - 1) / 5) << n;
        // Tens are tested before fives, since every tenth wave is also a fifth one.
        if (n % 10 == 0) EXPECT_EQ(w.kind, endless::Kind::FinalBoss) << n;
        else if (n % 5 == 0) EXPECT_EQ(w.kind, endless::Kind::MiniBoss) << n;
        else {
            ASSERT_EQ(w.kind, endless::Kind::Regular) << n;
            EXPECT_EQ(w.record, records[static_cast<size_t>(regular++) % records.size()]) << n;
        }
    }
}

TEST_P(EndlessVillage, HitPointsAreTheBattlesOwnRowsThenGrowStrictlyForEver) {
    const int sub = GetParam();
    ScratchDir dir("rows" + std::to_string(sub));
    for (const char* difficulty : {"classic", "relaxed"}) {
        // The battle is started for its CommonData: the printed rows and the difficulty used below
        // come from the instance it sets up.
        auto s = endlessBattle(dir.path, sub, 1, difficulty, true);
        const CommonData& cd = *CommonData::instance;
        const auto& printed = cd.regularEnemyHPForAllLocations[0][static_cast<size_t>(sub)];
        const auto rows = endless::hpRows(0, sub, cd.difficulty, 300);
        // The 300 rows asked for must cover the printed ones, as both are indexed by the same `r`.
        for (size_t r = 0; r < printed.size(); ++r) EXPECT_EQ(rows[r], printed[r]) << difficulty << " row " << r;
        const int lastKey = CommonData::waveTableOf(sub).rbegin()->first;
        // The first comparison sets the first row past the table against the table's last row, so
        // the join is checked as well as the growth after it.
        for (size_t r = static_cast<size_t>(lastKey) + 1; r < rows.size(); ++r)
            for (size_t level = 0; level < 4; ++level)
                ASSERT_GT(rows[r][level], rows[r - 1][level]) << difficulty << " row " << r << " level " << level;
    }
}
INSTANTIATE_TEST_SUITE_P(Villages, EndlessVillage, ::testing::Values(0, 1, 2));

TEST(EndlessBattle, PlaysThePrintedTableAsAnyBattleDoes) {
    // Separate folders keep the second battle from finding files left by the first; the seed,
    // village and difficulty are the same.
    ScratchDir a("table"), b("endless");
    auto plain = endlessBattle(a.path, 1, 7, "classic", false);
    lab::BotPlayer botA(*plain);
    ASSERT_TRUE(playToPauseAfter(*plain, botA, 6));
    // The state is kept as JSON, so it outlives the session that is ended before the endless one
    // starts.
    const nlohmann::json expected = comparable(plain->state());
    plain.reset();
    auto endless = endlessBattle(b.path, 1, 7, "classic", true);
    lab::BotPlayer botB(*endless);
    ASSERT_TRUE(playToPauseAfter(*endless, botB, 6));
    nlohmann::json seen = comparable(endless->state());
    // This key is removed from both sides because it is the one difference the two battles may
    // show.
    seen.erase("endless");
    nlohmann::json want = expected;
    want.erase("endless");
    EXPECT_EQ(seen, want);
}

// The bot plays the endless battle until the pause after wave `k` (counting the table's) is on file.
bool playToEndlessPause(lab::Session& s, lab::BotPlayer& bot, int k, int maxFrames = 60 * 60 * 40) {
    BattleCheckpoint& c = checkpointOf(s);
    for (int f = 0; f < maxFrames && !ended(); ++f) {
        // Taken before the step so that only a frame that wrote a checkpoint can end the loop. The
        // wave number alone would not prove that the file is there.
        const int before = c.written();
        bot.act();
        s.step();
        if (c.written() > before && report::waveNumberOf(wavesOf(s)) == k) return true;
    }
    // The battle ended or the frames ran out first; the default limit is 40 minutes at 60 frames a
    // second.
    return false;
}

TEST(EndlessBattle, ACheckpointPastTheTableIsContinuedAfterAKillAndPlaysOnToItsScore) {
    ScratchDir dir("killed");
    const int sub = 0;
    const int table = checkpoint::wavesOfSubLocation(sub);
    const int stopAt = table + 2;  // two waves past the final boss
    // fork copies the stdio buffers, so they are emptied first to keep the child from printing the
    // parent's pending text again.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never returns to the test runner. SIGKILL and _exit both skip destructors, so
    // nothing tidies up the session and only what was already on disk is left for the parent.
    if (child == 0) {
        // A strong player gets past the table; the program dies in the pause, as a kill would.
        auto s = endlessBattle(dir.path, sub, 3, "classic", true, 60000);
        lab::BotPlayer bot(*s);
        const bool reached = playToEndlessPause(*s, bot, stopAt);
        if (reached) ::raise(SIGKILL);
        ::_exit(reached ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only the child's own SIGKILL passes. If the bot falls short, the child leaves with code 4,
    // which is an ordinary exit and fails here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the bot never reached wave " << stopAt;

    // The child set its data path in its own memory, so the parent has to set it before it can
    // read the checkpoint.
    files::setPersistentDataPath(dir.path.string());
    const checkpoint::ReadResult saved = checkpoint::read();
    ASSERT_EQ(saved.status, checkpoint::Status::Loaded) << saved.problem;
    EXPECT_TRUE(saved.data.endless);
    EXPECT_EQ(saved.data.wavesBeyondTable, 2);
    // The checkpoint names the wave to come, not the one just beaten. An endless battle has no
    // last wave, so `of` is 0.
    EXPECT_EQ(checkpoint::waveOf(saved.data).wave, stopAt + 1);
    EXPECT_EQ(checkpoint::waveOf(saved.data).of, 0);

    // The map's Continue brings it back: endless, past its table, the counter on the wave to come.
    auto s = endlessBattle(dir.path, sub, 3, "classic", false, 0, true);
    AttackWaves& w = wavesOf(*s);
    // The options above passed endless as false, so this can only have come from the checkpoint.
    EXPECT_TRUE(w.endless);
    EXPECT_EQ(w.wavesBeyondTable, 2);
    s->run(2);
    EXPECT_EQ(s->state()["waveOfAllText"], "Wave " + std::to_string(stopAt + 1) + " / \u221E");
    // Its next wave is the generator's third, at the block's row of hit points.
    ASSERT_TRUE(s->press("interruptAttackWavePause"));
    s->run(2);
    const endless::Wave third = endless::waveBeyond(CommonData::waveTableOf(sub), 3);
    // Without this the loop below would pass with no enemy to look at.
    ASSERT_FALSE(CommonData::instance->enemyUnitsAll.empty());
    for (const EnemyUnit* e : CommonData::instance->enemyUnitsAll)
        EXPECT_EQ(e->HP, CommonData::instance->regularEnemyHPForAllLocations[0][sub][static_cast<size_t>(third.hpRow)]
                                                                            [static_cast<size_t>(e->_enemyLevel)]);

    // Played on to its end, its score is the waves beaten and the village's best.
    lab::BotPlayer bot(*s);
    EXPECT_EQ(playToEnd(*s, bot), "lost");
    // Counted from the waves themselves once the battle is over, then compared with the score put
    // on file.
    const int beaten = report::wavesBeatenOf(w);
    EXPECT_GE(beaten, stopAt);
    s->run(10);
    EXPECT_EQ(records::book().at(sub, Difficulty::Classic).endlessBest, beaten);
    // A finished battle leaves nothing to continue.
    EXPECT_FALSE(files::exists(checkpoint::filePath()));
}

TEST(EndlessBattle, ACheckpointOfTheVersionBeforeEndlessBattlesIsStillRead) {
    ScratchDir dir("v1");
    auto s = endlessBattle(dir.path, 2, 5, "classic", false);
    lab::BotPlayer bot(*s);
    ASSERT_TRUE(playToPauseAfter(*s, bot, 3));
    s.reset();
    nlohmann::json f = nlohmann::json::parse(support::readRaw(checkpoint::filePath()));
    EXPECT_EQ(f["version"], checkpoint::kVersion);
    // Decoding the untouched file first gives the data that the older form must match.
    const checkpoint::Decoded now = checkpoint::decode(f.dump());
    ASSERT_TRUE(now.data) << now.problem;

    f["version"] = 1;
    // The older form lacks these two fields; reading it must fill in what a battle of the table
    // holds today.
    f["battle"].erase("endless");
    f["battle"].erase("wavesBeyondTable");
    // The checksum covers the text of "battle", so it is worked out after the fields are changed.
    // Otherwise the file would be refused for its checksum.
    f["checksum"] = checkpoint::checksumOf(f["battle"].dump());
    const checkpoint::Decoded old = checkpoint::decode(f.dump());
    ASSERT_TRUE(old.data) << old.problem;
    EXPECT_EQ(*old.data, *now.data);

    // A battle of the table has gone no wave past it.
    f["version"] = 2;
    f["battle"]["endless"] = false;
    f["battle"]["wavesBeyondTable"] = 3;
    // Signed again, so that the disagreement between the two fields is the only reason left to
    // refuse the file.
    f["checksum"] = checkpoint::checksumOf(f["battle"].dump());
    EXPECT_FALSE(checkpoint::decode(f.dump()).data);
}

}  // namespace
