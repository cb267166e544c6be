#pragma once
// Hits the player can see: an enemy that is hit flashes in the colour of the hit, its harm floats
// up as a number over it, a fire tile that loses a hit point shakes, and a fallen one shakes the
// screen. Numbers are merged so the field stays readable: the hits of one frame on one enemy of
// one kind make one number, a number still rising takes the next hits of its enemy and kind,
// and past the cap a hit joins the nearest number of its kind. Nothing here touches the battle's
// rules or its random source. One per battle scene, reached through `current`.
#include <vector>

#include "battle/BattleWatch.h"
#include "battle/Hits.h"
#include "platform/Graphics.h"
#include "platform/UI.h"

class EnemyUnit;
class CastleFire;

class HitFeedback : public ComponentT<HitFeedback>, public BattleWatcher {
public:
    // Set when created; cleared when it goes away with its scene.
    static inline HitFeedback* current = nullptr;
    ~HitFeedback() override {
        if (current == this) current = nullptr;
    }

    // Scene settings: the labels the numbers are shown in (on a canvas under the battle's own,
    // so the panels and buttons stay on top), inactive until used.
    std::vector<TextLabel*> numberLabels;
    const CanvasScaler* canvasScaler = nullptr;

    static constexpr float kNumberLife = 0.8f;  // seconds a number is shown
    static constexpr float kJoinAge = 0.3f;     // a number this young takes more hits
    static constexpr float kFlashTime = 0.12f;
    static constexpr float kTileShakeTime = 0.3f;
    static constexpr float kScreenShakeTime = 0.45f;
    static constexpr float kScreenShake = 0.45f;  // world units at the start

    static Color colorOf(hits::Kind kind);

    void onCreated() override {
        current = this;
        watch(scene());
    }
    void frameUpdate() override;

    void enemyHit(EnemyUnit& enemy, int harm, hits::Kind kind);
    void fireTileHit(CastleFire& tile, bool fallen) override;
    void enemyHarmed(EnemyUnit& enemy, int harm, int /*dealt*/, const hits::Source& source) override {
        enemyHit(enemy, harm, source.kind);
    }
    void enemyAffected(EnemyUnit& enemy, hits::Kind kind) override { enemyHit(enemy, 0, kind); }

    // For the lab and the tests: the numbers on screen.
    struct Number {
        TextLabel* label = nullptr;
        const EnemyUnit* enemy = nullptr;
        hits::Kind kind = hits::Kind::Shot;
        int value = 0;
        Vec2 world;  // where it floats, world units
        float age = 0.0f;
    };
    const std::vector<Number>& numbers() const { return _numbers; }
    int flashing() const { return static_cast<int>(_flashes.size()); }
    float screenShakeLeft() const { return _screenShake; }

private:
    struct Pending {
        EnemyUnit* enemy;
        hits::Kind kind;
        int harm;
        Vec2 at;
    };
    struct Flash {
        EnemyUnit* enemy;
        SpriteRenderer* renderer;
        Color color;
        float left;
    };
    struct TileShake {
        Animator* animator;
        float left;
    };
    void flush();
    void showNumber(const Pending& hit);
    TextLabel* freeLabel();
    void placeLabel(const Number& n) const;
    void updateFlashes(float dt);
    void updateShakes(float dt);

    std::vector<Pending> _pending;  // this frame's hits, merged by enemy and kind
    std::vector<Number> _numbers;
    std::vector<Flash> _flashes;
    std::vector<TileShake> _tileShakes;
    float _screenShake = 0.0f;
    float _shakeClock = 0.0f;
    Vec2 _cameraRest;
    bool _cameraRestKnown = false;
};
