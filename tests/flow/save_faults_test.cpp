// Save files under faults that used to lose progress or stop the game: files that exist but
// cannot be read, two copies writing at once, links and folders planted at the temporary name,
// values out of range, a data folder that cannot be made, failures nobody was told of.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include "support/FileFaults.h"
#include "support/MapSession.h"
#include "battle/GameController.h"
#include "platform/Files.h"
#include "platform/UI.h"
#include "scenes/Scenes.h"

namespace {

using namespace support;

const char* const kUnreadable[3] = {"Saved progress could not be read. The file is left as it is.",
                                    "Сохранённый прогресс не удалось прочитать. Файл оставлен как есть.",
                                    "No se pudo leer el progreso guardado. El archivo se deja como está."};
const char* const kNotSaving[3] = {"The data folder cannot be made: progress will not be saved.",
                                   "Не удалось создать папку данных: прогресс не будет сохраняться.",
                                   "No se puede crear la carpeta de datos: el progreso no se guardará."};
const char* const kNotLocked[3] = {"The data folder cannot be locked: progress will not be saved.",
                                   "Не удалось заблокировать папку данных: прогресс не будет сохраняться.",
                                   "No se puede bloquear la carpeta de datos: el progreso no se guardará."};
const char* const kDamaged[3] = {
    "A save file was damaged and could not be used. A copy is kept beside it as .bad.",
    "Файл сохранения повреждён и не может быть использован. Его копия лежит рядом как .bad.",
    "Un archivo guardado estaba dañado y no se pudo usar. Se guarda una copia a su lado como .bad."};
const char* const kSaveFailed[3] = {"Progress could not be saved.", "Не удалось сохранить прогресс.",
                                    "No se pudo guardar el progreso."};

// ---- Files that exist but cannot be read -----------------------------------------------------

struct UnreadableCase {
    const char* name;
    bool dataFile;  // else the preference file
    Damage damage;
};

class UnreadableFiles : public ::testing::TestWithParam<UnreadableCase> {};

// A player's files: progress 2 and the first run done, in Russian; then one of them damaged.
TEST_P(UnreadableFiles, AreLeftAloneOnQuitWhileTheGamePlaysOnAndSaysSoOnceInThePlayersLanguage) {
    const UnreadableCase& c = GetParam();
    DataDir dir;
    writeData(dir, 0, 2, true);
    writePref(dir, 1);
    const std::string path = c.dataFile ? dir.data() : dir.pref();
    ASSERT_TRUE(damage(path, c.damage, dir.file("gone.art")));
    // The unprivileged child must be able to write the folder, as a player can.
    fs::permissions(dir.path, fs::perms::all);
    const std::string before = whatIsAt(path);

    const std::string seen = inChild(
        [&] {
            auto s = startProgram(dir);
            s->run(3);
            std::string out = noticeOnMap(*s) + "|" + std::to_string(GameParams::achievedSubLocationStatic) + "|" +
                              std::to_string(GameParams::language) + "|" +
                              (map().storyCanvas->activeInHierarchy() ? "story" : "map");
            s->app().quit();
            return out;
        },
        c.damage == Damage::NoPermission);

    EXPECT_EQ(whatIsAt(path), before);
    const int language = c.dataFile ? 1 : 0;  // an unreadable preference file leaves English
    const int progress = c.dataFile ? 0 : 2;  // an unreadable data file leaves the values of a start
    EXPECT_EQ(seen, std::string(kUnreadable[language]) + "|" + std::to_string(progress) + "|" +
                        std::to_string(language) + "|map");
}

INSTANTIATE_TEST_SUITE_P(SaveFaults, UnreadableFiles,
                         ::testing::Values(UnreadableCase{"dataTooLarge", true, Damage::TooLarge},
                                           UnreadableCase{"dataIsAFolder", true, Damage::Folder},
                                           UnreadableCase{"dataIsAFifo", true, Damage::Fifo},
                                           UnreadableCase{"dataNotPermitted", true, Damage::NoPermission},
                                           UnreadableCase{"dataIsADanglingLink", true, Damage::DanglingLink},
                                           UnreadableCase{"prefTooLarge", false, Damage::TooLarge},
                                           UnreadableCase{"prefIsAFolder", false, Damage::Folder},
                                           UnreadableCase{"prefIsAFifo", false, Damage::Fifo},
                                           UnreadableCase{"prefNotPermitted", false, Damage::NoPermission}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFaults, AnUnreadableDataFileKeepsTheProgressWonThisRunAndIsNoticedOnlyOnce) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    writeRaw(dir.data(), readRaw(dir.data()) + std::string(2 << 20, 'q'));
    const std::string before = whatIsAt(dir.data());
    auto s = startProgram(dir);
    EXPECT_EQ(noticeOnMap(*s), kUnreadable[0]);
    tapWorld(*s, villageAt(0));
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle));
    s->run(2);
    GameController::instance->EndGame(true);
    s->run(1);
    ASSERT_TRUE(s->press("backToMenu"));
    ASSERT_TRUE(runUntilScene(*s, scenes::kMap));
    s->run(2);
    // The win counts in memory; the map read the file again and could not.
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 1);
    EXPECT_EQ(map()._spriteRenderer->sprite->name(), "01");
    EXPECT_EQ(noticeOnMap(*s), "");
    s->app().quit();
    EXPECT_EQ(whatIsAt(dir.data()), before);
}

