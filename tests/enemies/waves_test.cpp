// The wave scheduler playing whole battles: each sub-location's table wave by wave, with every
// enemy killed by harm as soon as it arrives. Checked as a player would see it through the lab:
// what comes from which edge, the bosses and their escorts, the bonuses, the pauses and their
// alerts, the horn, the waves-left counter and the victory after the last bonus.
#include <map>
#include <ostream>
#include <string>

#include "battle/GameParams.h"
#include "castle/CastleFire.h"
#include "support/BattleField.h"

namespace {

using support::EnemyField;

// One wave of the order of play.
struct Step {
    enum Kind { Regular, MiniBossWave, FinalWave } kind;
    int key;
    int record;  // Regular only
};

std::vector<Step> orderOfPlay(const WaveTable& table) {
    std::vector<Step> out;
    for (const auto& [key, records] : table) {
        for (int i = 0; i < static_cast<int>(records.size()); ++i) out.push_back({Step::Regular, key, i});
        out.push_back({Step::MiniBossWave, key, -1});
    }
    out.push_back({Step::FinalWave, table.rbegin()->first, -1});
    return out;
}

// What stands on the field of one side: regular enemies by level, bosses by class.
struct SideCount {
    std::map<int, int> levels;
    std::vector<std::string> bosses;
    std::vector<std::string> sprites;
};

std::map<int, SideCount> fieldBySide(const nlohmann::json& state) {
    std::map<int, SideCount> out{{0, {}}, {1, {}}};
    for (const auto& e : state["enemyUnitsAll"]) {
        SideCount& s = out[e["_enemySide"].get<int>()];
        const std::string cls = e["class"];
        if (cls == "RegularEnemy") {
            s.levels[e["_enemyLevel"].get<int>()] += 1;
        } else {
            s.bosses.push_back(cls + ":" + std::to_string(e["_enemyLevel"].get<int>()));
            s.sprites.push_back(e.value("sprite", std::string()));
        }
    }
    return out;
}

std::map<int, int> levelsOf(const WaveRecord& r) {
    std::map<int, int> out;
    for (int level = 0; level < 4; ++level)
        if (r[1 + level] > 0) out[level] = r[1 + level];
    return out;
}

struct TableCase {
    int sub;
    int regular, miniBoss;  // waves of each kind before the final one
    int counterAtStart;
    std::vector<std::string> miniBossClasses;
    std::string finalBossClass;
};
std::ostream& operator<<(std::ostream& os, const TableCase& c) { return os << "sub-location " << c.sub; }

class WholeTable : public EnemyField, public ::testing::WithParamInterface<TableCase> {
protected:
    void SetUp() override { start(GetParam().sub, 40 + GetParam().sub); }
};

TEST_P(WholeTable, PlaysEveryWaveInOrderAndWinsAfterTheLastBonus) {
    const TableCase c = GetParam();
    const WaveTable& table = *data().locationWaves.at(Vec2{0.0f, static_cast<float>(c.sub)});
    const std::vector<Step> plan = orderOfPlay(table);
    int regular = 0, bosses = 0;
    for (const Step& s : plan) (s.kind == Step::Regular ? regular : bosses) += 1;
    ASSERT_EQ(regular, c.regular);
    ASSERT_EQ(bosses, c.miniBoss + 1);

    AudioSource* horn = gc().attackHorn;
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(aw()->totalWavesLeft, c.counterAtStart);
    EXPECT_EQ(aw()->wavesCountTextText->text, std::to_string(c.counterAtStart));
    EXPECT_EQ(horn->playCount(), 0) << "the first wave comes without the horn";

    int lastSide = -1;  // side of the group spawned last; unknown before the first wave
    int miniBossWavesStarted = 0;
    int pauses = 0;
    for (size_t w = 0; w < plan.size(); ++w) {
        const Step& step = plan[w];
        SCOPED_TRACE("wave " + std::to_string(w) + " (key " + std::to_string(step.key) + ")");
        ASSERT_TRUE(aw()->attackWaveIsOn);
        const auto field = fieldBySide(session->state());

        if (step.kind == Step::Regular) {
            const WaveRecord& r = table.at(step.key)[static_cast<size_t>(step.record)];
            if (r[0] == 2) {
                for (int side = 0; side < 2; ++side) {
                    EXPECT_EQ(field.at(side).levels, levelsOf(r)) << "side " << side;
                    EXPECT_TRUE(field.at(side).bosses.empty());
                }
            } else {
                const int side = field.at(0).levels.empty() ? 1 : 0;
                EXPECT_EQ(field.at(side).levels, levelsOf(r));
                EXPECT_TRUE(field.at(1 - side).levels.empty()) << "a one-group wave comes from one edge";
                if (lastSide >= 0) {
                    EXPECT_EQ(side, 1 - lastSide) << "groups come from alternating edges";
                }
                lastSide = side;
            }
        } else {
            // Bosses, one per side, and the escorts: per side the integer means of the key's
            // level-1, level-2 and level-3 columns, spawned as levels 1, 2 and 3.
            const auto& records = table.at(step.key);
            std::map<int, int> escorts;
            for (int level = 1; level < 4; ++level) {
                int sum = 0;
                for (const WaveRecord& r : records) sum += r[1 + level];
                if (sum / static_cast<int>(records.size()) > 0) escorts[level] = sum / static_cast<int>(records.size());
            }
            const std::string cls =
                step.kind == Step::MiniBossWave ? c.miniBossClasses[static_cast<size_t>(step.key)] : c.finalBossClass;
            const int level = step.kind == Step::MiniBossWave ? 10 : 100;
            const std::string sprite = step.kind == Step::MiniBossWave
                                           ? "10" + std::to_string(step.key) + "0" + std::to_string(c.sub)
                                           : "10000" + std::to_string(c.sub);
            for (int side = 0; side < 2; ++side) {
                EXPECT_EQ(field.at(side).levels, escorts) << "side " << side;
                EXPECT_EQ(field.at(side).bosses, std::vector<std::string>{cls + ":" + std::to_string(level)});
                EXPECT_EQ(field.at(side).sprites, std::vector<std::string>{sprite});
            }
            if (step.kind == Step::MiniBossWave) ++miniBossWavesStarted;
        }
        // The scheduler's own record of the last group's edge.
        if (lastSide >= 0 && step.kind == Step::Regular) {
            EXPECT_EQ(aw()->sideOfWave, lastSide);
        }
        lastSide = aw()->sideOfWave;

        // Killed by harm, each enemy pays its own energy once.
        int owed = 0;
        for (const EnemyUnit* e : data().enemyUnitsAll) owed += e->_energyOnDestroy;
        EXPECT_EQ(killAll(), owed);

        // The frame that sees the empty field pays the bonus: the fire tiles' hit points times
        // 7 plus the index of the next record of the key.
        int fireHP = 0;
        for (const CastleFire* f : data().fireTiles) fireHP += f->HP;
        EXPECT_EQ(fireHP, 10);
        int next = step.record + 1;
        if (step.kind != Step::Regular) {
            const bool lastKey = step.key == table.rbegin()->first;
            next = lastKey ? static_cast<int>(table.at(step.key).size()) : 0;
        }
        const int before = data().energy;
        session->step();
        EXPECT_EQ(data().energy - before, fireHP * (7 + next)) << "end-of-wave bonus";

        if (step.kind == Step::FinalWave) {
            EXPECT_FALSE(gc().gameIsOn);
            EXPECT_TRUE(gc().victory);
            EXPECT_EQ(gc().messagePanleText->text, "Victory!");
            EXPECT_EQ(aw()->totalWavesLeft, 0);
            const std::vector<std::string> wins{c.sub == 0   ? "zero_SubLocation_Win"
                                                : c.sub == 1 ? "first_SubLocation_Win"
                                                             : "second_SubLocation_Win"};
            EXPECT_EQ(session->events(), wins);
            // Nothing comes after the victory.
            session->run(60 * 20);
            EXPECT_TRUE(data().enemyUnitsAll.empty());
            EXPECT_FALSE(aw()->wavePause);
            EXPECT_FALSE(aw()->attackWaveIsOn);
            break;
        }

        // The pause: 12 s, one second less for every mini-boss wave started before the wave that
        // has just ended.
        ASSERT_TRUE(aw()->wavePause);
        const Step& upcoming = plan[w + 1];
        bool both = upcoming.kind != Step::Regular;
        if (upcoming.kind == Step::Regular) both = table.at(upcoming.key)[static_cast<size_t>(upcoming.record)][0] == 2;
        const auto alerts = session->state()["AttackWaves"];
        EXPECT_EQ(alerts["attackPauseAlertButtonUp"].get<bool>(), both || lastSide == 1);
        EXPECT_EQ(alerts["attackPauseAlertButtonDown"].get<bool>(), both || lastSide == 0);

        const float length = 12.0f - static_cast<float>(step.kind == Step::MiniBossWave ? miniBossWavesStarted - 1
                                                                                        : miniBossWavesStarted);
        const int counter = aw()->totalWavesLeft;
        const int horns = horn->playCount();
        if (pauses++ % 4 == 1) {
            // Pressing an alert a second in starts the next wave at once for the whole pause length
            // (as it stands since the last mini-boss wave started), whatever time was left.
            session->run(60);
            const int e0 = data().energy;
            ASSERT_TRUE(session->press("interruptAttackWavePause"));
            EXPECT_EQ(data().energy - e0, 12 - miniBossWavesStarted) << "interruption bonus";
        } else {
            const int frames = runUntil([&] { return aw()->attackWaveIsOn; }, 60 * 20) + 1;
            EXPECT_NEAR(static_cast<float>(frames) / 60.0f, length, 1.5f / 60.0f) << "pause length";
        }
        EXPECT_TRUE(aw()->attackWaveIsOn);
        EXPECT_FALSE(aw()->wavePause);
        EXPECT_FALSE(session->state()["AttackWaves"]["attackPauseAlertButtonUp"].get<bool>());
        EXPECT_FALSE(session->state()["AttackWaves"]["attackPauseAlertButtonDown"].get<bool>());
        EXPECT_EQ(aw()->totalWavesLeft, counter - 1);
        EXPECT_EQ(aw()->wavesCountTextText->text, std::to_string(counter - 1));
        EXPECT_EQ(horn->playCount(), horns + 1);
        if (upcoming.kind == Step::FinalWave) {
            EXPECT_EQ(aw()->totalWavesLeft, 0);
        }
    }
    EXPECT_TRUE(gc().victory);
}

INSTANTIATE_TEST_SUITE_P(
    SubLocations, WholeTable,
    ::testing::Values(TableCase{0, 12, 3, 15, {"MiniBoss00", "MiniBoss01", "MiniBoss11"}, "FinalBoss00"},
                      TableCase{1, 17, 4, 21, {"MiniBoss01", "MiniBoss11", "MiniBoss21", "MiniBoss21"}, "FinalBoss01"},
                      TableCase{2, 17, 4, 21, {"MiniBoss01", "MiniBoss11", "MiniBoss21", "MiniBoss21"}, "FinalBoss02"}),
    [](const auto& info) { return "Sub" + std::to_string(info.param.sub); });

// The escorts of sub-location 0 as the player counts them, wave by wave.
TEST_F(EnemyField, SubLocationZeroBossesComeWithTheirEscorts) {
    const std::vector<std::pair<int, int>> expected{{14, 0}, {17, 16}, {27, 25}, {27, 25}};
    size_t bossWave = 0;
    while (bossWave < expected.size()) {
        const bool bossesOn = data().enemyUnitsAll.size() > 0 && data().enemyUnitsAll.front()->_enemyLevel >= 10;
        if (bossesOn) {
            for (int side = 0; side < 2; ++side) {
                int l1 = 0, l2 = 0, others = 0;
                for (const EnemyUnit* e : data().enemyUnitsAll) {
                    if (e->_enemySide != side || e->_enemyLevel >= 10) continue;
                    (e->_enemyLevel == 1 ? l1 : e->_enemyLevel == 2 ? l2 : others) += 1;
                }
                EXPECT_EQ(l1, expected[bossWave].first) << "boss wave " << bossWave << " side " << side;
                EXPECT_EQ(l2, expected[bossWave].second) << "boss wave " << bossWave << " side " << side;
                EXPECT_EQ(others, 0);
            }
            ++bossWave;
        }
        killAll();
        session->step();
        if (!aw()->wavePause) break;
        ASSERT_TRUE(session->press("interruptAttackWavePause"));
    }
    EXPECT_EQ(bossWave, expected.size());
    EXPECT_TRUE(gc().victory);
}

// Monster sounds: 3 s after a wave starts and then every 3 to 7 s, and none while the pause runs.
TEST_F(EnemyField, MonstersAreHeardOnlyWhileAWaveIsOn) {
    auto heard = [&] {
        int n = 0;
        for (AudioSource* a : gc().regularMonsterSound) n += a->playCount();
        return n;
    };
    ASSERT_GE(gc().regularMonsterSound.size(), 2u);
    session->run(60 * 3 - 6);
    EXPECT_EQ(heard(), 0);
    session->run(12);
    EXPECT_EQ(heard(), 1);
    session->run(60 * 7);
    EXPECT_GE(heard(), 2);
    EXPECT_LE(heard(), 3);
    ASSERT_NE(aw()->currentRegularMonsterSound, nullptr);

    killAll();
    session->step();
    ASSERT_TRUE(aw()->wavePause);
    EXPECT_FALSE(aw()->currentRegularMonsterSound->isPlaying()) << "the last sound stops with the wave";
    const int atPause = heard();
    runUntil([&] { return aw()->attackWaveIsOn; }, 60 * 13);
    EXPECT_EQ(heard(), atPause);
    session->run(60 * 3 + 6);
    EXPECT_EQ(heard(), atPause + 1);
}

}  // namespace
