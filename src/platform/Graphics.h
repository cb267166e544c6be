#pragma once
// What a scene shows: sprites from SVG files grouped by atlas, sprite renderers, particle
// effects, trails, a small animator and the orthographic camera. Drawing itself is the
// renderer's (Renderer.h); these components only hold what is to be drawn and advance their
// own motion in frameUpdate.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Object.h"

// One picture. Its world size comes from the SVG's width and height at 100 px per world unit.
class Sprite {
public:
    Sprite(std::string name, std::string path, Vec2 worldSize)
        : _name(std::move(name)), _path(std::move(path)), _size(worldSize) {}
    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    Vec2 size() const { return _size; }  // world units (canvas pixels / 100 for ui sprites)
    Vec2 pixelSize() const { return _size * 100.0f; }

    // Renderer's cache of the rasterised texture; opaque to everyone else.
    mutable std::shared_ptr<void> texture;
    mutable float textureScale = 0.0f;  // pixels per world unit the texture was made at

private:
    std::string _name;
    std::string _path;
    Vec2 _size;
};

// Sprites of one folder of assets/sprites, looked up by name.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string folder) : _folder(std::move(folder)) {}
    const std::string& folder() const { return _folder; }
    // nullptr when the atlas has no sprite of that name; the first miss of each name is logged
    // with the file that was looked for, so a typo or a missing picture is found at once.
    Sprite* getSprite(const std::string& name) const;
    std::vector<std::string> names() const;
    // The folder the atlas was read from.
    const std::string& directory() const { return _dir; }

private:
    friend class Assets;
    std::string _folder;
    std::string _dir;
    std::map<std::string, std::unique_ptr<Sprite>> _sprites;
    mutable std::set<std::string> _reportedMisses;
};

// Every atlas, loaded once per run and shared by all scenes.
class Assets {
public:
    // Finds assets/ next to the executable, else ../share/orvel from it (an install), else the
    // folder this build installs them to, else the source tree (ORVEL_SOURCE_DIR).
    static const std::string& root();
    static void setRoot(std::string dir);
    // assets/sprites/<folder>; a missing folder is logged and gives an empty atlas.
    static SpriteAtlas* atlas(const std::string& folder);
    static Sprite* sprite(const std::string& folder, const std::string& name);
    static std::string soundPath(const std::string& name);  // assets/sounds/<name>.wav
    static std::string fontPath();                          // DejaVu Sans
    static std::string boldFontPath();                      // DejaVu Sans Bold, else fontPath()
};

// Named float properties handed to a renderer's material, such as "_Fill".
class MaterialPropertyBlock {
public:
    void setFloat(const std::string& name, float v) { _floats[name] = v; }
    float getFloat(const std::string& name, float fallback = 0.0f) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? fallback : it->second;
    }
    bool has(const std::string& name) const { return _floats.count(name) != 0; }

private:
    std::map<std::string, float> _floats;
};

class SpriteRenderer : public ComponentT<SpriteRenderer> {
public:
    SpriteRenderer() { _drawn = Drawn::Sprite; }
    Sprite* sprite = nullptr;
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    // Drawn size in world units; zero means the sprite's own size. Scaled by the transform.
    Vec2 drawSize;
    // Offset and extra scale applied when drawing only (the animator's shake), not to bounds.
    Vec2 visualOffset;
    float visualScale = 1.0f;
    float visualRotation = 0.0f;  // degrees, added to the transform's (the animator's spin)
    // The picture drawn a second time over itself, added in this colour at this alpha: a hit's
    // flash brightens the sprite where a tint could only darken it. Alpha 0: none.
    Color flash{1.0f, 1.0f, 1.0f, 0.0f};
    // Pictures this renderer shows next: made at its size while it is drawn, a little each frame,
    // so that showing one does not stop a frame to draw it.
    std::vector<const Sprite*> ahead;

    // "_Fill": when set, only that fraction of the sprite is drawn, from the left.
    void getPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    void setPropertyBlock(const MaterialPropertyBlock& b) { _block = b; }
    const MaterialPropertyBlock& propertyBlock() const { return _block; }

    // World-space box of the drawn sprite (size × scale, centred on the object).
    Rect bounds() const;
    Vec2 worldSize() const;

private:
    MaterialPropertyBlock _block;
};

