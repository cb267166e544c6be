// A checkpoint that cannot be written or moved aside: the player is told what really happened,
// once, and the game goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>

#include "support/BattleRun.h"
#include "checkpoint/ContinueOffer.h"
#include "support/FileFaults.h"
#include "flow/SaveNotices.h"

namespace {

using namespace support;
using support::readRaw;
using support::writeRaw;

// Under a file-size limit smaller than a checkpoint the write must fail, not kill the game
// (SIGXFSZ), and the failure is logged and kept for the map to tell, as a failed save is.
TEST(CheckpointWrite, AWriteThatFailsUnderAFileSizeLimitIsLoggedAndToldWhileTheBattleGoesOn) {
    DataDir dir;
    const std::string log = dir.file("stderr.log");
    const std::string seen = support::inChild([&] {
        if (std::FILE* err = std::fopen(log.c_str(), "w")) ::dup2(::fileno(err), 2);
        auto s = battle(dir, 0, 16, "classic");
        const rlimit small{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &small);
        lab::BotPlayer bot(*s);
        int pauses = 0;
        bool wasPause = false;
        for (int f = 0; f < 60 * 60 * 10 && pauses < 2; ++f) {
            bot.act();
            s->step();
            const bool pause = wavesOf(*s).wavePause;
            pauses += pause && !wasPause;
            wasPause = pause;
        }
        s->run(2);
        return std::to_string(pauses) + "|" + std::to_string(checkpointOf(*s).written()) + "|" +
               (SaveNotices::raised(SaveNotice::SaveFailed) ? "told" : "silent") + "|" +
               (GameController::instance->gameIsOn ? "playing" : "stopped");
    });
    EXPECT_EQ(seen, "2|0|told|playing");
    EXPECT_FALSE(files::exists(dir.file(checkpoint::kFileName)));
    const std::string err = readRaw(log);
    EXPECT_THAT(err, ::testing::HasSubstr("could not save " + dir.file(checkpoint::kFileName)));
}

// What the map says of a refused checkpoint follows what became of the file.
TEST(CheckpointWrite, ARefusedCheckpointIsSaidMovedAsideOnlyWhenItWas) {
    DataDir dir;
    support::writeData(dir, 0, 1, true);
    const std::string path = dir.file(checkpoint::kFileName);
    writeRaw(path, "cut {");
    // Something that cannot be replaced stands where the file would go.
    std::filesystem::create_directories(dir.file(std::string(checkpoint::kFileName) + ".bad/kept"));
    {
        auto s = support::startProgram(dir);
        ContinueOffer& o = *find<ContinueOffer>(*s);
        EXPECT_TRUE(o.notice->activeInHierarchy());
        EXPECT_EQ(o.noticeText->text, "The saved battle could not be read. The file is left as it is.");
        EXPECT_FALSE(o.panel->activeInHierarchy());
        EXPECT_EQ(readRaw(path), "cut {");
        s->app().quit();
    }
    // The same file at the next start: nothing new to say, and still nothing offered.
    {
        auto s = support::startProgram(dir);
        ContinueOffer& o = *find<ContinueOffer>(*s);
        EXPECT_FALSE(o.notice->activeInHierarchy());
        EXPECT_FALSE(o.panel->activeInHierarchy());
        EXPECT_EQ(readRaw(path), "cut {");
        s->app().quit();
    }
    // Once the way is free the file goes aside, and the map says so.
    std::filesystem::remove_all(dir.file(std::string(checkpoint::kFileName) + ".bad"));
    writeRaw(path, "cut again {");
    GameParams::language = 1;
    support::writePref(dir, 1);
    auto s = support::startProgram(dir);
    ContinueOffer& o = *find<ContinueOffer>(*s);
    EXPECT_TRUE(o.notice->activeInHierarchy());
    EXPECT_EQ(o.noticeText->text, "Сохранённую битву не удалось прочитать. Файл отложен в сторону.");
    EXPECT_FALSE(files::exists(path));
    EXPECT_EQ(readRaw(checkpoint::asidePath()), "cut again {");
}

}  // namespace
