#pragma once
// The pictures of SVG sprites, rasterised for one SDL renderer at about the size they are drawn.
// A picture is made again larger when it is drawn much larger, and smaller when for three to six
// seconds it has been drawn much smaller than it is; when all of them take more bytes than the budget,
// the least recently drawn go first. A picture drawn in the last two seconds always stays, so a
// scene that needs more than the budget is drawn whole instead of being remade every frame.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Sprite;

// One sprite's picture; the sprite holds it (Sprite::texture), the cache only refers to it.
struct SpriteTexture {
    struct Pool;  // the cache's byte count and whether its renderer still lives

    SDL_Texture* texture = nullptr;  // null once failed or given back to the budget
    SDL_Texture* grey = nullptr;     // made on first need
    bool greyFailed = false;
    int w = 0, h = 0;
    bool failed = false;
    bool opaque = false;  // every pixel fully covered: drawn without blending when not faded

    // Copies tinted once, for colour-only tints: SDL's software blitter modulates a colour at
    // several times the cost of a plain blend. A tint gets its copy once it has been asked for
    // in a few frames, so a colour that changes every frame never makes one.
    struct Tint {
        uint32_t key = 0;  // grey bit, then red, green, blue
        SDL_Texture* texture = nullptr;
        int asked = 0;
        unsigned long lastUsed = 0;
    };
    std::vector<Tint> tints;

    uint64_t cacheId = 0;
    std::weak_ptr<Pool> pool;
    size_t bytes = 0;             // of texture and grey together
    unsigned long lastUsed = 0;   // frame
    float peakNeed = 0.0f;        // the largest size asked since peakSince (pixels per unit)
    unsigned long peakSince = 0;  // frame

    ~SpriteTexture();
    void release();  // gives the textures back (made again when next drawn)
};

class RasterCache {
public:
    static constexpr size_t kDefaultBudget = size_t{64} << 20;

    // Pictures drawn from SVG are kept in this folder between runs, by picture, size and build,
    // and read from there rather than drawn again (an SVG's drawing is most of a start's time);
    // a kept picture that does not read back whole is drawn again. Empty (the default): none kept.
    static void keepPicturesIn(const std::string& folder);

    RasterCache(SDL_Renderer* renderer, bool software);
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // The picture of `s` for drawing at `devicePxPerUnit` in `frame`; null when it cannot be made.
    SpriteTexture* get(const Sprite& s, float devicePxPerUnit, unsigned long frame);
    // Its greyed copy (the picture itself when that cannot be made).
    SDL_Texture* grey(const Sprite& s, SpriteTexture& t);
    // The picture (or its greyed copy) with its colour multiplied by `tint` as SDL's modulation
    // multiplies it; null while the tint has not been asked for often enough or cannot be made:
    // the caller modulates then.
    SDL_Texture* tinted(const Sprite& s, SpriteTexture& t, bool grey, SDL_Color tint, unsigned long frame);
    // Starts making the picture of `s` for drawing at `devicePxPerUnit` a few shapes at a time in
    // advance(), unless it is made already at about that size: a picture shown next, so that
    // showing it does not stop a frame. When it is drawn before it is whole, it is finished then.
    // `first`: before the others (a picture wanted now). True while a job makes it.
    bool prepare(const Sprite& s, float devicePxPerUnit, bool first = false);
    // Spends about `seconds` on the pictures being prepared, the first asked first.
    void advance(double seconds, unsigned long frame);
    size_t preparing() const { return _jobs.size(); }
    // A job is making the picture of `s`.
    bool making(const Sprite& s) const;
    // get() would hand over the picture of `s` at `devicePxPerUnit` without making one.
    bool ready(const Sprite& s, float devicePxPerUnit) const;
    // Called before the renderer goes: its textures go with it, the sprites' pictures must not
    // free them again.
    void rendererGone();

    size_t bytes() const;
    void setBudget(size_t bytes) { _budget = bytes; }
    // The screen's longer side in device pixels (0: unknown): no picture is made with room to
    // grow past it, as none is drawn larger than the screen.
    void setScreenSide(float px) { _screenSide = px; }
    size_t budget() const { return _budget; }

private:
    struct Size {
        float scale = 0.0f;
        int w = 0, h = 0;  // 0: nothing to draw
    };
    struct Job;                                                                      // a picture being made ahead
    std::vector<std::unique_ptr<Job>>::const_iterator jobOf(const Sprite& s) const;  // end() when none

    Size sizeFor(const Sprite& s, float need, float keep) const;
    // The picture `surf` (freed here; null when it could not be made) as the sprite's texture.
    SpriteTexture* install(const Sprite& s, SDL_Surface* surf, const Size& size, float need, unsigned long frame);
    // Goes on with a job for at most `seconds`; true once its picture is installed.
    bool finishStep(Job& job, double seconds, unsigned long frame);
    void add(const std::shared_ptr<SpriteTexture>& t);
    void trim(unsigned long frame);

    SDL_Renderer* _r;
    bool _software;
    uint64_t _id;
    std::shared_ptr<SpriteTexture::Pool> _pool;
    std::vector<std::weak_ptr<SpriteTexture>> _entries;  // every picture made, some gone since
    size_t _sweepAt = 64;
    float _screenSide = 0.0f;
    size_t _budget = kDefaultBudget;
    std::vector<std::unique_ptr<Job>> _jobs;
};
