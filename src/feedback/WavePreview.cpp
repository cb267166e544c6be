/*
 * Works out what the next wave will bring from each edge of the field and writes it into the two
 * strips. nextWave reads the scheduler's counters without changing them and picks a table record,
 * a boss wave or, in an endless battle past the final boss, a wave beyond the table.
 * WavePreviewView asks for it during the pause between waves and only when those counters have
 * moved. The same side number indexes the edges and the strips.
 */
#include "feedback/WavePreview.h"

#include <algorithm>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "enemies/EndlessWaves.h"
#include "enemies/SpawnHP.h"
#include "flow/Language.h"

namespace preview {

namespace {

// Must build the same name as RegularEnemy::setEnemyFeatures, or the preview shows another picture
// than the enemy that spawns.
std::string regularSprite(const CommonData& cd, int level) {
    return std::to_string(level) + std::to_string(cd.location) + std::to_string(cd.subLocation);
}

int hereHP(const CommonData& cd, int wave, int level) {
    return spawnHP::regular(cd, cd.location, cd.subLocation, wave, level);
}
// With regular hit points of 10, 20, 30 and 40 and a factor of 5 this gives (50 + 100 + 150 + 200)
// / 4 = 125.
int hereBossHP(const CommonData& cd, int wave, int factor) {
    return spawnHP::boss(cd, cd.location, cd.subLocation, wave, factor);
}

void addRegular(const CommonData& cd, Edge& edge, int wave, int level, int count) {
    // A level with no enemies gets no entry, so it takes up no slot in the strip.
    if (count > 0) edge.entries.push_back({regularSprite(cd, level), level, count, hereHP(cd, wave, level)});
}

}  // namespace

std::array<Edge, 2> nextWaveBeyondTable(const AttackWaves& waves, const CommonData& cd) {
    std::array<Edge, 2> out{};
    // One more than the waves already counted beyond the table, as the next one is wanted.
    const endless::Wave w = endless::waveBeyond(waves._attackWaves, waves.wavesBeyondTable + 1);
    if (w.kind == endless::Kind::Regular) {
        // A regular record is the group count followed by the counts of levels 0 to 3. With
        // another size both edges stay empty.
        if (w.record.size() != 5) return out;
        int side = waves.sideOfWave;
        for (int group = 0; group < w.record[0]; ++group) {
            side = 1 - side;
            Edge& edge = out[static_cast<size_t>(side)];
            // From side 0, three groups come from 1, 0 and 1. The third finds its edge filled and
            // is skipped: all groups share one record, so the strip shows the make-up of one
            // group, not the sum.
            if (edge.coming) continue;
            edge.coming = true;
            for (int level = 0; level < 4; ++level)
                addRegular(cd, edge, w.hpRow, level, w.record[static_cast<size_t>(1 + level)]);
        }
        return out;
    }
    const bool final = w.kind == endless::Kind::FinalBoss;
    const int key = waves.firstLevelWavesOfSubLocation;
    auto it = waves._attackWaves.find(key);
    // A key without records leaves n at 0: the bosses are still shown, but without escorts.
    const int n = it == waves._attackWaves.end() ? 0 : static_cast<int>(it->second.size());
    int sums[4] = {0, 0, 0, 0};
    if (n > 0)
        for (const WaveRecord& r : it->second)
            for (int level = 1; level < 4; ++level) sums[level] += r[static_cast<size_t>(1 + level)];
    for (Edge& edge : out) {
        edge.coming = true;
        edge.boss = true;
        Entry boss;
        boss.level = final ? 100 : 10;
        boss.count = 1;
        boss.sprite = final ? "1000" + std::to_string(cd.location) + std::to_string(cd.subLocation)
                            : "10" + std::to_string(key) + std::to_string(cd.location) + std::to_string(cd.subLocation);
        boss.hp = hereBossHP(cd, w.hpRow, final ? cd.HPMultiplierForBigBoss : cd.HPMultiplierForMiniBoss);
        // The boss goes in before its escorts because show() writes the boss text in place of the
        // count on entry 0.
        edge.entries.push_back(boss);
        // The mean is rounded down: 7 enemies over 4 records give 1, and 3 over 4 give 0 and so no
        // entry.
        for (int level = 1; level < 4; ++level) addRegular(cd, edge, w.hpRow, level, n > 0 ? sums[level] / n : 0);
    }
    return out;
}

std::array<Edge, 2> nextWave(const AttackWaves& waves, const CommonData& cd) {
    std::array<Edge, 2> out{};
    // Until the final boss has passed, an endless battle goes through the table like any other.
    if (waves.endless && waves.finalBossAttackPassed) return nextWaveBeyondTable(waves, cd);
    const int key = waves.firstLevelWavesOfSubLocation;
    auto it = waves._attackWaves.find(key);
    if (it == waves._attackWaves.end()) return out;
    const auto& records = it->second;
    const int next = waves.secondLevelWavesOfSubLocation;

    // With five records the indexes 0 to 4 are ordinary waves, and 5 means that the key's records
    // are used up and a boss is due.
    if (next < static_cast<int>(records.size())) {
        // Each group comes from the edge opposite to the one before it.
        const WaveRecord& r = records[static_cast<size_t>(next)];
        int side = waves.sideOfWave;
        for (int group = 0; group < r[0]; ++group) {
            side = 1 - side;
            Edge& edge = out[static_cast<size_t>(side)];
            if (edge.coming) continue;
            edge.coming = true;
            // The hit points come from the row of the key, not of the record, so all waves of one
            // key share them.
            for (int level = 0; level < 4; ++level) addRegular(cd, edge, key, level, r[static_cast<size_t>(1 + level)]);
        }
        return out;
    }
    // Endless battles have left above, so here nothing more comes, and show() hides both strips.
    if (waves.finalBossAttackPassed) return out;

    // A boss wave: one boss from each edge, with the key's mean escorts of levels 1 to 3.
    const bool final = waves.bossAttackPassed;
    const int n = static_cast<int>(records.size());
    int sums[4] = {0, 0, 0, 0};
    for (const WaveRecord& r : records)
        for (int level = 1; level < 4; ++level) sums[level] += r[static_cast<size_t>(1 + level)];
    for (Edge& edge : out) {
        edge.coming = true;
        edge.boss = true;
        Entry boss;
        boss.level = final ? 100 : 10;
        boss.count = 1;
        if (final) {
            boss.sprite = "1000" + std::to_string(cd.location) + std::to_string(cd.subLocation);
            boss.hp = hereBossHP(cd, key, cd.HPMultiplierForBigBoss);
        } else {
            // Key 2 in location 1, sub-location 0 gives "10210"; the final boss there has no key
            // in its name and is "100010".
            boss.sprite = "10" + std::to_string(key) + std::to_string(cd.location) + std::to_string(cd.subLocation);
            boss.hp = hereBossHP(cd, key, cd.HPMultiplierForMiniBoss);
        }
        edge.entries.push_back(boss);
        for (int level = 1; level < 4; ++level) addRegular(cd, edge, key, level, n > 0 ? sums[level] / n : 0);
    }
    return out;
}

}  // namespace preview

