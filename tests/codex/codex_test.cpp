// The codex tells the game's own numbers. Heroes of every type are set up in real battles the
// way a summon or a merge sets them up, at every merge level and power-up count; the codex opened
// on the map shows exactly their harm, time between attacks and aim. Its monster and boss pages
// show the hit points, mana and speed a battle of each village gives its enemies, on Classic
// and on Relaxed, and it speaks the language of the moment.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "battle/CommonData.h"
#include "battle/GameParams.h"
#include "codex/Codex.h"
#include "enemies/SpawnHP.h"
#include "codex/CodexTexts.h"
#include "feedback/WavePreview.h"
#include "support/MapSession.h"
#include "heroes/HeroBase.h"
#include "heroes/PlayerUnit.h"
#include "lab/Lab.h"
#include "platform/Runtime.h"
#include "pools/ObjectPuller.h"

namespace {

// The three numbers of one cell position, kept as the text a player reads, so the comparison
// covers rounding and formatting as well as the value. The aim is empty for a type that doesn't
// aim.
struct Shown {
    std::string harm, seconds, aim;
    bool operator==(const Shown&) const = default;
};
using HeroNumbers = std::map<std::tuple<int, int, int>, Shown>;  // (type, merge level, power-ups)

// Every type of a battle's five, set up in that battle at every merge level and power-up count.
void heroesOfBattle(int sub, HeroNumbers& out) {
    // Each call has its own battle session, which ends on return. The results are therefore copied
    // out as text, and a type met in more than one battle simply overwrites its own entries in the
    // map.
    lab::Options o;
    o.sub = sub;
    lab::Session s(o);
    s.run(1);
    CommonData& cd = *CommonData::instance;
    for (size_t slot = 0; slot < 5; ++slot) {
        // The slot ties a type to its power-up count: the same index is used in
        // playerUnitTypesOnScene and in playerUnitTypesOnScenePowerUpLevel, so the two must be
        // taken together.
        const int type = cd.playerUnitTypesOnScene[slot];
        GameObject* obj =
            ObjectPuller::current->GetGameObjectFromPull(ObjectPuller::current->GetPlayerUnitsPullList(type));
        obj->transform.setPosition({0.0f, 4.5f});
        auto* hero = obj->getComponent<PlayerUnit>();
        hero->_unitType = type;
        obj->setActive(true);
        hero->setUnitPosition();
        for (int m = 0; m < codex::kMergeLevels; ++m)
            for (int p = 0; p < codex::kPowerUps; ++p) {
                // Both levels are set before updatePropertiesToLevel, because harm, attack speed
                // and accuracy are read straight after it. One hero goes through all the
                // combinations, so the numbers for merge level 1 with no power-ups are taken right
                // after those for merge level 0 with the most.
                hero->_unitMergeLevel = m;
                cd.playerUnitTypesOnScenePowerUpLevel[slot] = p;
                hero->updatePropertiesToLevel(false);
                // Accuracy is held in radians and 57.29578 is 180 divided by pi, so 0.1 becomes
                // about 5.73 degrees. Seconds and degrees go through the codex's own formatters,
                // so the test checks which numbers are shown rather than how they are rounded.
                out[{type, m, p}] = {std::to_string(hero->_harm), codex::seconds(hero->_attackSpeed),
                                     codex::Data::aims(type) ? codex::degrees(hero->_accuracy * 57.29578f) : ""};
            }
        cd.playerUnitTypesOnScenePowerUpLevel[slot] = 0;
    }
}

// The map of a player who has seen the story.
struct MapRun {
    // Members are destroyed in reverse order, so the session ends while its data directory still
    // exists. Keep the directory declared first.
    support::DataDir dir;
    std::unique_ptr<lab::Session> session;
};

std::unique_ptr<MapRun> mapWithCodex(int language = 0, const std::string& difficulty = "classic") {
    auto run = std::make_unique<MapRun>();
    // The save and the language preference have to be on disk before the session is built, since
    // it is pointed at this directory when it starts.
    support::writeData(run->dir, 0, 1, true);
    support::writePref(run->dir, language);
    lab::Options o;
    o.scene = "map";
    o.language = language;
    o.difficulty = difficulty;
    o.dataDir = run->dir.path.string();
    run->session = std::make_unique<lab::Session>(o);
    run->session->run(2);
    return run;
}

// Of the three hero tables, 0 holds harm, 1 the time between attacks and 2 the aim. The note on
// the last one stands in for the numbers when a type has none.
bool aimNoteShown(const Codex& c) { return c.hero.tables[2].note->gameObject()->activeSelf(); }

// Looks through the scene's root objects and returns the first Codex found, or null when no root
// carries one. The pointer belongs to the scene, so it is good only while the session lives.
Codex* codexOf(lab::Session& s) {
    for (const auto& r : s.scene()->roots())
        if (auto* c = r->getComponent<Codex>()) return c;
    return nullptr;
}

TEST(Codex, HeroPagesShowWhatTheHeroesOfABattleAreGiven) {
    HeroNumbers expected;
    for (int sub = 0; sub < 3; ++sub) heroesOfBattle(sub, expected);
    // Three battles of five slots give fifteen heroes, with some types repeated. The map's size
    // shows that the repeats still leave every type covered at every level, so the lookups below
    // can't miss an entry for a known type.
    ASSERT_EQ(expected.size(), kHeroTypes.size() * codex::kMergeLevels * codex::kPowerUps) << "all ten types";

    auto run = mapWithCodex();
    lab::Session* s = run->session.get();
    ASSERT_TRUE(s->press("codexButton"));
    Codex& codex = *codexOf(*s);
    ASSERT_TRUE(codex.isOpen());
    // The battles above ended with their sessions, so an instance found here would have been made
    // by opening the codex.
    EXPECT_EQ(CommonData::instance, nullptr) << "the codex's numbers never become the battle's";
    for (int page = 0; page < codex.pagesOf(Codex::Tab::Heroes); ++page) {
        const int type = codex.subject();
        SCOPED_TRACE("hero type " + std::to_string(type));
        EXPECT_EQ(codex.hero.name->text, codexText::heroName(type));
        // A missing sprite is read as an empty name, which fails the comparison instead of
        // dereferencing null.
        EXPECT_EQ(codex.hero.picture->sprite ? codex.hero.picture->sprite->name() : "", std::to_string(type));
        for (int m = 0; m < codex::kMergeLevels; ++m)
            for (int p = 0; p < codex::kPowerUps; ++p) {
                // The row is the merge level and the column the power-up count; k picks the table.
                auto cell = [&](size_t k) {
                    return codex.hero.tables[k].cells[static_cast<size_t>(m)][static_cast<size_t>(p)];
                };
                // A hidden aim cell counts as empty whatever text it still holds, which matches
                // the empty aim heroesOfBattle stores for types that don't aim.
                const Shown shown{cell(0)->text, cell(1)->text,
                                  cell(2)->gameObject()->activeSelf() ? cell(2)->text : ""};
                EXPECT_EQ(shown, (expected.at({type, m, p}))) << "level " << m << ", power-ups " << p;
            }
        EXPECT_EQ(aimNoteShown(codex), !codex::Data::aims(type));
        // Pressed once per page, the last one included, so the loop must finish back on page 0.
        ASSERT_TRUE(s->press("codexNext"));
    }
    EXPECT_EQ(codex.page(), 0) << "the last page turns to the first";
}

// A village's monsters and bosses as a battle of that village gives them, on either difficulty.
class VillagePages : public ::testing::TestWithParam<std::string> {};

// The battles are played first and their numbers copied into plain values, because each one fills
// the global CommonData and is gone before the map opens. Only then are the codex's pages compared
// with them.
TEST_P(VillagePages, ShowTheHitPointsManaAndSpeedABattleGivesItsEnemies) {
    const std::string difficulty = GetParam();
    struct Village {
        int waves;
        std::vector<std::vector<int>> hp;  // [wave][level]
        std::vector<int> mana;
        std::vector<std::string> speeds;
        std::vector<std::string> bossLines;
    };
    std::vector<Village> villages;
    for (int sub = 0; sub < 3; ++sub) {
        lab::Options o;
        o.sub = sub;
        o.difficulty = difficulty;
        lab::Session battle(o);
        battle.run(1);
        const CommonData& cd = *CommonData::instance;
        Village v;
        // The waves are keyed by location and village in a Vec2: x is location 0 and y is the
        // village's index.
        v.waves = static_cast<int>(cd.locationWaves.at(Vec2{0.0f, static_cast<float>(sub)})->size());
        for (int w = 0; w < v.waves; ++w) {
            v.hp.push_back({});
            for (int l = 0; l < 4; ++l)
                v.hp.back().push_back(cd.regularEnemyHPForAllLocations[0][static_cast<size_t>(sub)][w][l]);
            v.mana.push_back(cd.regularEnemyEnergy[static_cast<size_t>(w)]);
        }
        // The battle holds speed per fixed step, so dividing by the step's length gives speed per
        // second. With a step of 0.02 seconds, for instance, 0.04 per step would read as 2.
        for (int l = 0; l < 4; ++l)
            v.speeds.push_back(codexText::decimal(cd.regularEnemySpeed[static_cast<size_t>(l)] / Time::fixedDeltaTime));
        // Runs one past the last wave on purpose. With 16 waves, w from 0 to 15 gives a mini boss
        // for each wave, and w = 16 gives the big boss, which uses wave 15's numbers with its own
        // multipliers. A village thus has one boss line more than it has waves.
        for (int w = 0; w <= v.waves; ++w) {
            const bool final = w == v.waves;
            const int wave = final ? v.waves - 1 : w;
            const int hp =
                spawnHP::boss(cd, 0, sub, wave, final ? cd.HPMultiplierForBigBoss : cd.HPMultiplierForMiniBoss);
            const int mana = cd.regularEnemyEnergy[static_cast<size_t>(wave)] *
                             (final ? cd.energyMultiplierForBigBoss : cd.energyMultiplierForMiniBoss);
            v.bossLines.push_back("\u2665 " + std::to_string(hp) + "  " + codexText::mana() + " " +
                                  std::to_string(mana));
        }
        villages.push_back(v);
    }

    auto run = mapWithCodex(0, difficulty);
    lab::Session* s = run->session.get();
    ASSERT_TRUE(s->press("codexButton"));
    Codex& codex = *codexOf(*s);
    ASSERT_TRUE(s->press("codexTabMonsters"));
    for (int sub = 0; sub < 3; ++sub, s->press("codexNext")) {
        SCOPED_TRACE("village " + std::to_string(sub));
        ASSERT_EQ(codex.subject(), sub);
        const Village& v = villages[static_cast<size_t>(sub)];
        for (int w = 0; w < Codex::kWaveRows; ++w) {
            const size_t r = static_cast<size_t>(w);
            EXPECT_EQ(codex.monsters.hp[r][0]->gameObject()->activeSelf(), w < v.waves) << "only the village's waves";
            // The expected vectors hold only the village's own waves, so reading them for a hidden
            // row would run past their end.
            if (w >= v.waves) continue;
            for (size_t l = 0; l < 4; ++l) EXPECT_EQ(codex.monsters.hp[r][l]->text, std::to_string(v.hp[r][l]));
            EXPECT_EQ(codex.monsters.mana[r]->text, std::to_string(v.mana[r]));
        }
        for (size_t l = 0; l < 4; ++l) EXPECT_EQ(codex.monsters.speeds[l]->text, v.speeds[l]);
        // Relaxed's row of the village, as battle/Relaxed.h holds it.
        const char* relaxedNotes[] = {"Relaxed: health \u00d7 0.6, mana \u00d7 2, prices +5",
                                      "Relaxed: health \u00d7 0.4, mana \u00d7 2, prices +5",
                                      "Relaxed: health \u00d7 0.4, mana \u00d7 2, prices +4"};
        EXPECT_EQ(codex.monsters.note->text, difficulty == "relaxed" ? relaxedNotes[sub] : "");
    }
    ASSERT_TRUE(s->press("codexTabBosses"));
    for (int sub = 0; sub < 3; ++sub, s->press("codexNext")) {
        SCOPED_TRACE("bosses of village " + std::to_string(sub));
        const Village& v = villages[static_cast<size_t>(sub)];
        for (size_t i = 0; i < Codex::kBossRows; ++i) {
            const bool shown = i < v.bossLines.size();
            EXPECT_EQ(codex.bosses.rows[i].root->activeSelf(), shown);
            if (!shown) continue;
            // Only part of the line is compared, since the row may say more about the boss than
            // its hit points and mana.
            const std::string line = codex.bosses.rows[i].line->text;
            EXPECT_NE(line.find(v.bossLines[i]), std::string::npos) << line << " / " << v.bossLines[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, VillagePages, ::testing::Values("classic", "relaxed"));

// Next and Previous turn round at both ends of every tab, each page showing its own subject.
TEST(Codex, PagesTurnRoundAtBothEndsOfEveryTab) {
    auto run = mapWithCodex();
    lab::Session* s = run->session.get();
    ASSERT_TRUE(s->press("codexButton"));
    Codex& codex = *codexOf(*s);
    for (const char* tab : {"codexTabHeroes", "codexTabMonsters", "codexTabBosses"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(s->press(tab));
        const int pages = codex.pagesOf(codex.tab());
        // With a single page the first and last subjects would be the same and the checks below
        // would mean nothing.
        ASSERT_GT(pages, 1);
        ASSERT_EQ(codex.page(), 0);
        const int first = codex.subject();
        ASSERT_TRUE(s->press("codexPrevious"));
        EXPECT_EQ(codex.page(), pages - 1) << "Previous on the first page goes to the last";
        const int last = codex.subject();
        EXPECT_NE(last, first);
        ASSERT_TRUE(s->press("codexNext"));
        EXPECT_EQ(codex.page(), 0) << "Next on the last page goes to the first";
        EXPECT_EQ(codex.subject(), first);
        // Walks forward from the first page collecting subjects. With three pages it presses Next
        // twice, must end on the subject that Previous reached from page 0, and must have three
        // different subjects in the set.
        std::set<int> subjects{first};
        for (int p = 1; p < pages; ++p) {
            ASSERT_TRUE(s->press("codexNext"));
            EXPECT_EQ(codex.page(), p);
            subjects.insert(codex.subject());
        }
        EXPECT_EQ(codex.subject(), last);
        EXPECT_EQ(static_cast<int>(subjects.size()), pages) << "every page its own subject";
        ASSERT_TRUE(s->press("codexNext"));
        EXPECT_EQ(codex.page(), 0);
    }
}

TEST(Codex, SpeaksTheLanguageOfTheMomentAndShutsAgain) {
    for (int language : {1, 2}) {
        // The language is given when a session starts, so each one gets a new map and a new data
        // directory.
        auto run = mapWithCodex(language);
        lab::Session* s = run->session.get();
        ASSERT_TRUE(s->press("codexButton"));
        Codex& codex = *codexOf(*s);
        EXPECT_EQ(codex.titleText->text, language == 1 ? "Кодекс" : "Códice");
        EXPECT_EQ(codex.hero.name->text, language == 1 ? "Рыцарь" : "Caballero");
        EXPECT_EQ(codex.tabLabels[2]->text, language == 1 ? "Боссы" : "Jefes");
        ASSERT_TRUE(s->press("codexClose"));
        EXPECT_FALSE(codex.isOpen());
        EXPECT_EQ(s->state()["codex"]["open"], false);
    }
}

TEST(Codex, EscapeShutsItAsItShutsTheSettings) {
    auto run = mapWithCodex();
    lab::Session* s = run->session.get();
    ASSERT_TRUE(s->press("codexButton"));
    ASSERT_TRUE(s->press("codexTabMonsters"));
    Codex& codex = *codexOf(*s);
    s->run(2);
    ASSERT_TRUE(codex.isOpen());
    // The key is only scheduled here; the frames run afterwards deliver it.
    s->scheduleKey(Key::Escape);
    s->run(2);
    EXPECT_FALSE(codex.isOpen());
    EXPECT_EQ(s->state()["codex"]["open"], false);
    // Opened again it still works, and a second Escape with nothing open does nothing.
    ASSERT_TRUE(s->press("codexButton"));
    EXPECT_TRUE(codex.isOpen());
    s->scheduleKey(Key::Escape);
    // A frame runs between the two presses, so the second Escape arrives when the codex has
    // already shut.
    s->run(1);
    s->scheduleKey(Key::Escape);
    s->run(1);
    EXPECT_FALSE(codex.isOpen());
}

}  // namespace
