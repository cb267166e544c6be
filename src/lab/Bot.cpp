// The bot of `play`. It acts only through the real input paths: taps on the buttons' screen
// positions and finger drags between tiles; it reads the game's state to decide.
#include "lab/Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "castle/CastleFire.h"
#include "castle/CastleTiles.h"
#include "checkpoint/BattleCheckpoint.h"
#include "checkpoint/CheckpointFile.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyUnit.h"
#include "heroes/PlayerUnit.h"
#include "lab/BeginnerBot.h"
#include "tips/BattleTips.h"
#include "lab/Lab.h"
#include "replay/Recorder.h"
#include "platform/Graphics.h"
#include "platform/UI.h"
#include "report/BattleRecord.h"
#include "report/BattleReport.h"

namespace lab {

Vec2 screenOf(const Button* b) {
    const auto* rect = b->gameObject()->getComponent<UIRect>();
    const Vec2 c = rect->rect().center();
    const float scale = static_cast<float>(Screen::height()) / 2340.0f;
    return c * scale;
}

bool usable(const Button* b) { return b && b->interactable() && b->gameObject()->activeInHierarchy(); }

namespace {

AttackWaves* findWaves(Scene* scene) {
    if (!scene) return nullptr;
    for (const auto& r : scene->roots())
        if (auto* w = r->getComponent<AttackWaves>()) return w;
    return nullptr;
}

struct Pair {
    CastleTiles* from = nullptr;
    CastleTiles* to = nullptr;
};

// Two tiles whose heroes may merge (same type and level, below the cap, neither frozen): the
// lowest level first, since those merges lose the least; the merged hero lands on the sounder,
// inner tile.
Pair findMerge(const CommonData& cd) {
    auto soundness = [](const CastleTiles* t) { return static_cast<float>(t->HP) * 10.0f - std::abs(t->_position.y); };
    Pair best;
    int bestLevel = 1 << 30;
    float bestScore = 0.0f;
    for (size_t i = 0; i < cd.castleTiles.size(); ++i) {
        PlayerUnit* a = cd.castleTiles[i]->_playerUnit;
        if (!a || a->isBlocked || a->_unitMergeLevel >= cd.playerUnitMaxLevel) continue;
        for (size_t j = i + 1; j < cd.castleTiles.size(); ++j) {
            PlayerUnit* b = cd.castleTiles[j]->_playerUnit;
            if (!b || b->isBlocked || b->_unitType != a->_unitType || b->_unitMergeLevel != a->_unitMergeLevel)
                continue;
            CastleTiles* x = cd.castleTiles[i];
            CastleTiles* y = cd.castleTiles[j];
            if (soundness(x) > soundness(y)) std::swap(x, y);
            const float score = soundness(y);
            if (a->_unitMergeLevel < bestLevel || (a->_unitMergeLevel == bestLevel && score > bestScore)) {
                bestLevel = a->_unitMergeLevel;
                bestScore = score;
                best = {x, y};
            }
        }
    }
    return best;
}

// A hero on the quiet half and an empty tile on the half under attack: the hero is worth more
// there (heroes only shoot at their own half).
Pair findMove(const CommonData& cd) {
    int coming[2] = {0, 0};
    for (const EnemyUnit* e : cd.enemyUnitsAll)
        if (e->_enemySide == 0 || e->_enemySide == 1) ++coming[e->_enemySide];
    for (int busy = 0; busy < 2; ++busy) {
        const int quiet = 1 - busy;
        if (coming[busy] == 0 || coming[quiet] > 0) continue;
        CastleTiles* empty = nullptr;
        CastleTiles* from = nullptr;
        for (CastleTiles* t : cd.castleTiles) {
            if (t->_tileSide == busy && !t->_playerUnit && !empty) empty = t;
            if (t->_tileSide == quiet && t->_playerUnit && !t->_playerUnit->isBlocked && !from) from = t;
        }
        if (empty && from) return {from, empty};
    }
    return {};
}

// A hero on an outer tile and an empty tile nearer the middle of the same half: the hero moves
// in, and the empty outer tile takes the enemies' blows without losing a hero with it.
Pair findShelter(const CommonData& cd) {
    for (CastleTiles* from : cd.castleTiles) {
        if (!from->_playerUnit || from->_playerUnit->isBlocked) continue;
        for (CastleTiles* to : cd.castleTiles)
            if (!to->_playerUnit && to->_tileSide == from->_tileSide &&
                std::abs(to->_position.y) + 0.5f < std::abs(from->_position.y))
                return {from, to};
    }
    return {};
}

// What a battle did, gathered frame by frame.
struct Tally {
    long long earned = 0, spent = 0;
    int lastEnergy = 0;
    int merges = 0;
    int highestMergeLevel = 0;
    int killed = 0;
    std::set<const EnemyUnit*> alive;

