#include "platform/RasterCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/Graphics.h"

struct SpriteTexture::Pool {
    bool rendererAlive = true;
    size_t bytes = 0;
};

namespace {

constexpr int kMaxTextureSide = 4096;
// A picture is made again when it is drawn this much larger than it was made for...
constexpr float kRegrowFactor = 1.5f;
// ...and made with this much room to grow (a GPU scales down well, not up).
constexpr float kRasterHeadroom = 1.25f;
// A picture this much larger than anything asked of it for kShrinkFrames is made again smaller:
// far enough from the regrow rule that a size never swings between the two.
constexpr float kShrinkFactor = 2.5f;
constexpr unsigned long kShrinkFrames = 180;
// Drawn this recently, a picture stays whatever the budget says.
constexpr unsigned long kKeepFrames = 120;

uint64_t g_nextCacheId = 1;

size_t bytesOf(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }

SDL_Surface* rasterise(const Sprite& s, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(s.path().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return argb;
}

bool isOpaque(SDL_Surface* s) {
    SDL_LockSurface(s);
    bool all = true;
    for (int y = 0; y < s->h && all; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & 0xFF000000u) != 0xFF000000u) {
                all = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return all;
}

void desaturate(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            const float r = static_cast<float>((p >> 16) & 0xFF), g = static_cast<float>((p >> 8) & 0xFF),
                        b = static_cast<float>(p & 0xFF);
            const float grey = 0.3f * r + 0.59f * g + 0.11f * b;
            auto mix = [grey](float v) { return static_cast<Uint32>(std::clamp(v + (grey - v) * 0.6f, 0.0f, 255.0f)); };
            row[x] = (p & 0xFF000000u) | (mix(r) << 16) | (mix(g) << 8) | mix(b);
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

SpriteTexture::~SpriteTexture() { release(); }

void SpriteTexture::release() {
    auto p = pool.lock();
    if (!p || !p->rendererAlive) return;  // the renderer freed every texture it had
    if (texture || grey) DrawList::textureDestroyed();
    if (texture) SDL_DestroyTexture(texture);
    if (grey) SDL_DestroyTexture(grey);
    texture = grey = nullptr;
    greyFailed = false;
    p->bytes -= bytes;
    bytes = 0;
}

RasterCache::RasterCache(SDL_Renderer* renderer, bool software)
    : _r(renderer), _software(software), _id(g_nextCacheId++), _pool(std::make_shared<SpriteTexture::Pool>()) {}

RasterCache::~RasterCache() { rendererGone(); }

void RasterCache::rendererGone() { _pool->rendererAlive = false; }

size_t RasterCache::bytes() const { return _pool->bytes; }

SpriteTexture* RasterCache::get(const Sprite& s, float need, unsigned long frame) {
    auto* cached = static_cast<SpriteTexture*>(s.texture.get());
    const bool ours = cached && cached->cacheId == _id;
    float keep = 0.0f;  // a growing picture keeps at least the size it had
    if (ours && cached->failed) return nullptr;
    if (ours && cached->texture) {
        cached->lastUsed = frame;
        const bool atCap = cached->w >= kMaxTextureSide || cached->h >= kMaxTextureSide;
        if (need > s.textureScale * kRegrowFactor && !atCap) {
            keep = s.textureScale;
        } else {
            cached->peakNeed = std::max(cached->peakNeed, need);
            if (frame - cached->peakSince < kShrinkFrames) return cached;
            // A few seconds over: made smaller for the largest size asked meanwhile, if that
            // is far below what it was made for.
            const float peak = cached->peakNeed;
            cached->peakNeed = need;
            cached->peakSince = frame;
            if (peak * kShrinkFactor >= s.textureScale || s.textureScale <= 1.0f) return cached;
            need = peak;
        }
    }
    const Vec2 size = s.size();
    if (size.x <= 0.0f || size.y <= 0.0f) return nullptr;
    float scale = std::max({need * (_software ? 1.0f : kRasterHeadroom), keep, 1.0f});
    scale = std::min(scale, static_cast<float>(kMaxTextureSide) / std::max(size.x, size.y));
    const int w = std::max(1, static_cast<int>(std::ceil(size.x * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(size.y * scale)));

    auto entry = std::make_shared<SpriteTexture>();
    entry->cacheId = _id;
    entry->pool = _pool;
    entry->w = w;
    entry->h = h;
    entry->lastUsed = entry->peakSince = frame;
    entry->peakNeed = need;
    SDL_Surface* surf = rasterise(s, w, h);
    if (surf) {
        entry->opaque = isOpaque(surf);
        entry->texture = SDL_CreateTextureFromSurface(_r, surf);
        SDL_FreeSurface(surf);
    }
    if (!entry->texture) {
        SDL_Log("Orvel: cannot draw sprite %s: %s", s.path().c_str(), SDL_GetError());
        entry->failed = true;
    } else {
        SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
        entry->bytes = bytesOf(w, h);
        _pool->bytes += entry->bytes;
    }
    s.texture = entry;  // the picture it replaces gives its bytes back
    s.textureScale = scale;
    add(entry);
    trim(frame);
    return entry->failed ? nullptr : entry.get();
}

SDL_Texture* RasterCache::grey(const Sprite& s, SpriteTexture& t) {
    if (t.grey || t.greyFailed) return t.grey ? t.grey : t.texture;
    SDL_Surface* surf = rasterise(s, t.w, t.h);
    if (surf) {
        desaturate(surf);
        t.grey = SDL_CreateTextureFromSurface(_r, surf);
        SDL_FreeSurface(surf);
    }
    if (!t.grey) {
        t.greyFailed = true;
        return t.texture;
    }
    SDL_SetTextureBlendMode(t.grey, SDL_BLENDMODE_BLEND);
    t.bytes += bytesOf(t.w, t.h);
    _pool->bytes += bytesOf(t.w, t.h);
    trim(t.lastUsed);
    return t.grey;
}

void RasterCache::add(const std::shared_ptr<SpriteTexture>& t) {
    _entries.push_back(t);
    if (_entries.size() < _sweepAt) return;
    std::erase_if(_entries, [](const std::weak_ptr<SpriteTexture>& e) { return e.expired(); });
    _sweepAt = std::max<size_t>(64, 2 * _entries.size());
}

void RasterCache::trim(unsigned long frame) {
    if (_pool->bytes <= _budget) return;
    std::vector<std::shared_ptr<SpriteTexture>> idle;
    for (const auto& w : _entries)
        if (auto e = w.lock(); e && e->texture && frame - e->lastUsed > kKeepFrames) idle.push_back(std::move(e));
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a->lastUsed < b->lastUsed; });
    // Down to seven eighths, so that the next few pictures do not each start a search.
    const size_t target = _budget - _budget / 8;
    for (const auto& e : idle) {
        if (_pool->bytes <= target) break;
        e->release();
    }
}
