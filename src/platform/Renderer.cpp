#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RasterCache.h"
#include "platform/Redraw.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "platform/Window.h"

namespace {

constexpr int kLogicalW = 1080;
constexpr int kLogicalH = 2340;
// Texts are broken into lines by their width at this size, whatever size they are drawn at.
constexpr int kMeasurePx = 200;
// What a frame spends at most on pictures shown next (SpriteRenderer::ahead).
constexpr double kAheadSeconds = 0.004;

Uint8 to8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color toSdl(Color c) { return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)}; }

// Darker and greyer: how a button that cannot be pressed looks.
Color dulled(Color c) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    auto mix = [grey](float v) { return (v + (grey - v) * 0.6f) * 0.6f; };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

struct TextLine {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int w = 0, h = 0;    // fill, device pixels
    int ow = 0, oh = 0;  // outline
};

struct TextLayout {
    std::vector<TextLine> lines;
    int lineSkip = 0;
    int outlinePx = 0;
    unsigned long lastUsed = 0;
};

struct TextStyle {
    float emPx;  // logical pixels
    Color color;
    TextLabel::Align align = TextLabel::Align::Center;
    bool bold = false;
    bool outline = false;
    bool top = false;  // lines from the rectangle's top, not centred in it
};

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(std::unique_ptr<desktop::Window> window, SDL_Renderer* renderer, SDL_Surface* surface)
        : _desktop(std::move(window)), _window(_desktop ? _desktop->sdl() : nullptr), _r(renderer), _surface(surface) {
        _ttf = TTF_Init() == 0;  // counted: every renderer pairs it with its TTF_Quit
        if (!_ttf) SDL_Log("Orvel: TTF_Init failed: %s", SDL_GetError());
        SDL_SetRenderDrawBlendMode(_r, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        const bool known = SDL_GetRendererInfo(_r, &info) == 0;
        _software = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        _vsync = known && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        // SDL only imitates vsync for pixels drawn by the processor, in whole milliseconds; the
        // frame schedule (Redraw::pace) keeps the display's rate exactly instead.
        if (_software && _vsync) _vsync = SDL_RenderSetVSync(_r, 0) != 0;
        _rasters = std::make_unique<RasterCache>(_r, _software);
        SDL_RenderSetLogicalSize(_r, kLogicalW, kLogicalH);
        Screen::setSize(kLogicalW, kLogicalH);
    }

    ~SdlRenderer() override {
        for (auto& [k, layout] : _text) freeLayout(layout);
        _text.clear();
        for (auto& [k, f] : _fonts)
            if (f.font) TTF_CloseFont(f.font);
        _fonts.clear();
        _rasters->rendererGone();  // sprites' pictures must not touch textures SDL frees below
        SDL_DestroyRenderer(_r);
        if (_surface) SDL_FreeSurface(_surface);
        if (_desktop) {
            _desktop.reset();
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);  // paired with openWindow's start
        }
        if (_ttf) TTF_Quit();
    }

    bool pollEvents() override;
    void draw(Scene& scene) override;
    void present() override;
    bool saveScreenshot(const std::string& pngPath) override;
    unsigned windowId() const override { return _window ? SDL_GetWindowID(_window) : 0u; }
    void setPictureTime(double seconds) override { _pictureTime = seconds; }
    bool shownWhole() const override { return _shownWhole; }
    DrawStats drawStats() const override { return _redraw.stats(); }
    WindowPlacement placement() const override { return _desktop ? _desktop->placement() : WindowPlacement{}; }
    size_t rasterBytes() const override { return _rasters->bytes(); }
    size_t openFonts() const override { return _fonts.size(); }
    void recordTexts(bool on) override {
        _recordTexts = on;
        _drawnTexts.clear();
    }
    const std::vector<DrawnText>& drawnTexts() const override { return _drawnTexts; }
    void setRasterBudget(size_t bytes) override { _rasters->setBudget(bytes); }
    void setStraightDrawing(bool straight) override { _straight = straight; }
    const DrawList& shownFrame() const override { return _redraw.shown(); }
    SDL_Renderer* sdlRenderer() const override { return _r; }
    bool readTarget(std::vector<uint32_t>& argb, int& w, int& h) override;

