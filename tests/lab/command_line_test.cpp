// The orvel-lab program itself, run as a tester runs it: every bad value on its command line is
// refused with a short message and a failing exit code, never an abort, a wrapped number or a
// run that reports success without doing what was asked.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// `code` means something only when `exited` is true; after a signal it stays -1.
struct Outcome {
    bool exited = false;  // false: killed by a signal (an abort, a crash)
    int code = -1;
    std::string out, err;
};

// Inside single quotes the shell changes nothing, so only the quote itself needs care: it closes
// the string, adds an escaped quote and opens it again, turning it's into 'it'\''s'. An empty
// argument becomes '' and still reaches the program, which the empty-value cases need.
std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A scratch folder per test program: a plain file to misuse as a data folder, the outputs.
const fs::path& scratch() {
    static const support::ScratchDir s("lab_cli");
    static const bool made = [] {
        std::ofstream(s.path / "a-file") << "not a folder\n";
        return fs::create_directories(s.path / "a-folder");
    }();
    (void)made;
    return s.path;
}

Outcome runLab(const std::vector<std::string>& args) {
    // With exec the program takes the shell's place, so a signal that kills it shows in the wait
    // status. Otherwise the shell could report it as an ordinary exit code of 128 plus the signal
    // number.
    std::string cmd = "exec " + shellQuoted(std::string(ORVEL_BINARY_DIR) + "/orvel-lab");
    for (std::string a : args) {
        // @FILE is replaced as a prefix and the rest is kept: @FILE/below becomes a path beneath a
        // plain file, where no folder can be made, and @FILE.png becomes a sibling of that file.
        // @DIR must be the whole argument.
        if (a.rfind("@FILE", 0) == 0) a = (scratch() / "a-file").string() + a.substr(5);
        if (a == "@DIR") a = (scratch() / "a-folder").string();
        cmd += " " + shellQuoted(a);
    }
    // Every run overwrites the same two files, so they are read back before returning and runs
    // must not overlap.
    const fs::path out = scratch() / "out", err = scratch() / "err";
    cmd += " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string());
    // std::system returns a wait status, not the exit code, so it is taken apart with the macros
    // below.
    const int status = std::system(cmd.c_str());
    Outcome r;
    r.exited = WIFEXITED(status);
    r.code = r.exited ? WEXITSTATUS(status) : -1;
    r.out = support::readRaw(out);
    r.err = support::readRaw(err);
    return r;
}

// One command line and what its refusal must look like. `says` is searched for anywhere in stderr,
// so the rest of the message may be reworded freely.
struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* says;          // part of the message
    bool reportFirst = false;  // a run that did its work and then failed to save what was asked
};

// Makes the test framework print the row's name when a case fails.
std::ostream& operator<<(std::ostream& os, const BadLine& b) { return os << b.name; }

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLine, IsRefusedWithAShortMessageAndAFailingExitCode) {
    const BadLine& b = GetParam();
    const Outcome r = runLab(b.args);
    ASSERT_TRUE(r.exited) << "killed by a signal; stderr: " << r.err;
    EXPECT_NE(r.code, 0) << r.out;
    // Codes from 128 up are how a shell reports death by signal, so they do not count as an
    // orderly refusal.
    EXPECT_LT(r.code, 128);
    // Rows marked reportFirst did run, so their stdout may hold a report; the failing code and the
    // message are still required.
    if (!b.reportFirst) {
        EXPECT_EQ(r.out, "") << "a refused line prints no report";
    }
    EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
    // The limit also stops a message from echoing a huge value whole: the 400-digit number alone
    // would exceed it.
    EXPECT_LT(r.err.size(), 320u) << r.err;
}

// Twenty digits, like the largest unsigned 64-bit value 18446744073709551615, but greater.
const std::string kHuge = "99999999999999999999";  // past every integer type
// A double ends near 1.8e308, so 400 digits cannot be held as a finite one.
const std::string kVeryLong(400, '9');             // past every floating type too