    void observe(const CommonData& cd, int mergesSoFar) {
        const int d = cd.energy - lastEnergy;
        if (d > 0) earned += d;
        else spent -= d;
        lastEnergy = cd.energy;
        merges = mergesSoFar;
        std::set<const EnemyUnit*> now(cd.enemyUnitsAll.begin(), cd.enemyUnitsAll.end());
        for (const EnemyUnit* e : alive)
            if (!now.count(e)) ++killed;
        alive = std::move(now);
        for (const PlayerUnit* u : cd.playerUnits) highestMergeLevel = std::max(highestMergeLevel, u->_unitMergeLevel);
    }
};

class Bot {
public:
    Bot(Session& s, std::string kind) : _s(s), _kind(std::move(kind)), _beginner(s) {}

    // One decision every few frames, each through a tap or a drag. Purchases are weighed by the
    // firepower they add per unit of energy; the best one is bought as soon as it is affordable.
    void act() {
        // A tip holds the battle until it is closed, as a player closes it.
        if (const BattleTips* tips = BattleTips::instance; tips && tips->showing() >= 0 && _s.frame() >= _busyUntil) {
            if (Button* close = _s.findButton("tipCloseButton"); usable(close)) tap(close);
            return;
        }
        if (_kind == "beginner") {
            _beginner.act();
            merges = _beginner.merges;
            return;
        }
        if (_kind == "idle" || _s.frame() < _busyUntil) return;
        CommonData* cd = CommonData::instance;
        GameController* gc = GameController::instance;
        if (!cd || !gc || !gc->gameIsOn) return;
        if (usable(gc->bonusHitButton) && heroesOfType(*cd, gc->indexOfNextMegaHitUnit) > 0)
            return tap(gc->bonusHitButton);
        // A pause earns nothing, while cutting it short pays its length.
        if (Button* alert = _s.findButton("interruptAttackWavePause"); usable(alert)) return tap(alert);
        if (Pair p = findMove(*cd); p.from) return drag(p, false);
        if (Pair p = findShelter(*cd); p.from) return drag(p, false);

        // A hole in the inner row lets its column walk straight onto a fire tile: close it first.
        if (innerRowHole(*cd) && usable(gc->addCastleTileButton)) return tap(gc->addCastleTileButton);

        const float summonGain = meanSummonPower(*cd);
        const bool freeTile = !cd->castlePointsWithNoUnits.empty();
        const bool freePlatform = gc->emptyPlatformTilesLeft();
        enum class Kind { None, Summon, Build, Merge, PowerUp } kind = Kind::None;
        float bestRatio = 0.0f;
        int bestCost = 0, bestSlot = -1;
        Pair bestMerge;
        auto consider = [&](Kind k, float gain, int cost, int slot = -1) {
            if (gain <= 0.0f || cost <= 0) return;
            const float ratio = gain / static_cast<float>(cost);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                kind = k;
                bestCost = cost;
                bestSlot = slot;
            }
        };
        if (freeTile) consider(Kind::Summon, summonGain, gc->energyToNextUnitAdd);
        else if (freePlatform)
            consider(Kind::Build, summonGain, gc->energyToNextCastleTileAdd + gc->energyToNextUnitAdd);
        {
            // A merge is free and frees a tile for the next summon, at the price of the firepower
            // the merged pair loses (a pair of weak types may even gain, the merged type being drawn).
            if (Pair p = findMerge(*cd); p.from) {
                const float loss = mergeLoss(*cd, p.from->_playerUnit, p.to->_playerUnit);
                const Kind before = kind;
                // With energy to spare a merge is worth making even at a loss: on a full castle it
                // is the only way left to grow, and the freed tile's next hero climbs the ladder later.
                float gain = summonGain - loss;
                if (cd->energy >= 3 * gc->energyToNextUnitAdd) gain = std::max(gain, 0.3f * summonGain);
                consider(Kind::Merge, gain, gc->energyToNextUnitAdd);
                if (kind != before) bestMerge = p;
            }
        }
        for (int slot = 0; slot < 5; ++slot) {
            const size_t s = static_cast<size_t>(slot);
            if (cd->playerUnitTypesOnScenePowerUpLevel[s] >= 4) continue;
            consider(Kind::PowerUp, powerUpGain(*cd, slot), gc->energyToNextPowerUpList[s], slot);
        }
        if (kind == Kind::None || cd->energy < bestCost) return;  // save up for it
        switch (kind) {
        case Kind::Summon: return tapIf(gc->addUnitButton);
        case Kind::Build: return tapIf(gc->addCastleTileButton);
        case Kind::Merge: return drag(bestMerge, true);
        case Kind::PowerUp: return tapIf(gc->powerUpButtonsList[static_cast<size_t>(bestSlot)]);
        case Kind::None: return;
        }
    }
    int merges = 0;

private:
    static bool innerRowHole(const CommonData& cd) {
        for (const PlatformMap* m : {&cd.platformTilesUp, &cd.platformTilesDown})
            for (const auto& [pos, value] : *m)
                if (value == 0 && std::abs(pos.y) < 4.5f) return true;
        return false;
    }
    static int heroesOfType(const CommonData& cd, int type) {
        return static_cast<int>(std::count_if(cd.playerUnits.begin(), cd.playerUnits.end(),
                                              [type](const PlayerUnit* u) { return u->_unitType == type; }));
    }
    static int slotOf(const CommonData& cd, int type) {
        for (int s = 0; s < 5; ++s)
            if (cd.playerUnitTypesOnScene[static_cast<size_t>(s)] == type) return s;
        return 0;
    }
    // Harm per second grows with the square of the stat factor: harm times attack rate.
    static float factor2(const CommonData& cd, int mergeLevel, int powerUps) {
        const auto& t = cd.indexesForPlayerUnits;
        const size_t m = std::min(static_cast<size_t>(mergeLevel), t.size() - 1);
        const size_t p = std::min(static_cast<size_t>(powerUps), t[m].size() - 1);
        return t[m][p] * t[m][p];
    }
    static float power(const PlayerUnit* u) {
        const float shots = u->simpleShotsCount > 0.0f ? u->simpleShotsCount : 1.0f;
        // What a hero's shots really do, against what harm and rate promise, as whole battles
        // measured it: a fan volley flies at the shot line, not at a target, and mostly misses;
        // type 3's turned pair and the frost elf's slowing shots do better than their numbers.
        const bool fan = u->_unitType == 1 || u->_unitType == 2 || u->_unitType == 10;
        const bool strong = u->_unitType == 3 || u->_unitType == 5;
        const float aim = fan ? 0.5f : strong ? 1.5f : 1.0f;
        return u->_attackSpeed > 0.0f ? aim * static_cast<float>(u->_harm) * shots / u->_attackSpeed : 0.0f;
    }
    // Base firepower of a level-0 hero without power-ups, the mean over the heroes seen so far.
    float basePower(const CommonData& cd) {
        for (const PlayerUnit* u : cd.playerUnits) {
            const float f =
                factor2(cd, u->_unitMergeLevel,
                        cd.playerUnitTypesOnScenePowerUpLevel[static_cast<size_t>(slotOf(cd, u->_unitType))]);
            _base[u->_unitType] = power(u) / f;
        }
        if (_base.empty()) return 12.0f;
        float sum = 0.0f;
        for (const auto& [type, p] : _base) sum += p;
        return sum / static_cast<float>(_base.size());
    }
    // A summon brings one of the five types at random, arriving with its type's power-ups.
    float meanSummonPower(const CommonData& cd) {
        const float base = basePower(cd);
        float sum = 0.0f;
        for (size_t s = 0; s < 5; ++s) sum += factor2(cd, 0, cd.playerUnitTypesOnScenePowerUpLevel[s]);
        return base * sum / 5.0f;
    }
    float mergeLoss(const CommonData& cd, const PlayerUnit* a, const PlayerUnit* b) {
        const int m = a->_unitMergeLevel;
        float sum = 0.0f;
        for (size_t s = 0; s < 5; ++s) {
            const int p = cd.playerUnitTypesOnScenePowerUpLevel[s];
            sum += factor2(cd, m + 1, p);
        }
        return power(a) + power(b) - basePower(cd) * sum / 5.0f;
    }
    static float powerUpGain(const CommonData& cd, int slot) {
        const int type = cd.playerUnitTypesOnScene[static_cast<size_t>(slot)];
        const int p = cd.playerUnitTypesOnScenePowerUpLevel[static_cast<size_t>(slot)];
        float gain = 0.0f;
        for (const PlayerUnit* u : cd.playerUnits)
            if (u->_unitType == type)
                gain += power(u) * (factor2(cd, u->_unitMergeLevel, p + 1) / factor2(cd, u->_unitMergeLevel, p) - 1.0f);
        return gain;
    }
    void tapIf(Button* b) {
        if (usable(b)) tap(b);
    }
    void tap(Button* b) {
        _s.tap(screenOf(b), false);
        _busyUntil = _s.frame() + 4;
    }
    void drag(const Pair& p, bool merge) {
        FingerPath path;
        path.world = true;
        const int f = _s.frame() + 1;
        path.points = {{f, p.from->_playerPosition}, {f + 4, p.to->_position}, {f + 6, p.to->_position}};
        _s.scheduleFinger(path);
        _busyUntil = f + 10;
        if (merge) ++merges;
    }
    Session& _s;
    std::string _kind;
    int _busyUntil = 0;
    std::map<int, float> _base;
    BeginnerBot _beginner;
};

}  // namespace