private:
    // ---- helpers: coordinates ----
    static float flipY(float y) { return static_cast<float>(Screen::height()) - y; }

    // ---- helpers: textures ----
    SpriteTexture* textureFor(const Sprite& s, float devicePxPerUnit) {
        // With a picture time, a picture is made in what is left of the frame's share, and over
        // the next frames when that is not enough.
        if (_pictureTime > 0.0 && !_rasters->ready(s, devicePxPerUnit) && !makeInShare(s, devicePxPerUnit)) {
            _incomplete = true;
            return nullptr;
        }
        return _rasters->get(s, devicePxPerUnit, _frame);
    }
    // Makes the picture within the frame's share of picture time; false when it is left to the
    // next frames.
    bool makeInShare(const Sprite& s, float devicePxPerUnit) {
        // The share spent, no more pictures are started while some are being made (reading one is
        // work too); the frame's end moves them on.
        const bool spent = secondsSinceDrawStart() >= _pictureTime;
        if (spent && _rasters->preparing() > 0) return false;
        // Nothing to make a little at a time: get() makes it, or says why it cannot.
        if (!_rasters->prepare(s, devicePxPerUnit, true)) return true;
        if (spent) return false;
        _rasters->advance(_pictureTime - secondsSinceDrawStart(), _frame);
        return _rasters->ready(s, devicePxPerUnit);
    }
    double secondsSinceDrawStart() const {
        return static_cast<double>(SDL_GetPerformanceCounter() - _drawStart) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }
    SDL_Texture* greyFor(const Sprite& s, SpriteTexture& t) { return _rasters->grey(s, t); }
    // A colour-only tint drawn from a picture tinted once: `tex` becomes that picture and `c`
    // white. Left as they are when the tint is no colour-only one or has no picture yet.
    void useTinted(const Sprite& s, SpriteTexture& t, bool grey, SDL_Texture*& tex, SDL_Color& c) {
        if (_straight || c.a != 255 || (c.r == 255 && c.g == 255 && c.b == 255)) return;
        if (SDL_Texture* k = _rasters->tinted(s, t, grey, c, _frame)) {
            tex = k;
            c = {255, 255, 255, 255};
        }
    }
    // A turned copy as two textured triangles, as SDL would turn dst (clockwise, y down) about
    // dst's corner plus `centre`, the part src of a w × h picture drawn.
    void drawTurned(SDL_Texture* tex, int w, int h, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                    SDL_FPoint centre, bool flipX, bool flipV, SDL_Color c, SDL_BlendMode blend);

    // ---- world ----
    void drawSprite(const SpriteRenderer& sr, const Camera& cam);
    void drawParticles(const ParticleEffect& pe, const Camera& cam);
    void drawTrail(const TrailRenderer& tr, const Camera& cam);

    // ---- interface ----
    struct CanvasView {
        const CanvasScaler* scaler = nullptr;
        float scale = 1.0f;  // logical pixels per canvas pixel
    };
    SDL_FRect toScreenRect(Rect canvasRect, const CanvasView& v) const;
    void drawCanvas(Canvas& canvas);
    void drawUiObject(GameObject* o, const CanvasView& v);
    void drawImage(const Image& img, SDL_FRect rect, bool dull, Image::Fill fill, float amount);
    void drawQuadTexture(SDL_Texture* tex, SDL_FRect src01, SDL_FRect dst, Color c);
    void drawRadial(SDL_Texture* tex, SDL_FRect dst, float amount, Color c);
    void drawFlat(SDL_FRect rect, Color c);
    void drawText(const std::string& text, SDL_FRect rect, const TextStyle& style);
    void drawOpenList(const Dropdown& d, const CanvasView& v);

    TTF_Font* font(int px, bool bold);
    // Lines wrap where they would at any size: words are measured at one large size against a
    // width in ems, so a resized window never breaks a text differently.
    TextLayout& layoutFor(const std::string& text, int px, bool bold, bool outline, float wrapEms);
    static void freeLayout(TextLayout& l) {
        if (!l.lines.empty()) DrawList::textureDestroyed();
        for (auto& line : l.lines) {
            if (line.fill) SDL_DestroyTexture(line.fill);
            if (line.outline) SDL_DestroyTexture(line.outline);
        }
        l.lines.clear();
    }
    void purgeText();

    std::unique_ptr<desktop::Window> _desktop;  // null for an offscreen target
    SDL_Window* _window;
    SDL_Renderer* _r;
    SDL_Surface* _surface;
    bool _ttf = false;
    float _pxScale = 1.0f;  // device pixels per logical pixel
    bool _recordTexts = false;
    std::vector<DrawnText> _drawnTexts;  // the last draw's, while recording
    // The object and canvas of the text being drawn, for the record; set around each drawText.
    const GameObject* _textOwner = nullptr;
    const CanvasScaler* _textScaler = nullptr;
    float _textScale = 1.0f;
    // Pixels drawn by the processor (the offscreen target, or no graphics driver): a scaled copy
    // costs several times a plain one there, so pictures are made at the size they are drawn.
    bool _software = false;
    bool _vsync = false;     // the renderer presents in step with the display
    bool _straight = false;  // setStraightDrawing
    std::unique_ptr<RasterCache> _rasters;
    unsigned long _frame = 0;
    double _pictureTime = 0.0;  // setPictureTime
    Uint64 _drawStart = 0;
    bool _incomplete = false;  // this frame left pictures to make
    bool _shownWhole = true;
    Uint64 _heldSince = 0;  // the screen kept as it was since then (0: not kept)
    bool _mouseDown = false;
    DrawList _list;  // the frame recorded by draw()
    Redraw _redraw;  // what is on screen, and when to show the next frame

    struct OpenFont {
        TTF_Font* font = nullptr;  // null: it could not be opened
        unsigned long lastUsed = 0;
    };
    // By pixel size and weight. Every size of a resized window is a size of its own, and an
    // open font with its glyphs takes a third of a megabyte: those not used for a while close.
    std::map<std::pair<int, bool>, OpenFont> _fonts;
    std::unordered_map<std::string, TextLayout> _text;

    struct Drawable {
        int order;
        int kind;  // 0 sprite, 1 particles, 2 trail
        const Component* c;
    };
    std::vector<Drawable> _drawables;
    // The interface's parts found by casts, kept while no object is made, removed or given a
    // component (GameObject::structureVersion).
    struct UiParts {
        const UIRect* rect = nullptr;
        const Image* image = nullptr;
        const Slider* slider = nullptr;
        const Dropdown* dropdown = nullptr;
        const TextLabel* text = nullptr;
    };
    struct CanvasParts {
        std::vector<Slider*> sliders;
        std::vector<Button*> buttons;
    };
    const UiParts& uiParts(const GameObject* o);
    const CanvasParts& canvasParts(GameObject* root);
    void checkPartsVersion() {
        if (_partsVersion == GameObject::structureVersion()) return;
        _uiParts.clear();
        _canvasParts.clear();
        _partsVersion = GameObject::structureVersion();
    }
    std::unordered_map<const GameObject*, UiParts> _uiParts;
    std::unordered_map<const GameObject*, CanvasParts> _canvasParts;
    unsigned long long _partsVersion = 0;
    std::unordered_map<const Image*, float> _sliderFill;
    std::vector<const Image*> _dull;
    std::vector<std::pair<const Dropdown*, CanvasView>> _openLists;
    std::vector<SDL_Vertex> _verts;
    std::vector<int> _indices;
};

// ---- world ----------------------------------------------------------------------------------

