// The cost of one battle frame at the heaviest load: the game's frame without drawing, the same
// bodies stepped in a bare Box2D world, and the frame drawn by the real renderer.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Clock.h"
#include "HeavyLoad.h"
#include "platform/DrawList.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"

namespace bench {
namespace {

constexpr float kStep = 0.02f;      // the game's physics step
constexpr int kStepsPerCycle = 5;   // 5 steps of 0.02 s ...
constexpr int kFramesPerCycle = 6;  // ... in 6 frames of 1/60 s
constexpr int kSampleFrames = 300;  // frames over which the load's composition is averaged

// What the frame benchmark saw, for the bare world of the same run.
struct GameFigures {
    double cpuMsPerFrame = 0.0;
    std::vector<BodyShape> bodies;  // one snapshot
    double shotsInFlight = 0.0;     // average over kSampleFrames
    std::vector<Vec2> heroes;
};
// Filled by sampleLoad and BM_BattleFrame and read by BM_BareBox2D. Empty bodies mean that nothing
// has been sampled yet; a cpuMsPerFrame of 0 means that the game's frame was not timed in this
// run.
GameFigures g_game;

// Plays 300 more frames for the average, so 12,000 shots counted in all give 40 in flight. Bodies
// and heroes come from the last of those frames alone. Each composition() call walks all the
// colliders, which is why this runs outside the timed stretches.
void sampleLoad(HeavyLoad& load) {
    double shots = 0.0;
    for (int f = 0; f < kSampleFrames; ++f) {
        load.step();
        shots += load.composition().shots;
    }
    g_game.shotsInFlight = shots / kSampleFrames;
    g_game.bodies = load.snapshot();
    g_game.heroes = load.heroPositions();
}

// ---- 1. the game's frame --------------------------------------------------------------------

void BM_BattleFrame(benchmark::State& state) {
    HeavyLoad& load = HeavyLoad::shared();
    Stopwatch sw;
    int minEnemies = INT_MAX;
    double bodies = 0.0;
    long frames = 0;
    for (auto _ : state) {
        sw.start();
        load.step();
        // Stopped before the enemies and bodies are counted, so the counters below hold the cost
        // of step() alone.
        sw.stop();
        minEnemies = std::min(minEnemies, load.enemiesAlive());
        bodies += load.bodies();
        ++frames;
    }
    // The stopwatch adds up seconds over the whole loop: 1.5 s over 3,000 frames is 0.5 ms a
    // frame.
    g_game.cpuMsPerFrame = sw.cpu * 1e3 / static_cast<double>(frames);
    sampleLoad(load);
    const Composition c = load.composition();
    state.counters["cpu_ms_per_frame"] = g_game.cpuMsPerFrame;
    state.counters["wall_ms_per_frame"] = sw.wall * 1e3 / static_cast<double>(frames);
    state.counters["limit_ms"] = 1.0;
    state.counters["enemies_alive_min"] = minEnemies;
    state.counters["heroes"] = load.heroes();
    state.counters["bodies_avg"] = bodies / static_cast<double>(frames);
    state.counters["shots_in_flight_avg"] = g_game.shotsInFlight;
    state.counters["tile_sensors"] = c.sensors;
}
// A fixed count of 3,000 frames, 50 s of battle at 60 frames a second, so the length of the fight
// measured does not depend on the machine's speed.
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

// ---- 2. the same bodies in a bare Box2D world -----------------------------------------------

uint16_t categoryOf(int l) { return static_cast<uint16_t>(1u << static_cast<unsigned>(l)); }

uint16_t maskOf(int l) { return battleLayerMasks()[static_cast<size_t>(l)]; }

// Begin-contacts buffered during the step and handled after it, as a game must (the world is
// locked while it steps); solid contacts only report.
struct Listener : b2ContactListener {
    std::vector<std::pair<b2Fixture*, b2Fixture*>> begun;
    // Box2D reports a contact when the touch begins, not on each step it lasts, so one overlap
    // brings one reaction. The stored pointers stay valid because BareWorld destroys no fixture.
    void BeginContact(b2Contact* c) override { begun.emplace_back(c->GetFixtureA(), c->GetFixtureB()); }
    // Disabling lasts for the current step only, so it is repeated at each PreSolve. Bodies then
    // pass through one another, and their motion comes only from the velocities that step() and
    // fire() set.
    void PreSolve(b2Contact* c, const b2Manifold*) override { c->SetEnabled(false); }
};

// Rebuilds the sampled colliders as plain Box2D bodies and imitates just enough of the battle to
// keep contacts coming: enemies march and are pushed back, and shots that hit or leave are fired
// again. No body is added or removed after the constructor, so the load stays constant over the
// run.
class BareWorld {
public:
    enum Kind : uintptr_t { kEnemy = 1, kShot, kTile, kOther };

