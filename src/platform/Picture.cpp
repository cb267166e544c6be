/*
 * Draws a scene offscreen, cuts a rectangle out of the pixels read back and saves it as a PNG. The
 * encoder writes to a temporary file, whose bytes are then read and handed to the file layer for
 * the final write. Each failure on the way returns early with its reason.
 */
#include "platform/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/Files.h"
#include "platform/Renderer.h"

namespace {
constexpr int kReferenceW = 1080;
constexpr int kReferenceH = 2340;

// Returns false so that callers can report and leave in one statement; a null problem drops the
// reason.
bool fail(std::string* problem, const std::string& why) {
    if (problem) *problem = why;
    return false;
}
}  // namespace

bool writeScenePicture(Scene& scene, Rect part, const std::string& path, std::string* problem) {
    if (!files::writesRefused().empty()) return fail(problem, files::writesRefused());
    std::unique_ptr<Renderer> r = Renderer::openOffscreen(kReferenceW, kReferenceH);
    if (!r) return fail(problem, "no renderer for the picture");
    r->draw(scene);
    r->present();
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    if (!r->readTarget(argb, w, h)) return fail(problem, "the picture could not be read back");
    const int x0 = std::clamp(static_cast<int>(std::lround(part.x)), 0, w);
    // The lower bound x0 keeps the width from going negative: x = -20 and w = 100 give columns 0
    // to 80.
    const int x1 = std::clamp(static_cast<int>(std::lround(part.x + part.w)), x0, w);
    // Canvas rows rise from the bottom; the target's run down from the top.
    const int y0 = std::clamp(h - static_cast<int>(std::lround(part.y + part.h)), 0, h);
    // With h = 2340, a part at y = 0 of height 340 gives rows 2000 to 2340.
    const int y1 = std::clamp(h - static_cast<int>(std::lround(part.y)), y0, h);
    if (x1 <= x0 || y1 <= y0) return fail(problem, "the part lies off the picture");
    // The surface borrows argb's memory, so argb must outlive it; the pitch stays that of a full
    // row.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(argb.data() + static_cast<size_t>(y0) * w + x0, x1 - x0,
                                                           y1 - y0, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return fail(problem, SDL_GetError());
    const std::string temporary = path + ".part";
    const bool saved = IMG_SavePNG(shot, temporary.c_str()) == 0;
    // Copied before the cleanup, since later SDL calls may overwrite the message.
    const std::string why = saved ? std::string() : SDL_GetError();
    SDL_FreeSurface(shot);
    if (!saved) {
        files::removeFile(temporary);
        return fail(problem, "cannot write " + path + ": " + why);
    }
    // Through the file layer's atomic write, as every file of the data folder.
    const files::BytesResult png = files::readFileBytes(temporary, files::kMaxReadBytes * 16);
    files::removeFile(temporary);
    std::string writeProblem;
    if (png.status != files::ReadStatus::Read) return fail(problem, "cannot read back " + temporary);
    if (!files::writeBytes(path, png.data, &writeProblem))
        return fail(problem, "cannot write " + path + ": " + writeProblem);
    return true;
}

// Decodes the whole image; w and h are 0 on failure.
bool pictureSize(const std::string& path, int& w, int& h) {
    w = h = 0;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return false;
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    return true;
}
