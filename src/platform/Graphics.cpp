/*
 * Loads sprite atlases from folders of SVG files and moves what a scene shows: particles, trails
 * and small procedural motions, with the camera's mapping between pixels and world units. An atlas
 * is built at the first request for its folder, reading only each picture's size, and is then
 * served from a table under one mutex. Components advance by Time::deltaTime in frameUpdate and
 * leave plain state behind (particles, points, visual offsets) for the renderer to read. Sprites
 * are handed out as raw pointers that their atlas owns.
 */
#include "platform/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace fs = std::filesystem;

namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr float kTwoPi = 6.28318530717959f;

// Guards the root and both atlas containers. It is not recursive, so code already holding it must
// call rootLocked(); Assets::root() would lock it a second time.
std::mutex g_assetsMutex;
std::string g_root;
std::map<std::string, std::unique_ptr<SpriteAtlas>> g_atlases;
// Atlases of an earlier root: sprites may still be referenced, so they are never freed.
std::vector<std::unique_ptr<SpriteAtlas>> g_retiredAtlases;

bool isDirectory(const std::string& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool isFile(const std::string& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A length attribute such as "400", "400px" or "12.5"; 0 when missing or in other units.
float parseLength(const std::string& v) {
    if (v.empty()) return 0.0f;
    char* end = nullptr;
    const float f = std::strtof(v.c_str(), &end);
    if (end == v.c_str()) return 0.0f;
    // strtof leaves `end` at the first character it did not take: "400px" gives 400 and the unit
    // "px", while "50%" counts as no length and sends svgPixelSize to the viewBox.
    const std::string unit(end);
    if (!unit.empty() && unit != "px") return 0.0f;
    return f;
}

// The value of attribute `name` inside one start tag, or "".
std::string attribute(const std::string& tag, const std::string& name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        // Whole attribute names only: "width" must not match "stroke-width".
        const bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t p = pos + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (startOk && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char q = tag[p];
                const size_t close = tag.find(q, p + 1);
                // No closing quote, for instance because the tag was cut off at the end of the
                // bytes read: treated as if the attribute were absent.
                if (close == std::string::npos) return {};
                return tag.substr(p + 1, close - p - 1);
            }
        }
        // Part of a longer name, or no quoted value behind it: the search goes on after this
        // occurrence.
        pos += name.size();
    }
    return {};
}

// Reads the pixel size of an SVG from its root element (width/height, else the viewBox),
// without rasterising it.
Vec2 svgPixelSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // Only the first 4096 bytes are searched. A root element that starts later gives a zero size,
    // and Assets::atlas then leaves the picture out.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t open = head.find("<svg");
    if (open == std::string::npos) return {};
    const size_t close = head.find('>', open);
    const std::string tag = head.substr(open, close == std::string::npos ? std::string::npos : close - open);
    float w = parseLength(attribute(tag, "width"));
    float h = parseLength(attribute(tag, "height"));
    // One unusable side is enough to take both from the viewBox, so the two never come from
    // different sources. If that does not hold exactly four numbers, the unusable side stays and
    // the caller skips the file.
    if (w <= 0.0f || h <= 0.0f) {
        std::istringstream vb(attribute(tag, "viewBox"));
        std::string tok;
        std::vector<float> nums;
        while (vb >> tok) {
            // Numbers may be parted by commas as well as spaces: "0,0,64,32" arrives as one token
            // and is split here into four, of which the last two are the width and height.
            std::replace(tok.begin(), tok.end(), ',', ' ');
            std::istringstream t(tok);
            float f;
            while (t >> f) nums.push_back(f);
        }
        if (nums.size() == 4) {
            w = nums[2];
            h = nums[3];
        }
    }
    return {std::max(w, 0.0f), std::max(h, 0.0f)};
}

