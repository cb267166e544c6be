// Settings.art under the same faults as the save files: a file there that cannot be read is left
// as it is for the whole run while the choices made count in memory, and without a data folder
// nothing is written anywhere.
#include <gtest/gtest.h>

#include "support/FileFaults.h"
#include "support/MapSession.h"
#include "settings/Settings.h"

namespace {

using namespace support;

// Each test damages or withholds the place where Settings.art lives, runs the program inside
// inChild, and gets back one string that sums up what that run saw. The assertions are then made
// outside on two things: that string, and what lies on disk afterwards. The disk is looked at only
// once the inner run has quit, so a write made on leaving counts too.
std::string damageName(Damage d) {
    switch (d) {
    case Damage::TooLarge: return "tooLarge";
    case Damage::Folder: return "folder";
    case Damage::Fifo: return "fifo";
    case Damage::NoPermission: return "noPermission";
    case Damage::DanglingLink: return "danglingLink";
    }
    return "?";
}

class UnreadableSettings : public ::testing::TestWithParam<Damage> {};

TEST_P(UnreadableSettings, AreLeftAloneWhileTheChoiceCountsInMemoryAndThePlayerIsTold) {
    DataDir dir;
    writeData(dir, 0, 1, true);
    const std::string path = dir.file("Settings.art");
    // Both records are well formed and difficultyChosen differs from its default, so a run that
    // did manage to read the file would report "read" instead of "defaults".
    writeRaw(path, scramble("difficulty 1") + "\n" + scramble("difficultyChosen True") + "\n");
    ASSERT_TRUE(damage(path, GetParam(), dir.file("gone.art")));
    fs::permissions(dir.path, fs::perms::all);
    // Taken after the damage, because the damaged state is what has to survive the run.
    const std::string before = whatIsAt(path);
    const std::string seen = inChild(
        [&] {
            auto s = startProgram(dir, 3, "");
            s->run(2);
            const std::string notice = noticeOnMap(*s);
            // Sampled before chooseDifficulty below changes the value being checked.
            const bool readAsDefault =
                Settings::values.difficulty == Difficulty::Classic && !Settings::values.difficultyChosen;
            Settings::chooseDifficulty(Difficulty::Relaxed);
            const bool inMemory = s->state()["settings"]["difficulty"] == "relaxed";
            s->app().quit();
            return notice + "|" + (readAsDefault ? "defaults" : "read") + "|" + (inMemory ? "relaxed" : "?");
        },
        GetParam() == Damage::NoPermission);
    EXPECT_EQ(seen, "Saved progress could not be read. The file is left as it is.|defaults|relaxed");
    EXPECT_EQ(whatIsAt(path), before);
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, UnreadableSettings,
                         ::testing::Values(Damage::TooLarge, Damage::Folder, Damage::Fifo, Damage::NoPermission),
                         [](const auto& info) { return damageName(info.param); });

TEST(SettingsFile, WithoutADataFolderNothingIsWrittenAnywhere) {
    DataDir dir;
    writeRaw(dir.file("a-file"), "not a folder\n");
    // This becomes the working directory, so a write that fell back to a relative path would show
    // up as an entry in it.
    fs::create_directory(dir.file("started-here"));
    const std::string seen = inChild([&] {
        // A failed chdir returns a different string, which fails the comparison below. It is a
        // std::string because all returns of the lambda must have one type.
        if (::chdir(dir.file("started-here").c_str()) != 0) return std::string("no chdir");
        Loader::onLoaderCallback = nullptr;
        lab::Options o;
        o.scene = "map";
        // A path below a regular file can be neither opened nor created as a folder, whatever
        // rights the user has.
        o.dataDir = dir.file("a-file") + "/data";
        lab::Session s(o);
        s.run(2);
        Settings::chooseDifficulty(Difficulty::Relaxed);
        s.app().quit();
        return std::string(Settings::save() ? "saved" : "not saved");
    });
    EXPECT_EQ(seen, "not saved");
    EXPECT_TRUE(fs::is_empty(dir.file("started-here")));
    EXPECT_EQ(readRaw(dir.file("a-file")), "not a folder\n");
}

}  // namespace
