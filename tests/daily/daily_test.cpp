// The daily battle: one battle per date for every player (the date alone decides it), the map's
// button, the day's results file and the share card written from a daily battle's report.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "battle/CommonData.h"
#include "battle/GameParams.h"
#include "checkpoint/CheckpointFile.h"
#include "daily/DailyBattle.h"
#include "daily/DailyFile.h"
#include "daily/DailyReport.h"
#include "support/MapSession.h"
#include "flow/SaveNotices.h"
#include "heroes/PlayerUnit.h"
#include "lab/Bot.h"
#include "platform/FileExchange.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "records/RecordsFile.h"
#include "replay/Recorder.h"
#include "replay/ShareCode.h"
#include "report/BattleRecord.h"
#include "report/BattleReport.h"
#include "scenes/DailyParts.h"

namespace {

using support::DataDir;

// Starts a battle scene on the given date with the daily option set. The village and difficulty
// passed in are deliberate decoys: the tests expect the date to override both.
std::unique_ptr<lab::Session> dailyBattle(const DataDir& dir, const std::string& date,
                                          const std::string& difficulty = "") {
    // The callback is static and outlives a session, so one left by an earlier test in the same
    // process is cleared before the next session starts.
    Loader::onLoaderCallback = nullptr;
    lab::Options o;
    o.scene = "battle";
    o.dataDir = dir.path.string();
    o.date = date;
    o.daily = true;
    o.sub = 2;  // the date's village wins over it
    o.difficulty = difficulty;
    return std::make_unique<lab::Session>(o);
}

// The heroes the first summons of a battle put on the field: type and tile.
std::vector<std::tuple<int, float, float>> summons(lab::Session& s, int count) {
    // Each press is followed by two frames, so the summons happen at the same moments in every
    // run. Comparing two runs depends on that equal timing.
    for (int i = 0; i < count; ++i) {
        s.press("addUnitButton");
        s.run(2);
    }
    std::vector<std::tuple<int, float, float>> out;
    // Units are listed in the battle's own order, so comparing two results checks the order of the
    // summons along with types and tiles. The list has whatever stands on the field, which can be
    // fewer than the presses made.
    for (const PlayerUnit* u : CommonData::instance->playerUnits) {
        const Vec2 p = u->transform().position();
        out.emplace_back(u->_unitType, p.x, p.y);
    }
    return out;
}

// Runs until the report of the battle is up (an idle battle is lost within a minute of game time).
void playToReport(lab::Session& s) {
    // The step limit keeps a battle that never ends from hanging the test. At 60 frames a second,
    // 20000 steps are about 333 seconds of game time.
    for (int i = 0; i < 20000 && !(BattleRecord::current && BattleRecord::current->ended); ++i) s.step();
    ASSERT_TRUE(BattleRecord::current && BattleRecord::current->ended);
    // Waits out the report's delay and half a second more, turned into frames at 60 a second. A
    // delay of 1 second would give 90 frames.
    s.run(static_cast<int>((BattleReport::kDelay + 0.5f) * 60.0f));
}

// The date decides the battle as the same whole numbers on every machine: these are pinned.
struct Pinned {
    // The next day is written out by hand so that the calendar arithmetic is checked against it,
    // not against itself. The pairs cross an ordinary day, the end of February in a common and in
    // a leap year, and a year's end.
    const char* date;
    const char* nextDay;
    int village;
    uint64_t randomState;
};
class DailyBattleOfADate : public ::testing::TestWithParam<Pinned> {};

TEST_P(DailyBattleOfADate, IsTheSameEverywhereAndDiffersFromTheNextDay) {
    const Pinned p = GetParam();
    const std::optional<daily::Battle> b = daily::battleOf(p.date);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->village, p.village);
    EXPECT_EQ(b->difficulty, Difficulty::Classic);
    EXPECT_EQ(b->randomState, p.randomState);
    // Asking again must give an equal battle: the result may depend on nothing but the date, so no
    // generator state may carry over between calls.
    EXPECT_EQ(daily::battleOf(p.date), b);
    const daily::Battle next = *daily::battleOf(p.nextDay);
    EXPECT_EQ(*daily::daysOf(p.nextDay), *daily::daysOf(p.date) + 1);
    EXPECT_NE(next.village, b->village);
    EXPECT_NE(next.randomState, b->randomState);
}