    explicit BareWorld(const GameFigures& g) : _heroes(g.heroes) {
        // Box2D skips sleeping bodies in a step, which would make the bare world look cheaper once
        // things come to rest.
        _world.SetAllowSleeping(false);
        _world.SetContactListener(&_listener);
        const BodyShape* shotShape = nullptr;
        float shotSpeed = 0.0f;
        int shotsSeen = 0;
        for (const BodyShape& b : g.bodies) {
            if (b.layer == Layer::HeroShot) {
                // Only a template is kept: the last shot's shape, with the mean speed worked out
                // below. Shots at 20 and 30 give 25.
                shotShape = &b;
                shotSpeed += b.velocity.magnitude();
                ++shotsSeen;
                continue;  // as many shots as the game has in flight on average, below
            }
            const Kind k = b.layer == Layer::Enemy ? kEnemy : (b.sensor && !b.dynamic ? kTile : kOther);
            b2Body* body = make(b, k);
            if (k == kEnemy) _enemies.push_back({body, b.speedPerStep, b.side == 0 ? -1.0f : 1.0f, false, 0.0f});
        }
        _shotSpeed = shotsSeen ? shotSpeed / static_cast<float>(shotsSeen) : 25.0f;
        BodyShape shot;
        if (shotShape) {
            shot = *shotShape;
        } else {
            shot.layer = Layer::HeroShot;
            shot.dynamic = shot.bullet = shot.circle = true;
            shot.half = {0.35f, 0.35f};
        }
        // Rounds to the nearest whole shot, so an average of 41.6 makes 42. This loop must follow
        // the one above, because fire() needs enemies to aim at.
        const int n = static_cast<int>(std::lround(g.shotsInFlight));
        for (int i = 0; i < n; ++i) {
            b2Body* body = make(shot, kShot);
            _shots.push_back(body);
            fire(body);
        }
    }

    int bodyCount() const { return _world.GetBodyCount(); }
    int shots() const { return static_cast<int>(_shots.size()); }

    // Velocities are set first, then the world steps, and only then are contacts acted on, since
    // Box2D does not allow a body to be moved by SetTransform during a step.
    void step() {
        // The march to the middle line, or the glide of a push back, as velocities.
        for (Enemy& e : _enemies) {
            const b2Vec2 p = e.body->GetPosition();
            float vy = 0.0f;
            if (e.pushed) {
                // Covers a fifth of the remaining way in each step. From 6 away the first step
                // moves 1.2, a velocity of 60, and leaves 4.8; the 14th leaves about 0.26, under
                // 0.3, and the march resumes on the next step.
                const float dy = (e.pushTo - p.y) * 0.2f;
                vy = dy / kStep;
                if (std::fabs(e.pushTo - p.y - dy) < 0.3f) e.pushed = false;
            } else {
                // Heads for y = 0 by at most speed per step: at y = 10 with speed 0.05 the
                // velocity is -0.05 / 0.02 = -2.5. Closer than one step it lands on the line and
                // stays. speed must not be negative, or the clamp's bounds would cross.
                vy = std::clamp(-p.y, -e.speed, e.speed) / kStep;
            }
            e.body->SetLinearVelocity({0.0f, vy});
        }
        _world.Step(kStep, 8, 3);
        // Box2D does not say which fixture comes first, so each pair is tried both ways round;
        // react() looks at the kind of its first argument.
        for (auto [fa, fb] : _listener.begun) react(fa, fb), react(fb, fa);
        _listener.begun.clear();
        // Shots past the top or bottom edge come back from a hero.
        for (b2Body* s : _shots)
            if (std::fabs(s->GetPosition().y) > 27.0f) fire(s);
    }

private:
    struct Enemy {
        b2Body* body;
        float speed;  // per step
        float dir;    // -1 walks down
        bool pushed;
        float pushTo;
    };

