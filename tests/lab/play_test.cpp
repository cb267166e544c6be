// The bot plays whole battles through taps and drags only; a battle of the first village can be
// won that way, and its report tells how.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>

#include "battle/CommonData.h"
#include "lab/Bot.h"
#include "lab/Lab.h"

namespace {

// Battles are run here by lab::runPlay, which must return 0 and writes a JSON report that the
// tests parse and check. This helper does so for the default bot, given a village index, a seed
// and a difficulty. The beginner's test calls runPlay itself, because it also picks the bot and
// hooks into the frames.
nlohmann::json play(int sub, uint64_t seed, const std::string& difficulty = "classic") {
    lab::PlayOptions o;
    o.sub = sub;
    o.seed = seed;
    o.difficulty = difficulty;
    std::ostringstream out;
    EXPECT_EQ(lab::runPlay(o, out), 0);
    return nlohmann::json::parse(out.str());
}

TEST(Play, TheBotWinsABattleOfTheFirstVillage) {
    const nlohmann::json r = play(0, 16);
    ASSERT_EQ(r["outcome"], "won") << r.dump(2);
    EXPECT_EQ(r["wavesReached"], r["wavesTotal"]);
    EXPECT_GT(r["merges"].get<int>(), 0);
    EXPECT_GT(r["enemiesKilled"].get<int>(), 1000);
    EXPECT_GT(r["energySpent"].get<int>(), 0);
    const auto events = r["events"].get<std::vector<std::string>>();
    EXPECT_EQ(std::count(events.begin(), events.end(), "zero_SubLocation_Win"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "zero_SubLocation_Lose"), 0);
}

TEST(Play, OnRelaxedTheBotWinsTheThirdVillageAndItsFinalBosses) {
    const nlohmann::json r = play(2, 1, "relaxed");
    ASSERT_EQ(r["outcome"], "won") << r.dump(2);
    EXPECT_EQ(r["difficulty"], "relaxed");
    EXPECT_EQ(r["wavesReached"], 22);
    const auto events = r["events"].get<std::vector<std::string>>();
    EXPECT_EQ(std::count(events.begin(), events.end(), "second_SubLocation_Win"), 1);
}

// The beginner buys at most once every 1.5 s and the same seed plays the same battle; on Relaxed
// it wins the first village.
TEST(Play, TheBeginnerKeepsItsPaceIsRepeatableAndWinsTheFirstVillageOnRelaxed) {
    lab::PlayOptions o;
    o.bot = "beginner";
    o.difficulty = "relaxed";
    // The start values keep the first frame and the first purchase out of the result: -1 means no
    // energy seen yet, and -1000 puts the first purchase at least 1000 frames from an earlier one.
    int lastEnergy = -1, lastPurchase = -1000, closest = 1 << 30, purchases = 0;
    o.afterFrame = [&](lab::Session& s) {
        const int e = CommonData::instance->energy;
        // A purchase shows as a drop in energy between two frames. With drops at frames 201 and
        // 291 the gap is 90, the smallest allowed: 1.5 s at 60 frames a second.
        if (lastEnergy >= 0 && e < lastEnergy) {
            closest = std::min(closest, s.frame() - lastPurchase);
            lastPurchase = s.frame();
            ++purchases;
        }
        lastEnergy = e;
    };
    std::ostringstream first, second;
    ASSERT_EQ(lab::runPlay(o, first), 0);
    const nlohmann::json r = nlohmann::json::parse(first.str());
    EXPECT_EQ(r["outcome"], "won") << r.dump(2);
    EXPECT_EQ(r["bot"], "beginner");
    EXPECT_GT(purchases, 20);
    EXPECT_GE(closest, 90) << "two purchases closer than 1.5 s";
    // The replay keeps the same options but drops the hook, so the counters stay those of the
    // first run.
    o.afterFrame = nullptr;
    ASSERT_EQ(lab::runPlay(o, second), 0);
    const nlohmann::json again = nlohmann::json::parse(second.str());
    EXPECT_EQ(again["gameSeconds"], r["gameSeconds"]);
    EXPECT_EQ(again["record"], r["record"]);
}

}  // namespace