std::string findDefaultRoot() {
    // Beside the program (a build folder), else where an install puts them: <prefix>/bin/orvel
    // reads <prefix>/share/orvel, wherever the prefix is.
    if (char* base = SDL_GetBasePath()) {
        // Copied because the buffer is the caller's to free. The path ends in a separator, so the
        // folder names are appended directly.
        const std::string dir = base;
        SDL_free(base);
        for (const std::string& candidate : {dir + "assets", dir + "../share/orvel"})
            if (isDirectory(candidate + "/sprites")) return candidate;
    }
#ifdef ORVEL_DATA_DIR
    // Where this build installs them, when the program cannot tell where it is (no /proc).
    if (isDirectory(std::string(ORVEL_DATA_DIR) + "/sprites")) return ORVEL_DATA_DIR;
#endif
#ifdef ORVEL_SOURCE_DIR
    return std::string(ORVEL_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}

// The caller must hold g_assetsMutex. The search runs while g_root is empty, so at first use and
// again after setRoot("").
const std::string& rootLocked() {
    if (g_root.empty()) g_root = findDefaultRoot();
    return g_root;
}

// Looks for a font file in the usual places when the Debian path is not there.
std::string findFont(const std::string& file) {
    // Called with g_assetsMutex held, since the candidate list needs rootLocked(). The fixed paths
    // are tried before the recursive walk, which may have to visit a whole font tree.
    std::string debian = "/usr/share/fonts/truetype/dejavu/" + file;
    if (isFile(debian)) return debian;
    std::vector<std::string> candidates = {
        rootLocked() + "/fonts/" + file,  "/usr/share/fonts/TTF/" + file, "/usr/share/fonts/dejavu/" + file,
        "/usr/local/share/fonts/" + file, "/Library/Fonts/" + file,
    };
    if (const char* home = std::getenv("HOME")) candidates.push_back(std::string(home) + "/.fonts/" + file);
    for (const auto& c : candidates)
        if (isFile(c)) return c;
    for (const char* dir : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        // The error_code forms keep an unreadable folder from throwing; an error ends the walk of
        // this tree and the next one is tried.
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->path().filename() == file) return it->path().string();
    }
    return {};
}

// The effects' own random stream: what happens to be on screen never shifts the game's Random.
uint64_t g_fxState = 0x2545F4914F6CDD1Dull;
// A SplitMix64 step: the state moves by a constant and the mixed value is cut to its top 24 bits,
// which a float holds exactly, so u runs from 0 to just below 1. With the range -0.5 to 0.5, a u
// of 0.5 gives 0. The starting state is fixed, so the same calls in the same order give the same
// values.
float fxRandom(float low, float high) {
    uint64_t z = (g_fxState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const float u = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return low + (high - low) * u;
}

Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// ---- Atlases and assets ---------------------------------------------------------------------

Sprite* SpriteAtlas::getSprite(const std::string& name) const {
    auto it = _sprites.find(name);
    if (it != _sprites.end()) return it->second.get();
    if (_reportedMisses.insert(name).second)
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Orvel: atlas \"%s\" has no sprite \"%s\" (no usable %s/%s.svg)",
                     _folder.c_str(), name.c_str(), _dir.c_str(), name.c_str());
    return nullptr;
}

// The names come out sorted, because the map iterates in key order.
std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    out.reserve(_sprites.size());
    for (const auto& [n, s] : _sprites) out.push_back(n);
    return out;
}

const std::string& Assets::root() {
    std::lock_guard lock(g_assetsMutex);
    return rootLocked();
}

void Assets::setRoot(std::string dir) {
    std::lock_guard lock(g_assetsMutex);
    g_root = std::move(dir);
    // Only the owning pointers move, so each Sprite keeps its address and its old picture. The
    // next atlas() call for the folder reads it afresh under the new root.
    for (auto& [folder, atlas] : g_atlases) g_retiredAtlases.push_back(std::move(atlas));
    g_atlases.clear();
}