void SdlRenderer::drawSprite(const SpriteRenderer& sr, const Camera& cam) {
    const Sprite* sp = sr.sprite;
    const float vs = sr.visualScale;
    const Vec2 size = sr.worldSize() * std::fabs(vs);
    // Faded out, a sprite is drawn no further, unless it has pictures to make ahead.
    if (size.x <= 0.0f || size.y <= 0.0f || (sr.color.a <= 0.0f && sr.ahead.empty())) return;

    const Transform& tf = sr.transform();
    const Vec2 lossy = tf.lossyScale();
    const bool flipX = sr.flipX != (lossy.x < 0.0f);
    const bool flipV = (lossy.y < 0.0f) != (vs < 0.0f);
    const float unitPx = static_cast<float>(Screen::height()) / cam.visibleHeight();  // logical px per unit
    const Vec2 c = cam.worldToScreen(tf.position() + sr.visualOffset);
    float wpx = size.x * unitPx, hpx = size.y * unitPx;
    // Off screen, whatever the rotation: nothing to do.
    const float radius = 0.5f * std::sqrt(wpx * wpx + hpx * hpx);
    if (c.x + radius < 0 || c.x - radius > Screen::width() || c.y + radius < 0 || c.y - radius > Screen::height())
        return;

    const float needed = std::max(wpx / sp->size().x, hpx / sp->size().y) * _pxScale;
    // Even while faded out: a faded layer is often the one to show the next picture.
    for (const Sprite* next : sr.ahead)
        if (next && next != sp && next->size().x > 0.0f && next->size().y > 0.0f) {
            // A sprite's own size scales with it; a set drawn size is the same for each picture.
            const bool own = sr.drawSize.x <= 0.0f || sr.drawSize.y <= 0.0f;
            _rasters->prepare(*next, own ? needed : std::max(wpx / next->size().x, hpx / next->size().y) * _pxScale);
        }
    float fill = 1.0f;
    if (sr.propertyBlock().has("_Fill")) fill = std::clamp(sr.propertyBlock().getFloat("_Fill"), 0.0f, 1.0f);
    if (fill <= 0.0f || sr.color.a <= 0.0f) return;
    SpriteTexture* t = textureFor(*sp, needed);
    if (!t) return;
    if (_software) {
        // Within a pixel or two of the picture's own size: drawn at that size, as a plain copy.
        const float tol = std::max(1.5f, 0.03f * static_cast<float>(std::max(t->w, t->h)));
        if (std::fabs(wpx * _pxScale - static_cast<float>(t->w)) <= tol &&
            std::fabs(hpx * _pxScale - static_cast<float>(t->h)) <= tol) {
            wpx = (static_cast<float>(t->w) + 0.01f) / _pxScale;
            hpx = (static_cast<float>(t->h) + 0.01f) / _pxScale;
        }
    }
    const SDL_Color col = toSdl(sr.color);
    // Blending an opaque picture changes nothing but costs a read of every pixel under it.
    const SDL_BlendMode blend = t->opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;

    const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(t->w * fill))), t->h};
    const float drawnW = wpx * fill;
    const float x0 = c.x - wpx * 0.5f, y0 = flipY(c.y) - hpx * 0.5f;
    SDL_FRect dst{flipX ? x0 + (wpx - drawnW) : x0, y0, drawnW, hpx};
    // Rotation about the whole sprite's centre, even when only part of it is drawn.
    const SDL_FPoint centre{flipX ? wpx * 0.5f - (wpx - drawnW) : wpx * 0.5f, hpx * 0.5f};
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipV) flip |= SDL_FLIP_VERTICAL;
    const double angle = -(static_cast<double>(tf.rotation()) + sr.visualRotation);
    const bool turned = std::fmod(angle, 360.0) != 0.0;
    SDL_Texture* tex = t->texture;
    SDL_Color mod = col;
    useTinted(*sp, *t, false, tex, mod);
    if (turned && !_straight) drawTurned(tex, t->w, t->h, src, dst, angle, centre, flipX, flipV, mod, blend);
    else _list.copyEx(tex, src, dst, angle, centre, static_cast<SDL_RendererFlip>(flip), mod, blend);
    if (sr.flash.a > 0.0f) {
        const SDL_Color f = toSdl(sr.flash);
        const SDL_Color fc{f.r, f.g, f.b, static_cast<Uint8>(f.a * col.a / 255)};
        if (turned && !_straight)
            drawTurned(t->texture, t->w, t->h, src, dst, angle, centre, flipX, flipV, fc, SDL_BLENDMODE_ADD);
        else
            _list.copyEx(t->texture, src, dst, angle, centre, static_cast<SDL_RendererFlip>(flip), fc,
                         SDL_BLENDMODE_ADD);
    }
}

void SdlRenderer::drawTurned(SDL_Texture* tex, int w, int h, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                             SDL_FPoint centre, bool flipX, bool flipV, SDL_Color c, SDL_BlendMode blend) {
    const double a = angle * 3.14159265358979323846 / 180.0, cs = std::cos(a), sn = std::sin(a);
    const double cx = dst.x + centre.x, cy = dst.y + centre.y;
    float u0 = static_cast<float>(src.x) / static_cast<float>(w);
    float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(w);
    float v0 = static_cast<float>(src.y) / static_cast<float>(h);
    float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(h);
    if (flipX) std::swap(u0, u1);
    if (flipV) std::swap(v0, v1);
    const float corners[4][4] = {{dst.x, dst.y, u0, v0},
                                 {dst.x + dst.w, dst.y, u1, v0},
                                 {dst.x + dst.w, dst.y + dst.h, u1, v1},
                                 {dst.x, dst.y + dst.h, u0, v1}};
    _verts.clear();
    for (const auto& k : corners) {
        const double x = k[0] - cx, y = k[1] - cy;
        _verts.push_back(
            {{static_cast<float>(cx + x * cs - y * sn), static_cast<float>(cy + x * sn + y * cs)}, c, {k[2], k[3]}});
    }
    _indices.assign({0, 1, 2, 0, 2, 3});
    _list.geometry(tex, _verts, _indices, blend);
}

