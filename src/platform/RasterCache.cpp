#include "platform/RasterCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Graphics.h"
#include "platform/Svg.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/Page.h"
#endif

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

// The offset is taken in pointer width: a row's start never rests on an int product.
Uint8* rowOf(const SDL_Surface* s, int y) {
    return static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
}

size_t bytesOf(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }

// ---- pictures kept between runs -------------------------------------------------------------
// One file per picture and size: a header (what it is, for which picture, a checksum of the
// pixels), then the pixels as drawn. A file that is cut, damaged or of another picture is made
// again; files of other builds go with their folder.

std::string g_keptRoot;  // empty: nothing is kept

constexpr char kMagic[4] = {'O', 'R', 'V', 'P'};
constexpr uint32_t kKeptVersion = 1;
constexpr int kMaxKeptSide = 8192;

struct KeptHeader {
    char magic[4];
    uint32_t version;
    uint32_t w, h;
    uint64_t key;
    uint64_t checksum;
};

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

uint64_t hashBytes(const void* data, size_t n, uint64_t h) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t v;
        std::memcpy(&v, p + i, 8);
        h = mix(h, v);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p + i, n - i);
    return mix(mix(h, tail), n);
}

// This build: the game's version and the SVG reader's.
const std::string& buildName() {
    static const std::string name = [] {
        const SDL_version* img = IMG_Linked_Version();
        char text[96];
        std::snprintf(text, sizeof text, "%s-img%d.%d.%d-%zu", ORVEL_VERSION, img->major, img->minor, img->patch,
                      sizeof(void*));
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx",
                      static_cast<unsigned long long>(hashBytes(text, std::strlen(text), 1)));
        return std::string(hex);
    }();
    return name;
}

std::string keptFolder() { return g_keptRoot.empty() ? std::string() : g_keptRoot + "/" + buildName(); }

std::string keptPath(uint64_t key) {
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.pic", static_cast<unsigned long long>(key));
    return keptFolder() + name;
}

uint64_t checksumOf(const SDL_Surface* s) {
    uint64_t h = 7;
    for (int y = 0; y < s->h; ++y) h = hashBytes(rowOf(s, y), static_cast<size_t>(s->w) * 4, h);
    return h;
}

SDL_Surface* loadKept(uint64_t key, int w, int h) {
    if (g_keptRoot.empty()) return nullptr;
    std::FILE* f = std::fopen(keptPath(key).c_str(), "rb");
    if (!f) return nullptr;
    KeptHeader head{};
    SDL_Surface* s = nullptr;
    if (std::fread(&head, sizeof head, 1, f) == 1 && std::memcmp(head.magic, kMagic, 4) == 0 &&
        head.version == kKeptVersion && head.key == key && head.w == static_cast<uint32_t>(w) &&
        head.h == static_cast<uint32_t>(h))
        s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s != nullptr;
    for (int y = 0; ok && y < h; ++y) ok = std::fread(rowOf(s, y), static_cast<size_t>(w) * 4, 1, f) == 1;
    ok = ok && std::fgetc(f) == EOF && checksumOf(s) == head.checksum;
    std::fclose(f);
    if (!ok && s) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

void storeKept(uint64_t key, const SDL_Surface* s) {
    if (g_keptRoot.empty()) return;
    static std::string ready;  // the folder made, and cleared of other builds' pictures
    std::error_code ec;
    if (ready != keptFolder()) {
        // Pictures of other builds are of no more use.
        for (const auto& e : std::filesystem::directory_iterator(g_keptRoot, ec))
            if (e.path().filename().string() != buildName()) std::filesystem::remove_all(e.path(), ec);
        std::filesystem::create_directories(keptFolder(), ec);
        ready = keptFolder();
    }
    const std::string path = keptPath(key), temp = path + ".new";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return;
    KeptHeader head{};
    std::memcpy(head.magic, kMagic, 4);
    head.version = kKeptVersion;
    head.w = static_cast<uint32_t>(s->w);
    head.h = static_cast<uint32_t>(s->h);
    head.key = key;
    head.checksum = checksumOf(s);
    // One write of the whole file: the page's in-memory files grow by copying on every write.
    const size_t row = static_cast<size_t>(s->w) * 4;
    std::vector<unsigned char> bytes(sizeof head + row * static_cast<size_t>(s->h));
    std::memcpy(bytes.data(), &head, sizeof head);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(bytes.data() + sizeof head + row * static_cast<size_t>(y), rowOf(s, y), row);
    bool ok = std::fwrite(bytes.data(), bytes.size(), 1, f) == 1;
    ok = std::fclose(f) == 0 && ok;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) std::filesystem::remove(temp, ec);
#ifdef __EMSCRIPTEN__
    else page::persist();  // the browser's copy of the folder
#endif
}

