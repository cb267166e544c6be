#pragma once
// One frame's drawing as a list of SDL calls, recorded before any pixel is touched (engine-
// internal). Comparing it with the list last shown tells whether the frame changes anything and
// where: an unchanged frame is not drawn at all, and a renderer that keeps its pixels between
// frames (the software one) draws again only the parts of the screen that changed.
#include <SDL.h>

#include <cstdint>
#include <vector>

class DrawList {
public:
    // Every texture the engine destroys is counted: a new texture may take a dead one's address,
    // so a list recorded before a death can no longer be compared call by call.
    static void textureDestroyed() { ++_texturesDestroyed; }
    static uint64_t texturesDestroyed() { return _texturesDestroyed; }

    void clear();
    bool empty() const { return _commands.empty(); }
    size_t size() const { return _commands.size(); }

    // The same calls as SDL's, with the texture's modulation and blending carried by the call.
    // The clear of the whole target, letterbox bars included: replayed only when the caller asks
    // (a target whose pixels are unknown), or on every whole drawing once needsClear() is set.
    void clearTarget(SDL_Color c);
    void copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend);
    void copyEx(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double angle, SDL_FPoint centre,
                SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode blend);
    void fill(const SDL_FRect& r, SDL_Color c, SDL_BlendMode blend);
    void outline(const SDL_FRect& r, SDL_Color c);
    void geometry(SDL_Texture* t, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                  SDL_BlendMode blend);

    // Drops the opaque fill recorded at `index` when the opaque pictures drawn after it cover every
    // pixel it would touch inside `target` (logical pixels), with the pixels rounded as SDL's
    // software renderer rounds them at `deviceScale` device pixels per logical pixel. True when
    // it was dropped.
    bool dropIfCovered(size_t index, const SDL_FRect& target, float deviceScale);
    // Whether every whole drawing clears the target first (its pixels are not all painted over).
    void setNeedsClear(bool needs) { _needsClear = needs; }
    bool needsClear() const { return _needsClear; }

    // Issues every call, the clear only with `withClear`; with `clip` (logical pixels) only the
    // calls that reach into it, clipped to it, and never the clear (SDL clears past any clip).
    void replay(SDL_Renderer* r, const SDL_Rect* clip = nullptr, bool withClear = true) const;

    // The areas (logical pixels, grown by `margin`) whose pixels may differ between the target
    // drawn from `shown` and from this list; empty when the two draw the same picture.
    std::vector<SDL_Rect> changedAreas(const DrawList& shown, float margin) const;

    enum class Kind : uint8_t { Clear, Copy, CopyEx, Fill, Outline, Geometry };
    struct Command {
        Kind kind = Kind::Copy;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        bool hasSrc = false;
        uint8_t flip = 0;
        uint8_t color[4] = {0, 0, 0, 0};  // texture modulation, or the drawing colour
        SDL_Texture* texture = nullptr;
        int src[4] = {0, 0, 0, 0};
        float dst[4] = {0, 0, 0, 0};
        float centre[2] = {0, 0};
        double angle = 0.0;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        float bounds[4] = {0, 0, 0, 0};  // x0, y0, x1, y1 of every pixel it may touch

        bool operator==(const Command&) const = default;
    };
    // The calls as recorded (the drawing benchmark replays them through SDL itself).
    const std::vector<Command>& commands() const { return _commands; }
    const std::vector<SDL_Vertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }

private:
    Command& add(Kind kind, SDL_Color c, SDL_BlendMode blend);
    bool sameCommand(const Command& a, const DrawList& other, const Command& b) const;
    void addAreas(const Command& c, std::vector<SDL_FRect>& out) const;

    static inline uint64_t _texturesDestroyed = 0;

    std::vector<Command> _commands;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    bool _needsClear = true;
};