// ---- Files that were read but hold nothing usable -------------------------------------------

struct DamagedCase {
    const char* name;
    const char* file;  // SaveData.art, PrefData.art or Settings.art
    std::string bytes;
};

class DamagedFiles : public ::testing::TestWithParam<DamagedCase> {};

// The file is kept beside as <name>.bad before the game writes over it, the player is told once,
// and the next run finds a whole file and nothing to say.
TEST_P(DamagedFiles, AreKeptBesideAsBadBeforeTheFirstWriteAndToldOnce) {
    const DamagedCase& c = GetParam();
    DataDir dir;
    writeData(dir, 0, 2, true);
    writePref(dir, 2);
    const std::string path = dir.file(c.file);
    writeRaw(path, c.bytes);
    {
        auto s = startProgram(dir);
        s->run(3);
        EXPECT_EQ(noticeOnMap(*s), kDamaged[std::string(c.file) == "PrefData.art" ? 0 : 2]);
        EXPECT_EQ(readRaw(path + ".bad"), c.bytes);
        s->app().quit();
    }
    EXPECT_NE(readRaw(path), c.bytes);
    EXPECT_EQ(readRaw(path + ".bad"), c.bytes);
    auto s = startProgram(dir);
    s->run(3);
    EXPECT_EQ(noticeOnMap(*s), "");
    EXPECT_EQ(readRaw(path + ".bad"), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFaults, DamagedFiles,
    ::testing::Values(DamagedCase{"dataEmpty", "SaveData.art", ""},
                      // Progress 2 cut after its first record: what is left reads as progress 0.
                      DamagedCase{"dataCut", "SaveData.art",
                                  scramble("achievedLocationStatic 0") + "\n" + scramble("achievedSubLoc")},
                      DamagedCase{"dataBinary", "SaveData.art", std::string("\x7f\x45\x4c\x46\x02\x01\x00\xff\xfe", 9)},
                      DamagedCase{"prefEmpty", "PrefData.art", ""},
                      DamagedCase{"prefCut", "PrefData.art", scramble("langu")},
                      DamagedCase{"prefBinary", "PrefData.art", std::string("\x00\x00\x13\x37", 4)},
                      DamagedCase{"settingsEmpty", "Settings.art", ""},
                      DamagedCase{"settingsCut", "Settings.art",
                                  scramble("difficulty 1") + "\n" + scramble("musicVol")},
                      DamagedCase{"settingsBinary", "Settings.art", std::string("\xff\xfe\x00garbage", 10)}),
    [](const auto& info) { return std::string(info.param.name); });

// Good files, odd but whole (line ends, a byte-order mark, values out of range, keys of another
// version), are read as ever and never copied.
TEST(SaveFaults, WholeFilesAreNeverTakenForDamaged) {
    DataDir dir;
    writeRaw(dir.data(), "\xEF\xBB\xBF" + scramble("achievedLocationStatic 0") + "\r\n" +
                             scramble("achievedSubLocationStatic 9") + "\r\n\n" + scramble("firstEverLoadIsDone true") +
                             "\r\n");
    writePref(dir, 1);
    writeRaw(dir.file("Settings.art"), scramble("someLaterKey 3") + "\n" + scramble("difficulty 1") + "\n");
    auto s = startProgram(dir, 3, "");
    s->run(3);
    EXPECT_EQ(noticeOnMap(*s), "");
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 3);
    for (const char* name : {"SaveData.art.bad", "PrefData.art.bad", "Settings.art.bad"})
        EXPECT_FALSE(files::exists(dir.file(name))) << name;
}

