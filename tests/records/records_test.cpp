// Stars and records: the star rule, records replaced only by better ones, and the records file
// written and read back, every damaged form of it refused.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "checkpoint/CheckpointFile.h"
#include "records/RecordsFile.h"

namespace {

using records::Book;
using records::Outcome;

// One row of the rule: whether the battle was won, the fire's hit points left, and the stars
// expected.
struct StarCase {
    bool won;
    int hpLeft;
    int stars;
};
class StarRule : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarRule, FireTilesLeftGiveTheStars) {
    const StarCase c = GetParam();
    EXPECT_EQ(records::starsFor(c.won, c.hpLeft), c.stars);
}
// The cases stand on both sides of each step: 10 gives 3 stars, 9 and 6 give 2, 5 and 1 give 1. A
// lost battle gives none, even with all 10 left.
INSTANTIATE_TEST_SUITE_P(LivesLeft, StarRule,
                         ::testing::Values(StarCase{true, 10, 3}, StarCase{true, 9, 2}, StarCase{true, 6, 2},
                                           StarCase{true, 5, 1}, StarCase{true, 1, 1}, StarCase{false, 10, 0},
                                           StarCase{false, 4, 0}));

// The village is always 1 and the difficulty is left at its default, which the tests read back as
// Classic. Callers change the fields they need afterwards.
Outcome win(int hpLeft, double seconds, long long mana, int merge, int destroyed) {
    Outcome o;
    o.village = 1;
    o.won = true;
    o.fireHPLeft = hpLeft;
    o.timePlayed = seconds;
    o.manaSpent = mana;
    o.highestMergeLevel = merge;
    o.enemiesDestroyed = destroyed;
    return o;
}

TEST(Records, AWorseWinKeepsTheBetterStarsAndEachRecordIsReplacedOnlyByABetterOne) {
    Book book;
    // apply compares the battle with the book, updates the book and returns marks for what was
    // beaten. Against an empty entry every mark is set, so a missing time or mana record must not
    // count as one to beat.
    const records::Marks first = records::apply(book, win(10, 300.0, 900, 3, 200));
    EXPECT_EQ(first.stars, 3);
    EXPECT_TRUE(first.newBestStars && first.fastestWin && first.fewestManaSpent && first.highestMergeLevel &&
                first.mostDestroyed);

    // Worse in every way: nothing changes, nothing is marked.
    const records::Marks worse = records::apply(book, win(5, 400.0, 1200, 2, 150));
    // `stars` is what this battle earned, while `previousStars` is the best held before it; the
    // book keeps the better of the two.
    EXPECT_EQ(worse.stars, 1);
    EXPECT_EQ(worse.previousStars, 3);
    EXPECT_FALSE(worse.any());
    const records::Entry& e = book.at(1, Difficulty::Classic);
    EXPECT_EQ(e.stars, 3);
    EXPECT_EQ(e.fastestWin, 300.0);
    EXPECT_EQ(e.fewestManaSpent, 900);

    // Better in two rows only: those two are replaced and marked. An equal value is no record.
    const records::Marks mixed = records::apply(book, win(10, 250.0, 900, 3, 201));
    // Full hit points give 3 stars again, which only equals the best. Time falls from 300 to 250
    // and monsters rise from 200 to 201, while mana and merge level stay equal.
    EXPECT_FALSE(mixed.newBestStars);
    EXPECT_TRUE(mixed.fastestWin);
    EXPECT_FALSE(mixed.fewestManaSpent);
    EXPECT_FALSE(mixed.highestMergeLevel);
    EXPECT_TRUE(mixed.mostDestroyed);
    EXPECT_EQ(book.at(1, Difficulty::Classic).fastestWin, 250.0);

    // A defeat earns no stars and sets no win record, though it may destroy the most monsters.
    Outcome loss = win(0, 100.0, 10, 5, 500);
    // The time of 100 and the mana of 10 would beat the book, so only the defeat can keep them
    // out. Merge level 5 against 3 and 500 monsters against 201 do count.
    loss.won = false;
    const records::Marks lost = records::apply(book, loss);
    EXPECT_EQ(lost.stars, 0);
    EXPECT_FALSE(lost.fastestWin || lost.fewestManaSpent || lost.newBestStars);
    EXPECT_TRUE(lost.highestMergeLevel && lost.mostDestroyed);
    EXPECT_EQ(book.at(1, Difficulty::Classic).fastestWin, 250.0);

    // Each difficulty keeps its own.
    EXPECT_EQ(book.at(1, Difficulty::Relaxed), records::Entry{});
}

