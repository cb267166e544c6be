/*
 * Steps a session frame by frame and compares a Snapshot taken after each frame with the one
 * before it, so a moment is a change between two neighbouring frames and not a state. snapshot
 * reads the battle's shared instances and the wave scheduler, happened judges the pair, and
 * runUntil drives both. A state that already held before the first step does not count. Each name
 * in runUntilEvents needs its own line in happened, or a run waiting for it ends at the frame
 * limit.
 */
#include "lab/RunUntil.h"

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "lab/Lab.h"
#include "platform/Scene.h"

namespace lab {

namespace {

// What the moments are told apart by, read once per frame.
struct Snapshot {
    // While this is false the other fields keep their defaults, and happened rejects the pair.
    bool battle = false;  // a battle scene with its controller and scheduler
    bool gameIsOn = false;
    bool victory = false;
    bool attackWaveIsOn = false;
    bool wavePause = false;
    bool bossAttackPassed = false;
    bool finalBossAttackPassed = false;
    int totalWavesLeft = 0;
    size_t fireTiles = 0;
    bool bossNext = false;  // the next wave to start is a mini-boss or the final-boss wave
};

Snapshot snapshot(Session& session) {
    Snapshot s;
    Scene* scene = session.scene();
    GameController* gc = GameController::instance;
    CommonData* cd = CommonData::instance;
    // The instances are global, so both must belong to the active scene before their values count
    // as this battle's.
    if (!scene || !gc || !cd || gc->scene() != scene || cd->scene() != scene) return s;
    GameObject* holder = scene->findObject("AttackWaves");
    AttackWaves* aw = holder ? holder->getComponent<AttackWaves>() : nullptr;
    if (!aw) return s;
    s.battle = true;
    s.gameIsOn = gc->gameIsOn;
    s.victory = gc->victory;
    s.attackWaveIsOn = aw->attackWaveIsOn;
    s.wavePause = aw->wavePause;
    s.bossAttackPassed = aw->bossAttackPassed;
    s.finalBossAttackPassed = aw->finalBossAttackPassed;
    s.totalWavesLeft = aw->totalWavesLeft;
    s.fireTiles = cd->fireTiles.size();
    // The regular waves of the current key are used up once the second-level index reaches the
    // number of its records: with 5 records, 0 to 4 give false and 5 gives true. A key not in the
    // table gives false.
    auto key = aw->_attackWaves.find(aw->firstLevelWavesOfSubLocation);
    s.bossNext = key != aw->_attackWaves.end() && !aw->finalBossAttackPassed &&
                 aw->secondLevelWavesOfSubLocation >= static_cast<int>(key->second.size());
    return s;
}

bool happened(const std::string& event, const Snapshot& a, const Snapshot& b) {
    // Without this, leaving a battle with 3 waves left would compare 3 with the default 0 and pass
    // for a wave start.
    if (!a.battle || !b.battle) return false;
    if (event == "wave-start") return b.totalWavesLeft < a.totalWavesLeft;
    if (event == "wave-end") return a.attackWaveIsOn && !b.attackWaveIsOn;
    if (event == "pause") return !a.wavePause && b.wavePause;
    if (event == "boss-pause") return !a.wavePause && b.wavePause && b.bossNext;
    if (event == "boss-wave") return !a.bossAttackPassed && b.bossAttackPassed;
    if (event == "final-wave") return !a.finalBossAttackPassed && b.finalBossAttackPassed;
    if (event == "fire-tile-lost") return b.fireTiles < a.fireTiles;
    if (event == "battle-end") return a.gameIsOn && !b.gameIsOn;
    if (event == "victory") return !a.victory && b.victory;
    // A win is kept out only if victory is already set in the frame where gameIsOn drops.
    if (event == "defeat") return a.gameIsOn && !b.gameIsOn && !b.victory;
    return false;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> runUntilEvents() {
    return {{"wave-start", "a wave after the first starts (the waves-left counter drops)"},
            {"wave-end", "the wave on the field is cleared"},
            {"pause", "a pause between waves begins"},
            {"boss-pause", "a pause begins before a mini-boss or the final-boss wave"},
            {"boss-wave", "a mini-boss wave starts"},
            {"final-wave", "the final-boss wave starts"},
            {"fire-tile-lost", "a fire tile falls"},
            {"battle-end", "the battle stops, won or lost"},
            {"victory", "the battle is won"},
            {"defeat", "the battle is lost"}};
}

bool isRunUntilEvent(const std::string& event) {
    for (const auto& [name, meaning] : runUntilEvents())
        if (name == event) return true;
    return false;
}

int runUntil(Session& session, const std::string& event, int maxFrames) {
    // Taken before the first step, so a change made by that very frame is noticed. A limit of 0 or
    // less returns -1 without running a frame.
    Snapshot before = snapshot(session);
    for (int i = 0; i < maxFrames; ++i) {
        session.step();
        const Snapshot now = snapshot(session);
        if (happened(event, before, now)) return session.frame();
        before = now;
    }
    return -1;
}

}  // namespace lab
