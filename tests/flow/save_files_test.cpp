// The two save files on disk: their scrambled format, and what the game makes of files that are
// empty, binary, cut short, enormous, repeated, unknown, unparsable or scrambled with another
// mask. What parses is used; everything else leaves the value in memory as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cctype>

#include "support/MapSession.h"
#include "platform/Files.h"

namespace {

using namespace support;

// Both files' values live in statics shared by the whole test program, so the fixture gives a test
// its own folder and starts it from reset values. The member `save` is built before SetUp points
// the data path at `dir`, so these tests also rely on the path being looked up when a save or load
// runs, not when the object is made.
class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        files::setPersistentDataPath(dir.path.string());
        GameParams::resetForNewRun();
        SaveAndLoad::resetForNewRun();
    }
    // Statics outlive the fixture: without this, the 7, 8, true and 5 of presetMemory would leak
    // into whatever test runs next in the same process.
    void TearDown() override {
        GameParams::resetForNewRun();
        SaveAndLoad::resetForNewRun();
    }
    // Values in memory before a load, none of them a default, so a field left alone shows.
    static void presetMemory() {
        // 7, 8 and 5 also lie outside what a load can give (location 0, villages 0 to 3, language
        // 0 to 2), so they cannot be mistaken for a value read from a file.
        GameParams::achievedLocationStatic = 7;
        GameParams::achievedSubLocationStatic = 8;
        GameParams::firstEverLoadIsDone = true;
        GameParams::language = 5;
    }
    DataDir dir;
    SaveAndLoad save;
};

TEST_F(SaveFiles, TheMaskScramblesEveryRecordCharacterIntoAPrintableNonSpaceOne) {
    ASSERT_NE(SaveAndLoad::kCryptMask, 0);
    // Letters make up the keys and words, digits and the minus sign the numbers, and the space
    // parts key from value. None may scramble to a space or a line end, since the reader splits
    // the file into lines and would break the record there.
    const std::string recordChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789- ";
    for (char c : recordChars) {
        const std::string s = SaveAndLoad::Crypt(std::string(1, c));
        ASSERT_EQ(s.size(), 1u) << c;
        // The cast matters: isgraph is undefined for a negative char, which a scrambled byte could
        // be where char is signed.
        EXPECT_TRUE(std::isgraph(static_cast<unsigned char>(s[0]))) << "'" << c << "' becomes " << int(s[0]);
    }
    // Twice is the identity, for any text (Cyrillic and a character beyond 16 bits included).
    for (const std::string text : {"achievedLocationStatic -12", "language 2", "Загрузка... ¡Sí! \xF0\x9F\x8F\xB0", ""})
        EXPECT_EQ(SaveAndLoad::Crypt(SaveAndLoad::Crypt(text)), text);
}

TEST_F(SaveFiles, WritingGivesOneScrambledRecordPerLineInTheirOrder) {
    // Saving writes a number as it stands, so -4 reaches the file; it is loading that brings
    // values into range.
    GameParams::achievedLocationStatic = -4;
    GameParams::achievedSubLocationStatic = 2;
    GameParams::firstEverLoadIsDone = true;
    GameParams::language = 1;
    ASSERT_TRUE(save.saveGameData());
    ASSERT_TRUE(save.savePlayerPrefs());
    EXPECT_EQ(readRaw(dir.data()), scramble("achievedLocationStatic -4") + "\n" +
                                       scramble("achievedSubLocationStatic 2") + "\n" +
                                       scramble("firstEverLoadIsDone True") + "\n");
    EXPECT_EQ(readRaw(dir.pref()), scramble("language 1") + "\n");
    // The second save must replace the file, not append to it, and a false flag is still written
    // as a record of its own.
    GameParams::firstEverLoadIsDone = false;
    ASSERT_TRUE(save.saveGameData());
    EXPECT_EQ(records(dir.data()).back(), "firstEverLoadIsDone False");
}