namespace previewText {
using flow::inLanguage;
std::string boss() { return inLanguage("Boss!", "Босс!", "¡Jefe!"); }
std::string count(int n) { return "\u00D7" + std::to_string(n); }
std::string hp(int hp) { return "\u2665 " + std::to_string(hp); }
}  // namespace previewText

void WavePreviewView::frameUpdate() {
    if (!waves || !waves->wavePause) return;
    // The scheduler's counters that nextWave works from. If it comes to read another one that
    // changes between waves, add it here, or the strips keep an old forecast.
    const std::array<int, 6> place{
        waves->firstLevelWavesOfSubLocation, waves->secondLevelWavesOfSubLocation, waves->sideOfWave,
        waves->bossAttackPassed ? 1 : 0,     waves->finalBossAttackPassed ? 1 : 0, waves->wavesBeyondTable};
    // When the common data is not there yet, the place is not remembered, so the next frame tries
    // again.
    if (place == _shownFor || !CommonData::instance) return;
    _shownFor = place;
    show(preview::nextWave(*waves, *CommonData::instance));
}

void WavePreviewView::show(const std::array<preview::Edge, 2>& edges) {
    const GameController* gc = GameController::instance;
    const SpriteAtlas* atlas = gc ? gc->enemyAtlas : nullptr;
    for (size_t e = 0; e < 2; ++e) {
        const preview::Edge& edge = edges[e];
        Strip& strip = strips[e];
        if (!strip.root) continue;
        strip.root->setActive(edge.coming);
        // Entries past the last slot are not shown. The n slots are spread around the middle 166
        // apart: three stand at -166, 0 and 166, two at -83 and 83.
        const int n = std::min(static_cast<int>(edge.entries.size()), kSlots);
        for (int i = 0; i < kSlots; ++i) {
            Slot& slot = strip.slots[static_cast<size_t>(i)];
            if (!slot.root) continue;
            // Slots left over from a longer wave are switched off here, before the loop skips
            // them.
            slot.root->setActive(i < n);
            if (i >= n) continue;
            const preview::Entry& entry = edge.entries[static_cast<size_t>(i)];
            // Centred: n slots side by side, a boss's a little wider.
            if (auto* r = slot.root->getComponent<UIRect>())
                r->anchoredPosition = {(static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * 166.0f, 0.0f};
            if (slot.picture) slot.picture->sprite = atlas ? atlas->getSprite(entry.sprite) : nullptr;
            if (slot.count)
                slot.count->text = edge.boss && i == 0 ? previewText::boss() : previewText::count(entry.count);
            if (slot.hp) slot.hp->text = previewText::hp(entry.hp);
        }
    }
}