struct BotPlayer::Impl {
    explicit Impl(Session& s, const std::string& kind) : bot(s, kind) {}
    Bot bot;
};

BotPlayer::BotPlayer(Session& session, const std::string& kind) : _impl(std::make_unique<Impl>(session, kind)) {}
BotPlayer::~BotPlayer() = default;
void BotPlayer::act() { _impl->bot.act(); }

namespace {

void traceLine(Session& s, const AttackWaves* waves, const Tally& tally) {
    const CommonData& cd = *CommonData::instance;
    nlohmann::json t;
    t["t"] = static_cast<int>(s.frame() / kFramesPerSecond);
    t["wavesLeft"] = waves ? waves->totalWavesLeft : -1;
    t["pause"] = waves && waves->wavePause;
    t["energy"] = cd.energy;
    t["tiles"] = cd.castleTiles.size();
    t["heroes"] = cd.playerUnits.size();
    t["enemies"] = cd.enemyUnitsAll.size();
    t["killed"] = tally.killed;
    auto fires = nlohmann::json::array();
    for (const CastleFire* f : cd.fireTiles) fires.push_back(f->HP);
    t["fire"] = fires;
    auto levels = nlohmann::json::array();
    for (const PlayerUnit* u : cd.playerUnits) levels.push_back(u->_unitMergeLevel);
    t["levels"] = levels;
    auto types = nlohmann::json::array();
    for (const PlayerUnit* u : cd.playerUnits) types.push_back(u->_unitType);
    t["types"] = types;
    t["powerUps"] = cd.playerUnitTypesOnScenePowerUpLevel;
    int hp[2] = {0, 0};
    for (const EnemyUnit* e : cd.enemyUnitsAll)
        if (e->_enemySide == 0 || e->_enemySide == 1) hp[e->_enemySide] += std::max(0, e->HP);
    t["enemyHP"] = {hp[0], hp[1]};
    // Nominal firepower per half and the castle tiles' hit points, to see where a battle breaks.
    float dps[2] = {0, 0};
    auto tileHP = nlohmann::json::array();
    for (const CastleTiles* ct : cd.castleTiles) {
        tileHP.push_back(ct->HP);
        if (const PlayerUnit* u = ct->_playerUnit;
            u && u->_attackSpeed > 0.0f && (ct->_tileSide == 0 || ct->_tileSide == 1))
            dps[ct->_tileSide] += static_cast<float>(u->_harm) * std::max(1.0f, u->simpleShotsCount) / u->_attackSpeed;
    }
    t["dps"] = {static_cast<int>(dps[0]), static_cast<int>(dps[1])};
    t["tileHP"] = tileHP;
    std::fprintf(stderr, "%s\n", t.dump().c_str());
}

nlohmann::json playOne(const PlayOptions& o, uint64_t seed) {
    Options so;
    so.scene = "battle";
    so.sub = o.sub;
    so.seed = seed;
    so.difficulty = o.difficulty;
    so.extraEnergy = o.extraEnergy;
    so.dataDir = o.dataDir;
    so.tips = o.tips;
    so.continueBattle = o.continueBattle;
    so.endless = o.endless;
    so.daily = o.daily;
    so.date = o.date;
    Session session(so);
    Bot bot(session, o.bot);
    const BattleCheckpoint* checkpoints = nullptr;
    for (const auto& root : session.scene()->roots())
        if (!checkpoints) checkpoints = root->getComponent<BattleCheckpoint>();
    Tally tally;
    tally.lastEnergy = CommonData::instance->energy;
    AttackWaves* waves = findWaves(session.scene());
    const int totalWaves = waves ? checkpoint::wavesOfSubLocation(CommonData::instance->subLocation) : 0;
    const long limit = static_cast<long>(o.maxMinutes * 60.0 * kFramesPerSecond);
    std::string outcome = "timeout";
    for (long f = 0; f < limit; ++f) {
        bot.act();
        session.step();
        if (o.afterFrame) o.afterFrame(session);
        tally.observe(*CommonData::instance, bot.merges);
        GameController* gc = GameController::instance;
        if (o.traceSeconds > 0 &&
            session.frame() % std::max(1, static_cast<int>(o.traceSeconds * kFramesPerSecond)) == 0)
            traceLine(session, waves, tally);
        if (gc->victory) {
            outcome = "won";
            break;
        }
        if (!gc->gameIsOn) {
            outcome = "lost";
            break;
        }
        if (o.stopAfterWave > 0 && waves && waves->wavePause && checkpoints && checkpoints->written() > 0 &&
            totalWaves - waves->totalWavesLeft + waves->wavesBeyondTable == o.stopAfterWave) {
            outcome = "stopped";
            break;
        }
    }
    std::map<std::string, int> byType;
    for (const PlayerUnit* u : CommonData::instance->playerUnits) ++byType[std::to_string(u->_unitType)];
    nlohmann::json r;
    r["sub"] = o.sub;
    r["difficulty"] = o.difficulty;
    r["seed"] = seed;
    r["bot"] = o.bot;
    r["outcome"] = outcome;
    r["gameSeconds"] = static_cast<double>(session.frame()) / kFramesPerSecond;
    r["wavesReached"] = waves ? totalWaves - waves->totalWavesLeft + waves->wavesBeyondTable : 0;
    if (o.endless) {
        r["endless"] = true;
        r["endlessScore"] = waves ? report::wavesBeatenOf(*waves) : 0;
    }
    r["wavesTotal"] = totalWaves;
    r["continued"] = checkpoints && checkpoints->continued();
    r["checkpointsWritten"] = checkpoints ? checkpoints->written() : 0;
    r["enemiesKilled"] = tally.killed;
    r["energyEarned"] = tally.earned;
    r["energySpent"] = tally.spent;
    r["merges"] = tally.merges;
    r["highestMergeLevel"] = tally.highestMergeLevel;
    r["heroesByType"] = byType;
    r["fireTilesHP"] = nlohmann::json::array();
    for (const auto* fire : CommonData::instance->fireTiles) r["fireTilesHP"].push_back(fire->HP);
    if (const nlohmann::json state = session.state(); state.contains("record")) r["record"] = state["record"];
    r["events"] = session.events();
    if (replay::Recorder* rec = session.recorder(); rec && !rec->lastSaved().empty()) r["replay"] = rec->lastSaved();
    if (!o.screenshot.empty()) {
        // The report comes up a moment after the end message; a battle cut off has none.
        if (outcome != "timeout") session.run(static_cast<int>((BattleReport::kDelay + 0.6f) * kFramesPerSecond));
        r["screenshot"] = outcome != "timeout" && session.screenshot(o.screenshot) ? o.screenshot : "";
    }
    return r;
}

// A screenshot asked for and not saved fails the run, with the reason.
int screenshotResult(const PlayOptions& o, const nlohmann::json& last) {
    if (o.screenshot.empty() || last.value("screenshot", "") == o.screenshot) return 0;
    std::fprintf(stderr, "orvel-lab: no screenshot saved to %s: %s\n", o.screenshot.c_str(),
                 last["outcome"] == "timeout" ? "the battle was cut off before its end (--max-minutes)"
                                              : "the file could not be written");
    return 2;
}

}  // namespace