// ---- Two copies of the game writing one folder ----------------------------------------------

// A writer that saves its own values as fast as it can until killed; its files differ from the
// other writer's in every record and in length.
[[noreturn]] void saveForever(const std::string& folder, int sub, bool done) {
    files::setPersistentDataPath(folder);
    GameParams::achievedLocationStatic = 0;
    GameParams::achievedSubLocationStatic = sub;
    GameParams::firstEverLoadIsDone = done;
    SaveAndLoad save;
    for (;;) save.saveGameData();
}

std::string fileOf(int sub, bool done) {
    return scramble("achievedLocationStatic 0") + "\n" + scramble("achievedSubLocationStatic " + std::to_string(sub)) +
           "\n" + scramble(std::string("firstEverLoadIsDone ") + (done ? "True" : "False")) + "\n";
}

TEST(SaveFaults, TwoCopiesSavingAtOnceAndKilledMidSaveAlwaysLeaveTheWholeFileOfOne) {
    DataDir dir;
    SaveAndLoad::resetForNewRun();
    // The file is there from the start, so every read must find one whole file of some writer.
    const std::string start = fileOf(0, true), a = fileOf(1, true), b = fileOf(2, false);
    writeRaw(dir.data(), start);
    std::mt19937 rng(11);
    int mixed = 0, rounds = 0, reads = 0;
    std::string example;
    auto check = [&](const std::string& now) {
        ++reads;
        if (now != start && now != a && now != b && ++mixed == 1) example = now;
    };
    for (; rounds < 60; ++rounds) {
        pid_t writers[2];
        writers[0] = ::fork();
        if (writers[0] == 0) saveForever(dir.path.string(), 1, true);
        writers[1] = ::fork();
        if (writers[1] == 0) saveForever(dir.path.string(), 2, false);
        // Read the file while both write, then kill both at some moment of a save.
        for (int i = 0; i < 20; ++i) check(readRaw(dir.data()));
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 3000)(rng)));
        for (pid_t w : writers) ::kill(w, SIGKILL);
        for (pid_t w : writers) ::waitpid(w, nullptr, 0);
        check(readRaw(dir.data()));
    }
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads in " << rounds << " rounds; for example " << example.size()
                        << " bytes: " << example;
    // A third copy still saves, whatever the killed ones left behind.
    GameParams::achievedSubLocationStatic = 3;
    GameParams::firstEverLoadIsDone = false;
    files::setPersistentDataPath(dir.path.string());
    SaveAndLoad save;
    EXPECT_TRUE(save.saveGameData());
    EXPECT_EQ(readRaw(dir.data()), fileOf(3, false));
    GameParams::resetForNewRun();
}

// ---- Unsafe paths ---------------------------------------------------------------------------

TEST(SaveFaults, ALinkPlantedAtTheOldTemporaryNameIsNeverFollowed) {
    DataDir dir;
    GameParams::resetForNewRun();
    SaveAndLoad::resetForNewRun();
    files::setPersistentDataPath(dir.path.string());
    writeRaw(dir.file("precious"), "keep me\n");
    fs::create_symlink(dir.file("precious"), dir.data() + ".tmp");
    fs::create_symlink(dir.file("precious"), dir.pref() + ".tmp");
    GameParams::achievedSubLocationStatic = 2;
    SaveAndLoad save;
    EXPECT_TRUE(save.saveGameData());
    EXPECT_TRUE(save.savePlayerPrefs());
    EXPECT_EQ(readRaw(dir.file("precious")), "keep me\n");
    EXPECT_EQ(readRaw(dir.data()), fileOf(2, false));
    EXPECT_TRUE(fs::is_symlink(dir.data() + ".tmp"));
    GameParams::resetForNewRun();
}

