#pragma once
// The heaviest battle load, built through the game's own operations: sub-location 2 with every
// castle tile built, 20 heroes summoned by the buttons and 10 more on the free points of the
// castle, and the largest regular wave of the sub-location's table on the field, kept alive.
#include <memory>
#include <vector>

#include "lab/Lab.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "scenes/BattleLayers.h"

class EnemyUnit;

namespace bench {

// One active collider of the game's world, as the bare Box2D world rebuilds it.
struct BodyShape {
    int layer = Layer::Default;
    bool dynamic = false;
    bool bullet = false;
    bool sensor = false;
    bool circle = false;
    Vec2 half;  // box half size, or (radius, radius)
    Vec2 offset;
    Vec2 position;
    Vec2 velocity;
    float speedPerStep = 0.0f;  // enemies: the march
    int side = 0;               // enemies: 0 walks down, 1 walks up
};

struct Composition {
    int enemies = 0, shots = 0, sensors = 0, others = 0, bodies = 0;
};

class HeavyLoad {
public:
    // `enemies`: the wave's record spawned again and again, a hundred at a time, up to that many
    // (the many-enemies benchmark); 200 is the record once, the heavy load itself.
    explicit HeavyLoad(int enemies = kRecordEnemies);
    static constexpr int kRecordEnemies = 200;
    ~HeavyLoad();

    lab::Session& session() { return *_session; }
    // Advances one frame and keeps the fire tiles standing.
    void step();

    int enemiesAlive() const;
    int heroes() const;
    int bodies();
    // Every active collider now, with what the bare world needs to move it.
    std::vector<BodyShape> snapshot() const;
    Composition composition() const;
    std::vector<Vec2> heroPositions() const;

    // The shared load for the frame, bare-world and drawing benchmarks (built on first use), and
    // its release before the benchmarks that start battles of their own.
    static HeavyLoad& shared();
    static void release();

private:
    void build(int enemies);
    std::unique_ptr<lab::Session> _session;
};

}  // namespace bench