    // Makes one body per collider, placed at the object's position with the offset inside the
    // fixture, so GetPosition() means the same as in the game. The sampled velocity is not
    // applied: step() drives the enemies, fire() the shots, and the rest stand still.
    b2Body* make(const BodyShape& b, Kind kind) {
        b2BodyDef def;
        def.type = b.dynamic ? b2_dynamicBody : b2_staticBody;
        def.position = {b.position.x, b.position.y};
        def.fixedRotation = true;
        def.bullet = b.bullet;
        def.allowSleep = false;
        def.gravityScale = 0.0f;
        def.userData.pointer = kind;
        b2Body* body = _world.CreateBody(&def);
        b2FixtureDef fd;
        b2CircleShape circle;
        b2PolygonShape box;
        if (b.circle) {
            circle.m_radius = b.half.x;
            circle.m_p = {b.offset.x, b.offset.y};
            fd.shape = &circle;
        } else {
            box.SetAsBox(b.half.x, b.half.y, {b.offset.x, b.offset.y}, 0.0f);
            fd.shape = &box;
        }
        fd.isSensor = b.sensor;
        fd.density = 1.0f;
        fd.friction = 0.0f;
        // Layer 3 becomes bit 8. Two fixtures meet only if each one's category is in the other's
        // mask. With 16 bits, layers must lie between 0 and 15.
        fd.filter.categoryBits = categoryOf(b.layer);
        fd.filter.maskBits = maskOf(b.layer);
        // CreateFixture clones the shape, so the local circle and box may go out of scope
        // afterwards.
        body->CreateFixture(&fd);
        return body;
    }

    // Aims at where the enemy is now, without leading it. From (0, 4) to (3, 8) the direction is
    // (0.6, 0.8), which at speed 25 gives (15, 20). With no heroes or no enemies the shot is left
    // as it is.
    void fire(b2Body* shot) {
        if (_heroes.empty() || _enemies.empty()) return;
        const Vec2 from = _heroes[_rng() % _heroes.size()];
        const b2Vec2 to = _enemies[_rng() % _enemies.size()].body->GetPosition();
        b2Vec2 d{to.x - from.x, to.y - from.y};
        d.Normalize();
        shot->SetTransform({from.x, from.y}, 0.0f);
        shot->SetLinearVelocity({d.x * _shotSpeed, d.y * _shotSpeed});
    }

    void react(b2Fixture* self, b2Fixture* other) {
        const auto k = self->GetBody()->GetUserData().pointer;
        const auto ok = other->GetBody()->GetUserData().pointer;
        if (k == kShot && ok == kEnemy) fire(self->GetBody());
        if (k == kEnemy && ok == kTile) {
            for (Enemy& e : _enemies)
                if (e.body == self->GetBody()) {
                    e.pushed = true;
                    // Sends the enemy 6 back against its march: one walking down (dir -1) that
                    // touches a tile at y = 8 gets 14 as its goal. A new touch during the glide
                    // sets a new goal from the current position.
                    e.pushTo = e.body->GetPosition().y - e.dir * 6.0f;
                }
        }
    }