SpriteAtlas* Assets::atlas(const std::string& folder) {
    std::lock_guard lock(g_assetsMutex);
    auto it = g_atlases.find(folder);
    if (it != g_atlases.end()) return it->second.get();
    auto atlas = std::make_unique<SpriteAtlas>(folder);
    const std::string dir = rootLocked() + "/sprites/" + folder;
    atlas->_dir = dir;
    std::error_code ec;
    // The empty atlas is still stored below, so a missing folder is looked for and logged once per
    // root, not at every request.
    if (!fs::is_directory(dir, ec)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Orvel: no sprite atlas \"%s\" (no folder %s)", folder.c_str(),
                     dir.c_str());
    } else {
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
            const std::string path = entry.path().string();
            const Vec2 px = svgPixelSize(path);
            if (px.x <= 0.0f || px.y <= 0.0f) {
                SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Orvel: %s has no usable width/height; skipped",
                             path.c_str());
                continue;
            }
            const std::string name = entry.path().stem().string();
            // The key is the file name without its extension: spark.svg at 400 by 200 px becomes
            // "spark", 4 by 2 world units.
            atlas->_sprites[name] = std::make_unique<Sprite>(name, path, px / kPixelsPerUnit);
        }
    }
    // Taken before the move, which leaves `atlas` null. The pointer stays good as the table grows,
    // since the table holds owning pointers and not the atlases themselves.
    SpriteAtlas* raw = atlas.get();
    g_atlases[folder] = std::move(atlas);
    return raw;
}

// atlas() returns an empty atlas rather than null for a missing folder, so the lookup can follow
// directly; null here means there is no such sprite.
Sprite* Assets::sprite(const std::string& folder, const std::string& name) { return atlas(folder)->getSprite(name); }

std::string Assets::soundPath(const std::string& name) { return root() + "/sounds/" + name + ".wav"; }

std::string Assets::fontPath() {
    // Searched at the first call only. The static keeps that answer, an empty one included, and a
    // later setRoot does not change it.
    static const std::string path = [] {
        std::lock_guard lock(g_assetsMutex);
        return findFont("DejaVuSans.ttf");
    }();
    return path;
}

std::string Assets::boldFontPath() {
    static const std::string path = [] {
        std::lock_guard lock(g_assetsMutex);
        return findFont("DejaVuSans-Bold.ttf");
    }();
    // The lambda's lock has ended by now, so fontPath() can take the same mutex.
    return path.empty() ? fontPath() : path;
}

// ---- Sprite renderer ------------------------------------------------------------------------

Vec2 SpriteRenderer::worldSize() const {
    Vec2 base = drawSize;
    // Only a drawSize with both sides zero falls back to the sprite's size; with no sprite either,
    // the result is zero.
    if (base.x == 0.0f && base.y == 0.0f) base = sprite ? sprite->size() : Vec2{};
    const Vec2 s = transform().lossyScale();
    // A mirrored object has a negative scale, and a size must not: base 4 by 2 at scale (-1, 2)
    // gives 4 by 4.
    return {std::fabs(base.x * s.x), std::fabs(base.y * s.y)};
}

Rect SpriteRenderer::bounds() const { return Rect::centered(transform().position(), worldSize()); }

// ---- Particles ------------------------------------------------------------------------------

Sprite* ParticleEffect::sprite() const { return Assets::sprite(settings.spriteFolder, settings.spriteName); }

float ParticleEffect::sizeAt(const Particle& p) const {
    // The fraction of life spent, held within 0 and 1; a lifetime of zero counts as fully spent.
    // With sizes 0.5 to 0.1, a particle halfway through is drawn at 0.3.
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return settings.sizeStart + (settings.sizeEnd - settings.sizeStart) * t;
}

Color ParticleEffect::colorAt(const Particle& p) const {
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return lerp(settings.colorStart, settings.colorEnd, t);
}

// Restarts the emission clock and the carried fraction. Particles still alive are kept, and the
// new burst joins them.
void ParticleEffect::play() {
    _idle = false;
    _playing = true;
    _playTime = 0.0f;
    _emitted = 0.0f;
    emit(settings.burstCount);
}

void ParticleEffect::stop() { _playing = false; }

void ParticleEffect::clear() { _particles.clear(); }