void SdlRenderer::drawParticles(const ParticleEffect& pe, const Camera& cam) {
    const auto& ps = pe.particles();
    if (ps.empty()) return;
    const Sprite* sp = pe.sprite();
    const float unitPx = static_cast<float>(Screen::height()) / cam.visibleHeight();
    SDL_Texture* tex = nullptr;
    if (sp) {
        float biggest = std::max(pe.settings.sizeStart, pe.settings.sizeEnd);
        if (SpriteTexture* t = textureFor(*sp, biggest * unitPx * _pxScale / std::max(sp->size().x, 1e-3f)))
            tex = t->texture;
    }
    _verts.clear();
    _indices.clear();
    for (const auto& p : ps) {
        const float s = pe.sizeAt(p) * unitPx * 0.5f;
        const Color col = pe.colorAt(p);
        if (s <= 0.0f || col.a <= 0.0f) continue;
        const Vec2 c = cam.worldToScreen(p.position);
        const float a = p.rotation * kDegToRad;
        const float cs = std::cos(a) * s, sn = std::sin(a) * s;
        const SDL_Color sc = toSdl(col);
        const int base = static_cast<int>(_verts.size());
        const float corners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            const float lx = corners[k][0], ly = corners[k][1];
            const float wx = c.x + lx * cs - ly * sn, wy = c.y + lx * sn + ly * cs;
            _verts.push_back({{wx, flipY(wy)}, sc, {uv[k][0], uv[k][1]}});
        }
        for (int k : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + k);
    }
    _list.geometry(tex, _verts, _indices, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawTrail(const TrailRenderer& tr, const Camera& cam) {
    const auto& pts = tr.points();
    if (pts.size() < 2) return;
    const float unitPx = static_cast<float>(Screen::height()) / cam.visibleHeight();
    _verts.clear();
    _indices.clear();
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        // Direction along the trail from the neighbours; a standing point keeps the last one.
        const Vec2 a = pts[i > 0 ? i - 1 : 0].position, b = pts[i + 1 < n ? i + 1 : n - 1].position;
        Vec2 dir = (b - a).normalized();
        if (dir.sqrMagnitude() == 0.0f) dir = {0.0f, 1.0f};
        const Vec2 normal{-dir.y, dir.x};
        const float t = tr.time > 0.0f ? std::clamp(pts[i].age / tr.time, 0.0f, 1.0f) : 1.0f;
        const float width = tr.widthStart + (tr.widthEnd - tr.widthStart) * t;
        Color col{tr.colorStart.r + (tr.colorEnd.r - tr.colorStart.r) * t,
                  tr.colorStart.g + (tr.colorEnd.g - tr.colorStart.g) * t,
                  tr.colorStart.b + (tr.colorEnd.b - tr.colorStart.b) * t,
                  tr.colorStart.a + (tr.colorEnd.a - tr.colorStart.a) * t};
        const SDL_Color sc = toSdl(col);
        const Vec2 c = cam.worldToScreen(pts[i].position);
        const Vec2 off = normal * (width * 0.5f * unitPx);
        _verts.push_back({{c.x + off.x, flipY(c.y + off.y)}, sc, {0, 0}});
        _verts.push_back({{c.x - off.x, flipY(c.y - off.y)}, sc, {0, 0}});
        if (i > 0) {
            const int k = static_cast<int>(2 * i);
            for (int v : {k - 2, k - 1, k, k - 1, k + 1, k}) _indices.push_back(v);
        }
    }
    _list.geometry(nullptr, _verts, _indices, SDL_BLENDMODE_BLEND);
}

// ---- interface ------------------------------------------------------------------------------

SDL_FRect SdlRenderer::toScreenRect(Rect r, const CanvasView& v) const {
    const Vec2 lo = ui::canvasToScreen({r.x, r.y}, v.scaler);
    const Vec2 hi = ui::canvasToScreen({r.x + r.w, r.y + r.h}, v.scaler);
    return {lo.x, flipY(hi.y), hi.x - lo.x, hi.y - lo.y};
}

