/*
 * Draws the codex into labels and images wired up by the scene, from a codex::Data that open()
 * makes and close() drops. Choosing a tab or turning a page only moves _tab and _page and then
 * calls show(), which redraws everything through the function of the current tab. show() does
 * nothing without data, so open() must build the data first. subject() turns the page index into
 * the hero type or village that those functions expect.
 */
#include "codex/Codex.h"

#include "battle/CommonData.h"
#include "codex/CodexTexts.h"
#include "heroes/HeroBase.h"
#include "heroes/SuperHitBase.h"
#include "platform/Input.h"
#include "records/RecordsTexts.h"
#include "report/ReportTexts.h"
#include "settings/Settings.h"

namespace {

void set(TextLabel* t, const std::string& text) {
    if (t) t->text = text;
}
// Calls setActive() only on a real change, so redrawing a page leaves objects already in the right
// state untouched.
void showIf(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

bool Codex::isOpen() const { return root && root->activeSelf(); }

// Heroes have a page per entry of kHeroTypes; the other tabs have one for each of the three
// villages.
int Codex::pagesOf(Tab t) const { return t == Tab::Heroes ? static_cast<int>(kHeroTypes.size()) : 3; }

// Hero type numbers have gaps, so the page is an index into kHeroTypes and not the type itself. On
// the other tabs the page is the village number.
int Codex::subject() const { return _tab == Tab::Heroes ? kHeroTypes[static_cast<size_t>(_page)] : _page; }

void Codex::frameUpdate() {
    if (isOpen() && Input::keyPressed(Key::Escape)) close();
}

// The tab and page are left as they were, so the codex reopens where it was shut.
void Codex::open() {
    _data = std::make_shared<codex::Data>();
    showIf(root, true);
    show();
}

// With the data gone, show() returns early until the next open().
void Codex::close() {
    showIf(root, false);
    _data.reset();
}

// The page goes back to 0 because tabs differ in length: the last hero page would be out of range
// on a tab of three.
void Codex::choose(Tab t) {
    _tab = t;
    _page = 0;
    show();
}

void Codex::next() {
    _page = (_page + 1) % pagesOf(_tab);
    show();
}

// Adding the page count first keeps the remainder from going negative: on a tab of three, page 0
// gives (0 + 3 - 1) % 3 = 2, the last page.
void Codex::previous() {
    _page = (_page + pagesOf(_tab) - 1) % pagesOf(_tab);
    show();
}

void Codex::show() {
    // A tab or page chosen while the codex is shut is still remembered; it is only not drawn until
    // open().
    if (!_data) return;
    set(titleText, codexText::title());
    // In the order of the Tab values, since the loop below compares the index with _tab.
    const std::string tabs[kTabs] = {codexText::heroesTab(), codexText::monstersTab(), codexText::bossesTab(),
                                     recordsText::recordsTab()};
    for (int i = 0; i < kTabs; ++i) {
        set(tabLabels[static_cast<size_t>(i)], tabs[i]);
        // The chosen tab stands out in full colour, the others stay grey.
        if (Image* face = tabFaces[static_cast<size_t>(i)])
            face->color =
                i == static_cast<int>(_tab) ? Color{1.0f, 0.86f, 0.45f, 1.0f} : Color{0.72f, 0.66f, 0.6f, 1.0f};
    }
    set(pageNumber, std::to_string(_page + 1) + " / " + std::to_string(pagesOf(_tab)));
    showIf(hero.root, _tab == Tab::Heroes);
    showIf(monsters.root, _tab == Tab::Monsters);
    showIf(bosses.root, _tab == Tab::Bosses);
    showIf(recordsPage.root, _tab == Tab::Records);
    if (_tab == Tab::Heroes) showHero(subject());
    else if (_tab == Tab::Monsters) showMonsters(subject());
    else if (_tab == Tab::Bosses) showBosses(subject());
    else showRecords(subject());
}

// Fills the page for hero type t. The super hit's numbers are those of merge level 0 without
// power-ups, while the three tables cover every level and count.
void Codex::showHero(int t) {
    const codex::Data& d = *_data;
    if (hero.picture) hero.picture->sprite = heroAtlas ? heroAtlas->getSprite(std::to_string(t)) : nullptr;
    set(hero.name, codexText::heroName(t));
    set(hero.attackHead, codexText::attack());
    set(hero.attack, codexText::heroAttack(t));
    set(hero.superHitHead, codexText::superHit());
    // Type 15 uses the pit's size, the rest the field's. It is worked out for every type, as
    // fill() ignores a value whose mark is not in the text.
    const float across = (t == 15 ? superHitArea::kPit : superHitArea::kField) * superHitArea::kActingShare;
    set(hero.superHit, codexText::fill(codexText::heroSuperHit(t), {{"h", std::to_string(d.superHitHarm(t, 0, 0))},
                                                                    {"t", codexText::decimal(d.superHitTime(t, 0, 0))},
                                                                    {"a", codexText::decimal(across)}}));
    // This order fixes what k means below: 0 is harm, 1 is time between attacks, 2 is aim.
    const std::string titles[3] = {codexText::harmTable(), codexText::speedTable(), codexText::aimTable()};
    for (size_t k = 0; k < hero.tables.size(); ++k) {
        Table& table = hero.tables[k];
        set(table.title, titles[k]);
        set(table.corner, codexText::mergeLevel() + " \\ " + codexText::powerUps());
        // Only the aim table can have nothing to say. Its headings, bands and cells are then
        // hidden and the note is shown; on turning to a type that aims, the same calls bring them
        // back.
        const bool says = k != 2 || codex::Data::aims(t);
        for (int p = 0; p < codex::kPowerUps; ++p) {
            set(table.columns[static_cast<size_t>(p)], std::to_string(p));
            showIf(
                table.columns[static_cast<size_t>(p)] ? table.columns[static_cast<size_t>(p)]->gameObject() : nullptr,
                says);
        }
        showIf(table.corner ? table.corner->gameObject() : nullptr, says);
        for (Image* band : table.bands) showIf(band ? band->gameObject() : nullptr, says);
        for (int m = 0; m < codex::kMergeLevels; ++m) {
            TextLabel* row = table.rows[static_cast<size_t>(m)];
            set(row, std::to_string(m));
            showIf(row ? row->gameObject() : nullptr, says);
            for (int p = 0; p < codex::kPowerUps; ++p) {
                TextLabel* cell = table.cells[static_cast<size_t>(m)][static_cast<size_t>(p)];
                if (!cell) continue;
                showIf(cell->gameObject(), says);
                if (!says) continue;
                if (k == 0) cell->text = std::to_string(d.harm(t, m, p));
                else if (k == 1) cell->text = codex::seconds(d.secondsBetweenAttacks(t, m, p));
                else cell->text = codex::degrees(d.aimDegrees(t, m, p));
            }
        }
        if (table.note) {
            showIf(table.note->gameObject(), !says);
            table.note->text = says ? "" : codexText::noAim();
        }
    }
}

// Fills the page for one village. The note is set to empty text outside Relaxed, which clears what
// an earlier drawing left there.
void Codex::showMonsters(int sub) {
    const codex::Data& d = *_data;
    set(monsters.village, reportText::villageName(sub));
    set(monsters.note, Settings::values.difficulty == Difficulty::Relaxed ? codexText::relaxedNote(sub) : "");
    for (int level = 0; level < 4; ++level) {
        const size_t l = static_cast<size_t>(level);
        // The sprite name is the level, a 0 and the village: level 2 in village 1 is "201".
        if (monsters.pictures[l])
            monsters.pictures[l]->sprite =
                enemyAtlas ? enemyAtlas->getSprite(std::to_string(level) + "0" + std::to_string(sub)) : nullptr;
        set(monsters.names[l], codexText::monsterName(sub, level));
        set(monsters.levelHeads[l], std::to_string(level));
        set(monsters.speeds[l], codexText::decimal(d.speedPerSecond(level)));
    }
    set(monsters.hpTitle, codexText::hitPoints());
    set(monsters.waveHead, codexText::wave());
    set(monsters.manaHead, codexText::mana());
    set(monsters.speedHead, codexText::speed());
    // Villages may have fewer waves than the table has rows. Spare rows are hidden, and hit points
    // and mana are asked for only where the wave exists.
    const int waves = d.waves(sub);
    for (int w = 0; w < kWaveRows; ++w) {
        const size_t r = static_cast<size_t>(w);
        const bool row = w < waves;
        showIf(monsters.waveNumbers[r] ? monsters.waveNumbers[r]->gameObject() : nullptr, row);
        showIf(monsters.mana[r] ? monsters.mana[r]->gameObject() : nullptr, row);
        set(monsters.waveNumbers[r], std::to_string(w + 1));
        set(monsters.mana[r], row ? std::to_string(d.regularMana(sub, w)) : "");
        for (int level = 0; level < 4; ++level) {
            TextLabel* cell = monsters.hp[r][static_cast<size_t>(level)];
            showIf(cell ? cell->gameObject() : nullptr, row);
            set(cell, row ? std::to_string(d.regularHP(sub, w, level)) : "");
        }
    }
}

void Codex::showBosses(int sub) {
    const codex::Data& d = *_data;
    set(bosses.village, reportText::villageName(sub));
    set(bosses.note, Settings::values.difficulty == Difficulty::Relaxed ? codexText::relaxedNote(sub) : "");
    // Mini-bosses come first in wave order, then the final boss. Rows past the end of the list are
    // switched off by their root, and lines beyond kBossRows would not be drawn.
    const std::vector<codex::BossLine> lines = d.bosses(sub);
    for (int i = 0; i < kBossRows; ++i) {
        BossRow& row = bosses.rows[static_cast<size_t>(i)];
        const bool on = i < static_cast<int>(lines.size());
        showIf(row.root, on);
        if (!on) continue;
        const codex::BossLine& b = lines[static_cast<size_t>(i)];
        if (row.picture) row.picture->sprite = enemyAtlas ? enemyAtlas->getSprite(b.sprite) : nullptr;
        set(row.name, codexText::bossName(b.sprite));
        // Waves count from 0 in the data and from 1 on screen, so wave 0 reads as 1.
        const std::string which = b.final ? codexText::finalBoss()
                                          : codexText::fill(codexText::miniBoss(), {{"n", std::to_string(b.wave + 1)}});
        set(row.line,
            which + "  \u2665 " + std::to_string(b.hp) + "  " + codexText::mana() + " " + std::to_string(b.mana));
        set(row.attacks, b.attacks);
    }
}
