/*
 * Records drawing calls as commands instead of sending them to SDL, so that a picture can be
 * trimmed, compared with another one and replayed in whole or in part. The recording methods
 * append through add and store the bounds each call can touch; meshes go into two pools shared by
 * the whole list, and their commands hold offsets into them. dropIfCovered removes a fill that
 * later pictures hide, changedAreas turns the differences between two lists into rectangles, and
 * replay issues the commands in recorded order, skipping those outside a clip. Textures are held
 * by plain pointer, so they must still exist when the list is replayed.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Past this many separate areas the changes are taken as one rectangle around them all.
constexpr size_t kMaxAreas = 64;

// Bounds are two corners (left, top, right, bottom), while dst holds a corner and a size; replay
// and addAreas both count on the difference.
void setBounds(float* b, float x0, float y0, float x1, float y1) {
    b[0] = x0;
    b[1] = y0;
    b[2] = x1;
    b[3] = y1;
}

// Edges that merely touch count as overlapping: 0..10 and 10..20 are merged into one area.
bool overlaps(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Tint, alpha and blend mode stay on the texture after a draw, and several commands may share one
// texture, so all three are set again before each use.
void modulate(SDL_Texture* t, const uint8_t* c, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(t, c[0], c[1], c[2]);
    SDL_SetTextureAlphaMod(t, c[3]);
    SDL_SetTextureBlendMode(t, blend);
}

}  // namespace

// The three go together: a geometry command's offsets mean nothing once the pools are emptied.
void DrawList::clear() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

// The reference points into _commands and is good only until the next add. The caller still has to
// set the bounds, or replay and changedAreas would misjudge where the command draws.
DrawList::Command& DrawList::add(Kind kind, SDL_Color c, SDL_BlendMode blend) {
    Command& cmd = _commands.emplace_back();
    cmd.kind = kind;
    cmd.blend = blend;
    cmd.color[0] = c.r;
    cmd.color[1] = c.g;
    cmd.color[2] = c.b;
    cmd.color[3] = c.a;
    return cmd;
}

void DrawList::clearTarget(SDL_Color c) {
    Command& cmd = add(Kind::Clear, c, SDL_BLENDMODE_NONE);
    // Wide enough to take in any target, so a changed clear marks everything as changed. The width
    // of 2e9 still fits the int that changedAreas turns it into.
    setBounds(cmd.bounds, -1e9f, -1e9f, 1e9f, 1e9f);
}

void DrawList::copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mod, SDL_BlendMode blend) {
    Command& cmd = add(Kind::Copy, mod, blend);
    cmd.texture = t;
    // Without a source rectangle hasSrc stays unset, and replay passes null, which SDL takes as
    // the whole texture.
    if (src) {
        cmd.hasSrc = true;
        cmd.src[0] = src->x, cmd.src[1] = src->y, cmd.src[2] = src->w, cmd.src[3] = src->h;
    }
    cmd.dst[0] = dst.x, cmd.dst[1] = dst.y, cmd.dst[2] = dst.w, cmd.dst[3] = dst.h;
    setBounds(cmd.bounds, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
}

void DrawList::copyEx(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double angle, SDL_FPoint centre,
                      SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode blend) {
    Command& cmd = add(Kind::CopyEx, mod, blend);
    cmd.texture = t;
    cmd.hasSrc = true;
    cmd.src[0] = src.x, cmd.src[1] = src.y, cmd.src[2] = src.w, cmd.src[3] = src.h;
    cmd.dst[0] = dst.x, cmd.dst[1] = dst.y, cmd.dst[2] = dst.w, cmd.dst[3] = dst.h;
    cmd.centre[0] = centre.x, cmd.centre[1] = centre.y;
    cmd.angle = angle;
    cmd.flip = static_cast<uint8_t>(flip);
    // SDL turns the rectangle clockwise (y down) about dst's corner plus the centre.
    const double a = angle * 3.14159265358979323846 / 180.0, cs = std::cos(a), sn = std::sin(a);
    const double cx = dst.x + centre.x, cy = dst.y + centre.y;
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    // The bounds are the upright box around the four turned corners. A 10 by 4 picture at (0, 0)
    // turned 90 degrees about its centre (5, 2) covers x 3..7 and y -3..7, which its dst alone
    // would not tell.
    for (const auto& [px, py] : {std::pair{dst.x, dst.y}, std::pair{dst.x + dst.w, dst.y},
                                 std::pair{dst.x, dst.y + dst.h}, std::pair{dst.x + dst.w, dst.y + dst.h}}) {
        const double x = cx + (px - cx) * cs - (py - cy) * sn, y = cy + (px - cx) * sn + (py - cy) * cs;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    setBounds(cmd.bounds, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
              static_cast<float>(y1));
}

void DrawList::fill(const SDL_FRect& r, SDL_Color c, SDL_BlendMode blend) {
    Command& cmd = add(Kind::Fill, c, blend);
    cmd.dst[0] = r.x, cmd.dst[1] = r.y, cmd.dst[2] = r.w, cmd.dst[3] = r.h;
    setBounds(cmd.bounds, r.x, r.y, r.x + r.w, r.y + r.h);
}

void DrawList::outline(const SDL_FRect& r, SDL_Color c) {
    Command& cmd = add(Kind::Outline, c, SDL_BLENDMODE_BLEND);
    cmd.dst[0] = r.x, cmd.dst[1] = r.y, cmd.dst[2] = r.w, cmd.dst[3] = r.h;
    setBounds(cmd.bounds, r.x, r.y, r.x + r.w, r.y + r.h);
}

void DrawList::geometry(SDL_Texture* t, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                        SDL_BlendMode blend) {
    // An empty mesh draws nothing, and with no vertices the bounds would stay inside out at
    // 1e30..-1e30.
    if (vertices.empty() || indices.empty()) return;
    // White leaves the texture's colours as they are; any tint comes from the vertices themselves.
    Command& cmd = add(Kind::Geometry, {255, 255, 255, 255}, blend);
    cmd.texture = t;
    cmd.firstVertex = static_cast<uint32_t>(_vertices.size());
    cmd.vertexCount = static_cast<uint32_t>(vertices.size());
    cmd.firstIndex = static_cast<uint32_t>(_indices.size());
    cmd.indexCount = static_cast<uint32_t>(indices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // The indices are not shifted to the pool: a mesh stored after 100 vertices keeps its indices
    // from 0, and replay adds the 100 by moving the vertex pointer.
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    setBounds(cmd.bounds, x0, y0, x1, y1);
}

namespace {

// A rectangle in device pixels as SDL's software renderer makes it of a float one: every figure
// scaled and cut to a whole pixel on its own.
SDL_Rect devicePixels(const float* dst, float scale) {
    // Cutting position and size apart can lose a pixel at the far edge: at scale 1.5, x 3 and
    // width 5 become 4 and 7, ending at 11, though the exact edge is 12.
    return {static_cast<int>(dst[0] * scale), static_cast<int>(dst[1] * scale), static_cast<int>(dst[2] * scale),
            static_cast<int>(dst[3] * scale)};
}

// Whether the rectangles together cover every pixel of `target`: each cell of the grid their
// edges make inside it lies within one of them.
bool coveredBy(const SDL_Rect& target, const std::vector<SDL_Rect>& rects) {
    // Every rectangle edge inside the target becomes a grid line, so no rectangle covers a cell
    // only in part. With 0..6 and 5..10 over a target 0..10, the cells are 0..5, 5..6 and 6..10,
    // and each lies in one of the two although neither covers the target alone.
    std::vector<int> xs{target.x, target.x + target.w}, ys{target.y, target.y + target.h};
    for (const SDL_Rect& r : rects) {
        for (int x : {r.x, r.x + r.w})
            if (x > target.x && x < target.x + target.w) xs.push_back(x);
        for (int y : {r.y, r.y + r.h})
            if (y > target.y && y < target.y + target.h) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            bool inside = false;
            for (const SDL_Rect& r : rects)
                if (r.x <= xs[i] && r.x + r.w >= xs[i + 1] && r.y <= ys[j] && r.y + r.h >= ys[j + 1]) {
                    inside = true;
                    break;
                }
            if (!inside) return false;
        }
    return true;
}

}  // namespace

// Takes out an overwriting fill when opaque copies recorded after it replace all its pixels
// anyway. After a true result every later command has moved down by one, so indices kept by the
// caller no longer match.
bool DrawList::dropIfCovered(size_t index, const SDL_FRect& target, float deviceScale) {
    if (index >= _commands.size() || _commands[index].kind != Kind::Fill ||
        _commands[index].blend != SDL_BLENDMODE_NONE)
        return false;
    // Pictures that overwrite every pixel they touch: opaque copies, neither turned nor flipped.
    std::vector<SDL_Rect> opaque;
    for (size_t i = index + 1; i < _commands.size(); ++i) {
        const Command& c = _commands[i];
        // Whole turns count as unturned: 360 or -720 degrees leave a remainder of zero.
        const bool plain =
            c.kind == Kind::Copy || (c.kind == Kind::CopyEx && c.flip == 0 && std::fmod(c.angle, 360.0) == 0.0);
        if (!plain || c.blend != SDL_BLENDMODE_NONE) continue;
        const SDL_Rect r = devicePixels(c.dst, deviceScale);
        if (r.w > 0 && r.h > 0) opaque.push_back(r);
    }
    if (opaque.empty()) return false;
    // The fill's part of the target, grown to whole pixels: SDL's viewport never reaches further.
    const Command& f = _commands[index];
    const float x0 = std::max(target.x, f.dst[0]) * deviceScale, y0 = std::max(target.y, f.dst[1]) * deviceScale;
    const float x1 = std::min(target.x + target.w, f.dst[0] + f.dst[2]) * deviceScale;
    const float y1 = std::min(target.y + target.h, f.dst[1] + f.dst[3]) * deviceScale;
    // The need is rounded outwards while the copies are cut down, so a doubtful edge keeps the
    // fill. At scale 1.5 a fill and a copy both 101 wide from 0 give a need of 152 pixels and a
    // cover of 151, and the fill stays.
    const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    const SDL_Rect need{ix0, iy0, static_cast<int>(std::ceil(x1)) - ix0, static_cast<int>(std::ceil(y1)) - iy0};
    // A fill with no part inside the target has an empty need and is dropped without the cover
    // test.
    if (need.w > 0 && need.h > 0 && !coveredBy(need, opaque)) return false;
    _commands.erase(_commands.begin() + static_cast<long>(index));
    return true;
}

// Draws in recorded order, since later commands lie over earlier ones. A clip is in the same units
// as the bounds, and afterwards clipping is switched off, not put back to what the caller had set.
void DrawList::replay(SDL_Renderer* r, const SDL_Rect* clip, bool withClear) const {
    if (clip) SDL_RenderSetClipRect(r, clip);
    for (const Command& c : _commands) {
        // SDL_RenderClear ignores the clip rectangle, so in a partial replay it would wipe the
        // picture outside the clip as well.
        if (c.kind == Kind::Clear && (clip || !withClear)) continue;
        // Only commands wholly beyond the clip are skipped; one that just touches its edge is
        // still issued.
        if (clip && (c.bounds[2] < clip->x || c.bounds[0] > clip->x + clip->w || c.bounds[3] < clip->y ||
                     c.bounds[1] > clip->y + clip->h))
            continue;
        const SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
        const SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
        switch (c.kind) {
        case Kind::Clear:
            SDL_SetRenderDrawColor(r, c.color[0], c.color[1], c.color[2], c.color[3]);
            SDL_RenderClear(r);
            break;
        case Kind::Copy:
            modulate(c.texture, c.color, c.blend);
            SDL_RenderCopyF(r, c.texture, c.hasSrc ? &src : nullptr, &dst);
            break;
        case Kind::CopyEx: {
            modulate(c.texture, c.color, c.blend);
            const SDL_FPoint centre{c.centre[0], c.centre[1]};
            SDL_RenderCopyExF(r, c.texture, &src, &dst, c.angle, &centre, static_cast<SDL_RendererFlip>(c.flip));
            break;
        }
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_SetRenderDrawColor(r, c.color[0], c.color[1], c.color[2], c.color[3]);
            SDL_RenderFillRectF(r, &dst);
            break;
        case Kind::Outline:
            SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_SetRenderDrawColor(r, c.color[0], c.color[1], c.color[2], c.color[3]);
            SDL_RenderDrawRectF(r, &dst);
            break;
        case Kind::Geometry:
            // Untextured triangles take their blend mode from the renderer, textured ones from the
            // texture.
            if (c.texture) modulate(c.texture, c.color, c.blend);
            else SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_RenderGeometry(r, c.texture, _vertices.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                               _indices.data() + c.firstIndex, static_cast<int>(c.indexCount));
            break;
        }
    }
    if (clip) SDL_RenderSetClipRect(r, nullptr);
}

// `a` must belong to this list and `b` to `other`, because each one's offsets are read in its own
// pools.
bool DrawList::sameCommand(const Command& a, const DrawList& other, const Command& b) const {
    if (a.kind != b.kind) return false;
    if (a.kind != Kind::Geometry) return a == b;
    // The offsets are levelled in copies because an equal mesh sits elsewhere in the pool as soon
    // as an earlier one grows or shrinks. The comparison of the copies has to come before the
    // memcmp calls, which use a's counts to read both pools.
    Command x = a, y = b;
    x.firstVertex = y.firstVertex = 0;
    x.firstIndex = y.firstIndex = 0;
    return x == y &&
           std::memcmp(_vertices.data() + a.firstVertex, other._vertices.data() + b.firstVertex,
                       sizeof(SDL_Vertex) * a.vertexCount) == 0 &&
           std::memcmp(_indices.data() + a.firstIndex, other._indices.data() + b.firstIndex,
                       sizeof(int) * a.indexCount) == 0;
}

// The command must be one of this list's own, as its triangles are looked up in this list's pools.
void DrawList::addAreas(const Command& c, std::vector<SDL_FRect>& out) const {
    if (c.kind != Kind::Geometry) {
        out.push_back({c.bounds[0], c.bounds[1], c.bounds[2] - c.bounds[0], c.bounds[3] - c.bounds[1]});
        return;
    }
    // Triangle by triangle: sparse particles touch far less than the box around them all.
    const SDL_Vertex* v = _vertices.data() + c.firstVertex;
    const int* idx = _indices.data() + c.firstIndex;
    for (uint32_t i = 0; i + 2 < c.indexCount; i += 3) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (uint32_t k = 0; k < 3; ++k) {
            const int j = idx[i + k];
            // An index outside the mesh is passed over; a triangle with no valid corner keeps x1
            // below x0 and adds no area.
            if (j < 0 || static_cast<uint32_t>(j) >= c.vertexCount) continue;
            x0 = std::min(x0, v[j].position.x), y0 = std::min(y0, v[j].position.y);
            x1 = std::max(x1, v[j].position.x), y1 = std::max(y1, v[j].position.y);
        }
        if (x1 >= x0) out.push_back({x0, y0, x1 - x0, y1 - y0});
    }
}

// Skips the commands both lists share at the start and at the end, and collects areas only from
// what lies between. From A B C D to A X B C D the start shares one command and the end three, so
// only X's area is returned.
std::vector<SDL_Rect> DrawList::changedAreas(const DrawList& shown, float margin) const {
    const std::vector<Command>& a = shown._commands;
    const std::vector<Command>& b = _commands;
    const size_t n = a.size(), m = b.size();
    size_t p = 0;
    while (p < n && p < m && sameCommand(b[p], shown, a[p])) ++p;
    if (p == n && p == m) return {};
    // Limited to what the common start left over, so no command is counted in both.
    size_t s = 0;
    while (s < n - p && s < m - p && sameCommand(b[m - 1 - s], shown, a[n - 1 - s])) ++s;

    std::vector<SDL_FRect> areas;
    if (n - s == m - s) {
        // The same calls in the same order: only those that differ, where they were and are.
        for (size_t i = p; i < n - s; ++i)
            if (!sameCommand(b[i], shown, a[i])) {
                // Both places are needed: the old one must be repainted to remove what stood
                // there, the new one to show what came.
                shown.addAreas(a[i], areas);
                addAreas(b[i], areas);
            }
    } else {
        for (size_t i = p; i < n - s; ++i) shown.addAreas(a[i], areas);
        for (size_t i = p; i < m - s; ++i) addAreas(b[i], areas);
    }
    // The margin goes on every side: with 2, an area at x 100 and 10 wide becomes x 98 and 14
    // wide.
    for (SDL_FRect& r : areas) r = {r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin};
    // This also bounds the merging below, which starts its search over after each merge.
    if (areas.size() > kMaxAreas) {
        SDL_FRect all = areas.front();
        for (const SDL_FRect& r : areas) all = unite(all, r);
        areas.assign(1, all);
    }
    // Overlapping areas become one, until none overlap.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                if (overlaps(areas[i], areas[j])) {
                    // A grown area may now reach one it missed before, hence the new pass. In one
                    // row, 0..10 misses 20..30 but joins 8..22 into 0..22, which then takes in
                    // 20..30. Each merge removes an area, so the loop ends.
                    areas[i] = unite(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<long>(j));
                    merged = true;
                    break;
                }
    }
    std::vector<SDL_Rect> out;
    out.reserve(areas.size());
    for (const SDL_FRect& r : areas) {
        // Rounded outwards so that partly touched pixels are included. An area without width, such
        // as a vertical line at x 5 with no margin, still gets one pixel. The results are not cut
        // to the target and may start below zero.
        const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
        const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
        out.push_back({x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)});
    }
    return out;
}