void ParticleEffect::onEnabled() {
    if (settings.playOnEnable) play();
}

void ParticleEffect::onDisabled() {
    // A pooled object comes back clean: no leftovers from its last life.
    _playing = false;
    _particles.clear();
}

void ParticleEffect::emit(int count) {
    // A cap for each effect: once it is reached, the rest of the requested count is dropped, not
    // postponed.
    constexpr size_t kMaxParticles = 4000;
    if (count <= 0 || !gameObject()) return;
    const Vec2 origin = transform().position();
    const float baseAngle = transform().rotation() * kDegToRad;
    for (int i = 0; i < count && _particles.size() < kMaxParticles; ++i) {
        Particle p;
        // The box is centred on the object and stays axis-aligned; the object's rotation turns
        // only the direction of flight below.
        p.position =
            origin + Vec2{fxRandom(-0.5f, 0.5f) * settings.emitBox.x, fxRandom(-0.5f, 0.5f) * settings.emitBox.y};
        const float half = settings.spreadDegrees * 0.5f * kDegToRad;
        // The spread lies evenly around the object's own up direction: 90 degrees gives -45 to 45,
        // and 360 the full circle.
        const float angle = baseAngle + fxRandom(-half, half);
        p.velocity = Vec2{0.0f, 1.0f}.rotated(angle) * fxRandom(settings.speedMin, settings.speedMax);
        // Kept above zero, so the division by lifetime in sizeAt and colorAt has a usable divisor
        // whatever the settings hold.
        p.lifetime = std::max(fxRandom(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
        p.rotation = fxRandom(0.0f, 360.0f);
        _particles.push_back(p);
    }
}

void ParticleEffect::frameUpdate() {
    const float dt = Time::deltaTime();
    // Live particles move before anything is emitted below, so a particle born this frame is first
    // seen at its starting point with age 0.
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += settings.spin * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // After stop() the live particles still move and age; the effect goes idle only when the last
    // one is gone.
    if (!_playing) {
        _idle = _particles.empty();  // until play()
        return;
    }
    _playTime += dt;
    if (settings.loop) {
        // Each cycle of `duration` starts with its burst again.
        while (settings.duration > 0.0f && _playTime >= settings.duration) {
            // Subtracting keeps the time past the cycle's end, and a long frame catches up on each
            // cycle it covered: at duration 1, a clock of 2.5 gives two bursts and leaves 0.5. The
            // test for a positive duration keeps this loop from running forever.
            _playTime -= settings.duration;
            emit(settings.burstCount);
        }
    }
    if (settings.ratePerSecond > 0.0f) {
        // The fraction is carried over, so low rates work at high frame rates: 30 per second at
        // 0.02 s adds 0.6, which emits none; the next frame reaches 1.2, emits one and keeps 0.2.
        _emitted += settings.ratePerSecond * dt;
        const int n = static_cast<int>(_emitted);
        _emitted -= static_cast<float>(n);
        emit(n);
    }
    // Without looping, the steady stream ends after `duration`, this frame's share included; what
    // was emitted lives on.
    if (!settings.loop && _playTime >= settings.duration) _playing = false;
}

// ---- Trail ----------------------------------------------------------------------------------

void TrailRenderer::frameUpdate() {
    const float dt = Time::deltaTime();
    // Age, drop, then append: the points stay ordered from oldest to newest, and the last is the
    // object's position this frame with age 0.
    for (auto& p : _points) p.age += dt;
    std::erase_if(_points, [this](const Point& p) { return p.age > time; });
    _points.push_back({transform().position(), 0.0f});
}

// ---- Animator -------------------------------------------------------------------------------

template <class F>
void Animator::forEachRenderer(F&& f) {
    // Looking them up every frame cost more than the rest of a crowded battle frame together.
    if (_renderersVersion != GameObject::structureVersion()) {
        // The pointers are reused only while structureVersion() equals the value they were
        // collected at; after a change they are collected again before one is touched.
        _renderers.clear();
        gameObject()->getComponentsInChildren(_renderers);
        _renderersVersion = GameObject::structureVersion();
    }
    for (SpriteRenderer* r : _renderers) f(*r);
}

// Puts back only the field this motion writes, so an Animator with another motion on the same
// renderers keeps its effect. frameUpdate also calls it when the parameter goes false.
void Animator::onDisabled() {
    _phase = 0.0f;
    forEachRenderer([this](SpriteRenderer& r) {
        if (motion == Motion::Pulse) r.visualScale = 1.0f;
        else if (motion == Motion::Spin) r.visualRotation = 0.0f;
        else r.visualOffset = {};
    });
}

void Animator::frameUpdate() {
    const bool on = alwaysOn || getBool(parameter);
    if (!on) {
        if (_phase != 0.0f) onDisabled();  // back to rest once, when the motion ends
        return;
    }
    // Seconds since the motion began. A value other than zero also marks the renderers as
    // displaced, which is what the branch above tests.
    _phase += Time::deltaTime();
    const float t = _phase;
    const float w = kTwoPi * frequency;
    forEachRenderer([&](SpriteRenderer& r) {
        switch (motion) {
        // The weights 0.6 and 0.4 add up to 1, so neither axis goes beyond the amplitude.
        case Motion::Shake:
            // Two incommensurate sines per axis: jittery enough, and the same on every run.
            r.visualOffset = Vec2{std::sin(w * t) * 0.6f + std::sin(w * 1.73f * t + 1.3f) * 0.4f,
                                  std::sin(w * 1.31f * t + 0.7f) * 0.6f + std::sin(w * 2.17f * t + 2.1f) * 0.4f} *
                             amplitude;
            break;
        // Swings around the resting scale of 1: amplitude 0.15 gives 0.85 to 1.15.
        case Motion::Pulse: r.visualScale = 1.0f + amplitude * std::sin(w * t); break;
        case Motion::Bob: r.visualOffset = {0.0f, amplitude * std::sin(w * t)}; break;
        // Frequency is turns per second here: 0.5 for 3 seconds is 540 degrees, wrapped to 180.
        case Motion::Spin: r.visualRotation = std::fmod(360.0f * frequency * t, 360.0f); break;
        }
    });
}

// ---- Camera and screen ----------------------------------------------------------------------

float Camera::visibleWidth() const {
    // The height is fixed by orthographicSize and the width follows the viewport's shape: size 26
    // shows 52 units of height, and at 1080 by 2340 pixels 24 of width.
    return visibleHeight() * static_cast<float>(Screen::width()) / static_cast<float>(std::max(Screen::height(), 1));
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    const Vec2 c = transform().position();
    const float w = static_cast<float>(std::max(Screen::width(), 1));
    const float h = static_cast<float>(std::max(Screen::height(), 1));
    // Pixels become a fraction of the viewport, measured from its middle: at 1080 wide, x = 540 is
    // the camera's own x and x = 0 lies half the visible width to the left. worldToScreen undoes
    // this, so the two must change together.
    return {c.x + (screen.x / w - 0.5f) * visibleWidth(), c.y + (screen.y / h - 0.5f) * visibleHeight()};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Vec2 c = transform().position();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {((world.x - c.x) / visibleWidth() + 0.5f) * w, ((world.y - c.y) / visibleHeight() + 0.5f) * h};
}

void Camera::onEnabled() {
    if (Scene* s = scene(); s && !s->mainCamera) s->mainCamera = this;
}

void Camera::onDisabled() {
    // Only the camera that holds the slot clears it; disabling another leaves the main camera
    // alone.
    if (Scene* s = scene(); s && s->mainCamera == this) s->mainCamera = nullptr;
}

int Screen::width() { return _w; }
int Screen::height() { return _h; }
void Screen::setSize(int w, int h) {
    // At least one pixel each way, so the camera's divisions by the viewport size never meet zero,
    // even for a collapsed window.
    _w = std::max(w, 1);
    _h = std::max(h, 1);
}
