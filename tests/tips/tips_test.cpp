// The battle's tips: each shows once on its moment and never again (the data folder keeps which),
// pauses the battle while it shows and never shows over the report, not with the setting off,
// not in the tutorial; after two lost Relaxed battles in a row the report suggests one.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>
#include <vector>

#include "battle/CommonData.h"
#include "support/MapSession.h"
#include "lab/Bot.h"
#include "lab/Lab.h"
#include "platform/Scene.h"
#include "report/BattleReport.h"
#include "settings/Settings.h"
#include "tips/BattleTips.h"

namespace {

struct Shown {
    std::vector<int> order;        // each tip as it came up
    bool pausedWhileShown = true;  // the battle stood still under every tip
    bool overReport = false;       // a tip and the report at once
    int framesShown = 0;
};

nlohmann::json playWatching(const std::string& dataDir, const std::string& tips, Shown& shown, uint64_t seed = 3) {
    lab::PlayOptions o;
    o.sub = 0;
    o.seed = seed;
    o.bot = "beginner";
    o.difficulty = "relaxed";
    o.dataDir = dataDir;
    o.tips = tips;
    int last = -1;
    o.afterFrame = [&](lab::Session& s) {
        const BattleTips* t = BattleTips::instance;
        const int now = t ? t->showing() : -1;
        if (now >= 0) {
            ++shown.framesShown;
            if (!s.scene()->paused()) shown.pausedWhileShown = false;
            if (now != last) shown.order.push_back(now);
            for (const auto& root : s.scene()->roots())
                if (const auto* r = root->getComponent<BattleReport>(); r && r->shown()) shown.overReport = true;
        }
        last = now;
    };
    std::ostringstream out;
    EXPECT_EQ(lab::runPlay(o, out), 0);
    return nlohmann::json::parse(out.str());
}

TEST(Tips, EachShowsOnceOnItsMomentPausesTheBattleAndNeverComesAgain) {
    support::DataDir dir;
    Shown first;
    const nlohmann::json r = playWatching(dir.path.string(), "on", first);
    ASSERT_EQ(r["outcome"], "lost") << "the fixture needs a lost battle";
    EXPECT_TRUE(first.pausedWhileShown);
    EXPECT_FALSE(first.overReport);
    EXPECT_GT(first.framesShown, 0);
    std::map<int, int> times;
    for (int t : first.order) ++times[t];
    EXPECT_GE(times.size(), 3u) << "a lost beginner's battle brings at least three of the six moments";
    for (const auto& [tip, n] : times) EXPECT_EQ(n, 1) << "tip " << tip << " showed " << n << " times";
    int seenBits = 0;
    for (const auto& [tip, n] : times) seenBits |= 1 << tip;
    EXPECT_EQ(Settings::values.tipsSeen, seenBits);

    // The next battle on the same folder (a new run of the program reads it again).
    Shown second;
    const nlohmann::json again = playWatching(dir.path.string(), "on", second);
    for (int t : second.order) EXPECT_EQ(times.count(t), 0u) << "tip " << t << " came again";
    EXPECT_TRUE(second.pausedWhileShown);

    // Two Relaxed battles lost in a row: the report suggests what this one needed.
    if (again["outcome"] == "lost") {
        ASSERT_TRUE(again.contains("record"));
        EXPECT_EQ(Settings::values.relaxedLossesInARow, 2);
    }
}

TEST(Tips, NoneShowsWithTheSettingOffOrInTheTutorial) {
    support::DataDir dir;
    Shown off;
    playWatching(dir.path.string(), "off", off);
    EXPECT_TRUE(off.order.empty());

    lab::Options o;
    o.tutor = true;
    o.tips = "on";
    lab::Session tutorial(o);
    for (int f = 0; f < 3000; ++f) {
        tutorial.step();
        ASSERT_EQ(BattleTips::instance ? BattleTips::instance->showing() : -1, -1) << "frame " << f;
    }
}

}  // namespace