void SdlRenderer::drawFlat(SDL_FRect rect, Color c) {
    if (c.a <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return;
    const SDL_Color sc = toSdl(c);
    // An opaque fill needs no blending (a full-screen blend cost 3 ms in software).
    _list.fill(rect, sc, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Draws the part src01 (fractions of the texture, y down) of a texture, or a flat rectangle.
void SdlRenderer::drawQuadTexture(SDL_Texture* tex, SDL_FRect src01, SDL_FRect dst, Color c) {
    if (dst.w <= 0.0f || dst.h <= 0.0f) return;
    if (!tex) {
        drawFlat(dst, c);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const SDL_Color sc = toSdl(c);
    const SDL_Rect src{static_cast<int>(std::lround(src01.x * tw)), static_cast<int>(std::lround(src01.y * th)),
                       std::max(1, static_cast<int>(std::lround(src01.w * tw))),
                       std::max(1, static_cast<int>(std::lround(src01.h * th)))};
    _list.copy(tex, &src, dst, sc, SDL_BLENDMODE_BLEND);
}

// A clockwise sweep from the top, as a fan of triangles over the rectangle.
void SdlRenderer::drawRadial(SDL_Texture* tex, SDL_FRect dst, float amount, Color c) {
    if (amount <= 0.0f) return;
    const SDL_Color sc = toSdl(c);
    auto vertexAt = [&](float u, float v) {  // u, v in 0..1, v down
        return SDL_Vertex{{dst.x + u * dst.w, dst.y + v * dst.h}, sc, {u, v}};
    };
    // Points of the square's edge (in u, v) as the sweep goes round: top middle, corners, back.
    auto edgePoint = [](float angle) {
        const float dx = std::sin(angle), dy = -std::cos(angle);
        const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return std::pair<float, float>{0.5f + dx * t, 0.5f + dy * t};
    };
    _verts.clear();
    _indices.clear();
    _verts.push_back(vertexAt(0.5f, 0.5f));
    const float end = std::clamp(amount, 0.0f, 1.0f) * 6.28318530718f;
    std::vector<float> angles{0.0f};
    for (float corner : {0.785398f, 2.356194f, 3.926991f, 5.497787f})
        if (corner < end) angles.push_back(corner);
    angles.push_back(end);
    for (float a : angles) {
        auto [u, v] = edgePoint(a);
        _verts.push_back(vertexAt(u, v));
    }
    for (int i = 1; i + 1 < static_cast<int>(_verts.size()); ++i)
        for (int k : {0, i, i + 1}) _indices.push_back(k);
    _list.geometry(tex, _verts, _indices, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawImage(const Image& img, SDL_FRect rect, bool dull, Image::Fill fill, float amount) {
    Color col = dull ? dulled(img.color) : img.color;
    if (col.a <= 0.0f || amount <= 0.0f) return;
    SDL_Texture* tex = nullptr;
    if (img.sprite) {
        const Vec2 ss = img.sprite->size();
        if (img.preserveAspect && ss.x > 0.0f && ss.y > 0.0f) {
            const float k = std::min(rect.w / ss.x, rect.h / ss.y);
            const float w = ss.x * k, h = ss.y * k;
            rect = {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
        }
        SpriteTexture* t = textureFor(*img.sprite, std::max(rect.w / ss.x, rect.h / ss.y) * _pxScale);
        if (!t) return;
        tex = t->texture;
        if (dull) tex = greyFor(*img.sprite, *t);  // greyed pixels, darkened by the tint
        if (tex == t->texture || tex == t->grey) {
            SDL_Color c = toSdl(col);
            SDL_Texture* k = tex;
            useTinted(*img.sprite, *t, tex == t->grey, k, c);
            if (k != tex) {
                tex = k;
                col = {1.0f, 1.0f, 1.0f, 1.0f};
            }
        }
    }
    if (amount >= 1.0f || fill == Image::Fill::None) {
        drawQuadTexture(tex, {0, 0, 1, 1}, rect, col);
    } else if (fill == Image::Fill::Horizontal) {
        drawQuadTexture(tex, {0, 0, amount, 1}, {rect.x, rect.y, rect.w * amount, rect.h}, col);
    } else if (fill == Image::Fill::Vertical) {
        drawQuadTexture(tex, {0, 1 - amount, 1, amount},
                        {rect.x, rect.y + rect.h * (1 - amount), rect.w, rect.h * amount}, col);
    } else {
        drawRadial(tex, rect, amount, col);
    }
}

const SdlRenderer::UiParts& SdlRenderer::uiParts(const GameObject* o) {
    auto [it, fresh] = _uiParts.try_emplace(o);
    if (fresh)
        it->second = {o->getComponent<UIRect>(), o->getComponent<Image>(), o->getComponent<Slider>(),
                      o->getComponent<Dropdown>(), o->getComponent<TextLabel>()};
    return it->second;
}

const SdlRenderer::CanvasParts& SdlRenderer::canvasParts(GameObject* root) {
    auto [it, fresh] = _canvasParts.try_emplace(root);
    if (fresh) {
        root->getComponentsInChildren(it->second.sliders);
        root->getComponentsInChildren(it->second.buttons);
    }
    return it->second;
}

void SdlRenderer::drawUiObject(GameObject* o, const CanvasView& v) {
    if (!o->activeInHierarchy()) return;
    const UiParts& parts = uiParts(o);
    if (const auto* r = parts.rect) {
        const SDL_FRect rect = toScreenRect(r->rect(), v);
        if (const auto* img = parts.image) {
            Image::Fill fill = img->fillMethod;
            float amount = img->fillAmount();
            if (auto it = _sliderFill.find(img); it != _sliderFill.end()) {
                if (fill != Image::Fill::Vertical) fill = Image::Fill::Horizontal;
                amount = it->second;
            }
            const bool dull = std::find(_dull.begin(), _dull.end(), img) != _dull.end();
            drawImage(*img, rect, dull, fill, amount);
        }
        if (const auto* s = parts.slider; s && !s->fillImage) {
            drawFlat({rect.x, rect.y, rect.w * s->normalized(), rect.h}, {0.35f, 0.8f, 0.35f, 1.0f});
        }
        _textOwner = o;
        _textScaler = v.scaler;
        _textScale = v.scale;
        if (const auto* d = parts.dropdown) {
            const auto* img = parts.image;
            const bool light = !img || (0.3f * img->color.r + 0.59f * img->color.g + 0.11f * img->color.b) > 0.5f;
            const Color textColor = light ? Color{0.1f, 0.1f, 0.1f, 1} : Color{1, 1, 1, 1};
            if (!img) drawFlat(rect, {0.95f, 0.95f, 0.95f, 1});
            const float em = rect.h * d->captionEm;
            const float arrowEm = rect.h * 0.45f;
            const std::string caption =
                d->value() >= 0 && d->value() < static_cast<int>(d->options.size()) ? d->options[d->value()] : "";
            const float room = std::max(arrowEm * 1.5f, d->captionRoom * v.scale);
            drawText(caption, {rect.x + arrowEm * 0.5f, rect.y, rect.w - arrowEm * 0.5f - room, rect.h},
                     {em, textColor, TextLabel::Align::Left, false, false});
            drawText(d->isOpen() ? "\u25B2" : "\u25BC", {rect.x + rect.w - arrowEm * 1.5f, rect.y, arrowEm, rect.h},
                     {arrowEm * 0.8f, textColor, TextLabel::Align::Center, false, false});
            if (d->isOpen()) _openLists.push_back({d, v});
        }
        if (const auto* t = parts.text) {
            drawText(t->text, rect, {t->fontSize * v.scale, t->color, t->align, t->bold, t->outline, t->alignTop});
        }
        _textOwner = nullptr;
    }
    // Children may be added by frameUpdate, never while drawing: plain iteration is safe.
    for (const auto& ch : o->children()) drawUiObject(ch.get(), v);
}

void SdlRenderer::drawOpenList(const Dropdown& d, const CanvasView& v) {
    for (int i = 0; i < static_cast<int>(d.options.size()); ++i) {
        const SDL_FRect rect = toScreenRect(ui::dropdownOptionRect(d, i), v);
        const bool chosen = i == d.value();
        const Sprite* sprite = chosen && d.chosenSprite ? d.chosenSprite : d.optionSprite;
        if (sprite) {
            const Vec2 ss = sprite->size();
            if (SpriteTexture* t = textureFor(*sprite, std::max(rect.w / ss.x, rect.h / ss.y) * _pxScale))
                drawQuadTexture(t->texture, {0, 0, 1, 1}, rect, {1, 1, 1, 1});
        } else {
            drawFlat(rect, chosen ? Color{0.78f, 0.86f, 1.0f, 1} : Color{0.97f, 0.97f, 0.97f, 1});
            _list.outline(rect, {120, 120, 120, 255});
        }
        const float em = rect.h * 0.45f;
        drawText(d.options[i], {rect.x + em * 0.5f, rect.y, rect.w - em, rect.h},
                 {em, d.optionTextColor, TextLabel::Align::Left, false, false});
    }
}

void SdlRenderer::drawCanvas(Canvas& canvas) {
    GameObject* root = canvas.gameObject();
    CanvasView v;
    v.scaler = ui::scalerOf(root);
    const Vec2 ref = v.scaler ? v.scaler->referenceResolution : Vec2{1080.0f, 2340.0f};
    v.scale = std::min(Screen::width() / ref.x, Screen::height() / ref.y);

    _sliderFill.clear();
    _dull.clear();
    checkPartsVersion();
    const CanvasParts& parts = canvasParts(root);
    for (auto* s : parts.sliders)
        if (s->fillImage) _sliderFill[s->fillImage] = s->normalized();
    for (auto* b : parts.buttons)
        if (!b->interactable()) {
            const Image* img = b->targetImage ? b->targetImage : b->gameObject()->getComponent<Image>();
            if (img) _dull.push_back(img);
        }
    drawUiObject(root, v);
}

// ---- text -----------------------------------------------------------------------------------

TTF_Font* SdlRenderer::font(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        it->second.lastUsed = _frame;
        return it->second.font;
    }
    const std::string path = bold ? Assets::boldFontPath() : Assets::fontPath();
    // Read once into memory: a font read from its file reads it a few bytes at a time, a seek
    // and a read each, and every size opens it again.
    static std::map<std::string, std::string> files;
    auto [file, fresh] = files.try_emplace(path);
    if (fresh && !path.empty()) {
        std::ifstream in(path, std::ios::binary);
        file->second.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    SDL_RWops* rw =
        file->second.empty() ? nullptr : SDL_RWFromConstMem(file->second.data(), static_cast<int>(file->second.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (!f) SDL_Log("Orvel: cannot open font %s: %s", path.c_str(), SDL_GetError());
    else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    _fonts[key] = {f, _frame};
    return f;
}

TextLayout& SdlRenderer::layoutFor(const std::string& text, int px, bool bold, bool outline, float wrapEms) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + (bold ? "b" : "r") + (outline ? "o" : "n") +
           std::to_string(static_cast<long>(std::lround(wrapEms * 1000.0f)));
    auto [it, fresh] = _text.try_emplace(key);
    TextLayout& layout = it->second;
    layout.lastUsed = _frame;
    if (!fresh) return layout;
    TTF_Font* f = font(px, bold);
    if (!f) return layout;
    layout.lineSkip = TTF_FontLineSkip(f);
    layout.outlinePx = outline ? std::max(1, static_cast<int>(std::lround(px * 0.07f))) : 0;
    TTF_Font* measure = font(kMeasurePx, bold);
    if (!measure) measure = f;
    const int measurePx = measure == f ? px : kMeasurePx;
    const float wrapPx = wrapEms * static_cast<float>(measurePx);

    // Lines: the text's own breaks, then words wrapped at the rectangle's width.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::erase(para, '\r');
        // Pieces a line may break after: words at their spaces, and a hyphenated word after its
        // hyphens ("Goblin-scout" keeps the hyphen at the end of the line).
        std::vector<std::pair<std::string, bool>> pieces;  // text, and whether a space follows it
        for (size_t p = 0; p <= para.size();) {
            const size_t sp = para.find(' ', p);
            const std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
            size_t from = 0;
            for (size_t h = word.find('-', 1); h != std::string::npos && h + 1 < word.size();
                 h = word.find('-', h + 1)) {
                pieces.emplace_back(word.substr(from, h + 1 - from), false);
                from = h + 1;
            }
            pieces.emplace_back(word.substr(from), true);
            if (sp == std::string::npos) break;
            p = sp + 1;
        }
        std::string current;
        bool any = false, spaceBefore = false;
        for (const auto& [piece, spaceAfter] : pieces) {
            const std::string candidate = any ? current + (spaceBefore ? " " : "") + piece : piece;
            int w = 0, h = 0;
            TTF_SizeUTF8(measure, candidate.c_str(), &w, &h);
            if (any && wrapPx > 0.0f && static_cast<float>(w) > wrapPx) {
                lines.push_back(current);
                current = piece;
            } else {
                current = candidate;
            }
            any = true;
            spaceBefore = spaceAfter;
        }
        lines.push_back(current);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }

    const SDL_Color white{255, 255, 255, 255};
    for (const auto& line : lines) {
        TextLine tl;
        if (!line.empty()) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), white)) {
                tl.fill = SDL_CreateTextureFromSurface(_r, s);
                tl.w = s->w;
                tl.h = s->h;
                SDL_FreeSurface(s);
            }
            if (layout.outlinePx > 0) {
                TTF_SetFontOutline(f, layout.outlinePx);
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), white)) {
                    tl.outline = SDL_CreateTextureFromSurface(_r, s);
                    tl.ow = s->w;
                    tl.oh = s->h;
                    SDL_FreeSurface(s);
                }
                TTF_SetFontOutline(f, 0);
            }
        }
        if (tl.fill) SDL_SetTextureBlendMode(tl.fill, SDL_BLENDMODE_BLEND);
        if (tl.outline) SDL_SetTextureBlendMode(tl.outline, SDL_BLENDMODE_BLEND);
        layout.lines.push_back(tl);
    }
    return layout;
}

