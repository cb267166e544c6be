// The records on the map, driven through the real map scene: stars under the villages for the
// difficulty chosen, the Endless entry only once the third village is won, and a records file
// that cannot be trusted moved aside with one notice while progress and the other files stay.
#include <gtest/gtest.h>

#include "battle/GameParams.h"
#include "support/FileFaults.h"
#include "support/MapSession.h"
#include "records/RecordsFile.h"
#include "records/RecordsOnMap.h"
#include "checkpoint/CheckpointFile.h"
#include "platform/Files.h"
#include "settings/Settings.h"

#include <nlohmann/json.hpp>

namespace {

using namespace support;

// Looks at the scene's root objects only, not at their children, and gives null when none carries
// the view.
RecordsOnMap* view(lab::Session& s) {
    for (const auto& root : s.scene()->roots())
        if (auto* v = root->getComponent<RecordsOnMap>()) return v;
    return nullptr;
}
// False for a missing object as well as for one switched off, whether by itself or through a
// parent.
bool shown(lab::Session& s, const std::string& path) {
    GameObject* o = s.scene()->findObject(path);
    return o && o->activeInHierarchy();
}

class EndlessEntry : public ::testing::TestWithParam<int> {};

// The parameter is the number of villages won: with 0, 1 or 2 the button is hidden, with 3 it is
// shown. The plate stays hidden in all four cases.
TEST_P(EndlessEntry, StandsInPlaceOfTheComingSoonPlateOnlyOnceTheThirdVillageIsWon) {
    const int achieved = GetParam();
    DataDir dir;
    writeData(dir, 0, achieved, true);
    auto s = startProgram(dir);
    s->run(2);
    EXPECT_EQ(shown(*s, "gameCanvas/endlessButton"), achieved >= 3);
    EXPECT_FALSE(shown(*s, "gameCanvas/comingSoonTextObject"));
    // Its village choice starts nothing before then, even when pressed through the lab.
    ASSERT_NE(view(*s), nullptr);
    // Called directly, past the button that may be hidden, so the check has to be in playEndless
    // itself.
    view(*s)->playEndless(1);
    s->run(3);
    EXPECT_EQ(GameParams::isEndless, achieved >= 3);
}
INSTANTIATE_TEST_SUITE_P(Progress, EndlessEntry, ::testing::Values(0, 1, 2, 3));

TEST(MapRecords, EndlessOpensTheVillageChoiceAndAVillageStartsItsEndlessBattle) {
    DataDir dir;
    writeData(dir, 0, 3, true);
    records::Book book;
    // Villages count from 0, so this is the third. The others have no score, which gives both
    // texts to compare below.
    book.at(2, Difficulty::Classic).endlessBest = 27;
    // The file is written before the program starts, so the map finds it on its first reading.
    ASSERT_TRUE(files::writeAllLines(dir.file(records::kFileName), {records::encode(book)}));
    auto s = startProgram(dir);
    ASSERT_TRUE(s->press("endlessButton"));
    s->run(1);
    ASSERT_TRUE(shown(*s, "endlessCanvas/endlessChooser"));
    auto text = [&](const std::string& path) { return s->scene()->findObject(path)->getComponent<TextLabel>()->text; };
    EXPECT_EQ(text("endlessCanvas/endlessChooser/endlessCard/endlessBest2"), "Best: 27 waves");
    EXPECT_EQ(text("endlessCanvas/endlessChooser/endlessCard/endlessBest0"), "No score yet");
    ASSERT_TRUE(s->press("endlessVillage2"));
    // The change of scene takes some frames, so the session runs on for up to 400 of them until
    // the battle is there.
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle, nullptr, 400));
    EXPECT_TRUE(GameParams::isEndless);
    EXPECT_EQ(GameParams::subLocationStatic, 2);
}