    b2World _world{b2Vec2(0.0f, 0.0f)};
    Listener _listener;
    std::vector<Enemy> _enemies;
    std::vector<b2Body*> _shots;
    std::vector<Vec2> _heroes;
    float _shotSpeed = 25.0f;
    // The fixed seed gives the same sequence of heroes and targets in each run.
    std::minstd_rand _rng{7};
};

void BM_BareBox2D(benchmark::State& state) {
    // Lets this benchmark run by itself; the comparison with the game is then left out below, as
    // there is no frame time to divide.
    if (g_game.bodies.empty()) sampleLoad(HeavyLoad::shared());
    BareWorld world(g_game);
    for (int i = 0; i < 100; ++i) world.step();  // let the first contacts form
    Stopwatch sw;
    long cycles = 0;
    for (auto _ : state) {
        sw.start();
        for (int s = 0; s < kStepsPerCycle; ++s) world.step();
        sw.stop();
        ++cycles;
    }
    // Five steps and six frames both span 0.1 s, so 600 cycles stand for 3,600 frames, and 1.8 s
    // of CPU time is 0.5 ms a frame. A game frame of 0.9 ms would then give a ratio of 1.8.
    const double frames = static_cast<double>(cycles) * kFramesPerCycle;
    const double bareMs = sw.cpu * 1e3 / frames;
    state.counters["cpu_ms_per_equiv_frame"] = bareMs;
    state.counters["wall_ms_per_equiv_frame"] = sw.wall * 1e3 / frames;
    state.counters["bodies"] = world.bodyCount();
    state.counters["shots"] = world.shots();
    if (g_game.cpuMsPerFrame > 0.0) {
        state.counters["game_over_bare"] = g_game.cpuMsPerFrame / bareMs;
        state.counters["limit_ratio"] = 2.0;
    }
}
BENCHMARK(BM_BareBox2D)->Unit(benchmark::kMillisecond)->Iterations(600);

// ---- 4. the frame drawn ---------------------------------------------------------------------

// The recorded calls issued straight to SDL, with nothing of the game around them: what the
// same picture costs SDL alone.
void replayPlain(SDL_Renderer* r, const DrawList& list) {
    using Kind = DrawList::Kind;
    for (const DrawList::Command& c : list.commands()) {
        const SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
        const SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
        if (c.texture) {
            // Colour, alpha and blend mode are state of the texture and several commands may share
            // one, so they are set again for each command.
            SDL_SetTextureColorMod(c.texture, c.color[0], c.color[1], c.color[2]);
            SDL_SetTextureAlphaMod(c.texture, c.color[3]);
            SDL_SetTextureBlendMode(c.texture, c.blend);
        }
        switch (c.kind) {
        case Kind::Clear:
            if (!list.needsClear()) break;
            SDL_SetRenderDrawColor(r, c.color[0], c.color[1], c.color[2], c.color[3]);
            SDL_RenderClear(r);
            break;
        case Kind::Copy: SDL_RenderCopyF(r, c.texture, c.hasSrc ? &src : nullptr, &dst); break;
        case Kind::CopyEx: {
            const SDL_FPoint centre{c.centre[0], c.centre[1]};
            SDL_RenderCopyExF(r, c.texture, &src, &dst, c.angle, &centre, static_cast<SDL_RendererFlip>(c.flip));
            break;
        }
        case Kind::Fill:
        case Kind::Outline:
            SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_SetRenderDrawColor(r, c.color[0], c.color[1], c.color[2], c.color[3]);
            if (c.kind == Kind::Fill) SDL_RenderFillRectF(r, &dst);
            else SDL_RenderDrawRectF(r, &dst);
            break;
        case Kind::Geometry:
            // Untextured geometry takes its blend mode from the renderer, textured geometry from
            // the texture, already set above.
            if (!c.texture) SDL_SetRenderDrawBlendMode(r, c.blend);
            // The indices count from the vertex pointer passed here, so they are relative to
            // firstVertex.
            SDL_RenderGeometry(r, c.texture, list.vertices().data() + c.firstVertex, static_cast<int>(c.vertexCount),
                               list.indices().data() + c.firstIndex, static_cast<int>(c.indexCount));
            break;
        }
    }
    // SDL may batch calls until the present, so presenting here keeps their cost inside the
    // caller's timing.
    SDL_RenderPresent(r);
}

// What a frame's calls are made of.
void countCalls(benchmark::State& state, const char* prefix, const DrawList& list) {
    double copies = 0, turned = 0, triangles = 0, fills = 0, modulated = 0;
    for (const DrawList::Command& c : list.commands()) {
        const bool white = c.color[0] == 255 && c.color[1] == 255 && c.color[2] == 255;
        if (c.kind == DrawList::Kind::Copy || c.kind == DrawList::Kind::CopyEx) {
            ++copies;
            // Whole turns count as unturned: 720 degrees leaves 0. A copy that is only flipped is
            // a CopyEx too, but not a turned one.
            if (c.kind == DrawList::Kind::CopyEx && std::fmod(c.angle, 360.0) != 0.0) ++turned;
            if (!white) ++modulated;
        }
        if (c.kind == DrawList::Kind::Geometry) ++triangles;
        if (c.kind == DrawList::Kind::Fill || (c.kind == DrawList::Kind::Clear && list.needsClear())) ++fills;
    }
    const std::string p = prefix;
    state.counters[p + "copies"] = copies;
    state.counters[p + "turned_copies"] = turned;
    state.counters[p + "colour_modulated_copies"] = modulated;
    state.counters[p + "geometry_calls"] = triangles;
    state.counters[p + "clears_and_fills"] = fills;
}

// The heavy load drawn offscreen at 540 × 1170 by the game's renderer, frame by frame in turn
// as the game draws and as it was first written (setStraightDrawing: the same renderer, so the
// same pictures); after each frame the game's calls are replayed through plain SDL. Interleaved,
// so the shared machine's load falls on all three alike.
void BM_DrawFrame(benchmark::State& state) {
    HeavyLoad& load = HeavyLoad::shared();
    std::unique_ptr<Renderer> renderer = Renderer::openOffscreen(540, 1170);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Scene& scene = *load.session().scene();
    DrawList leanFrame, straightFrame;
    auto drawWith = [&scene, &renderer](bool straight) {
        renderer->setStraightDrawing(straight);
        renderer->draw(scene);
        renderer->present();
    };
    for (int i = 0; i < 30; ++i) {  // sprites are rasterised at their drawn size on first use
        load.step();
        drawWith(true);
        drawWith(false);
    }
    leanFrame = renderer->shownFrame();
    Stopwatch game, before, plain, record;
    long frames = 0;
    for (auto _ : state) {
        load.step();
        // In turns of order, so that none of the three always finds the caches warmed by another.
        for (int k = 0; k < 3; ++k) switch ((frames + k) % 3) {
            case 0: {
                const double w0 = wallSeconds();
                game.start();
                renderer->setStraightDrawing(false);
                // Runs inside the game stopwatch, so the recording time is a part of the game's
                // time and not an addition to it.
                record.start();
                renderer->draw(scene);
                record.stop();
                renderer->present();
                game.stop();
                state.SetIterationTime(wallSeconds() - w0);
                // Copied after the clocks are read, so keeping the list costs the measured frame
                // nothing.
                leanFrame = renderer->shownFrame();
                break;
            }
            case 1:
                plain.start();
                replayPlain(renderer->sdlRenderer(), leanFrame);
                plain.stop();
                break;
            default:
                before.start();
                drawWith(true);
                before.stop();
                straightFrame = renderer->shownFrame();
                break;
            }
        ++frames;
    }
    if (const char* png = std::getenv("ORVEL_BENCH_SCREENSHOT")) {
        renderer->setStraightDrawing(false);
        renderer->draw(scene);
        renderer->saveScreenshot(png);
    }
    const double n = static_cast<double>(frames);
    state.counters["wall_ms_per_drawn_frame"] = game.wall * 1e3 / n;
    state.counters["cpu_ms_per_drawn_frame"] = game.cpu * 1e3 / n;
    state.counters["cpu_ms_recording_the_calls"] = record.cpu * 1e3 / n;
    state.counters["limit_ms"] = 8.0;
    state.counters["previous_cpu_ms_per_drawn_frame"] = before.cpu * 1e3 / n;
    state.counters["plain_sdl_cpu_ms_per_frame"] = plain.cpu * 1e3 / n;
    // The three totals cover the same number of frames, so they divide directly: 3.0 s against 4.5
    // s is 0.67.
    state.counters["game_over_previous"] = game.cpu / before.cpu;
    state.counters["limit_game_over_previous"] = 0.75;
    state.counters["game_over_plain_sdl"] = game.cpu / plain.cpu;
    state.counters["limit_game_over_plain_sdl"] = 1.1;
    state.counters["enemies_alive"] = load.enemiesAlive();
    // Counts from the last battle frame only, not averages.
    countCalls(state, "calls_", leanFrame);
    countCalls(state, "previous_calls_", straightFrame);
}
// With manual time the library reports what SetIterationTime was given, the game's own draw and
// present, and not the other two drawings or the battle step.
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace
}  // namespace bench