void SdlRenderer::drawText(const std::string& text, SDL_FRect rect, const TextStyle& style) {
    if (text.empty() || style.color.a <= 0.0f || !_ttf) return;
    const int px = static_cast<int>(std::lround(style.emPx * _pxScale));
    if (px < 2) return;
    const TextLayout& layout = layoutFor(text, px, style.bold, style.outline, rect.w / style.emPx);
    if (layout.lines.empty()) return;
    const float k = 1.0f / _pxScale;
    const float total = static_cast<float>(layout.lineSkip) * static_cast<float>(layout.lines.size() - 1) +
                        static_cast<float>(layout.lines.back().h > 0 ? layout.lines.back().h : layout.lineSkip);
    float y = style.top ? rect.y : rect.y + (rect.h - total * k) * 0.5f;
    const SDL_Color c = toSdl(style.color);
    const bool record = _recordTexts && _textOwner;
    float inkL = rect.x + rect.w, inkR = rect.x, inkT = y, inkB = y, narrowest = 1.0f;
    for (const auto& line : layout.lines) {
        // Glyphs hinted at a small size run a little wider than measured: such a line is
        // narrowed to its rectangle rather than spilling out of it.
        const float natural = static_cast<float>(line.w) * k;
        const float fit = natural > rect.w && natural > 0.0f ? rect.w / natural : 1.0f;
        const float w = natural * fit;
        const float lineH = static_cast<float>(line.h) * k;
        float x = rect.x + (rect.w - w) * 0.5f;
        if (style.align == TextLabel::Align::Left) x = rect.x;
        else if (style.align == TextLabel::Align::Right) x = rect.x + rect.w - w;
        const float yl = y + lineH * (1.0f - fit) * 0.5f;
        if (line.outline) {
            const float o = static_cast<float>(layout.outlinePx) * k * fit;
            const SDL_FRect d{x - o, yl - o, static_cast<float>(line.ow) * k * fit,
                              static_cast<float>(line.oh) * k * fit};
            _list.copy(line.outline, nullptr, d, {0, 0, 0, static_cast<Uint8>(c.a * 0.85f)}, SDL_BLENDMODE_BLEND);
        }
        if (line.fill) {
            const SDL_FRect d{x, yl, w, lineH * fit};
            _list.copy(line.fill, nullptr, d, c, SDL_BLENDMODE_BLEND);
            if (record) {
                inkL = std::min(inkL, d.x);
                inkR = std::max(inkR, d.x + d.w);
                inkB = std::max(inkB, d.y + d.h);
                narrowest = std::min(narrowest, fit);
            }
        }
        y += static_cast<float>(layout.lineSkip) * k;
    }
    if (record) {
        // Screen rectangles (y down) back to the canvas (y up).
        auto toCanvas = [this](float l, float t, float r, float b) {
            const Vec2 lo = ui::screenToCanvas({l, flipY(b)}, _textScaler);
            const Vec2 hi = ui::screenToCanvas({r, flipY(t)}, _textScaler);
            return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        };
        DrawnText d;
        d.object = _textOwner;
        d.text = text;
        d.box = toCanvas(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
        d.ink = inkR > inkL ? toCanvas(inkL, inkT, inkR, inkB) : Rect{d.box.center().x, d.box.center().y, 0, 0};
        d.narrowed = narrowest;
        d.emCanvas = style.emPx / _textScale * narrowest;
        d.lines = static_cast<int>(layout.lines.size());
        _drawnTexts.push_back(std::move(d));
    }
}

void SdlRenderer::purgeText() {
    // Texts not shown for a while (old scores, timers) give their textures back.
    constexpr unsigned long kKeepFrames = 600;
    for (auto it = _text.begin(); it != _text.end();) {
        if (_frame - it->second.lastUsed > kKeepFrames) {
            freeLayout(it->second);
            it = _text.erase(it);
        } else {
            ++it;
        }
    }
    // Fonts of sizes no longer drawn (the window's earlier sizes) close; a text shown again is
    // laid out again, which opens its font again.
    for (auto it = _fonts.begin(); it != _fonts.end();) {
        if (_frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.font) TTF_CloseFont(it->second.font);
            it = _fonts.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- the frame ------------------------------------------------------------------------------

void SdlRenderer::draw(Scene& scene) {
    ++_frame;
    _drawStart = SDL_GetPerformanceCounter();
    _incomplete = false;
    if (_recordTexts) _drawnTexts.clear();
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(_r, &sx, &sy);
    _pxScale = sx > 0.0f ? sx : 1.0f;
    _rasters->setScreenSide(static_cast<float>(std::max(Screen::width(), Screen::height())) * _pxScale);

    Camera* cam = scene.mainCamera;
    if (!cam || !cam->gameObject()->activeInHierarchy()) {
        cam = nullptr;
        for (Component* c : scene.allComponents())
            if (auto* k = dynamic_cast<Camera*>(c); k && k->gameObject()->activeInHierarchy()) {
                cam = k;
                break;
            }
    }
    // Letterbox bars black, the game's viewport in the camera's background.
    _list.clear();
    _list.clearTarget({0, 0, 0, 255});
    const SDL_FRect viewport{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Color background = cam ? cam->background : Color{0.1f, 0.12f, 0.1f, 1.0f};
    const size_t backgroundAt = _list.size();
    drawFlat(viewport, background);
    // A background seen through, or drawn as first written: the whole target is cleared first.
    _list.setNeedsClear(_straight || toSdl(background).a != 255);

    if (cam && cam->orthographicSize > 0.0f) {
        _drawables.clear();
        for (const Component* c : scene.allComponents()) {
            if (!c || c->drawn() == Component::Drawn::Nothing || !c->gameObject() ||
                !c->gameObject()->activeInHierarchy())
                continue;
            if (c->drawn() == Component::Drawn::Sprite) {
                auto* sr = static_cast<const SpriteRenderer*>(c);
                if (sr->sprite) _drawables.push_back({sr->sortingOrder, 0, c});
            } else if (c->drawn() == Component::Drawn::Particles) {
                auto* pe = static_cast<const ParticleEffect*>(c);
                if (!pe->particles().empty()) _drawables.push_back({pe->settings.sortingOrder, 1, c});
            } else {
                auto* tr = static_cast<const TrailRenderer*>(c);
                if (tr->points().size() >= 2) _drawables.push_back({tr->sortingOrder, 2, c});
            }
        }
        std::stable_sort(_drawables.begin(), _drawables.end(),
                         [](const Drawable& a, const Drawable& b) { return a.order < b.order; });
        for (const Drawable& d : _drawables) {
            if (d.kind == 0) drawSprite(*static_cast<const SpriteRenderer*>(d.c), *cam);
            else if (d.kind == 1) drawParticles(*static_cast<const ParticleEffect*>(d.c), *cam);
            else drawTrail(*static_cast<const TrailRenderer*>(d.c), *cam);
        }
    }

    _openLists.clear();
    for (Canvas* c : ui::sortedCanvases(scene)) drawCanvas(*c);
    // Open lists lie over every canvas, as they take presses first.
    for (const auto& [d, v] : _openLists) drawOpenList(*d, v);
    // Under opaque ground the background is never seen: the most costly fill of the frame goes.
    if (!_straight) _list.dropIfCovered(backgroundAt, viewport, _pxScale);

    if (_frame % 120 == 0) purgeText();
    // The pictures this frame could not make, in its share, else the pictures shown next, in what
    // a frame can spare.
    _rasters->advance(_incomplete ? _pictureTime - secondsSinceDrawStart() : kAheadSeconds, _frame);
}

void SdlRenderer::present() {
    // A frame without all its pictures keeps the screen as it was, for a few seconds at most.
    constexpr double kHoldSeconds = 3.0;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (_incomplete) {
        if (_heldSince == 0) _heldSince = now;
        if (static_cast<double>(now - _heldSince) / static_cast<double>(SDL_GetPerformanceFrequency()) < kHoldSeconds) {
            _shownWhole = false;
            return;
        }
    }
    _heldSince = 0;
    _shownWhole = !_incomplete;
    // Two device pixels around each change: rounding to pixels and filtering reach no further.
    const float margin = 2.0f / std::max(_pxScale, 0.01f) + 1.0f;
    _redraw.show(_r, _list, _software, margin, DrawList::texturesDestroyed());
#ifdef __EMSCRIPTEN__
    return;  // the browser calls each frame at the display's refresh
#endif
    if (_window) _redraw.pace(_window, _vsync);
}

bool SdlRenderer::readTarget(std::vector<uint32_t>& argb, int& w, int& h) {
    w = h = 0;
    if (SDL_GetRendererOutputSize(_r, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    argb.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    SDL_RenderSetLogicalSize(_r, 0, 0);
    const int read = SDL_RenderReadPixels(_r, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
    SDL_RenderSetLogicalSize(_r, kLogicalW, kLogicalH);
    return read == 0;
}

bool SdlRenderer::saveScreenshot(const std::string& pngPath) {
    // Read the whole target at scale 1, then keep the game's viewport (no letterbox bars).
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(_r, &outW, &outH) != 0 || outW <= 0 || outH <= 0) return false;
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!full) return false;
    // The recorded frame, whole, whatever is on screen; the screen is drawn whole next time.
    _list.replay(_r);
    _redraw.invalidate();
    SDL_RenderSetLogicalSize(_r, 0, 0);
    const int read = SDL_RenderReadPixels(_r, nullptr, SDL_PIXELFORMAT_ARGB8888, full->pixels, full->pitch);
    SDL_RenderSetLogicalSize(_r, kLogicalW, kLogicalH);
    if (read != 0) {
        SDL_Log("Orvel: reading the screen failed: %s", SDL_GetError());
        SDL_FreeSurface(full);
        return false;
    }
    const float scale = std::min(static_cast<float>(outW) / kLogicalW, static_cast<float>(outH) / kLogicalH);
    const int vw = std::clamp(static_cast<int>(std::lround(kLogicalW * scale)), 1, outW);
    const int vh = std::clamp(static_cast<int>(std::lround(kLogicalH * scale)), 1, outH);
    SDL_Rect viewport{(outW - vw) / 2, (outH - vh) / 2, vw, vh};
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, vw, vh, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = false;
    if (shot) {
        SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(full, &viewport, shot, nullptr);
        ok = IMG_SavePNG(shot, pngPath.c_str()) == 0;
        if (!ok) SDL_Log("Orvel: cannot write %s: %s", pngPath.c_str(), SDL_GetError());
        SDL_FreeSurface(shot);
    }
    SDL_FreeSurface(full);
    return ok;
}

// ---- events ---------------------------------------------------------------------------------

bool SdlRenderer::pollEvents() {
    if (!_window) return true;  // an offscreen target has no events of its own
    Screen::setSize(kLogicalW, kLogicalH);
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if ((e.type == SDL_WINDOWEVENT || e.type == SDL_KEYDOWN) && _desktop->handle(e)) _redraw.invalidate();
        switch (e.type) {
        case SDL_QUIT: keepRunning = false; break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // synthesised from the mouse
            // 0..1 over the letterboxed viewport; screen y grows upwards. Kept to a quarter of a
            // pixel, far finer than any finger, so a replay holds it in a byte or two.
            const Vec2 p{std::round(e.tfinger.x * sw * 4.0f) / 4.0f,
                         std::round((1.0f - e.tfinger.y) * sh * 4.0f) / 4.0f};
            const long id = static_cast<long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) Input::fingerDown(id, p);
            else if (e.type == SDL_FINGERMOTION) Input::fingerMove(id, p);
            else Input::fingerUp(id, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _mouseDown = true;
            Input::fingerDown(-1, {static_cast<float>(e.button.x), sh - static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            Input::fingerMove(-1, {static_cast<float>(e.motion.x), sh - static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            Input::fingerUp(-1, {static_cast<float>(e.button.x), sh - static_cast<float>(e.button.y)});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _mouseDown) {
                _mouseDown = false;
                Input::fingerCancel(-1);
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN)
                Input::loseFocus();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: Input::loseFocus(); break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
            case SDLK_SPACE: Input::keyDown(Key::Space); break;
            case SDLK_p: Input::keyDown(Key::P); break;
            case SDLK_ESCAPE: Input::keyDown(Key::Escape); break;
            case SDLK_1:
            case SDLK_KP_1: Input::keyDown(Key::Digit1); break;
            case SDLK_2:
            case SDLK_KP_2: Input::keyDown(Key::Digit2); break;
            case SDLK_3:
            case SDLK_KP_3: Input::keyDown(Key::Digit3); break;
            default: break;
            }
            break;
        default: break;
        }
    }
    return keepRunning;
}

bool isVirtualVideoDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0);
}

// OpenGL that the processor runs itself (Mesa's llvmpipe or softpipe) costs several times SDL's
// own software renderer, which also draws only the parts that changed, and keeps a thread per core.
bool isProcessorOpenGL(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    const char* n = reinterpret_cast<const char*>(name);
    return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "Software Rasterizer");
}

// No render node: nothing but the processor would run OpenGL (Linux; elsewhere, ask the driver).
bool noGraphicsDevice() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;
#endif
}

SDL_Renderer* createRenderer(SDL_Window* w) {
    // Pixels drawn by the processor go to the window as they are: else SDL opens a trial OpenGL
    // context to choose how to show them, and a software OpenGL leaves a thread per core behind.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A display-less driver has no GPU to speak of and no refresh to wait for: draw in software
    // (the same pixels as the lab's screenshots), without vsync.
    if (isVirtualVideoDriver()) return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    // SDL_RENDER_DRIVER names the renderer the player wants, whatever it costs.
    const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
    const bool chooseForThePlayer = !asked || !*asked;
    if (chooseForThePlayer && noGraphicsDevice()) return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r && chooseForThePlayer && isProcessorOpenGL(r)) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    return r;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::openWindow(const std::string& title, int w, int h, const WindowPlacement& saved,
                                               WindowOpening* outcome) {
    WindowOpening local;
    WindowOpening& out = outcome ? *outcome : local;
#ifdef __GLIBC__
    // A window's buffers and pictures come and go in blocks of megabytes as it is resized. By
    // default glibc raises its mapping threshold to the largest block freed, so later blocks come
    // from the heap and stay there after they are freed: the memory grows in steps with every
    // size the window has had. A fixed threshold keeps large blocks mapped, returned when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
    // One family of pointer events: fingers as touches, the real mouse as one more finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    switch (desktop::startVideo(out.error)) {
    case desktop::VideoStart::NoDisplay: out.result = WindowOpening::Result::NoDisplay; return nullptr;
    case desktop::VideoStart::Failed: out.result = WindowOpening::Result::Failed; return nullptr;
    case desktop::VideoStart::Opened: break;
    }
    std::unique_ptr<desktop::Window> window(desktop::Window::open(title, w, h, saved, out.error));
    SDL_Renderer* r = window ? createRenderer(window->sdl()) : nullptr;
    if (!r) {
        if (window) out.error = std::string("no renderer: ") + SDL_GetError();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        out.result = WindowOpening::Result::Failed;
        return nullptr;
    }
    out.result = WindowOpening::Result::Opened;
    return std::make_unique<SdlRenderer>(std::move(window), r, nullptr);
}

std::unique_ptr<Renderer> Renderer::openOffscreen(int w, int h) {
    // A software renderer on a plain surface: needs no display, and draws the same everywhere.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    w = std::max(w, 1);
    h = std::max(h, 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        SDL_Log("Orvel: no offscreen renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(nullptr, r, surface);
}
