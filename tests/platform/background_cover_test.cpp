// The background fill goes only where opaque pictures cover every pixel of it, as SDL's software
// renderer rounds them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DrawList.h"

namespace {

// A fill under opaque pictures, each rounded to whole device pixels on its own as SDL's
// software renderer does.
struct CoverCase {
    const char* name;
    float scale;                      // device pixels per logical pixel
    std::vector<SDL_FRect> pictures;  // opaque, over the fill of 0,0 100 × 100
    bool dropped;
};

class BackgroundCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(BackgroundCoverTest, TheFillGoesOnlyWhereNoPixelOfItShows) {
    const CoverCase& c = GetParam();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    DrawList list;
    list.clearTarget({0, 0, 0, 255});
    list.fill({0, 0, 100, 100}, {10, 20, 30, 255}, SDL_BLENDMODE_NONE);
    for (const SDL_FRect& p : c.pictures) list.copy(t, nullptr, p, {255, 255, 255, 255}, SDL_BLENDMODE_NONE);
    list.copy(t, nullptr, {0, 0, 100, 100}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);  // a see-through one
    EXPECT_EQ(list.dropIfCovered(1, {0, 0, 100, 100}, c.scale), c.dropped);
    EXPECT_EQ(list.size(), c.pictures.size() + (c.dropped ? 2 : 3));
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundCoverTest,
    ::testing::Values(CoverCase{"one_picture_over_all", 1.0f, {{-5, -5, 110, 110}}, true},
                      CoverCase{"tiles_edge_to_edge", 1.0f, {{0, 0, 50, 100}, {50, 0, 50, 100}}, true},
                      // At half scale they cover pixels 0-15, 16-31 and from 33 on: pixel 32 stays bare.
                      CoverCase{"tiles_a_rounded_pixel_apart",
                                0.5f,
                                {{0, 0, 33.3f, 100}, {66.6f, 0, 40, 100}, {33.4f, 0, 33.3f, 100}},
                                false},
                      CoverCase{"a_gap", 1.0f, {{0, 0, 50, 100}, {51, 0, 49, 100}}, false},
                      CoverCase{"short_of_the_bottom", 1.0f, {{0, 0, 100, 99}}, false},
                      CoverCase{"nothing_opaque", 1.0f, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