// Worked out apart from the game (days since 1970, then the splitmix64 finaliser).
INSTANTIATE_TEST_SUITE_P(Dates, DailyBattleOfADate,
                         ::testing::Values(Pinned{"2027-01-02", "2027-01-03", 0, 12397449092095949087ull},
                                           Pinned{"2027-02-28", "2027-03-01", 0, 17682912995833361408ull},
                                           Pinned{"2028-02-29", "2028-03-01", 0, 9720146979012595613ull},
                                           Pinned{"2028-12-31", "2029-01-01", 0, 2528054345185366764ull}));

// Days count from 1970-01-01. Thirty years of 365 days make 10950, and the seven leap days from
// 1972 to 1996 bring 2000-01-01 to 10957.
TEST(DailyBattle, OnlyWholeDatesOfThisEraNameABattle) {
    // The strings cover a missing digit, stray spaces, wrong separators, months 0 and 13, days
    // their month lacks, a year before 2000, and a sign or letter among the digits. 2100-02-29 is
    // there because a century year is a leap year only when 400 divides it.
    for (const char* bad :
         {"", "2027-1-02", "2027-01-2", " 2027-01-02", "2027-01-02 ", "2027/01/02", "2027-13-01", "2027-00-10",
          "2027-02-29", "2100-02-29", "2027-04-31", "1999-12-31", "+027-01-01", "2027-01-0x"})
        EXPECT_FALSE(daily::battleOf(bad)) << bad;
    // The first and last of these are the ends of the accepted range, and 2000-02-29 is the
    // century leap day that does exist.
    for (const char* good : {"2000-01-01", "2000-02-29", "2024-02-29", "2027-12-31", "9999-12-31"})
        EXPECT_TRUE(daily::battleOf(good)) << good;
    // Days follow one another without a gap across months, leap days and years.
    EXPECT_EQ(*daily::daysOf("2000-01-01"), 10957);
    // 2024 is a leap year, so the 29th lies between these dates and the difference is 2, not 1.
    EXPECT_EQ(*daily::daysOf("2024-03-01") - *daily::daysOf("2024-02-28"), 2);
    EXPECT_EQ(*daily::daysOf("2027-01-01") - *daily::daysOf("2026-12-31"), 1);
}

TEST(DailyBattle, CodesAreSevenLettersThatTellCrcsApart) {
    EXPECT_EQ(daily::codeOf(0), "0000000");
    // Seven characters of five bits have room for 35 bits, so a 32-bit value leaves only two bits
    // for the first one. All bits set therefore gives 3 in front and then six times the highest
    // digit, Z.
    EXPECT_EQ(daily::codeOf(0xFFFFFFFFu), "3ZZZZZZ");
    EXPECT_NE(daily::codeOf(0x12345678u), daily::codeOf(0x12345679u));
}