// Endless battles over the seeds, for each difficulty asked: every score, the median and the best.
int runEndless(const PlayOptions& options, std::ostream& out) {
    nlohmann::json all;
    all["sub"] = options.sub;
    all["played"] = options.seeds;
    const std::vector<std::string> difficulties = options.difficulty.empty()
                                                      ? std::vector<std::string>{"classic", "relaxed"}
                                                      : std::vector<std::string>{options.difficulty};
    nlohmann::json last;
    for (const std::string& difficulty : difficulties) {
        std::vector<int> scores;
        for (int i = 0; i < options.seeds; ++i) {
            PlayOptions one = options;
            one.difficulty = difficulty;
            if (i + 1 < options.seeds || difficulty != difficulties.back()) one.screenshot.clear();
            last = playOne(one, options.seed + static_cast<uint64_t>(i));
            scores.push_back(last["endlessScore"].get<int>());
        }
        std::vector<int> sorted = scores;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        all["endless"][difficulty] = {{"scores", scores},
                                      {"median", n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0},
                                      {"best", sorted.back()},
                                      {"wavesOfTable", last["wavesTotal"]}};
    }
    out << all.dump(2) << "\n";
    return screenshotResult(options, last);
}

int runPlay(const PlayOptions& options, std::ostream& out) {
    if (options.endless) return runEndless(options, out);
    if (options.seeds <= 1) {
        const nlohmann::json r = playOne(options, options.seed);
        out << r.dump(2) << "\n";
        return screenshotResult(options, r);
    }
    nlohmann::json all;
    int won = 0;
    std::vector<int> waves;
    std::vector<double> minutes;
    for (int i = 0; i < options.seeds; ++i) {
        PlayOptions one = options;
        if (i + 1 < options.seeds) one.screenshot.clear();  // the last battle's frame
        nlohmann::json r = playOne(one, options.seed + static_cast<uint64_t>(i));
        r.erase("events");
        won += r["outcome"] == "won";
        waves.push_back(r["wavesReached"].get<int>());
        minutes.push_back(r["gameSeconds"].get<double>() / 60.0);
        all["battles"].push_back(r);
    }
    std::sort(waves.begin(), waves.end());
    std::sort(minutes.begin(), minutes.end());
    const size_t n = waves.size();
    all["sub"] = options.sub;
    all["difficulty"] = options.difficulty;
    all["won"] = won;
    all["played"] = options.seeds;
    all["winRate"] = static_cast<double>(won) / options.seeds;
    all["medianWavesReached"] = n % 2 ? waves[n / 2] : (waves[n / 2 - 1] + waves[n / 2]) / 2.0;
    all["wavesTotal"] = all["battles"][0]["wavesTotal"];
    all["bot"] = options.bot;
    all["medianBattleMinutes"] = n % 2 ? minutes[n / 2] : (minutes[n / 2 - 1] + minutes[n / 2]) / 2.0;
    out << all.dump(2) << "\n";
    return screenshotResult(options, all["battles"].back());
}

}  // namespace lab