TEST_F(SaveFiles, WritingThenReadingRestoresExactlyTheValues) {
    struct Values {
        int location, sub;
        bool done;
        int language;
    };
    // The rows stay within the range that loading enforces, or the values would not come back
    // equal: 3 is the highest progress, with all three villages won. Only the first row proves
    // that the flag is read, because memory is preset to true before the load.
    for (const Values v : {Values{0, 0, false, 0}, Values{0, 3, true, 2}, Values{0, 1, true, 1}}) {
        GameParams::achievedLocationStatic = v.location;
        GameParams::achievedSubLocationStatic = v.sub;
        GameParams::firstEverLoadIsDone = v.done;
        GameParams::language = v.language;
        ASSERT_TRUE(save.saveGameData());
        ASSERT_TRUE(save.savePlayerPrefs());
        presetMemory();
        save.LoadSavedDataFromFile();
        save.LoadPrefsFromFile();
        EXPECT_EQ(GameParams::achievedLocationStatic, v.location);
        EXPECT_EQ(GameParams::achievedSubLocationStatic, v.sub);
        EXPECT_EQ(GameParams::firstEverLoadIsDone, v.done);
        EXPECT_EQ(GameParams::language, v.language);
    }
}

// A data file's bytes and the values read from it over memory holding 7, 8 and true.
struct DataCase {
    // Used as the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // A std::string rather than a C string, because the binary cases contain zero bytes.
    std::string bytes;
    int location, sub;
    bool done;
};

// The line end is added after scrambling, so it stays a plain newline in the file.
std::string rec(const std::string& plain) { return scramble(plain) + "\n"; }
std::string big(size_t n, char c) { return std::string(n, c); }

std::vector<DataCase> dataCases() {
    const std::string full =
        rec("achievedLocationStatic 0") + rec("achievedSubLocationStatic 3") + rec("firstEverLoadIsDone False");
    std::string binary;
    // 131 is odd, so 256 steps in a row run through all byte values, line ends and zero included:
    // 17, 148, 23 and so on. The bytes are the same on each run, so a failure can be repeated.
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 131 + 17) % 256));
    // An expected 7, 8 or true means the field was left alone; a location that parses becomes 0,
    // so 0 shows that its record was used. The last record of a key decides even when it is bad:
    // "1" followed by "one" leaves 8, not 1. Range and overflow differ: -2147483648 fits an int
    // and is raised to 0, while 2147483648 does not fit and leaves 8. Keys must match in case and
    // start the line, but True and False may be in any case.
    return {
        {"empty", "", 7, 8, true},
        {"blankLines", "\n   \n\t\r\n\n", 7, 8, true},
        {"whole", full, 0, 3, false},
        {"noFinalLineEnd", full.substr(0, full.size() - 1), 0, 3, false},
        {"crLineEnds", scramble("achievedLocationStatic 1") + "\r" + scramble("achievedSubLocationStatic 2") + "\r", 0,
         2, true},
        {"crLfLineEnds", scramble("achievedLocationStatic 1") + "\r\n" + scramble("firstEverLoadIsDone false") + "\r\n",
         0, 8, false},
        {"cutInsideTheSecondKey", rec("achievedLocationStatic 2") + scramble("achievedSubLoc"), 0, 8, true},
        {"cutAfterAKey", rec("achievedLocationStatic 2") + scramble("achievedSubLocationStatic"), 0, 8, true},
        {"repeatedTakesTheLast", rec("achievedSubLocationStatic 1") + rec("achievedSubLocationStatic 2"), 7, 2, true},
        {"lastRepeatUnparsable", rec("achievedSubLocationStatic 1") + rec("achievedSubLocationStatic one"), 7, 8, true},
        {"unknownRecordsIgnored", rec("gold 900") + rec("achievedLocationStatic 1") + rec("achievedlocationstatic 5"),
         0, 8, true},
        {"plainTextIsNotARecord", "achievedLocationStatic 1\nfirstEverLoadIsDone False\n", 7, 8, true},
        {"otherMask",
         scramble("achievedLocationStatic 1", 0x2A) + "\n" + scramble("firstEverLoadIsDone False", 0x2A) + "\n", 7, 8,
         true},
        {"unparsableInts", rec("achievedLocationStatic 1.5") + rec("achievedSubLocationStatic 99999999999"), 7, 8,
         true},
        {"emptyValue", rec("achievedLocationStatic ") + rec("achievedSubLocationStatic 0x10"), 7, 8, true},
        {"twoNumbers", rec("achievedLocationStatic 1 2"), 7, 8, true},
        // Values that parse are brought into the range of the content: one location, three villages.
        {"whiteSpaceAndSigns", rec("achievedLocationStatic  12 ") + rec("achievedSubLocationStatic -3"), 0, 0, true},
        {"plusSign", rec("achievedSubLocationStatic +2"), 7, 2, true},
        {"beyondTheLastVillage", rec("achievedSubLocationStatic +4"), 7, 3, true},
        {"intLimits", rec("achievedLocationStatic -2147483648") + rec("achievedSubLocationStatic 2147483648"), 0, 8,
         true},
        {"boolAnyCase", rec("firstEverLoadIsDone FALSE"), 7, 8, false},
        {"boolNotABool", rec("firstEverLoadIsDone 0"), 7, 8, true},
        {"keyAfterLeadingSpaces", rec("   achievedLocationStatic 4"), 7, 8, true},
        {"binary", binary, 7, 8, true},
        {"binaryThenRecord", binary + "\n" + rec("achievedSubLocationStatic 1"), 7, 1, true},
        {"badUtf8Value", rec("achievedSubLocationStatic 1") + scramble("achievedLocationStatic ") + "\xC3\x28\xFF\n", 7,
         1, true},
        // A file beyond the read cap is not read at all (and never written over, see save_faults).
        {"enormousAfterTheRecords", full + big(3 << 20, 'q'), 7, 8, true},
        {"enormousBeforeTheRecords", big(3 << 20, 'q') + "\n" + full, 7, 8, true},
        {"enormousLines", big(200000, '\n') + full, 0, 3, false},
        {"byteOrderMark", "\xEF\xBB\xBF" + full, 0, 3, false},
        {"byteOrderMarkOnlyAtTheStart",
         rec("achievedLocationStatic 0") + "\xEF\xBB\xBF" + rec("achievedSubLocationStatic 1"), 0, 8, true},
    };
}

