// A program killed while it writes its checkpoint never leaves a cut one that loads: the game's
// own write leaves the old checkpoint or the new one; and even a file cut anywhere by a plain,
// unguarded writer is refused on reading, never taken for a battle.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "support/BattleRun.h"

namespace {

using namespace support;

// Two different real checkpoints of one battle: the pauses after waves 2 and 3.
struct TwoCheckpoints {
    CheckpointData older, newer;
};

const TwoCheckpoints& twoCheckpoints() {
    static const TwoCheckpoints pair = [] {
        TwoCheckpoints p;
        ScratchDir dir("two");
        auto s = battle(dir.path, 2, 1, "classic");
        lab::BotPlayer bot(*s);
        EXPECT_TRUE(playToPauseAfter(*s, bot, 2));
        p.older = checkpoint::read().data;
        EXPECT_TRUE(playToPauseAfter(*s, bot, 3));
        p.newer = checkpoint::read().data;
        return p;
    }();
    return pair;
}

// Runs `write` over and over in a child process and kills it with SIGKILL after a random wait.
template <class Write>
void killWhileWriting(std::mt19937& random, Write write) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (unsigned i = 0;; ++i) write(i);
    }
    // Long enough for a few whole writes even in a sanitizer build, most of it inside one.
    ::usleep(std::uniform_int_distribution<unsigned>(0, 12000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(CheckpointKill, AKillDuringTheGamesWriteLeavesTheOldCheckpointOrTheNewOne) {
    const TwoCheckpoints& two = twoCheckpoints();
    ASSERT_FALSE(two.older == two.newer);
    ScratchDir dir("kill");
    files::setPersistentDataPath(dir.path.string());
    std::mt19937 random(13);
    int older = 0, newer = 0, missing = 0;
    for (int round = 0; round < 300; ++round) {
        // Each round begins with the other checkpoint, so either may be the last whole one.
        killWhileWriting(random, [&](unsigned i) { checkpoint::write((i + round) % 2 ? two.newer : two.older); });
        const checkpoint::ReadResult r = checkpoint::read();
        // Before the first write is through there may be nothing yet; never a refused or a cut file.
        ASSERT_NE(r.status, checkpoint::Status::Refused) << "round " << round << ": " << r.problem;
        if (r.status == checkpoint::Status::Missing) {
            ++missing;
            continue;
        }
        ASSERT_TRUE(r.data == two.older || r.data == two.newer) << "round " << round;
        (r.data == two.older ? older : newer) += 1;
    }
    std::printf("300 kills: %d left the older checkpoint, %d the newer, %d none yet\n", older, newer, missing);
    EXPECT_GT(older, 0);
    EXPECT_GT(newer, 0);
}

TEST(CheckpointKill, AFileCutAnywhereByAPlainWriterIsRefusedNeverLoaded) {
    const TwoCheckpoints& two = twoCheckpoints();
    ScratchDir dir("plain");
    files::setPersistentDataPath(dir.path.string());
    const std::string texts[2] = {checkpoint::encode(two.older) + "\n", checkpoint::encode(two.newer) + "\n"};
    std::mt19937 random(29);
    int refused = 0, whole = 0;
    for (int round = 0; round < 300; ++round) {
        // Straight over the file, a few bytes at a time: what a crash-unsafe writer would leave.
        killWhileWriting(random, [&](unsigned i) {
            std::FILE* f = std::fopen(checkpoint::filePath().c_str(), "wb");
            if (!f) return;
            const std::string& t = texts[(i + round) % 2];
            for (size_t at = 0; at < t.size(); at += 64) {
                std::fwrite(t.data() + at, 1, std::min<size_t>(64, t.size() - at), f);
                std::fflush(f);
            }
            std::fclose(f);
        });
        const checkpoint::ReadResult r = checkpoint::read();
        if (r.status == checkpoint::Status::Loaded) {
            ASSERT_TRUE(r.data == two.older || r.data == two.newer) << "round " << round;
            ++whole;
        } else {
            ++refused;
        }
    }
    std::printf("300 kills of a plain writer: %d cut files refused, %d whole files\n", refused, whole);
    EXPECT_GT(refused, 0);
    // And every cut of the file, byte by byte.
    for (size_t n = 0; n + 1 < texts[1].size(); ++n)
        ASSERT_FALSE(checkpoint::decode(texts[1].substr(0, n)).data) << "cut at " << n;
}

}  // namespace