TEST(DailyBattleScene, TheSameInputSummonsTheSameHeroesOnTheDayAndOthersOnTheNext) {
    DataDir dir;
    auto first = dailyBattle(dir, "2027-01-02");
    const daily::Battle today = *daily::battleOf("2027-01-02");
    // The helper asked for village 2, while this date's pinned village is 0, so the check shows
    // that the date wins.
    EXPECT_EQ(CommonData::instance->subLocation, today.village);
    EXPECT_EQ(CommonData::instance->difficulty, Difficulty::Classic);
    EXPECT_EQ(first->recorder()->data().randomState, today.randomState);
    EXPECT_EQ(first->recorder()->data().daily, "2027-01-02");
    const auto heroes = summons(*first, 5);
    // Makes sure that the comparison below is between five real summons and not between two short
    // or empty lists.
    ASSERT_EQ(heroes.size(), 5u);
    // The battle's state is global, so this session is ended before another begins. The heroes
    // were copied as plain values and stay valid.
    first.reset();

    // Another run on the player's Relaxed, with another seed: the day's battle all the same.
    Loader::onLoaderCallback = nullptr;
    // The options are filled in by hand because this run needs its own seed, which the helper
    // doesn't take.
    lab::Options o;
    o.dataDir = dir.path.string();
    o.date = "2027-01-02";
    o.daily = true;
    o.seed = 99;
    o.difficulty = "relaxed";
    auto again = std::make_unique<lab::Session>(o);
    EXPECT_EQ(CommonData::instance->difficulty, Difficulty::Classic);
    EXPECT_EQ(summons(*again, 5), heroes);
    again.reset();

    auto next = dailyBattle(dir, "2027-01-03");
    EXPECT_NE(CommonData::instance->subLocation, today.village);
    EXPECT_NE(summons(*next, 5), heroes);
}

TEST(DailyBattleMap, TheButtonWaitsForTheFirstVillageAndStartsTheDaysBattle) {
    // The second argument of writeData is the progress saved: 0 for a player who has won no
    // village yet, 1 for one who has won the first.
    for (int achieved : {0, 1}) {
        DataDir dir;
        support::writeData(dir, 0, achieved, true);
        Loader::onLoaderCallback = nullptr;
        lab::Options o;
        o.scene = "map";
        o.dataDir = dir.path.string();
        o.date = "2027-01-03";
        o.difficulty = "relaxed";
        lab::Session s(o);
        s.run(5);
        EXPECT_EQ(s.state()["daily"]["buttonShown"], achieved == 1) << achieved;
        if (achieved == 0) continue;
        ASSERT_TRUE(s.press("dailyButton"));
        // The battle loads over several frames after the press, and CommonData's instance is null
        // on the map, so its appearance marks the battle's start. The limit of 400 steps turns a
        // button that leads nowhere into a failure.
        for (int i = 0; i < 400 && !CommonData::instance; ++i) s.step();
        ASSERT_TRUE(CommonData::instance);
        EXPECT_EQ(CommonData::instance->subLocation, daily::battleOf("2027-01-03")->village);
        EXPECT_EQ(CommonData::instance->difficulty, Difficulty::Classic);
        // Here the session was started without the daily option, so the flag can only come from
        // pressing the button.
        EXPECT_TRUE(GameParams::isDaily);
    }
}

TEST(DailyBattleScene, ALostDayIsCountedWithItsReplaysCodeAndTouchesNothingElse) {
    DataDir dir;
    support::writeData(dir, 0, 1, true);
    // The raw text is kept from before the battle, so the comparison at the end notices even a
    // rewrite that changes no more than the formatting.
    const std::string progress = support::readRaw(dir.data());
    auto s = dailyBattle(dir, "2027-01-02");
    playToReport(*s);
    const replay::Recorder& rec = *s->recorder();
    ASSERT_FALSE(rec.lastSaved().empty());
    // The code is worked out afresh from the bytes of the replay on disk, up to 1048576 of them,
    // and then compared with the one stored for the day. This ties the results file to that very
    // replay.
    const std::string code = replay::shareCodeOf(files::readFileBytes(rec.lastSaved(), 1 << 20).data);
    ASSERT_EQ(code.size(), 7u);

    const daily::ReadResult file = daily::read();
    ASSERT_EQ(file.status, daily::Status::Loaded);
    ASSERT_EQ(file.book.days.size(), 1u);
    const daily::Day& day = file.book.days[0];
    EXPECT_EQ(day.date, "2027-01-02");
    EXPECT_FALSE(day.best.won);
    EXPECT_EQ(day.tries, 1);
    EXPECT_EQ(day.code, code);
    EXPECT_EQ(day.best.waveReached, BattleRecord::current->waveReached());
    // No village record, no checkpoint, the progress file as it was.
    EXPECT_EQ(records::read().status, records::Status::Missing);
    EXPECT_FALSE(std::filesystem::exists(dir.file("Checkpoint.json")));
    // The progress file is compared only after the way back to the menu, so a save made on leaving
    // the battle would be noticed too.
    s->press("backToMenu");
    s->run(3);
    EXPECT_EQ(support::readRaw(dir.data()), progress);

    const nlohmann::json state = s->state()["daily"];
    EXPECT_EQ(state["days"][0]["code"], code);
}

