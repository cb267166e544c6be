#pragma once
// The codex, opened by the book button on the map: a page for each of the ten hero types
// (picture, name, attack, super hit, and tables of harm, time between attacks and aim at merge
// levels 0-5 with 0-4 power-ups), a page of each village's monsters (hit points by wave and
// level, mana paid, speed) and a page of each village's bosses (hit points, mana, attacks). The
// last tab holds each village's stars and records (src/records). The numbers come from codex::Data, the words from codexText, in the language of the moment.
#include <array>
#include <memory>
#include <string>

#include "codex/CodexData.h"
#include "platform/UI.h"

class Codex : public ComponentT<Codex> {
public:
    enum class Tab { Heroes = 0, Monsters = 1, Bosses = 2, Records = 3 };
    static constexpr int kTabs = 4;

    struct Table {
        GameObject* root = nullptr;
        TextLabel* title = nullptr;
        TextLabel* corner = nullptr;  // "Level \ Power-ups"
        std::array<TextLabel*, codex::kPowerUps> columns{};
        std::array<TextLabel*, codex::kMergeLevels> rows{};
        std::array<std::array<TextLabel*, codex::kPowerUps>, codex::kMergeLevels> cells{};
        TextLabel* note = nullptr;                        // instead of the cells, when they say nothing
        std::array<Image*, codex::kMergeLevels> bands{};  // every other row's light band
    };
    struct HeroPage {
        GameObject* root = nullptr;
        Image* picture = nullptr;
        TextLabel* name = nullptr;
        TextLabel* attackHead = nullptr;
        TextLabel* attack = nullptr;
        TextLabel* superHitHead = nullptr;
        TextLabel* superHit = nullptr;
        std::array<Table, 3> tables{};  // harm, seconds between attacks, aim
    };
    static constexpr int kWaveRows = 4;
    struct MonsterPage {
        GameObject* root = nullptr;
        TextLabel* village = nullptr;
        TextLabel* note = nullptr;
        std::array<Image*, 4> pictures{};
        std::array<TextLabel*, 4> names{};
        TextLabel* hpTitle = nullptr;
        TextLabel* waveHead = nullptr;
        std::array<TextLabel*, 4> levelHeads{};
        TextLabel* manaHead = nullptr;
        std::array<TextLabel*, kWaveRows> waveNumbers{};
        std::array<std::array<TextLabel*, 4>, kWaveRows> hp{};
        std::array<TextLabel*, kWaveRows> mana{};
        TextLabel* speedHead = nullptr;
        std::array<TextLabel*, 4> speeds{};
    };
    static constexpr int kBossRows = 5;
    struct BossRow {
        GameObject* root = nullptr;
        Image* picture = nullptr;
        TextLabel* name = nullptr;
        TextLabel* line = nullptr;  // which wave, hit points, mana
        TextLabel* attacks = nullptr;
    };
    struct BossPage {
        GameObject* root = nullptr;
        TextLabel* village = nullptr;
        TextLabel* note = nullptr;
        std::array<BossRow, kBossRows> rows{};
    };

    // A village's records: a row per record, a column per difficulty (CodexRecords.cpp).
    static constexpr int kRecordRows = 6;
    struct RecordsPage {
        GameObject* root = nullptr;
        TextLabel* village = nullptr;
        std::array<TextLabel*, 2> difficultyHeads{};
        std::array<TextLabel*, kRecordRows> names{};
        std::array<std::array<TextLabel*, 2>, kRecordRows> cells{};
    };

    // Scene settings.
    GameObject* root = nullptr;  // inactive while shut
    TextLabel* titleText = nullptr;
    std::array<Image*, kTabs> tabFaces{};
    std::array<TextLabel*, kTabs> tabLabels{};
    TextLabel* pageNumber = nullptr;
    HeroPage hero;
    MonsterPage monsters;
    BossPage bosses;
    RecordsPage recordsPage;
    SpriteAtlas* heroAtlas = nullptr;
    SpriteAtlas* enemyAtlas = nullptr;

    // Escape shuts an open codex, as it shuts the map's settings.
    void frameUpdate() override;
    void open();
    void close();
    void choose(Tab tab);
    void next();
    void previous();
    bool isOpen() const;
    Tab tab() const { return _tab; }
    int page() const { return _page; }
    int pagesOf(Tab tab) const;
    // The hero type or village of the page on show.
    int subject() const;

private:
    void show();
    void showHero(int heroType);
    void showMonsters(int subLocation);
    void showBosses(int subLocation);
    void showRecords(int subLocation);

    Tab _tab = Tab::Heroes;
    int _page = 0;
    std::shared_ptr<codex::Data> _data;  // made afresh at every opening (difficulty and language may have changed)
};