// Many rows sit one step past a value that ValuesAtTheEdgesStillRun accepts, so a changed limit
// needs both places: seed 18446744073709551616 is 2 to the 64th, speed 4 follows 3, and volumes
// 101 and -1 lie just outside 0 to 100. Where one option could be refused for several reasons, the
// expected text tells them apart, as with "last frame" and "--press". The row expecting "no
// checkpoint" relies on nothing ever saving a checkpoint in the shared @DIR folder.
INSTANTIATE_TEST_SUITE_P(
    Lab, BadCommandLine,
    ::testing::Values(
        BadLine{"PressAtAFrameNoIntegerHolds", {"--frames", "1", "--press", "addUnitButton@" + kHuge}, "--press"},
        BadLine{"PressAfterTheLastFrame", {"--frames", "2", "--press", "addUnitButton@5"}, "last frame"},
        BadLine{"PowerUpSlotNoIntegerHolds", {"--press", "poweUpUnits:" + kHuge + "@0"}, "no button named"},
        BadLine{"TapAtAFrameNoIntegerHolds", {"--frames", "1", "--tap", "1,2@" + kHuge}, "--tap"},
        BadLine{"TapAtAHugeCoordinate", {"--frames", "1", "--tap", kVeryLong + ",2@1"}, "X and Y"},
        BadLine{"TapAtFrameZeroThatWouldOnlyLift", {"--frames", "2", "--tap", "1,2@0"}, "--tap"},
        BadLine{"TapAfterTheLastFrame", {"--frames", "2", "--tap", "1,2@5"}, "last frame"},
        BadLine{"DragWithAHugeFinger", {"--frames", "3", "--drag", "finger=" + kHuge + ":1,2@1;3,4@2"}, "finger"},
        BadLine{"DragToAFrameNoIntegerHolds", {"--frames", "3", "--drag", "1,2@1;3,4@" + kHuge}, "--drag"},
        BadLine{"DragToAHugeCoordinate", {"--frames", "3", "--drag", "world:1,2@1;3," + kVeryLong + "@2"}, "X and Y"},
        BadLine{"DataDirNamingAFile", {"--frames", "1", "--data-dir", "@FILE"}, "not a folder"},
        BadLine{"DataDirThatCannotBeMade", {"--frames", "1", "--data-dir", "@FILE/below"}, "cannot make"},
        BadLine{"EmptyDataDir", {"--data-dir", ""}, "--data-dir"},
        BadLine{"NegativeFrames", {"--frames", "-5"}, "--frames"},
        BadLine{"FramesNoIntegerHolds", {"--frames", kVeryLong}, "--frames"},
        BadLine{"SubFarOutOfRange", {"--sub", "1e300"}, "--sub"},
        BadLine{"LanguageNotANumber", {"--language", "nan"}, "--language"},
        BadLine{"SpeedFour", {"--speed", "4"}, "--speed"}, BadLine{"SpeedZero", {"--speed", "0"}, "--speed"},
        BadLine{"MusicVolumePastAHundred", {"--music-volume", "101"}, "--music-volume"},
        BadLine{"EffectsVolumeNegative", {"--effects-volume", "-1"}, "--effects-volume"},
        BadLine{"KeyUnknown", {"--frames", "2", "--key", "enter@1"}, "--key"},
        BadLine{"KeyAfterTheLastFrame", {"--frames", "2", "--key", "space@3"}, "last frame"},
        BadLine{"KeyAtFrameZero", {"--frames", "2", "--key", "space@0"}, "--key"},
        BadLine{"FocusLossNoIntegerHolds", {"--frames", "2", "--focus-loss", kHuge}, "--focus-loss"},
        BadLine{"NegativeSeed", {"--seed", "-1"}, "--seed"},
        BadLine{"SeedPastSixtyFourBits", {"--seed", "18446744073709551616"}, "--seed"},
        BadLine{"EmptySeed", {"--seed", ""}, "--seed"},
        BadLine{"EmptyScreenshotName", {"--frames", "1", "--screenshot", ""}, "--screenshot"},
        BadLine{"PlayForNanMinutes", {"play", "--max-minutes", "nan"}, "--max-minutes"},
        BadLine{"PlayForMoreMinutesThanFramesCanCount", {"play", "--max-minutes", "1e30"}, "--max-minutes"},
        BadLine{"PlayForInfiniteMinutes", {"play", "--max-minutes", "inf"}, "--max-minutes"},
        BadLine{"PlayForZeroMinutes", {"play", "--max-minutes", "0"}, "--max-minutes"},
        BadLine{"PlayTracingEveryNanSeconds", {"play", "--trace", "nan"}, "--trace"},
        BadLine{"PlayTracingBeyondAnyBattle", {"play", "--trace", "1e30"}, "--trace"},
        BadLine{"PlayEmptyScreenshotName", {"play", "--screenshot", ""}, "--screenshot"},
        BadLine{"PlayScreenshotOfABattleCutOffBeforeItsEnd",
                {"play", "--max-minutes", "0.01", "--screenshot", "@FILE.png"},
                "cut off",
                true},
        BadLine{"PlayScreenshotThatCannotBeWritten",
                {"play", "--bot", "idle", "--screenshot", "@FILE/below/end.png"},
                "could not be written",
                true},
        BadLine{"PlayNoSeeds", {"play", "--seeds", "0"}, "--seeds"},
        BadLine{"PlayNegativeSeed", {"play", "--seed", "-1"}, "--seed"},
        BadLine{"SoakNoBattles", {"soak", "--battles", "0"}, "--battles"},
        BadLine{"SoakFramesNoIntegerHolds", {"soak", "--frames", kVeryLong}, "--frames"},
        BadLine{"SoakNegativeSeed", {"soak", "--seed", "-1"}, "--seed"},
        // The main command's options mean nothing to play or soak: placed before them, they are
        // refused rather than ignored.
        BadLine{"SubBeforePlay", {"--sub", "2", "play"}, "after play"},
        BadLine{"StateBeforePlay", {"--state", "play"}, "play has no --state"},
        BadLine{"SeedBeforeSoak", {"--seed", "4", "soak", "--battles", "1"}, "after soak"},
        BadLine{"PlayContinuingSeveralSeeds", {"play", "--data-dir", "@DIR", "--continue", "--seeds", "2"}, "--seeds"},
        BadLine{"PlayContinuingNoCheckpoint", {"play", "--data-dir", "@DIR", "--continue"}, "no checkpoint"}),
    [](const auto& info) { return std::string(info.param.name); });