class DataFileCases : public ::testing::TestWithParam<DataCase> {
protected:
    // Nothing is reset here because the test sets the three values it checks itself; the path must
    // be set before the test writes and loads.
    void SetUp() override { files::setPersistentDataPath(dir.path.string()); }
    void TearDown() override {
        GameParams::resetForNewRun();
        SaveAndLoad::resetForNewRun();
    }
    DataDir dir;
};

TEST_P(DataFileCases, WhatParsesIsUsedAndTheRestIsLeftAsItWas) {
    const DataCase& c = GetParam();
    writeRaw(dir.data(), c.bytes);
    GameParams::achievedLocationStatic = 7;
    GameParams::achievedSubLocationStatic = 8;
    GameParams::firstEverLoadIsDone = true;
    SaveAndLoad save;
    save.LoadSavedDataFromFile();
    EXPECT_EQ(GameParams::achievedLocationStatic, c.location);
    EXPECT_EQ(GameParams::achievedSubLocationStatic, c.sub);
    EXPECT_EQ(GameParams::firstEverLoadIsDone, c.done);
}

INSTANTIATE_TEST_SUITE_P(SaveFiles, DataFileCases, ::testing::ValuesIn(dataCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFiles, ThePreferenceFileGivesAnyLanguageThatParsesWithinTheThree) {
    struct PrefCase {
        std::string bytes;
        int language;
    };
    // Out of 0..2 a value is brought into it: 7 stays Spanish, -1 becomes English.
    for (const PrefCase& c :
         {PrefCase{rec("language 1"), 1}, PrefCase{rec("language 7"), 2}, PrefCase{rec("language -1"), 0},
          PrefCase{"\xEF\xBB\xBF" + rec("language 1"), 1}, PrefCase{rec("language Spanish"), 5},
          PrefCase{rec("language"), 5}, PrefCase{"", 5}, PrefCase{rec("language 2") + rec("language 0"), 0},
          PrefCase{scramble("language 1", 0x1E) + "\n", 5}}) {
        writeRaw(dir.pref(), c.bytes);
        // Set again for each row, since the static keeps the last row's result and a row that
        // expects 5 would otherwise see that.
        GameParams::language = 5;
        save.LoadPrefsFromFile();
        // Unscrambles the bytes so that a failing row can be recognised in the message.
        EXPECT_EQ(GameParams::language, c.language) << SaveAndLoad::Crypt(c.bytes);
    }
}

TEST_F(SaveFiles, AFileThatCannotBeReadLeavesTheValuesInMemory) {
    // A folder at the file's name exists but cannot be read as a file, and this holds for root
    // too, whom file permissions would not stop.
    fs::create_directory(dir.data());
    fs::create_directory(dir.pref());
    presetMemory();
    EXPECT_EQ(save.LoadSavedDataFromFile(), files::ReadStatus::Unreadable);
    EXPECT_EQ(save.LoadPrefsFromFile(), files::ReadStatus::Unreadable);
    EXPECT_EQ(GameParams::achievedLocationStatic, 7);
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 8);
    EXPECT_TRUE(GameParams::firstEverLoadIsDone);
    EXPECT_EQ(GameParams::language, 5);
    // Neither is written over while the run lasts; a file read again as missing may be written.
    EXPECT_FALSE(save.saveGameData());
    EXPECT_FALSE(save.savePlayerPrefs());
    EXPECT_TRUE(fs::is_directory(dir.data()));
    fs::remove(dir.pref());
    EXPECT_EQ(save.LoadPrefsFromFile(), files::ReadStatus::Missing);
    EXPECT_TRUE(save.savePlayerPrefs());
    // The missing file left the 5 in memory, and the save wrote it unclamped.
    EXPECT_EQ(records(dir.pref()), std::vector<std::string>{"language 5"});
}

