/*
 * Measures one battle against the book's entry for its village and difficulty, and replaces only
 * the values it beat. The returned Marks name those values.
 */
#include "records/Records.h"

namespace records {

int starsFor(bool won, int fireHPLeft) {
    if (!won || fireHPLeft <= 0) return 0;
    if (fireHPLeft >= 10) return 3;
    if (fireHPLeft >= 6) return 2;
    return 1;
}

Marks apply(Book& book, const Outcome& o) {
    Marks m;
    if (o.village < 0 || o.village >= kVillages) return m;
    Entry& e = book.at(o.village, o.difficulty);
    // Read before the entry changes, so the marks can show what stood before this battle.
    m.previousStars = e.stars;
    m.previousEndlessBest = e.endlessBest;
    if (o.endless) {
        // An endless battle has no victory: its score is all it counts.
        m.endless = true;
        m.wavesBeaten = o.wavesBeaten;
        // The best starts at -1, so even a first battle with 0 waves beaten sets it.
        if (o.wavesBeaten > e.endlessBest) {
            e.endlessBest = o.wavesBeaten;
            m.endlessBest = true;
        }
        return m;
    }
    m.stars = starsFor(o.won, o.fireHPLeft);
    if (m.stars > e.stars) {
        e.stars = m.stars;
        m.newBestStars = true;
    }
    if (o.won) {
        // Without the test for a negative value, the initial -1.0 would beat every real time.
        if (e.fastestWin < 0.0 || o.timePlayed < e.fastestWin) {
            e.fastestWin = o.timePlayed;
            m.fastestWin = true;
        }
        if (e.fewestManaSpent < 0 || o.manaSpent < e.fewestManaSpent) {
            e.fewestManaSpent = o.manaSpent;
            m.fewestManaSpent = true;
        }
    }
    // From here on a defeat counts too.
    if (o.highestMergeLevel > e.highestMergeLevel) {
        e.highestMergeLevel = o.highestMergeLevel;
        m.highestMergeLevel = true;
    }
    if (o.enemiesDestroyed > e.mostDestroyed) {
        e.mostDestroyed = o.enemiesDestroyed;
        m.mostDestroyed = true;
    }
    return m;
}

}  // namespace records