TEST(SaveFaults, AFolderLeftAtTheOldTemporaryNameNoLongerBlocksSaves) {
    DataDir dir;
    GameParams::resetForNewRun();
    SaveAndLoad::resetForNewRun();
    files::setPersistentDataPath(dir.path.string());
    fs::create_directory(dir.data() + ".tmp");
    fs::create_directory(dir.pref() + ".tmp");
    GameParams::achievedSubLocationStatic = 1;
    GameParams::language = 2;
    SaveAndLoad save;
    EXPECT_TRUE(save.saveGameData());
    EXPECT_TRUE(save.savePlayerPrefs());
    EXPECT_EQ(readRaw(dir.data()), fileOf(1, false));
    EXPECT_EQ(records(dir.pref()), std::vector<std::string>{"language 2"});
    GameParams::resetForNewRun();
}

TEST(SaveFaults, ALabDataFolderThatCannotBeMadePlaysWithoutSavingAndSaysSo) {
    DataDir dir;
    writeRaw(dir.file("a-file"), "not a folder\n");
    const std::string folder = dir.file("a-file") + "/data";
    Loader::onLoaderCallback = nullptr;
    lab::Options o;
    o.scene = "map";
    o.dataDir = folder;
    std::unique_ptr<lab::Session> s;
    ASSERT_NO_THROW(s = std::make_unique<lab::Session>(o));
    s->run(3);
    EXPECT_EQ(noticeOnMap(*s), kNotSaving[0]);
    s->app().quit();
    EXPECT_EQ(readRaw(dir.file("a-file")), "not a folder\n");
}

// The player's program on a machine where its data folder cannot be made (its parent is a file):
// it plays, tells the player, and writes nothing into the folder it was started from.
TEST(SaveFaults, WithoutADataFolderTheProgramWritesNothingWhereItWasStarted) {
    DataDir dir;
    writeRaw(dir.file("blocker"), "a file where a folder should be\n");
    fs::create_directory(dir.file("started-here"));
    const std::string out = inChild([&] {
        ::setenv("XDG_DATA_HOME", (dir.file("blocker") + "/share").c_str(), 1);
        ::setenv("HOME", (dir.file("blocker") + "/home").c_str(), 1);
        if (::chdir(dir.file("started-here").c_str()) != 0) return std::string("no chdir");
        files::setPersistentDataPath("");
        Loader::onLoaderCallback = nullptr;
        GameParams::resetForNewRun();
        SaveAndLoad::resetForNewRun();
        AppOptions o;
        o.headless = true;
        o.analyticsMode = "local";
        App app(o);
        scenes::registerAll(app.scenes());
        app.scenes().loadScene(scenes::kMap);
        app.scenes().applyPendingLoad();
        for (int i = 0; i < 3; ++i) app.runFrame();
        std::string notice;
        if (GameObject* p = app.scenes().activeScene()->findObject("saveNoticeCanvas/saveNotice");
            p && p->activeInHierarchy())
            notice = p->find("saveNoticeText")->getComponent<TextLabel>()->text;
        // The story's end saves and starts the tutorial; quitting there saves the preferences.
        app.quit();
        return notice;
    });
    EXPECT_EQ(out, kNotSaving[0]);
    EXPECT_TRUE(fs::is_empty(dir.file("started-here")));
}

// A folder the program could not lock may be another copy's: a won battle, a new language and
// the quit write nothing there (no save, no settings, no checkpoint), and the player is told once.
TEST(SaveFaults, AFolderWhoseLockCouldNotBeTakenIsNeverWrittenAndThePlayerIsToldOnce) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    writePref(dir, 1);
    auto s = startProgram(dir);
    files::refuseWrites("no lock");
    const auto before = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path))
            names.push_back(e.path().filename().string() + "=" + readRaw(e.path().string()));
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto atStart = before();
    tapWorld(*s, villageAt(1));
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle));
    s->run(2);
    GameController::instance->EndGame(true);
    s->run(2);
    ASSERT_TRUE(s->press("backToMenu"));
    ASSERT_TRUE(runUntilScene(*s, scenes::kMap));
    s->run(2);
    EXPECT_EQ(noticeOnMap(*s), kNotLocked[1]);
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 2);  // the win counts for this run
    map().languageDropdown->choose(2);
    s->app().quit();
    EXPECT_EQ(before(), atStart);
    EXPECT_EQ(s->state()["saveNotices"]["raised"], nlohmann::json::array({"notLocked"}));
    files::refuseWrites("");
}