// The SVG file's text and its hash: what makes a kept picture that of this file.
bool svgOf(const Sprite& s, std::string& text, uint64_t& hash) {
    // Read whole in one go: a character at a time costs as much as drawing a small picture.
    size_t size = 0;
    void* data = SDL_LoadFile(s.path().c_str(), &size);
    if (!data) return false;
    text.assign(static_cast<const char*>(data), size);
    SDL_free(data);
    hash = hashBytes(text.data(), text.size(), 3);
    return true;
}

// What a picture of one sprite at one size is being made from: its kept copy, or its SVG text.
struct Source {
    SDL_Surface* kept = nullptr;  // the kept picture when there is one (the caller frees it)
    std::string svg;
    uint64_t key = 0;
    bool keep = false;  // made pictures of this size are kept
    bool found = false;
};

Source sourceOf(const Sprite& s, int w, int h) {
    Source src;
    uint64_t svgHash = 0;
    if (!svgOf(s, src.svg, svgHash)) return src;
    src.found = true;
    src.keep = !g_keptRoot.empty() && w <= kMaxKeptSide && h <= kMaxKeptSide;
    src.key = mix(mix(svgHash, static_cast<uint64_t>(w)), static_cast<uint64_t>(h));
    if (src.keep) src.kept = loadKept(src.key, w, h);
    return src;
}

// The drawn picture in the cache's format, kept for later runs; `raw` is freed.
SDL_Surface* finish(const Source& src, SDL_Surface* raw, int w, int h) {
    if (!raw) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (argb && src.keep && argb->w == w && argb->h == h) storeKept(src.key, argb);
    return argb;
}

SDL_Surface* rasterise(const Sprite& s, int w, int h) {
    Source src = sourceOf(s, w, h);
    if (!src.found || src.kept) return src.kept;
    return finish(src, svg::draw(src.svg.data(), src.svg.size(), w, h), w, h);
}

bool isOpaque(SDL_Surface* s) {
    SDL_LockSurface(s);
    bool all = true;
    for (int y = 0; y < s->h && all; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(rowOf(s, y));
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & 0xFF000000u) != 0xFF000000u) {
                all = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return all;
}

// Each colour channel times `c`'s, cut to a whole level: what SDL's blitter does to a modulated
// source pixel.
void multiply(SDL_Surface* s, SDL_Color c) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(rowOf(s, y));
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 r = ((p >> 16) & 0xFF) * c.r / 255, g = ((p >> 8) & 0xFF) * c.g / 255,
                         b = (p & 0xFF) * c.b / 255;
            row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(s);
}