TEST(DailyShareCard, TheReportWritesAPngOfTheCardNamedByTheReplaysCode) {
    DataDir dir;
    // An earlier day, for the report's rows.
    daily::Book earlier;
    daily::apply(earlier, "2026-12-31", {true, 16, 16, 400000, 7});
    // No session is running yet to choose the directory, so the path has to be set before the
    // earlier day is written.
    files::setPersistentDataPath(dir.path.string());
    ASSERT_TRUE(daily::write(earlier));

    auto s = dailyBattle(dir, "2027-01-02");
    playToReport(*s);
    DailyReport* report = s->scene()->findObject("DailyReport")->getComponent<DailyReport>();
    ASSERT_TRUE(report->sectionShown());
    const nlohmann::json state = s->state()["daily"];
    ASSERT_EQ(state["days"].size(), 2u);
    // Days are listed newest first, so the battle just lost takes row 0 and the earlier day row 1.
    EXPECT_EQ(state["days"][1]["date"], "2026-12-31");

    ASSERT_TRUE(s->press("shareCardButton"));
    const std::string path = report->cardWritten();
    ASSERT_FALSE(path.empty());
    const std::string code = daily::lastMarks()->code;
    EXPECT_EQ(code, replay::shareCodeOf(files::readFileBytes(s->recorder()->lastSaved(), 1 << 20).data));
    EXPECT_NE(path.find("daily-2027-01-02-" + code + ".png"), std::string::npos) << path;
    int w = 0, h = 0;
    ASSERT_TRUE(pictureSize(path, w, h));
    EXPECT_EQ(w, scenes::kCardW);
    EXPECT_EQ(h, scenes::kCardH);
    EXPECT_EQ(s->state()["daily"]["cardWritten"], path);

    // In the page the same card is also handed over as a download.
    std::string downloadedName, downloadedBytes;
    exchange::setStandIn(exchange::StandIn{[&](const std::string& name, const std::string& bytes) {
                                               downloadedName = name;
                                               downloadedBytes = bytes;
                                           },
                                           {}});
    ASSERT_TRUE(s->press("shareCardButton"));
    exchange::setStandIn(std::nullopt);
    EXPECT_EQ(downloadedName, "daily-2027-01-02-" + code + ".png");
    // The second press hands over the same bytes as the card file on disk, so the download and the
    // written picture can't differ.
    EXPECT_EQ(downloadedBytes, support::readRaw(path));
}

// A whole battle (slow): the bot wins the day's battle in the first village with energy to spare.
TEST(DailyWin, ADayWonOpensNoVillageAndSetsNoVillageRecord) {
    DataDir dir;
    // Progress 0 means that no village is won yet. An ordinary win in the first village would
    // raise it, which makes the unchanged 0 at the end a real check.
    support::writeData(dir, 0, 0, true);
    lab::PlayOptions play;
    play.daily = true;
    play.date = "2027-01-02";  // the first village
    play.extraEnergy = 30000;
    play.dataDir = dir.path.string();
    std::ostringstream report;
    lab::runPlay(play, report);
    ASSERT_EQ(nlohmann::json::parse(report.str())["outcome"], "won") << report.str();

    // runPlay has finished with its own session by now, so the directory is set again before the
    // results are read from it.
    files::setPersistentDataPath(dir.path.string());
    const daily::ReadResult file = daily::read();
    ASSERT_EQ(file.status, daily::Status::Loaded);
    ASSERT_EQ(file.book.days.size(), 1u);
    EXPECT_TRUE(file.book.days[0].best.won);
    // A win needs at least one fire life left; the file's reader refuses a won day with none.
    EXPECT_GT(file.book.days[0].best.fireLives, 0);
    EXPECT_EQ(file.book.days[0].code.size(), 7u);
    const std::vector<std::string> progress = support::records(dir.data());
    EXPECT_NE(std::find(progress.begin(), progress.end(), "achievedSubLocationStatic 0"), progress.end());
    EXPECT_EQ(records::read().status, records::Status::Missing);
}