TEST(MapRecords, EachVillageShowsItsBestStarsForTheDifficultyChosen) {
    DataDir dir;
    writeData(dir, 0, 3, true);
    records::Book book;
    // Fills in the records of a win along with the stars, because an entry with stars but no win
    // does not agree with itself and the whole file would be refused.
    auto won = [&](int village, Difficulty d, int stars) {
        records::Entry& e = book.at(village, d);
        e.stars = stars;
        e.fastestWin = 500.0;
        e.fewestManaSpent = 1000;
        e.highestMergeLevel = 2;
        e.mostDestroyed = 900;
    };
    won(0, Difficulty::Classic, 3);
    won(0, Difficulty::Relaxed, 1);
    won(1, Difficulty::Classic, 2);
    ASSERT_TRUE(files::writeAllLines(dir.file(records::kFileName), {records::encode(book)}));
    auto s = startProgram(dir);
    s->run(1);
    RecordsOnMap* v = view(*s);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->starsShown(0), 3);
    EXPECT_EQ(v->starsShown(1), 2);
    EXPECT_EQ(v->starsShown(2), 0);
    // Changed while the map is open: one frame later the stars must follow, with no restart. The
    // first village goes from 3 to 1, and the second from 2 to 0 because it was won on Classic
    // only.
    Settings::values.difficulty = Difficulty::Relaxed;
    s->run(1);
    EXPECT_EQ(v->starsShown(0), 1);
    EXPECT_EQ(v->starsShown(1), 0);
}

// `make` runs on a sound file that is already in place and damages or replaces it; `name` becomes
// the end of the test's name.
struct FileFault {
    const char* name;
    std::function<void(const std::string& path)> make;
};
class RefusedRecordsFile : public ::testing::TestWithParam<FileFault> {};

TEST_P(RefusedRecordsFile, IsMovedAsideWithOneNoticeAndNothingElseIsLost) {
    DataDir dir;
    writeData(dir, 0, 2, true);
    // The language is set to 2 so that the check below can tell a kept preference from a lost one.
    writePref(dir, 2);
    records::Book book;
    // The wrongChecksum case searches the file for this very score, so the two must change
    // together.
    book.at(0, Difficulty::Classic).endlessBest = 4;
    const std::string path = dir.file(records::kFileName);
    writeRaw(path, records::encode(book) + "\n");
    GetParam().make(path);
    // Taken after the damage and before the start, to compare with what ends up under the .bad
    // name. It describes a fifo or a folder as well as a file's text.
    const std::string was = whatIsAt(path);
    const std::string data = readRaw(dir.data()), pref = readRaw(dir.pref());

    auto s = startProgram(dir);
    s->run(2);
    EXPECT_EQ(noticeOnMap(*s), SaveNotices::text(SaveNotice::RecordsRefused));
    // Together with the next check this shows a move, not a copy: nothing stays at the old path
    // and the damaged thing is kept unchanged.
    EXPECT_EQ(whatIsAt(path), "nothing");
    EXPECT_EQ(whatIsAt(dir.file("Records.json.bad")), was);
    EXPECT_EQ(GameParams::achievedSubLocationStatic, 2);
    EXPECT_EQ(GameParams::language, 2);
    EXPECT_EQ(readRaw(dir.data()), data);
    EXPECT_EQ(readRaw(dir.pref()), pref);
    // A refused file gives an empty book, not the part of it that could still be read.
    EXPECT_EQ(records::book(), records::Book{});
    // The first program is ended before the second starts on the same folder.
    s.reset();

    // The next start finds no records file: nothing to tell, nothing earned yet.
    auto again = startProgram(dir);
    again->run(2);
    EXPECT_EQ(noticeOnMap(*again), "");
    EXPECT_EQ(whatIsAt(dir.file("Records.json.bad")), was);
}
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedRecordsFile,
    ::testing::Values(FileFault{"cut", [](const std::string& p) { writeRaw(p, readRaw(p).substr(0, 60)); }},
                      FileFault{"wrongChecksum",
                                [](const std::string& p) {
                                    std::string bytes = readRaw(p);
                                    // The text replaced is 15 characters long: 13 for the quoted
                                    // name, one for the colon and one for the digit. The score
                                    // goes from 4 to 9 while the old checksum stays, so the two no
                                    // longer agree.
                                    bytes.replace(bytes.find("\"endlessBest\":4"), 15, "\"endlessBest\":9");
                                    writeRaw(p, bytes);
                                }},
                      FileFault{"outOfRange",
                                [](const std::string& p) {
                                    nlohmann::json f = nlohmann::json::parse(readRaw(p));
                                    f["records"][0]["classic"]["endlessBest"] = 5'000'000;
                                    // Signed again after the change, so the checksum holds and
                                    // only the size of the score can be the reason for refusal.
                                    f["checksum"] = checkpoint::checksumOf(f["records"].dump());
                                    writeRaw(p, f.dump());
                                }},
                      FileFault{"tooLargeToRead", [](const std::string& p) { damage(p, Damage::TooLarge, ""); }},
                      FileFault{"fifo", [](const std::string& p) { damage(p, Damage::Fifo, ""); }},
                      FileFault{"folder", [](const std::string& p) { damage(p, Damage::Folder, ""); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