// Sprite particles: bursts or a steady stream, simulated in frameUpdate, drawn by the renderer.
class ParticleEffect : public ComponentT<ParticleEffect> {
public:
    ParticleEffect() { _drawn = Drawn::Particles; }
    struct Settings {
        std::string spriteFolder = "particles";
        std::string spriteName = "spark";
        int burstCount = 20;         // particles emitted at play()
        float ratePerSecond = 0.0f;  // steady emission while playing (0: none)
        float duration = 1.0f;       // emission time of a looping stream; bursts ignore it
        bool loop = false;
        bool playOnEnable = false;
        float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
        float speedMin = 1.0f, speedMax = 4.0f;
        float sizeStart = 0.5f, sizeEnd = 0.1f;  // world units
        float spreadDegrees = 360.0f;            // around +y
        Vec2 gravity;                            // world units / s²
        Vec2 emitBox;                            // random start offset within this box
        Color colorStart{1, 1, 1, 1};
        Color colorEnd{1, 1, 1, 0};
        float spin = 0.0f;  // degrees / s
        int sortingOrder = 20;
    } settings;

    void play();
    void stop();   // stops emitting; live particles fade out
    void clear();  // removes every particle at once
    bool isPlaying() const { return _playing; }
    bool isAlive() const { return _playing || !_particles.empty(); }

    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, rotation = 0;
    };
    const std::vector<Particle>& particles() const { return _particles; }
    Sprite* sprite() const;
    // A particle's drawn size (world units) and colour at its age.
    float sizeAt(const Particle& p) const;
    Color colorAt(const Particle& p) const;

    void onEnabled() override;
    void onDisabled() override;
    void frameUpdate() override;

private:
    void emit(int count);
    std::vector<Particle> _particles;
    bool _playing = false;
    float _emitted = 0.0f;
    float _playTime = 0.0f;
};

// Remembers where its object has been and draws a fading ribbon behind it.
class TrailRenderer : public ComponentT<TrailRenderer> {
public:
    TrailRenderer() { _drawn = Drawn::Trail; }
    float time = 0.25f;        // seconds a point stays
    float widthStart = 0.25f;  // world units
    float widthEnd = 0.0f;
    Color colorStart{1, 1, 1, 0.8f};
    Color colorEnd{1, 1, 1, 0.0f};
    int sortingOrder = 15;

    struct Point {
        Vec2 position;
        float age;
    };
    const std::vector<Point>& points() const { return _points; }
    void clear() { _points.clear(); }

    void onEnabled() override { clear(); }
    void frameUpdate() override;

private:
    std::vector<Point> _points;
};

// Bool parameters driving small procedural motions of the object's sprite renderers.
class Animator : public ComponentT<Animator> {
public:
    enum class Motion { Shake, Pulse, Bob, Spin };
    Motion motion = Motion::Shake;
    std::string parameter = "Play";  // the bool that runs the motion
    float amplitude = 0.15f;         // world units (Shake, Bob) or scale (Pulse)
    float frequency = 30.0f;         // Hz
    bool alwaysOn = false;           // runs regardless of the parameter (idle motions)

    void setBool(const std::string& name, bool value) { _bools[name] = value; }
    bool getBool(const std::string& name) const {
        auto it = _bools.find(name);
        return it != _bools.end() && it->second;
    }
    void onDisabled() override;
    void frameUpdate() override;

private:
    template <class F>
    void forEachRenderer(F&& f);

    std::map<std::string, bool> _bools;
    float _phase = 0.0f;
    // The sprite renderers of the subtree, found again only when the object structure changed.
    std::vector<SpriteRenderer*> _renderers;
    unsigned long long _renderersVersion = 0;
};

// Orthographic camera centred on its object; screen coordinates are pixels from the lower-left
// corner of the game's viewport, y up.
class Camera : public ComponentT<Camera> {
public:
    float orthographicSize = 26.0f;  // half the visible height, world units
    Color background{0.1f, 0.12f, 0.1f, 1.0f};

    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
    float visibleHeight() const { return orthographicSize * 2.0f; }
    float visibleWidth() const;

    // The first enabled camera of a scene becomes its main camera.
    void onEnabled() override;
    void onDisabled() override;
};

// The size of the game's viewport in pixels (the letterboxed area of the window; the reference
// resolution when headless).
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int w, int h);

private:
    static inline int _w = 1080;
    static inline int _h = 2340;
};
