// The report of a won battle, driven through the real battle scene: its stars pop in one after
// another, "New best!" follows them the first time, the rows that set records carry a rosette,
// and the records file holds what the report showed.
#include <gtest/gtest.h>

#include "support/BattleRun.h"
#include "records/BattleOutcome.h"
#include "records/RecordsFile.h"
#include "records/ReportStars.h"
#include "report/BattleRecord.h"
#include "report/BattleReport.h"

namespace {

using namespace support;

bool shown(lab::Session& s, const std::string& name) {
    GameObject* o = s.scene()->findObject("ReportCanvas/BattleReport/Sheet/" + name);
    return o && o->activeInHierarchy();
}

TEST(ReportStars, AWonBattlesStarsPopInThenNewBestAndTheRecordRowsAreMarked) {
    ScratchDir dir("report");
    auto s = battle(dir.path, 0, 16, "classic");
    lab::BotPlayer bot(*s);
    ASSERT_EQ(playToEnd(*s, bot), "won");
    const int stars = records::starsFor(true, records::fireHPLeft());
    ASSERT_GT(stars, 0);
    ReportStars* view = find<ReportStars>(*s);
    ASSERT_NE(view, nullptr);
    BattleReport* report = find<BattleReport>(*s);
    while (!report->shown()) s->step();
    // The first star lands at once, the others one after another; "New best!" only after them.
    s->step();
    EXPECT_EQ(view->starsShown(), 1);
    EXPECT_FALSE(view->newBestShown());
    s->run(static_cast<int>(ReportStars::kStarGap * 60.0f * static_cast<float>(stars) + 30.0f));
    EXPECT_EQ(view->starsShown(), stars);
    EXPECT_TRUE(view->newBestShown());
    // A first win sets every record it can: time, mana spent, monsters, merge level; the wave row
    // belongs to endless battles.
    for (int row : {0, 2, 4, 6}) EXPECT_TRUE(shown(*s, "recordMark" + std::to_string(row))) << row;
    EXPECT_FALSE(shown(*s, "recordMark1"));

    const records::ReadResult file = records::read();
    ASSERT_EQ(file.status, records::Status::Loaded) << file.problem;
    const records::Entry& e = file.book.at(0, Difficulty::Classic);
    EXPECT_EQ(e.stars, stars);
    EXPECT_EQ(e.mostDestroyed, BattleRecord::current->enemiesDestroyed);
    EXPECT_EQ(e.fewestManaSpent, BattleRecord::current->manaSpent);
    EXPECT_DOUBLE_EQ(e.fastestWin, BattleRecord::current->timePlayed);
}

}  // namespace