void desaturate(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(rowOf(s, y));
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

// A picture being made ahead.
struct RasterCache::Job {
    const Sprite* sprite = nullptr;  // sprites live as long as the program
    Size size;
    float need = 0.0f;
    Source source;
    std::unique_ptr<svg::Drawing> drawing;  // null when the kept picture was found

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() { SDL_FreeSurface(source.kept); }
};

void RasterCache::keepPicturesIn(const std::string& folder) { g_keptRoot = folder; }

SpriteTexture::~SpriteTexture() { release(); }

void SpriteTexture::release() {
    auto p = pool.lock();
    if (!p || !p->rendererAlive) return;  // the renderer freed every texture it had
    bool any = texture || grey;
    for (const Tint& k : tints)
        if (k.texture) {
            SDL_DestroyTexture(k.texture);
            any = true;
        }
    tints.clear();
    if (any) DrawList::textureDestroyed();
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

// A job that is there for a sprite now drawn is finished first: its picture is the one asked for.
SpriteTexture* RasterCache::get(const Sprite& s, float need, unsigned long frame) {
    if (auto job = jobOf(s); job != _jobs.end()) {
        while (!finishStep(**job, 1.0, frame)) {}
        _jobs.erase(job);
        return get(s, need, frame);
    }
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
    const Size size = sizeFor(s, need, keep);
    if (size.w <= 0) return nullptr;
    return install(s, rasterise(s, size.w, size.h), size, need, frame);
}

RasterCache::Size RasterCache::sizeFor(const Sprite& s, float need, float keep) const {
    const Vec2 size = s.size();
    if (size.x <= 0.0f || size.y <= 0.0f) return {};
    float scale = need * (_software ? 1.0f : kRasterHeadroom);
    // A picture that fills the screen gets no room to grow: it is drawn no larger, and its
    // drawing is most of a start's time (a quarter of it more pixels for nothing).
    if (_screenSide > 0.0f) scale = std::min(scale, std::max(need, _screenSide / std::max(size.x, size.y)));
    scale = std::max({scale, keep, 1.0f});
    scale = std::min(scale, static_cast<float>(kMaxTextureSide) / std::max(size.x, size.y));
    return {scale, std::max(1, static_cast<int>(std::ceil(size.x * scale))),
            std::max(1, static_cast<int>(std::ceil(size.y * scale)))};
}

SpriteTexture* RasterCache::install(const Sprite& s, SDL_Surface* surf, const Size& size, float need,
                                    unsigned long frame) {
    auto entry = std::make_shared<SpriteTexture>();
    entry->cacheId = _id;
    entry->pool = _pool;
    entry->w = size.w;
    entry->h = size.h;
    entry->lastUsed = entry->peakSince = frame;
    entry->peakNeed = need;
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
        entry->bytes = bytesOf(size.w, size.h);
        _pool->bytes += entry->bytes;
    }
    s.texture = entry;  // the picture it replaces gives its bytes back
    s.textureScale = size.scale;
    add(entry);
    trim(frame);
    return entry->failed ? nullptr : entry.get();
}

// ---- pictures made ahead -------------------------------------------------------------------

bool RasterCache::ready(const Sprite& s, float need) const {
    const auto* cached = static_cast<const SpriteTexture*>(s.texture.get());
    if (!cached || cached->cacheId != _id) return false;
    const bool atCap = cached->w >= kMaxTextureSide || cached->h >= kMaxTextureSide;
    return cached->failed || (cached->texture && (need <= s.textureScale * kRegrowFactor || atCap));
}

bool RasterCache::making(const Sprite& s) const { return jobOf(s) != _jobs.end(); }

std::vector<std::unique_ptr<RasterCache::Job>>::const_iterator RasterCache::jobOf(const Sprite& s) const {
    return std::find_if(_jobs.begin(), _jobs.end(), [&s](const auto& j) { return j->sprite == &s; });
}

bool RasterCache::prepare(const Sprite& s, float need, bool first) {
    constexpr size_t kMaxJobs = 64;    // a whole new scene's pictures
    if (ready(s, need)) return false;  // made already, at about that size
    if (auto mine = jobOf(s); mine != _jobs.end()) {
        if (first) {
            const auto at = _jobs.begin() + (mine - _jobs.cbegin());
            std::rotate(_jobs.begin(), at, at + 1);
        }
        return true;
    }
    if (_jobs.size() >= kMaxJobs) return false;
    const auto* cached = static_cast<const SpriteTexture*>(s.texture.get());
    const Size size = sizeFor(s, need, cached && cached->cacheId == _id ? s.textureScale : 0.0f);
    if (size.w <= 0) return false;
    auto job = std::make_unique<Job>();
    job->sprite = &s;
    job->size = size;
    job->need = need;
    job->source = sourceOf(s, size.w, size.h);
    if (!job->source.found) return false;  // get() says why
    if (!job->source.kept) {
        job->drawing = std::make_unique<svg::Drawing>(job->source.svg.data(), job->source.svg.size(), size.w, size.h);
        if (job->drawing->failed()) return false;
    }
    _jobs.insert(first ? _jobs.begin() : _jobs.end(), std::move(job));
    return true;
}

bool RasterCache::finishStep(Job& job, double seconds, unsigned long frame) {
    SDL_Surface* surf = nullptr;
    if (job.source.kept) {
        surf = job.source.kept;
        job.source.kept = nullptr;
    } else {
        if (!job.drawing->step(seconds)) return false;
        surf = finish(job.source, job.drawing->take(), job.size.w, job.size.h);
    }
    install(*job.sprite, surf, job.size, job.need, frame);
    return true;
}

void RasterCache::advance(double seconds, unsigned long frame) {
    if (_jobs.empty()) return;  // most frames
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // At least one step: a frame with no time to spare still moves them on.
    for (bool first = true; !_jobs.empty(); first = false) {
        const double left = seconds - static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
        if (left <= 0.0 && !first) return;
        if (!finishStep(*_jobs.front(), std::max(left, 0.0), frame)) return;
        _jobs.erase(_jobs.begin());
    }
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

SDL_Texture* RasterCache::tinted(const Sprite& s, SpriteTexture& t, bool grey, SDL_Color c, unsigned long frame) {
    // Asked this many frames, a tint gets a copy of its own; a few tints per picture at most.
    constexpr int kAskedFrames = 3;
    constexpr size_t kMaxTints = 6;
    if (!t.texture || t.failed) return nullptr;
    const uint32_t key = (grey ? 1u << 24 : 0u) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    auto it =
        std::find_if(t.tints.begin(), t.tints.end(), [key](const SpriteTexture::Tint& k) { return k.key == key; });
    if (it == t.tints.end()) {
        if (t.tints.size() >= kMaxTints) {
            auto oldest = std::min_element(t.tints.begin(), t.tints.end(),
                                           [](const auto& a, const auto& b) { return a.lastUsed < b.lastUsed; });
            if (oldest->texture) {
                SDL_DestroyTexture(oldest->texture);
                DrawList::textureDestroyed();
                t.bytes -= bytesOf(t.w, t.h);
                _pool->bytes -= bytesOf(t.w, t.h);
            }
            t.tints.erase(oldest);
        }
        t.tints.push_back({key, nullptr, 0, frame});
        it = t.tints.end() - 1;
    }
    if (it->lastUsed != frame) ++it->asked;
    it->lastUsed = frame;
    if (it->texture) return it->texture;
    if (it->asked < kAskedFrames) return nullptr;
    SDL_Surface* surf = rasterise(s, t.w, t.h);
    if (!surf) return nullptr;
    if (grey) desaturate(surf);
    multiply(surf, c);
    it->texture = SDL_CreateTextureFromSurface(_r, surf);
    SDL_FreeSurface(surf);
    if (!it->texture) {
        it->asked = -1000000;  // modulated from now on
        return nullptr;
    }
    SDL_SetTextureBlendMode(it->texture, SDL_BLENDMODE_BLEND);
    t.bytes += bytesOf(t.w, t.h);
    _pool->bytes += bytesOf(t.w, t.h);
    trim(frame);
    return it->texture;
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
