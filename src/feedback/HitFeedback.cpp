/*
 * Turns hits into flashes, floating numbers and shakes, at most one batch a frame. enemyHit only
 * queues; frameUpdate then ages the old numbers, flushes the queue into flashes and numbers,
 * places the labels and runs the flashes and shakes down. The labels in numberLabels are the cap
 * on numbers, and a label's active state is what marks it as taken, so dropping a number must also
 * deactivate its label.
 */
#include "feedback/HitFeedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "castle/CastleFire.h"
#include "enemies/EnemyUnit.h"
#include "platform/Runtime.h"
#include "platform/PortableMath.h"
#include "platform/Scene.h"
#include "settings/Settings.h"

namespace {

constexpr float kRiseSpeed = 2.4f;     // world units a second, slowing as the number ages
constexpr float kFadeFrom = 0.45f;     // seconds before a number starts to fade
constexpr float kNumberOffset = 1.4f;  // above the enemy's centre
constexpr float kNearEnough = 9.0f;    // squared world units: past the cap, a hit joins a number this close

Vec2 topOf(const EnemyUnit& enemy) {
    const SpriteRenderer* sr = enemy._unitSpriteRenderer ? enemy._unitSpriteRenderer.get()
                                                         : enemy.gameObject()->getComponent<SpriteRenderer>();
    const Vec2 p = enemy.transform().position();
    if (!sr) return {p.x, p.y + kNumberOffset};
    const Rect b = sr->bounds();
    // A sprite 4 units high puts the number 2 above the centre; one 8 high is held to 2.6.
    return {p.x, p.y + std::min(b.h * 0.5f, 2.6f)};
}

}  // namespace