TEST(Records, AnEndlessBattleSetsOnlyItsBestScore) {
    Book book;
    Outcome o;
    o.village = 2;
    o.endless = true;
    o.wavesBeaten = 31;
    o.enemiesDestroyed = 5000;
    EXPECT_TRUE(records::apply(book, o).endlessBest);
    o.wavesBeaten = 30;
    EXPECT_FALSE(records::apply(book, o).endlessBest);
    // The whole entry is compared, so the 5000 monsters destroyed must have left no trace in it.
    records::Entry expected;
    expected.endlessBest = 31;
    EXPECT_EQ(book.at(2, Difficulty::Classic), expected);
}

// Fills one entry in each village: village 0 has a relaxed win with 3 stars, village 1 a classic
// win with 2, and village 2 only an endless score of 44. The damaged files below rely on these
// places and values.
Book sample() {
    Book book;
    records::apply(book, win(8, 812.25, 4321, 4, 777));
    Outcome relaxed = win(10, 600.5, 100, 5, 900);
    relaxed.village = 0;
    relaxed.difficulty = Difficulty::Relaxed;
    records::apply(book, relaxed);
    Outcome endless;
    endless.village = 2;
    endless.endless = true;
    endless.wavesBeaten = 44;
    records::apply(book, endless);
    return book;
}

TEST(RecordsFile, WhatIsWrittenIsReadBack) {
    const records::Decoded d = records::decode(records::encode(sample()));
    ASSERT_TRUE(d.book) << d.problem;
    // sample() builds a new book on each call, so this compares with a fresh one. The fractions in
    // its times show that they are not rounded to whole seconds.
    EXPECT_EQ(*d.book, sample());
}

// The sample's records changed and signed again, so that only the change is wrong.
std::string resigned(const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json f = nlohmann::json::parse(records::encode(sample()));
    change(f["records"]);
    // The checksum covers only the text of "records" and must be worked out after the change; then
    // the range and agreement checks are reached instead of the checksum's refusal.
    f["checksum"] = checkpoint::checksumOf(f["records"].dump());
    return f.dump();
}

// `bytes` is a function, so the file is built when its test runs. `problem` is only a part of the
// message expected.
struct BadFile {
    const char* name;
    std::function<std::string()> bytes;
    const char* problem;
};
class RefusedRecords : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusedRecords, AreRefusedWhole) {
    const records::Decoded d = records::decode(GetParam().bytes());
    // One bad field is enough to give no book at all, and the reason must name the right fault,
    // not just any.
    EXPECT_FALSE(d.book);
    EXPECT_NE(d.problem.find(GetParam().problem), std::string::npos) << d.problem;
}
// Values are picked just past what is allowed: the sample's merge level of 5 is accepted and 6 is
// not. Stars given to village 2 have no win behind them, and erasing index 2 leaves two villages
// of three.
INSTANTIATE_TEST_SUITE_P(
    Damaged, RefusedRecords,
    ::testing::Values(
        BadFile{"cut", [] { return records::encode(sample()).substr(0, 100); }, "not JSON"},
        BadFile{"wrongChecksum",
                [] {
                    nlohmann::json f = nlohmann::json::parse(records::encode(sample()));
                    // The sample has 2 stars here and 3 is also a possible value, so only the
                    // checksum can tell that the file was changed.
                    f["records"][1]["classic"]["stars"] = 3;
                    return f.dump();
                },
                "checksum"},
        BadFile{"otherVersion",
                [] {
                    nlohmann::json f = nlohmann::json::parse(records::encode(sample()));
                    // The version lies outside the part that is signed, so the checksum still
                    // holds and the version alone causes the refusal.
                    f["version"] = 7;
                    return f.dump();
                },
                "another version"},
        BadFile{"fourStars", [] { return resigned([](nlohmann::json& r) { r[1]["classic"]["stars"] = 4; }); },
                "stars out of range"},
        BadFile{"mergeLevelSix",
                [] { return resigned([](nlohmann::json& r) { r[0]["relaxed"]["highestMergeLevel"] = 6; }); },
                "highestMergeLevel"},
        BadFile{"negativeTime", [] { return resigned([](nlohmann::json& r) { r[1]["classic"]["fastestWin"] = -5; }); },
                "fastestWin"},
        BadFile{"starsWithoutAWin", [] { return resigned([](nlohmann::json& r) { r[2]["classic"]["stars"] = 2; }); },
                "do not agree"},
        BadFile{"twoVillages", [] { return resigned([](nlohmann::json& r) { r.erase(2); }); }, "per village"},
        BadFile{"textForANumber",
                [] { return resigned([](nlohmann::json& r) { r[2]["classic"]["endlessBest"] = "44"; }); },
                "not whole"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