// ---- Failures are told ----------------------------------------------------------------------

TEST(SaveFaults, ASaveThatFailsIsLoggedWithItsReasonAndNoticedTheFirstTime) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    writePref(dir, 2);
    auto s = startProgram(dir);
    EXPECT_EQ(noticeOnMap(*s), "");
    fs::remove_all(dir.path);  // the folder went away under the game
    ::testing::internal::CaptureStderr();
    map().languageDropdown->choose(1);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(dir.pref()), std::string::npos) << log;
    EXPECT_NE(log.find(std::strerror(ENOENT)), std::string::npos) << log;
    EXPECT_EQ(noticeOnMap(*s), kSaveFailed[1]);
    // It stays a few seconds, then goes, and a second failure is logged but not shown again.
    s->run(60);
    EXPECT_EQ(noticeOnMap(*s), kSaveFailed[1]);
    s->run(600);
    EXPECT_EQ(noticeOnMap(*s), "");
    ::testing::internal::CaptureStderr();
    map().languageDropdown->choose(2);
    s->app().quit();
    log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(dir.pref()), std::string::npos) << log;
    EXPECT_NE(log.find(dir.data()), std::string::npos) << log;
    EXPECT_EQ(noticeOnMap(*s), "");
}

TEST(SaveFaults, AFullDiskKeepsTheOldFileWholeAndTellsThePlayer) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    const std::string before = readRaw(dir.data());
    auto s = startProgram(dir);
    const std::string seen = inChild([&] {
        // Files may hold 10 bytes: every write of a whole file fails as on a full disk.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &small);
        GameParams::achievedSubLocationStatic = 2;
        const bool saved = SaveAndLoad::instance->saveGameData();
        return std::string(saved ? "saved" : "not saved") + "|" + noticeOnMap(*s);
    });
    EXPECT_EQ(seen, std::string("not saved|") + kSaveFailed[0]);
    EXPECT_EQ(readRaw(dir.data()), before);
}

// ---- Values out of range --------------------------------------------------------------------

TEST(SaveFaults, ValuesOutOfRangeAreBroughtIntoTheContentsRangeAndWrittenBackSo) {
    struct Case {
        int location, sub, language;
        int wantSub, wantLanguage;
        const char* picture;
    };
    for (const Case c : {Case{0, -1, -1, 0, 0, "00"}, Case{3, 99, 7, 3, 2, "03"}, Case{-5, 4, 3, 3, 2, "03"},
                         Case{0, -2147483647 - 1, 2147483647, 0, 2, "00"}, Case{1, 2, 1, 2, 1, "02"}}) {
        SCOPED_TRACE(std::to_string(c.location) + " " + std::to_string(c.sub) + " " + std::to_string(c.language));
        DataDir dir;
        writeData(dir, c.location, c.sub, true);
        writePref(dir, c.language);
        auto s = startProgram(dir);
        EXPECT_EQ(GameParams::achievedLocationStatic, 0);
        EXPECT_EQ(GameParams::achievedSubLocationStatic, c.wantSub);
        EXPECT_EQ(GameParams::language, c.wantLanguage);
        EXPECT_EQ(map()._spriteRenderer->sprite ? map()._spriteRenderer->sprite->name() : "", c.picture);
        EXPECT_EQ(map().languageDropdown->value(), c.wantLanguage);
        // The first village can always be played.
        EXPECT_TRUE(map().subLocationPointsOnMap[0]->activeInHierarchy());
        s->app().quit();
        EXPECT_EQ(readRaw(dir.data()), fileOf(c.wantSub, true));
        EXPECT_EQ(records(dir.pref()), std::vector<std::string>{"language " + std::to_string(c.wantLanguage)});
    }
}

}  // namespace