Color HitFeedback::colorOf(hits::Kind kind) {
    switch (kind) {
    case hits::Kind::Fire: return {1.0f, 0.62f, 0.18f, 1.0f};
    case hits::Kind::Frost: return {0.68f, 0.9f, 1.0f, 1.0f};
    case hits::Kind::Tower: return {1.0f, 0.28f, 0.24f, 1.0f};
    case hits::Kind::Shot: break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

// Two fire hits of 5 and 3 in one frame become a single entry of 8, while a frost hit on the same
// enemy gets its own. A harm of 0 is queued too: it brings a flash but no number.
void HitFeedback::enemyHit(EnemyUnit& enemy, int harm, hits::Kind kind) {
    for (Pending& p : _pending)
        if (p.enemy == &enemy && p.kind == kind) {
            p.harm += harm;
            return;
        }
    // The place is taken at the first hit of the frame; hits merged later keep it.
    _pending.push_back({&enemy, kind, harm, topOf(enemy)});
}

void HitFeedback::fireTileHit(CastleFire& tile, bool fallen) {
    if (Animator* shake = tile.gameObject()->getComponent<Animator>()) {
        shake->setBool(shake->parameter, true);
        // One entry per animator: a tile hit again has its time restarted, so an older entry
        // cannot switch the shake off early.
        auto it = std::find_if(_tileShakes.begin(), _tileShakes.end(),
                               [&](const TileShake& t) { return t.animator == shake; });
        if (it == _tileShakes.end()) _tileShakes.push_back({shake, kTileShakeTime});
        else it->left = kTileShakeTime;
    }
    // Set to the full time, not added to, so several tiles falling together shake no longer than
    // one.
    if (fallen) _screenShake = kScreenShakeTime;
}

void HitFeedback::frameUpdate() {
    const float dt = Time::deltaTime();
    for (auto it = _numbers.begin(); it != _numbers.end();) {
        it->age += dt;
        if (it->age >= kNumberLife || !Settings::values.damageNumbers) {
            it->label->gameObject()->setActive(false);
            it = _numbers.erase(it);
            continue;
        }
        // The speed falls evenly to zero at the end of the number's life, so it climbs about 0.96
        // units in all (2.4 x 0.8 / 2).
        it->world.y += kRiseSpeed * dt * (1.0f - it->age / kNumberLife);
        ++it;
    }
    // After the ageing and before the placing: a new number starts at age 0 and its label gets its
    // position in the same frame in which it is activated.
    flush();
    for (const Number& n : _numbers) placeLabel(n);
    updateFlashes(dt);
    updateShakes(dt);
}

void HitFeedback::flush() {
    for (const Pending& hit : _pending) {
        // The flash: restarted by every hit, in the colour of the last one.
        if (SpriteRenderer* sr = hit.enemy->_unitSpriteRenderer
                                     ? hit.enemy->_unitSpriteRenderer.get()
                                     : hit.enemy->gameObject()->getComponent<SpriteRenderer>()) {
            Color c = colorOf(hit.kind);
            c.a = hit.kind == hits::Kind::Shot ? 0.7f : 0.85f;
            // Looked up by renderer because the flash colour lives there; two entries for one
            // renderer would overwrite each other each frame.
            auto it = std::find_if(_flashes.begin(), _flashes.end(), [&](const Flash& f) { return f.renderer == sr; });
            if (it == _flashes.end()) _flashes.push_back({hit.enemy, sr, c, kFlashTime});
            else *it = {hit.enemy, sr, c, kFlashTime};
        }
        if (hit.harm > 0 && Settings::values.damageNumbers) showNumber(hit);
    }
    _pending.clear();
}

// Tries four ways in turn: join a young number of the same enemy and kind, take a free label, add
// to a near number of the same kind, and last take over the oldest number.
void HitFeedback::showNumber(const Pending& hit) {
    // A young number of the same enemy and kind takes the hit: one figure per burst.
    for (Number& n : _numbers)
        if (n.enemy == hit.enemy && n.kind == hit.kind && n.age < kJoinAge) {
            // The age is not reset, so a number collects hits only during its first 0.3 seconds; a
            // longer burst starts another one.
            n.value += hit.harm;
            n.label->text = std::to_string(n.value);
            return;
        }
    if (TextLabel* label = freeLabel()) {
        Number n;
        n.label = label;
        n.enemy = hit.enemy;
        n.kind = hit.kind;
        n.value = hit.harm;
        n.world = hit.at;
        label->text = std::to_string(n.value);
        label->color = colorOf(hit.kind);
        label->gameObject()->setActive(true);
        _numbers.push_back(n);
        return;
    }
    // Every label is in use: the nearest number of the same kind counts this hit too.
    Number* nearest = nullptr;
    // Compared with squared distances, so 9 means closer than 3 units.
    float best = kNearEnough;
    for (Number& n : _numbers) {
        const float d = (n.world - hit.at).sqrMagnitude();
        if (n.kind == hit.kind && d < best) {
            best = d;
            nearest = &n;
        }
    }
    if (nearest) {
        // Only the figure changes: the number keeps its own enemy, place and age.
        nearest->value += hit.harm;
        nearest->label->text = std::to_string(nearest->value);
        return;
    }
    // Else the oldest number gives way.
    auto oldest = std::max_element(_numbers.begin(), _numbers.end(),
                                   [](const Number& a, const Number& b) { return a.age < b.age; });
    // Reached with no numbers at all only when there are no labels to use; the hit then shows no
    // figure.
    if (oldest == _numbers.end()) return;
    // The label is already active and stays with this entry. The age must go back to 0, or the new
    // figure would appear half faded and vanish early.
    oldest->enemy = hit.enemy;
    oldest->kind = hit.kind;
    oldest->value = hit.harm;
    oldest->world = hit.at;
    oldest->age = 0.0f;
    oldest->label->text = std::to_string(oldest->value);
    oldest->label->color = colorOf(hit.kind);
}

TextLabel* HitFeedback::freeLabel() {
    for (TextLabel* l : numberLabels)
        if (l && !l->gameObject()->activeSelf()) return l;
    return nullptr;
}

void HitFeedback::placeLabel(const Number& n) const {
    const Scene* s = scene();
    const Camera* cam = s ? s->mainCamera : nullptr;
    auto* rect = n.label->gameObject()->getComponent<UIRect>();
    if (!cam || !rect) return;
    rect->anchoredPosition = ui::screenToCanvas(cam->worldToScreen(n.world), canvasScaler);
    // Full until 0.45 seconds, then straight down to 0 at 0.8: at 0.625 it is 0.5.
    const float fade = n.age <= kFadeFrom ? 1.0f : 1.0f - (n.age - kFadeFrom) / (kNumberLife - kFadeFrom);
    n.label->color.a = std::clamp(fade, 0.0f, 1.0f);
}

void HitFeedback::updateFlashes(float dt) {
    for (auto it = _flashes.begin(); it != _flashes.end();) {
        it->left -= dt;
        // A dead enemy goes back to its pool unlit.
        if (it->left <= 0.0f || !it->enemy->gameObject()->activeInHierarchy()) {
            // Cleared before the entry is erased, since after that nothing here would take the
            // tint off the renderer.
            it->renderer->flash.a = 0.0f;
            it = _flashes.erase(it);
            continue;
        }
        Color c = it->color;
        // A fire flash starts at 0.85 and is at 0.425 with half its time left.
        c.a *= it->left / kFlashTime;
        it->renderer->flash = c;
        ++it;
    }
}

void HitFeedback::updateShakes(float dt) {
    for (auto it = _tileShakes.begin(); it != _tileShakes.end();) {
        it->left -= dt;
        if (it->left <= 0.0f) {
            it->animator->setBool(it->animator->parameter, false);
            it = _tileShakes.erase(it);
        } else {
            ++it;
        }
    }
    Scene* s = scene();
    Camera* cam = s ? s->mainCamera : nullptr;
    if (!cam) return;
    Transform& t = cam->gameObject()->transform;
    // The rest position is read once, before this class first moves the camera. Reading it during
    // a shake would take a shifted position for the rest.
    if (!_cameraRestKnown) {
        _cameraRest = t.position();
        _cameraRestKnown = true;
    }
    if (_screenShake <= 0.0f) return;
    _screenShake = std::max(0.0f, _screenShake - dt);
    _shakeClock += dt;
    // A fixed wobble, not a random one: the battle's random source is left alone.
    const float strength = kScreenShake * (_screenShake / kScreenShakeTime);
    // The strength shrinks with the time left: with 0.2 of the 0.45 seconds to go, the camera
    // swings up to 0.2 units sideways and 0.14 up and down.
    const Vec2 offset{pmath::sin(_shakeClock * 57.0f) * strength, pmath::cos(_shakeClock * 43.0f) * strength * 0.7f};
    // The time is clamped at 0, so the last step puts the camera exactly back at rest.
    t.setPosition(_screenShake > 0.0f ? _cameraRest + offset : _cameraRest);
}