// The old files hold 1 and 2 while memory holds 8 and 5 at the failing saves, so both a file
// written over and a value rolled back would show.
TEST_F(SaveFiles, AFailedWriteKeepsTheOldFileWholeAndTheValuesInMemory) {
    GameParams::achievedSubLocationStatic = 1;
    GameParams::language = 2;
    ASSERT_TRUE(save.saveGameData());
    ASSERT_TRUE(save.savePlayerPrefs());
    const std::string oldData = readRaw(dir.data()), oldPref = readRaw(dir.pref());
    presetMemory();
    {
        // A full disk: files may hold 4 bytes (root too is bound by it).
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered. An unprivileged process cannot raise a hard limit again,
        // so lowering that too would leave the rest of the test program unable to write files.
        const rlimit small{4, old.rlim_max};
        // Writing past the limit raises SIGXFSZ, which ends the process by default; once ignored,
        // the write fails with an error that the save can report.
        auto* previous = ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
        // EXPECT, not ASSERT: an ASSERT that fails returns at once and would skip restoring the
        // limit and the signal handler below.
        EXPECT_FALSE(save.saveGameData());
        EXPECT_FALSE(save.savePlayerPrefs());
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, previous);
    }
    EXPECT_EQ(readRaw(dir.data()), oldData);
    EXPECT_EQ(readRaw(dir.pref()), oldPref);
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 8);
    EXPECT_EQ(GameParams::language, 5);
    // Just the two save files remain, so the failed saves left no partial or temporary file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}), 2);
}

// A program start over damaged files: nothing crashes, the map opens, and a data file that
// exists in any form means this is not the first run.
TEST(SaveFilesAtStart, DamagedFilesOpenTheMapWithWhatCouldBeRead) {
    DataDir dir;
    std::string binary;
    // 7919 is odd, so here too all byte values occur, and the product stays well within an int
    // (about 554 million at most).
    for (int i = 0; i < 70000; ++i) binary.push_back(static_cast<char>((i * 7919) % 256));
    // The newline closes the last binary line, so the record starts on a line of its own and its 2
    // can still be read after 70000 bytes of noise.
    writeRaw(dir.data(), binary + "\n" + rec("achievedSubLocationStatic 2"));
    writeRaw(dir.pref(), binary);
    auto s = startProgram(dir);
    s->run(3);
    EXPECT_EQ(sceneIndex(*s), scenes::kMap);
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 2);
    // The preference file holds no record at all, so the language stays at the 0 a run starts
    // with.
    EXPECT_EQ(GameParams::language, 0);
    EXPECT_FALSE(map().storyCanvas->activeInHierarchy());
    EXPECT_EQ(map()._spriteRenderer->sprite->name(), "02");
    EXPECT_TRUE(s->events().empty());
}

}  // namespace
