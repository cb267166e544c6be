// Random play through the real input paths must keep the battle's shared records consistent and
// must never crash, across battles left for the map, won battles and program restarts; the same
// seed and input must give the same battle, frame for frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "lab/Lab.h"
#include "lab/Bot.h"
#include "lab/Soak.h"
#include "flow/MapLayout.h"
#include "flow/SceneIndex.h"

namespace {

// The soak's lines, one per battle, then the totals.
std::vector<nlohmann::json> soakLines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(Soak, RandomPlayKeepsTheRecordsConsistentAcrossLeavingWinningAndRestarting) {
    lab::SoakOptions o;
    o.battles = 6;  // the lab runs hundreds by hand
    o.seed = 101;
    o.frames = 12000;
    std::ostringstream out;
    EXPECT_EQ(lab::runSoak(o, out), 0) << out.str();
    const auto lines = soakLines(out.str());
    ASSERT_EQ(lines.size(), 7u) << out.str();
    EXPECT_EQ(lines.back()["failures"], 0) << out.str();
    std::set<std::string> ways;
    int won = 0, backOnTheMap = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        ways.insert(lines[i]["way"].get<std::string>());
        won += lines[i]["outcome"] == "won";
        backOnTheMap += lines[i]["outcome"] == "won" || lines[i]["outcome"] == "lost";
    }
    // A battle started by the program, battles reached from the map after the one before, and a
    // program started again on the same data folder; a won battle's progress is saved, which the
    // soak checks after the win and again after the restart.
    EXPECT_EQ(ways, (std::set<std::string>{"start", "map", "restart"})) << out.str();
    EXPECT_GE(won, 1) << out.str();
    EXPECT_EQ(backOnTheMap, 6) << out.str();
}

TEST(Soak, ExtraEnergyIsAddedOnceToEveryBattleOfTheSessionAndNothingElseChanges) {
    lab::Options plain;
    lab::Options generous;
    generous.extraEnergy = 1000;
    lab::Session a(plain);
    a.run(2);
    const int start = CommonData::instance->energy;
    EXPECT_EQ(start, CommonData::instance->energyOnStart);
    const int unitCost = GameController::instance->energyToNextUnitAdd;
    a.run(1);  // nothing more comes on later frames of the same battle than without it
    const int later = CommonData::instance->energy;

    lab::Session b(generous);
    b.run(2);
    EXPECT_EQ(CommonData::instance->energy, start + 1000);
    EXPECT_EQ(CommonData::instance->energyOnStart, start);
    EXPECT_EQ(GameController::instance->energyToNextUnitAdd, unitCost);
    b.run(1);
    EXPECT_EQ(CommonData::instance->energy, later + 1000);
    EXPECT_EQ(b.state()["lab"]["extraEnergy"], 1000);

    // The next battle of the session, reached from the map, gets it once too.
    GameController::instance->EndGame(false);
    b.run(1);
    ASSERT_TRUE(b.press("backToMenu"));
    for (int i = 0; i < 200 && b.app().scenes().activeSceneIndex() != scenes::kMap; ++i) b.run(1);
    b.run(2);
    b.tap(scenes::map::kVillages[0], true);
    for (int i = 0; i < 200 && !(GameController::instance && GameController::instance->isStarted()); ++i) b.run(1);
    ASSERT_NE(GameController::instance, nullptr);
    ASSERT_EQ(b.app().scenes().activeSceneIndex(), scenes::kBattle);
    const auto events = b.events();
    ASSERT_NE(std::find(events.begin(), events.end(), "zero_SubLocation_Start"), events.end());  // the village's tap
    b.run(1);
    EXPECT_EQ(CommonData::instance->energy, CommonData::instance->energyOnStart + 1000);
}

TEST(Soak, CheckInvariantsSeesABrokenRecord) {
    lab::Options o;
    lab::Session s(o);
    s.run(2);
    EXPECT_EQ(lab::checkInvariants(s.scene()), "");
    // A free-tile entry with no tile under it is what a lost update would leave.
    CommonData::instance->castlePointsWithNoUnits.push_back({12.0f, 12.0f});
    EXPECT_NE(lab::checkInvariants(s.scene()).find("has no tile"), std::string::npos);
}

TEST(Soak, SameSeedSameBattle) {
    auto play = [](uint64_t seed) {
        lab::PlayOptions o;
        o.sub = 1;
        o.seed = seed;
        o.maxMinutes = 3.0;
        std::ostringstream out;
        lab::runPlay(o, out);
        return out.str();
    };
    const std::string a = play(5), b = play(5);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, play(6));
}

}  // namespace