// ---------------------------------------------------------------- the results file

TEST(DailyResults, ADayKeepsItsBestAndTheListItsNewestDays) {
    using daily::Result;
    // The ranking runs from worst to best. A win beats any loss, a loss at a later wave beats an
    // earlier one, and a win with more fire lives beats one with fewer. Time, the fourth number,
    // breaks ties in opposite directions: among losses the longer battle is better, among wins the
    // shorter.
    const Result lostEarly{false, 3, 16, 90000, 0}, lostLate{false, 9, 16, 300000, 0},
        lostLateLonger{false, 9, 16, 310000, 0}, wonScraped{true, 16, 16, 500000, 1},
        wonClean{true, 16, 16, 700000, 10}, wonCleanFaster{true, 16, 16, 650000, 10};
    const std::vector<Result> rising{lostEarly, lostLate, lostLateLonger, wonScraped, wonClean, wonCleanFaster};
    // Checks every ordered pair, including each result against itself. An equal result must not
    // count as better, so repeating a score is no new best.
    for (size_t i = 0; i < rising.size(); ++i)
        for (size_t j = 0; j < rising.size(); ++j) EXPECT_EQ(daily::better(rising[i], rising[j]), i > j) << i << j;

    daily::Book book;
    EXPECT_TRUE(daily::apply(book, "2027-01-02", lostLate).newBest);
    EXPECT_FALSE(daily::apply(book, "2027-01-02", lostEarly).newBest);
    EXPECT_TRUE(daily::apply(book, "2027-01-02", wonScraped).newBest);
    EXPECT_EQ(book.find("2027-01-02")->best, wonScraped);
    // Every attempt counts as a try, including the second one, which was worse and left the best
    // alone.
    EXPECT_EQ(book.find("2027-01-02")->tries, 3);

    for (int d = 1; d <= daily::kMaxDays + 5; ++d) {
        char date[32];  // room for any int, as the compiler counts
        // Every month is given 28 days, so each date is valid: d = 28 is 2026-01-28 and d = 29 is
        // 2026-02-01. This keeps to real months as long as d stays at or below 336.
        std::snprintf(date, sizeof date, "2026-%02d-%02d", 1 + (d - 1) / 28, 1 + (d - 1) % 28);
        daily::apply(book, date, lostEarly);
    }
    ASSERT_EQ(book.days.size(), static_cast<size_t>(daily::kMaxDays));
    // The day from 2027 went in first but is the newest, so it stays at the front while the oldest
    // days of 2026 drop out. The limit goes by date, not by order of arrival.
    EXPECT_EQ(book.days.front().date, "2027-01-02");
    EXPECT_TRUE(std::is_sorted(book.days.begin(), book.days.end(),
                               [](const daily::Day& a, const daily::Day& b) { return a.date > b.date; }));
    // Encoding and decoding must give back an equal book even when it is full, so the largest list
    // the book keeps is one the reader accepts.
    const daily::Decoded back = daily::decode(daily::encode(book));
    ASSERT_TRUE(back.book) << back.problem;
    EXPECT_EQ(*back.book, book);
}

// Each case makes its bad text from a freshly encoded good file, so the cases follow the format
// when it changes.
struct BadFile {
    const char* name;
    std::function<std::string(const std::string&)> spoil;  // from a good file's text
};

class DailyBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(DailyBadFile, IsRefusedAndKeptAsItWasBesideTheOtherFiles) {
    DataDir dir;
    support::writeData(dir, 0, 1, true);
    const std::string progress = support::readRaw(dir.data());
    // Once encoded, the days stand newest first: index 0 is the win of 2027-01-01 and index 1 the
    // loss of 2026-12-31. The edits in the cases below rely on these positions.
    daily::Book book;
    daily::apply(book, "2027-01-01", {true, 16, 16, 400000, 7});
    daily::apply(book, "2026-12-31", {false, 5, 16, 120000, 0});
    const std::string bad = GetParam().spoil(daily::encode(book));
    support::writeRaw(dir.file(daily::kFileName), bad);

    Loader::onLoaderCallback = nullptr;
    lab::Options o;
    o.scene = "map";
    o.dataDir = dir.path.string();
    o.date = "2027-01-02";
    // The bad file is in place before the session starts, because the refusal is expected from the
    // map's own start and not from a call made by the test.
    lab::Session s(o);
    s.run(3);
    const nlohmann::json state = s.state()["daily"];
    EXPECT_NE(state["refused"], "") << GetParam().name;
    EXPECT_TRUE(state["days"].empty());
    EXPECT_TRUE(SaveNotices::raised(SaveNotice::DailyRefused));
    // A refused file is moved aside: the usual name is free again, and the copy ending in .bad
    // holds exactly the bytes that were refused.
    EXPECT_FALSE(std::filesystem::exists(dir.file(daily::kFileName)));
    EXPECT_EQ(support::readRaw(dir.file(std::string(daily::kFileName) + ".bad")), bad);
    EXPECT_EQ(support::readRaw(dir.data()), progress);
}

// Changes the first match only and returns the text as it was when there is none. In that case the
// file would load normally and the test would fail, so a stale search string doesn't go unnoticed.
std::string replaceFirst(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Edits that keep the checksum right: the file's own sum recomputed over the spoilt days.
std::string resummed(const std::string& text, const std::function<void(nlohmann::json&)>& edit) {
    // The sum covers the compact dump of the days array, so it must be taken after the edit and in
    // that same form. With a matching sum, the refusal has to come from the checks on the fields
    // themselves.
    nlohmann::json file = nlohmann::json::parse(text);
    edit(file["days"]);
    file["checksum"] = checkpoint::checksumOf(file["days"].dump());
    return file.dump();
}

// The first five cases spoil the file as a whole. The trailing spaces of tooLarge are harmless to
// JSON, so only the size limit can refuse it, and flippedByte leaves the old sum in place. The
// other five keep the sum right and break one rule each: a day February lacks, wave 17 of 16, a
// win with no fire lives, letters the code's alphabet leaves out, and one date used twice. The
// names become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Spoilt, DailyBadFile,
    ::testing::Values(
        BadFile{"cut", [](const std::string& t) { return t.substr(0, t.size() / 2); }},
        BadFile{"flippedByte", [](const std::string& t) { return replaceFirst(t, "400000", "400001"); }},
        BadFile{"otherVersion", [](const std::string& t) { return replaceFirst(t, "\"version\":1", "\"version\":2"); }},
        BadFile{"garbage", [](const std::string&) { return std::string("\x01\xff garbage \x7f", 12); }},
        BadFile{"tooLarge", [](const std::string& t) { return t + std::string(daily::kMaxBytes, ' '); }},
        BadFile{"notADate",
                [](const std::string& t) { return resummed(t, [](auto& d) { d[0]["date"] = "2027-02-30"; }); }},
        BadFile{"waveBeyondTheBattle",
                [](const std::string& t) { return resummed(t, [](auto& d) { d[1]["waveReached"] = 17; }); }},
        BadFile{"winWithoutAFireTile",
                [](const std::string& t) { return resummed(t, [](auto& d) { d[0]["fireLives"] = 0; }); }},
        BadFile{"badCode", [](const std::string& t) { return resummed(t, [](auto& d) { d[0]["code"] = "ILOU000"; }); }},
        BadFile{"daysTwice",
                [](const std::string& t) { return resummed(t, [](auto& d) { d[1]["date"] = "2027-01-01"; }); }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