// play --continue on a checkpoint that cannot be continued says why, fails, and leaves the file
// for the tester to look at.
TEST(LabCommandLine, PlayContinuingABadCheckpointFailsWithTheReasonAndLeavesTheFile) {
    // A folder of its own, because the shared one must stay without a checkpoint for the table's
    // last row.
    const fs::path dir = scratch() / "bad-checkpoint";
    fs::create_directories(dir);
    // The text stops inside a string, as a half-written save would. The temporary stream closes at
    // the end of the statement, so the bytes are on disk before they are read back.
    std::ofstream(dir / "Checkpoint.json") << "{\"format\": \"orvel-battle-checkpoint\", \"version\": 1, \"cut";
    const std::string before = support::readRaw(dir / "Checkpoint.json");
    const Outcome r = runLab({"play", "--data-dir", dir.string(), "--continue"});
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_NE(r.code, 0) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("cannot be continued: not JSON"), std::string::npos) << r.err;
    // The comparison is byte for byte, and the next check rules out a copy set aside under a .bad
    // name: continuing must neither repair, move nor delete the file.
    EXPECT_EQ(support::readRaw(dir / "Checkpoint.json"), before);
    EXPECT_FALSE(fs::exists(dir / "Checkpoint.json.bad"));
}

// The values at the edges of what is allowed still run.
TEST(LabCommandLine, ValuesAtTheEdgesStillRun) {
    // The accepted side of the limits: the largest 64-bit seed, speed 3, volumes 0 and 100, a
    // trace of 0, and a key on the last frame, 3 of 3. In the second line the drag starts on the
    // last frame, 2, and ends at 9, so only its start has to lie within the run. A play cut off
    // after 0.01 minutes succeeds here because no screenshot of the end was asked for.
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"--seed", "18446744073709551615", "--frames", "1"},
             std::vector<std::string>{"--frames", "2", "--press", "poweUpUnits:2@0", "--tap", "world:0,1@1", "--drag",
                                      "-100000,100000@2;5.5,6@9"},
             std::vector<std::string>{"play", "--max-minutes", "0.01", "--trace", "0"},
             std::vector<std::string>{"--frames", "3", "--speed", "3", "--key", "escape@3", "--focus-loss", "1",
                                      "--music-volume", "0", "--effects-volume", "100"},
         }) {
        const Outcome r = runLab(args);
        // EXPECT rather than ASSERT lets the remaining lines run after a failure; since the
        // message shows only the first argument, the code and stderr help tell the lines apart.
        EXPECT_TRUE(r.exited && r.code == 0) << args[0] << " ... gave " << r.code << ": " << r.err;
    }
}

}  // namespace
