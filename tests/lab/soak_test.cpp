// Random play through the real input paths must keep the battle's shared records consistent and
// must never crash; the same seed and input must give the same battle, frame for frame.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "battle/CommonData.h"
#include "lab/Lab.h"
#include "lab/Tools.h"

namespace {

TEST(Soak, RandomPlayKeepsTheRecordsConsistent) {
    lab::SoakOptions o;
    o.battles = 6;  // two of each sub-location; the lab runs hundreds by hand
    o.seed = 101;
    o.frames = 12000;
    std::ostringstream out;
    EXPECT_EQ(lab::runSoak(o, out), 0) << out.str();
    EXPECT_NE(out.str().find("\"failures\":0"), std::string::npos) << out.str();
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
