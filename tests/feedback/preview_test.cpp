// The wave preview on the pause alerts, for every pause of every village: what it lists for each
// edge is exactly what then comes from that edge (the record's counts by level with their hit
// points, or the boss with its escorts), it is shown on the alert that is lit, and working it
// out spawns nothing.
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "support/BattleField.h"
#include "battle/GameParams.h"
#include "feedback/WavePreview.h"
#include "report/BattleRecord.h"

namespace {

using support::EnemyField;

// What stands on one edge's side: (level, sprite, hit points) -> how many.
using Arrivals = std::map<std::tuple<int, std::string, int>, int>;

Arrivals arrivalsOf(const CommonData& cd, int side) {
    Arrivals out;
    for (const EnemyUnit* e : cd.enemyUnitsAll)
        if (e->_enemySide == side) {
            const SpriteRenderer* sr = e->gameObject()->getComponent<SpriteRenderer>();
            out[{e->_enemyLevel, sr && sr->sprite ? sr->sprite->name() : "", e->HP}] += 1;
        }
    return out;
}

Arrivals listed(const preview::Edge& edge) {
    Arrivals out;
    for (const preview::Entry& e : edge.entries) out[{e.level, e.sprite, e.hp}] += e.count;
    return out;
}

struct Village {
    int sub;
    uint64_t seed;
    std::string difficulty;
};
std::ostream& operator<<(std::ostream& os, const Village& v) {
    return os << "sub-location " << v.sub << " " << (v.difficulty.empty() ? "classic" : v.difficulty);
}

class PreviewOfEveryPause : public EnemyField, public ::testing::WithParamInterface<Village> {
protected:
    void SetUp() override {
        session = support::startBattle(GetParam().sub, GetParam().seed, GetParam().difficulty);
        ASSERT_NE(aw(), nullptr);
    }
    WavePreviewView& view() { return *scene().findObject("WavePreview")->getComponent<WavePreviewView>(); }
};

TEST_P(PreviewOfEveryPause, ListsExactlyWhatComesFromEachEdge) {
    int pauses = 0, bossPauses = 0;
    while (true) {
        killAll();
        session->step();
        if (!aw()->wavePause) break;  // the final wave was won
        session->step();              // a frame of the pause: the alerts are lit
        SCOPED_TRACE("pause " + std::to_string(pauses));
        const size_t before = data().enemyUnitsAll.size();
        const auto edges = preview::nextWave(*aw(), data());
        EXPECT_EQ(data().enemyUnitsAll.size(), before) << "the preview spawns nothing";
        ASSERT_EQ(before, 0u);

        // Shown on the alerts that are lit, and only there.
        GameObject* alerts[2] = {aw()->attackPauseAlertButtonUp, aw()->attackPauseAlertButtonDown};
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(alerts[side]->activeInHierarchy(), edges[static_cast<size_t>(side)].coming) << "edge " << side;
            const auto& strip = view().strips[static_cast<size_t>(side)];
            EXPECT_EQ(strip.root->activeInHierarchy(), edges[static_cast<size_t>(side)].coming);
            if (!edges[static_cast<size_t>(side)].coming) continue;
            const preview::Entry& first = edges[static_cast<size_t>(side)].entries.front();
            EXPECT_EQ(strip.slots[0].hp->text, previewText::hp(first.hp));
            EXPECT_EQ(strip.slots[0].count->text,
                      edges[static_cast<size_t>(side)].boss ? previewText::boss() : previewText::count(first.count));
            EXPECT_EQ(strip.slots[0].picture->sprite ? strip.slots[0].picture->sprite->name() : "", first.sprite);
        }

        // The wave comes: exactly the listed monsters from each edge.
        ASSERT_TRUE(session->press("interruptAttackWavePause"));
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(arrivalsOf(data(), side), listed(edges[static_cast<size_t>(side)])) << "edge " << side;
        if (edges[0].boss) {
            ++bossPauses;
            EXPECT_TRUE(edges[1].boss) << "bosses come from both edges";
        }
        ++pauses;
    }
    EXPECT_TRUE(gc().victory);
    const int keys = static_cast<int>(aw()->_attackWaves.size());
    EXPECT_EQ(bossPauses, keys + 1) << "a mini-boss wave per key and the final wave";
    EXPECT_EQ(pauses + 1, report::wavesOf(*aw()));
}

INSTANTIATE_TEST_SUITE_P(Villages, PreviewOfEveryPause,
                         ::testing::Values(Village{0, 11, ""}, Village{1, 12, ""}, Village{2, 13, ""},
                                           Village{2, 14, "relaxed"}));

TEST(PreviewTexts, CountsHitPointsAndTheBossInTheThreeLanguages) {
    EXPECT_EQ(previewText::count(20), "\u00D720");
    EXPECT_EQ(previewText::hp(165), "\u2665 165");
    const int saved = GameParams::language;
    GameParams::language = 0;
    EXPECT_EQ(previewText::boss(), "Boss!");
    GameParams::language = 1;
    EXPECT_EQ(previewText::boss(), "Босс!");
    GameParams::language = 2;
    EXPECT_EQ(previewText::boss(), "¡Jefe!");
    GameParams::language = saved;
}

}  // namespace
