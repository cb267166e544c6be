/*
 * Describes particle effects as plain settings values; nothing here creates an object or draws.
 * Single effects start from a default Settings, overwrite the fields that matter and return it by
 * value, so a caller can change its copy freely. Destroy effects instead list compact rows that
 * one helper expands into a stack of settings, drawn in row order. Fields left unset keep the
 * defaults of ParticleEffect::Settings, so a changed default alters these looks too. Every end
 * colour has alpha 0, so particles fade out rather than vanish.
 */
#include "scenes/Particles.h"

#include "scenes/BattleParts.h"

namespace scenes::particles {
namespace {

const Color kGold{1.0f, 0.86f, 0.3f, 1.0f};
const Color kFrost{0.62f, 0.9f, 1.0f, 1.0f};
const Color kGreen{0.55f, 1.0f, 0.45f, 1.0f};

// Keeps the red, green and blue and replaces the alpha, so a particle can fade out without
// drifting towards black.
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// One burst of a destroy effect; gone before the effect object is switched off after 1 s.
struct Burst {
    // Rows are filled by position, so reordering these fields would silently change the meaning of
    // the numbers in every destroy effect.
    std::string sprite;
    int count;
    float speedMin, speedMax;
    float sizeStart, sizeEnd;
    Color from, to;
    // Only the longest life is given; bursts() derives the shortest as 60% of it.
    float lifetimeMax;
    // These last two have defaults, so a row may stop after the lifetime; a row that needs only
    // spin passes {} for gravity first.
    Vec2 gravity{};
    float spin = 0.0f;
};

// Turns each row into a Settings that plays as soon as its object is enabled. An empty list gives
// an empty vector.
std::vector<Settings> bursts(std::initializer_list<Burst> list) {
    std::vector<Settings> out;
    for (const Burst& b : list) {
        Settings s;
        s.spriteName = b.sprite;
        s.playOnEnable = true;
        s.burstCount = b.count;
        s.duration = 0.1f;
        s.speedMin = b.speedMin, s.speedMax = b.speedMax;
        s.sizeStart = b.sizeStart, s.sizeEnd = b.sizeEnd;
        s.colorStart = b.from, s.colorEnd = b.to;
        // A lifetimeMax of 0.8 gives lives from 0.48 to 0.8 s, so the particles of one burst don't
        // all disappear together.
        s.lifetimeMin = b.lifetimeMax * 0.6f, s.lifetimeMax = b.lifetimeMax;
        s.gravity = b.gravity;
        s.spin = b.spin;
        // Read before the push, so the first row gets kEffect, the second kEffect + 1 and so on:
        // later rows lie over earlier ones.
        s.sortingOrder = sorting::kEffect + static_cast<int>(out.size());
        out.push_back(s);
    }
    return out;
}

// Shared by the ordinary enemy, the mini boss and the wall; the final boss brings its own violet
// smoke.
const Color kDust{0.86f, 0.8f, 0.7f, 0.9f}, kDustEnd{0.55f, 0.5f, 0.45f, 0.0f};

}  // namespace

Settings castleDebris() {
    Settings s;
    s.spriteName = "debris";
    s.burstCount = 26;
    s.playOnEnable = true;
    s.speedMin = 3.0f;
    s.speedMax = 9.0f;
    // Negative y pulls the chips down after they fly out.
    s.gravity = {0.0f, -14.0f};
    s.sizeStart = 0.7f;
    s.sizeEnd = 0.3f;
    s.emitBox = {3.0f, 3.0f};
    s.spin = 240.0f;
    s.colorStart = {0.72f, 0.64f, 0.58f, 1.0f};
    s.colorEnd = {0.45f, 0.40f, 0.36f, 0.0f};
    s.sortingOrder = sorting::kEffect;
    return s;
}

Settings castleDust() {
    Settings s;
    s.spriteName = "smoke";
    s.burstCount = 12;
    s.playOnEnable = true;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 0.5f;
    s.speedMax = 2.0f;
    s.sizeStart = 1.4f;
    // The puffs grow while they fade, whereas the debris shrinks.
    s.sizeEnd = 3.0f;
    s.emitBox = {3.5f, 2.5f};
    s.colorStart = {0.85f, 0.82f, 0.78f, 0.8f};
    s.colorEnd = {0.6f, 0.58f, 0.55f, 0.0f};
    // One above castleDebris, so the dust veils the chips when both play in one place.
    s.sortingOrder = sorting::kEffect + 1;
    return s;
}

// playOnEnable is not set here, so whether the effect starts with its object rests on the struct's
// default.
Settings repairPluses() {
    Settings s;
    s.spriteName = "plus";
    s.burstCount = 14;
    s.speedMin = 1.5f;
    s.speedMax = 3.5f;
    s.spreadDegrees = 70.0f;
    s.sizeStart = 0.7f;
    s.sizeEnd = 0.3f;
    s.emitBox = {3.0f, 1.0f};
    s.colorStart = {0.45f, 1.0f, 0.45f, 1.0f};
    s.colorEnd = {0.45f, 1.0f, 0.45f, 0.0f};
    s.sortingOrder = sorting::kEffect;
    return s;
}

Settings fireTileFlames() {
    Settings s;
    s.spriteName = "flame";
    s.burstCount = 0;
    // With no burst, the stream alone sets the density: 14 a second living 0.5 to 0.9 s keeps
    // about 7 to 13 flames alight.
    s.ratePerSecond = 14.0f;
    s.loop = true;
    s.playOnEnable = true;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 0.8f;
    s.speedMax = 1.8f;
    s.spreadDegrees = 30.0f;
    s.sizeStart = 0.9f;
    s.sizeEnd = 0.2f;
    s.emitBox = {8.5f, 0.8f};
    s.colorStart = {1.0f, 0.75f, 0.25f, 0.9f};
    s.colorEnd = {1.0f, 0.25f, 0.05f, 0.0f};
    s.sortingOrder = sorting::kFireTile + 1;
    return s;
}

// k scales the rate, sizes and emission box, but not speed, lifetime or the burst. With k = 2 the
// rate is 28, the start size 1.4 and the box 2.4 by 1.6.
Settings enemyFire(float k) {
    Settings s;
    s.spriteName = "flame";
    s.loop = true;
    s.duration = 0.5f;
    s.burstCount = 2;
    s.ratePerSecond = 14.0f * k;
    s.lifetimeMin = 0.3f, s.lifetimeMax = 0.55f;
    s.speedMin = 0.8f, s.speedMax = 2.0f;
    s.spreadDegrees = 40.0f;
    s.sizeStart = 0.7f * k, s.sizeEnd = 0.15f * k;
    s.emitBox = {1.2f * k, 0.8f * k};
    s.colorStart = {1.0f, 0.72f, 0.2f, 1.0f};
    s.colorEnd = {0.9f, 0.15f, 0.05f, 0.0f};
    s.sortingOrder = sorting::kEnemy + 3;
    return s;
}

Settings enemyFrost(float k) {
    Settings s;
    s.spriteName = "snow";
    s.loop = true;
    s.duration = 0.5f;
    s.burstCount = 4;
    s.ratePerSecond = 10.0f * k;
    s.lifetimeMin = 0.5f, s.lifetimeMax = 0.9f;
    s.speedMin = 0.2f, s.speedMax = 0.8f;
    s.sizeStart = 0.45f * k, s.sizeEnd = 0.2f * k;
    s.emitBox = {1.6f * k, 1.6f * k};
    s.spin = 90.0f;
    s.colorStart = {0.75f, 0.92f, 1.0f, 1.0f};
    s.colorEnd = {0.45f, 0.75f, 1.0f, 0.0f};
    // Fire, frost and blood share this order, so nothing here decides which lies on top when an
    // enemy has several.
    s.sortingOrder = sorting::kEnemy + 3;
    return s;
}

Settings enemyBlood(float k) {
    Settings s;
    s.spriteName = "blood";
    s.loop = true;
    s.duration = 0.5f;
    s.burstCount = 3;
    s.ratePerSecond = 8.0f * k;
    s.lifetimeMin = 0.35f, s.lifetimeMax = 0.6f;
    s.speedMin = 1.0f, s.speedMax = 2.2f;
    s.spreadDegrees = 120.0f;
    // Not scaled by k: drops fall alike from small and large enemies.
    s.gravity = {0.0f, -9.0f};
    s.sizeStart = 0.35f * k, s.sizeEnd = 0.2f * k;
    s.emitBox = {0.8f * k, 0.6f * k};
    s.colorStart = {0.85f, 0.05f, 0.08f, 1.0f};
    s.colorEnd = {0.5f, 0.0f, 0.0f, 0.0f};
    s.sortingOrder = sorting::kEnemy + 3;
    return s;
}

Settings bossShotSmoke() {
    Settings s;
    s.spriteName = "smoke";
    s.ratePerSecond = 18.0f;
    s.loop = true;
    s.playOnEnable = true;
    s.burstCount = 0;
    s.lifetimeMin = 0.25f, s.lifetimeMax = 0.45f;
    s.speedMin = 0.1f, s.speedMax = 0.5f;
    s.sizeStart = 0.55f, s.sizeEnd = 0.15f;
    s.colorStart = {0.75f, 0.4f, 0.95f, 0.7f};
    s.colorEnd = {0.3f, 0.1f, 0.4f, 0.0f};
    // Just under the shot, so the trail never hides it.
    s.sortingOrder = sorting::kShot - 1;
    return s;
}

// Smoke comes first so that the sparks show over it.
std::vector<Settings> regularEnemyDestroy() {
    return bursts(
        {{"smoke", 10, 0.6f, 2.2f, 1.0f, 1.8f, kDust, kDustEnd, 0.8f},
         {"spark", 12, 3.0f, 6.0f, 0.45f, 0.05f, {1.0f, 0.9f, 0.55f, 1.0f}, {1.0f, 0.45f, 0.1f, 0.0f}, 0.45f}});
}

// The ring is a single particle with zero speed: it stays in place and grows from size 1 to 6. The
// stars pass {} for gravity to reach their spin.
std::vector<Settings> miniBossDestroy() {
    return bursts(
        {{"smoke", 18, 1.0f, 3.5f, 1.6f, 3.0f, kDust, kDustEnd, 0.9f},
         {"star", 14, 4.0f, 8.0f, 0.8f, 0.1f, {1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.4f, 0.1f, 0.0f}, 0.7f, {}, 240.0f},
         {"ring", 1, 0.0f, 0.0f, 1.0f, 6.0f, {1.0f, 0.9f, 0.6f, 0.9f}, {1.0f, 0.6f, 0.2f, 0.0f}, 0.5f}});
}

// Its smoke lives up to 0.95 s, close to the 1 s after which the object is switched off; a longer
// life would be cut short.
std::vector<Settings> finalBossDestroy() {
    return bursts(
        {{"smoke", 28, 1.5f, 5.0f, 2.2f, 4.2f, {0.62f, 0.5f, 0.7f, 0.9f}, {0.3f, 0.2f, 0.35f, 0.0f}, 0.95f},
         {"star", 24, 5.0f, 11.0f, 1.0f, 0.1f, {1.0f, 0.95f, 0.5f, 1.0f}, {0.9f, 0.3f, 1.0f, 0.0f}, 0.8f, {}, 300.0f},
         {"ring", 2, 0.0f, 0.3f, 1.5f, 10.0f, {0.95f, 0.8f, 1.0f, 0.9f}, {0.7f, 0.3f, 1.0f, 0.0f}, 0.6f},
         {"bolt", 10, 6.0f, 10.0f, 0.9f, 0.3f, {0.9f, 0.75f, 1.0f, 1.0f}, {0.6f, 0.3f, 1.0f, 0.0f}, 0.5f}});
}

// Debris is listed first, so the dust lies over it, as with the castle.
std::vector<Settings> wallDestroy() {
    return bursts({{"debris",
                    16,
                    2.0f,
                    6.0f,
                    0.7f,
                    0.3f,
                    {0.72f, 0.62f, 0.52f, 1.0f},
                    {0.5f, 0.42f, 0.36f, 0.0f},
                    0.8f,
                    {0.0f, -14.0f},
                    200.0f},
                   {"smoke", 10, 0.5f, 2.0f, 1.2f, 2.4f, kDust, kDustEnd, 0.8f}});
}

Settings heroSpawn() {
    Settings s;
    s.spriteName = "star";
    s.burstCount = 26;
    s.lifetimeMin = 0.35f;
    s.lifetimeMax = 0.75f;
    s.speedMin = 2.5f;
    s.speedMax = 6.5f;
    s.sizeStart = 0.7f;
    s.sizeEnd = 0.15f;
    s.emitBox = {1.2f, 1.2f};
    s.colorStart = {1.0f, 1.0f, 0.85f, 1.0f};
    s.colorEnd = withAlpha(kGold, 0.0f);
    s.spin = 180.0f;
    s.sortingOrder = sorting::kEffect;
    return s;
}

Settings heroPowerUp() {
    Settings s;
    s.spriteName = "plus";
    s.burstCount = 18;
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.1f;
    s.speedMin = 1.5f;
    s.speedMax = 3.5f;
    s.spreadDegrees = 40.0f;
    s.sizeStart = 0.6f;
    s.sizeEnd = 0.3f;
    s.emitBox = {2.6f, 0.6f};
    // Positive y, so the pluses are drawn upwards instead of falling.
    s.gravity = {0.0f, 1.5f};
    s.colorStart = kGreen;
    s.colorEnd = withAlpha(kGold, 0.0f);
    s.sortingOrder = sorting::kEffect;
    return s;
}

Settings heroMegaHit(Color color) {
    Settings s;
    s.spriteName = "bolt";
    s.burstCount = 34;
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.7f;
    s.speedMin = 4.0f;
    s.speedMax = 10.0f;
    s.sizeStart = 0.9f;
    s.sizeEnd = 0.2f;
    s.colorStart = {1.0f, 1.0f, 1.0f, 1.0f};
    // Every bolt starts white and takes the hero's colour only as it fades; the alpha of the
    // colour passed in is ignored.
    s.colorEnd = withAlpha(color, 0.0f);
    s.spin = 240.0f;
    s.sortingOrder = sorting::kEffect;
    return s;
}

Settings heroFrozen() {
    Settings s;
    s.spriteName = "snow";
    // Close to what the stream sustains (16 a second for about 0.9 s, some 14 flakes), so the
    // cloud looks full from the start.
    s.burstCount = 12;
    s.ratePerSecond = 16.0f;
    s.loop = true;
    s.duration = 1.0f;
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.2f;
    s.speedMin = 0.2f;
    s.speedMax = 1.0f;
    s.sizeStart = 0.5f;
    s.sizeEnd = 0.2f;
    s.emitBox = {2.8f, 2.8f};
    s.gravity = {0.0f, -0.8f};
    s.colorStart = {0.9f, 0.97f, 1.0f, 0.95f};
    s.colorEnd = withAlpha(kFrost, 0.0f);
    s.spin = 60.0f;
    s.sortingOrder = sorting::kEffect;
    return s;
}

Settings fieldRising(const std::string& particle, Color color, float rate, Vec2 box) {
    Settings s;
    s.spriteName = particle;
    s.playOnEnable = true;
    s.loop = true;
    s.duration = 1.0f;
    s.burstCount = 10;
    // The rate is not adjusted to the box: the same rate over a larger field looks thinner, so
    // callers must choose the two together.
    s.ratePerSecond = rate;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.0f;
    s.speedMin = 0.5f;
    s.speedMax = 2.0f;
    s.spreadDegrees = 50.0f;
    s.sizeStart = 0.8f;
    s.sizeEnd = 0.2f;
    s.emitBox = box;
    s.colorStart = color;
    s.colorEnd = withAlpha(color, 0.0f);
    s.sortingOrder = sorting::kField + 1;
    return s;
}

Settings ballSparks(const std::string& particle, Color color) {
    Settings s;
    s.spriteName = particle;
    s.playOnEnable = true;
    s.loop = true;
    s.duration = 1.0f;
    s.burstCount = 4;
    s.ratePerSecond = 30.0f;
    s.lifetimeMin = 0.2f;
    s.lifetimeMax = 0.45f;
    s.speedMin = 0.3f;
    s.speedMax = 1.5f;
    s.sizeStart = 0.55f;
    s.sizeEnd = 0.1f;
    s.emitBox = {0.8f, 0.8f};
    // Here the caller's alpha does count, as the opacity each spark starts with.
    s.colorStart = color;
    s.colorEnd = withAlpha(color, 0.0f);
    s.sortingOrder = sorting::kShot - 1;
    return s;
}

Settings storyStars() {
    Settings s;
    s.spriteName = "star";
    s.burstCount = 0;
    s.ratePerSecond = 5.0f;
    s.loop = true;
    s.playOnEnable = true;
    // Practically endless, so the drift has no noticeable cycle.
    s.duration = 1e9f;
    s.lifetimeMin = 3.0f;
    // At 5 a second, lives of 3 to 5 s keep about 15 to 25 stars on screen.
    s.lifetimeMax = 5.0f;
    s.speedMin = 0.4f;
    s.speedMax = 1.2f;
    s.spreadDegrees = 60.0f;
    s.sizeStart = 0.45f;
    s.sizeEnd = 0.1f;
    s.emitBox = {22.0f, 28.0f};
    s.colorStart = {1.0f, 0.9f, 0.55f, 0.85f};
    s.colorEnd = {1.0f, 0.8f, 0.4f, 0.0f};
    s.spin = 40.0f;
    // Must stay above the story pictures, which buildStory puts at 7 and 6, or the stars would be
    // hidden behind them.
    s.sortingOrder = 8;
    return s;
}

}  // namespace scenes::particles
