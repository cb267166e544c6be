// The battle's record counts what the battle did. The lab's bot plays whole battles through taps
// and drags while the test keeps its own books frame by frame from what a player could see: the
// enemies on the field and their hit points, the mana, the analytics events. At the end the
// record, the lab's state and the report panel agree with those books.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/EnemyUnit.h"
#include "lab/Lab.h"
#include "lab/Bot.h"
#include "report/BattleRecord.h"
#include "report/BattleReport.h"
#include "report/ReportTexts.h"
#include "support/BattleField.h"

namespace {

// The test's own account, kept from the field after every frame.
struct Books {
    std::map<const EnemyUnit*, int> hpBefore;  // enemies on the field after the last frame
    long long hpLost = 0;                      // hit points enemies lost, down to 0 at most
    int enemiesGone = 0;
    int energyStart = -1;
    bool energyAgreed = true;  // energy == start + earned - spent after every frame
    int frames = 0;

    void observe(lab::Session& s) {
        const CommonData& cd = *CommonData::instance;
        const BattleRecord* r = BattleRecord::current;
        ++frames;
        std::map<const EnemyUnit*, int> now;
        for (const EnemyUnit* e : cd.enemyUnitsAll) {
            // A new enemy enters with its full hit points; waves start only on an empty field,
            // so no enemy's object is reused within a frame.
            auto it = hpBefore.find(e);
            const int before = it != hpBefore.end() ? it->second : static_cast<int>(e->maxHP);
            hpLost += before - std::max(e->HP, 0);
            now[e] = std::max(e->HP, 0);
        }
        for (const auto& [e, hp] : hpBefore)
            if (!now.count(e)) {
                hpLost += hp;  // died: it lost whatever it still had
                ++enemiesGone;
            }
        hpBefore = std::move(now);
        if (energyStart < 0) energyStart = cd.energyOnStart;
        if (r && cd.energy != energyStart + r->manaEarned - r->manaSpent) energyAgreed = false;
        (void)s;
    }
};

struct PlayCase {
    int sub;
    uint64_t seed;
    std::string bot;
    std::string outcome;
};
std::ostream& operator<<(std::ostream& os, const PlayCase& c) {
    return os << "sub-location " << c.sub << ", seed " << c.seed << ", " << c.bot << " bot";
}

class RecordOfABattle : public ::testing::TestWithParam<PlayCase> {};

TEST_P(RecordOfABattle, CountsWhatTheBattleDid) {
    const PlayCase c = GetParam();
    Books books;
    nlohmann::json lastState;
    lab::PlayOptions o;
    o.sub = c.sub;
    o.seed = c.seed;
    o.bot = c.bot;
    o.afterFrame = [&](lab::Session& s) {
        books.observe(s);
        // The books of the last frame, before the session goes.
        if (!GameController::instance->gameIsOn) lastState = s.state();
    };
    std::ostringstream out;
    ASSERT_EQ(lab::runPlay(o, out), 0);
    const nlohmann::json play = nlohmann::json::parse(out.str());
    ASSERT_EQ(play["outcome"], c.outcome) << play.dump(2);
    ASSERT_TRUE(play.contains("record"));
    const nlohmann::json& r = play["record"];

    // Kills are the enemies that left the field; the heroes' harm by type, the tiles' harm and
    // nothing else add up to every hit point the enemies lost.
    EXPECT_EQ(r["enemiesDestroyed"].get<int>(), books.enemiesGone);
    EXPECT_EQ(r["enemiesDestroyed"].get<int>(), play["enemiesKilled"].get<int>());
    long long bySlot = 0;
    for (const auto& h : r["harmBySlot"]) bySlot += h.get<long long>();
    EXPECT_EQ(bySlot, r["heroHarm"].get<long long>());
    EXPECT_EQ(r["harmOther"].get<long long>(), 0) << "every hit point lost has a hero or a tile behind it";
    EXPECT_EQ(bySlot + r["harmByTiles"].get<long long>(), books.hpLost);

    // Mana: after every frame the energy was the start plus what was earned less what was spent,
    // and the earning and spending match the bot's own view of the energy's ups and downs.
    // (The bot sees only each frame's net change, so its sums are at most the record's.)
    EXPECT_TRUE(books.energyAgreed);
    const long long earned = r["manaEarned"].get<long long>(), spent = r["manaSpent"].get<long long>();
    EXPECT_EQ(earned - spent, play["energyEarned"].get<long long>() - play["energySpent"].get<long long>());
    EXPECT_GE(earned, play["energyEarned"].get<long long>());
    EXPECT_GE(spent, play["energySpent"].get<long long>());
    if (c.bot == "greedy") {
        EXPECT_GT(spent, 0);
    }

    // Merges, the highest level and the mega attacks: the bot's drags and the analytics events.
    const auto events = play["events"].get<std::vector<std::string>>();
    EXPECT_EQ(r["merges"].get<int>(), std::count(events.begin(), events.end(), "Merge"));
    EXPECT_EQ(r["highestMergeLevel"].get<int>(), play["highestMergeLevel"].get<int>());
    EXPECT_EQ(r["megaAttacks"].get<int>(), std::count(events.begin(), events.end(), "SuperHit"));
    EXPECT_EQ(r["powerUps"].get<int>(), std::count(events.begin(), events.end(), "PowerUp"));

    // The waves and the time on the clock.
    EXPECT_EQ(r["waveReached"].get<int>(), play["wavesReached"].get<int>());
    EXPECT_EQ(r["wavesInBattle"].get<int>(), play["wavesTotal"].get<int>());
    EXPECT_NEAR(r["timePlayed"].get<double>(), play["gameSeconds"].get<double>(), 2.0 / 60.0);
    EXPECT_TRUE(r["ended"].get<bool>());
    EXPECT_EQ(r["won"].get<bool>(), c.outcome == "won");

    // The lab's state shows the same record.
    ASSERT_TRUE(lastState.contains("record"));
    EXPECT_EQ(lastState["record"]["enemiesDestroyed"], r["enemiesDestroyed"]);
    EXPECT_EQ(lastState["record"]["harmBySlot"], r["harmBySlot"]);
}

INSTANTIATE_TEST_SUITE_P(Battles, RecordOfABattle,
                         ::testing::Values(PlayCase{0, 16, "greedy", "won"}, PlayCase{1, 2, "greedy", "lost"},
                                           PlayCase{0, 3, "idle", "lost"}));

// The report panel: it comes a moment after the end message, shows the record's numbers, and
// the clock stops with the battle.
class ReportPanel : public ::testing::Test {
protected:
    void SetUp() override {
        session = support::startBattle(0, 3);
        // Nobody defends: the first fire tile falls within the first wave.
        for (int i = 0; i < 60 * 60 && GameController::instance->gameIsOn; ++i) session->step();
        ASSERT_FALSE(GameController::instance->gameIsOn);
    }
    BattleReport* report() {
        for (const auto& r : session->scene()->roots())
            if (auto* rep = r->getComponent<BattleReport>()) return rep;
        return nullptr;
    }
    std::string text(const std::string& path) {
        GameObject* o = session->scene()->findObject("ReportCanvas/BattleReport/Sheet/" + path);
        return o && o->getComponent<TextLabel>() ? o->getComponent<TextLabel>()->text : "<none>";
    }
    std::unique_ptr<lab::Session> session;
};

TEST_F(ReportPanel, ComesAfterTheEndMessageWithTheRecordsNumbersAndTheClockStopped) {
    ASSERT_NE(report(), nullptr);
    const BattleRecord& r = *BattleRecord::current;
    EXPECT_TRUE(GameController::instance->messagePanel->activeInHierarchy()) << "the end message comes first";
    EXPECT_FALSE(report()->shown());
    const double clock = r.timePlayed;
    session->run(static_cast<int>(BattleReport::kDelay * 60.0f) + 2);
    ASSERT_TRUE(report()->shown());
    EXPECT_DOUBLE_EQ(r.timePlayed, clock) << "the clock stops when the battle ends";
    EXPECT_EQ(text("outcomeText"), "Defeat...");
    EXPECT_EQ(text("villageText"), "Greenfield");
    EXPECT_EQ(text("rowValue1"), "1 / 16");
    EXPECT_EQ(text("rowValue2"), std::to_string(r.enemiesDestroyed));
    EXPECT_EQ(text("rowValue3"), std::to_string(r.manaEarned));
    // Nothing of the field is drawn over it: the alerts and the damage numbers are put away.
    EXPECT_FALSE(session->scene()->findObject("Canvas/PauseAlerts")->activeInHierarchy());
    EXPECT_FALSE(session->scene()->findObject("DamageNumbersCanvas")->activeInHierarchy());
    // Try again: the same sub-location from its start, through the loading screen.
    const BattleRecord* old = BattleRecord::current;
    ASSERT_TRUE(session->press("reportTryAgainButton"));
    auto fresh = [&] { return BattleRecord::current && BattleRecord::current != old; };
    for (int i = 0; i < 30 && !fresh(); ++i) session->step();
    ASSERT_TRUE(fresh());
    EXPECT_FALSE(BattleRecord::current->ended);
    EXPECT_EQ(CommonData::instance->subLocation, 0);
    EXPECT_EQ(CommonData::instance->energy, CommonData::instance->energyOnStart);
}

TEST_F(ReportPanel, TheRecordStopsWithTheBattleWhileTheSchedulerRunsOn) {
    const BattleRecord& r = *BattleRecord::current;
    const auto before = session->state()["record"];
    const std::string label =
        session->scene()->findObject("Canvas/WaveOfAll/waveOfAllText")->getComponent<TextLabel>()->text;
    // Fires burn on after a defeat: the last monsters go, the scheduler's pause runs out and the
    // next wave starts on the stilled field.
    const int left = session->state()["AttackWaves"]["totalWavesLeft"];
    const std::vector<EnemyUnit*> enemies = CommonData::instance->enemyUnitsAll;
    for (EnemyUnit* e : enemies) e->reduceHP(e->HP, {0, hits::Kind::Fire});
    session->run(60 * 40);
    EXPECT_LT(session->state()["AttackWaves"]["totalWavesLeft"].get<int>(), left) << "a wave came after the end";
    EXPECT_EQ(session->state()["record"], before);
    EXPECT_EQ(r.waveReached(), 1);
    EXPECT_EQ(session->scene()->findObject("Canvas/WaveOfAll/waveOfAllText")->getComponent<TextLabel>()->text, label);
}

// Every row of the panel says its own number of the record: a battle in which earned and spent
// mana, merges, mega attacks and kills all differ, shown mid-battle from the same record.
TEST(ReportRows, EachShowsTheValueOfItsOwnRecordEntry) {
    lab::Options o;
    o.sub = 0;
    o.seed = 16;
    lab::Session s(o);
    lab::BotPlayer bot(s);
    for (int f = 0; f < 60 * 150; ++f) {
        bot.act();
        s.step();
    }
    const BattleRecord& r = *BattleRecord::current;
    ASSERT_NE(r.manaEarned, r.manaSpent);
    ASSERT_NE(r.enemiesDestroyed, r.manaEarned);
    ASSERT_GT(r.merges, 0);
    ASSERT_NE(r.merges, r.megaAttacks);
    ASSERT_NE(r.merges, r.highestMergeLevel);
    BattleReport* report = nullptr;
    for (const auto& root : s.scene()->roots())
        if (auto* rep = root->getComponent<BattleReport>()) report = rep;
    ASSERT_NE(report, nullptr);
    report->show();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {reportText::timePlayed(), reportText::clock(r.timePlayed)},
        {reportText::waveReached(), std::to_string(r.waveReached()) + " / " + std::to_string(r.wavesInBattle())},
        {reportText::enemiesDestroyed(), std::to_string(r.enemiesDestroyed)},
        {reportText::manaEarned(), std::to_string(r.manaEarned)},
        {reportText::manaSpent(), std::to_string(r.manaSpent)},
        {reportText::merges(), std::to_string(r.merges)},
        {reportText::highestMergeLevel(), std::to_string(r.highestMergeLevel)},
        {reportText::megaAttacks(), std::to_string(r.megaAttacks)},
    };
    std::vector<std::pair<std::string, std::string>> shown;
    for (size_t i = 0; i < report->rowNames.size() && i < report->rowValues.size(); ++i)
        shown.emplace_back(report->rowNames[i]->text, report->rowValues[i]->text);
    EXPECT_EQ(shown, expected);
    for (size_t slot = 0; slot < 5; ++slot)
        EXPECT_EQ(report->harmValues[slot]->text, std::to_string(r.harmBySlot[slot])) << "hero slot " << slot;
}

}  // namespace
