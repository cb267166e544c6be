// The game's SVG reader draws every picture of the game exactly as SDL_image's does, at the sizes
// the game asks for (its shortcuts must not change a byte), and refuses what is not SVG.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Svg.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first row and column where the two differ, or "" when they are the same.
std::string difference(SDL_Surface* ours, SDL_Surface* theirs) {
    if (ours->w != theirs->w || ours->h != theirs->h)
        return std::to_string(ours->w) + "x" + std::to_string(ours->h) + " against " + std::to_string(theirs->w) + "x" +
               std::to_string(theirs->h);
    for (int y = 0; y < ours->h; ++y) {
        const auto* a = static_cast<const Uint8*>(ours->pixels) + static_cast<ptrdiff_t>(y) * ours->pitch;
        const auto* b = static_cast<const Uint8*>(theirs->pixels) + static_cast<ptrdiff_t>(y) * theirs->pitch;
        for (int x = 0; x < ours->w * 4; ++x)
            if (a[x] != b[x]) return "pixel " + std::to_string(x / 4) + "," + std::to_string(y);
    }
    return "";
}

std::string compare(const std::string& text, int w, int h) {
    SDL_Surface* ours = svg::draw(text.data(), text.size(), w, h);
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* theirs = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    std::string d = !ours || !theirs ? "not drawn" : difference(ours, theirs);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
    return d;
}

TEST(Svg, EveryPictureOfTheGameComesOutAsSdlImageDrawsIt) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ORVEL_SOURCE_DIR) / "assets"))
        if (e.path().extension() == ".svg") files.push_back(e.path());
    ASSERT_GT(files.size(), 100u);
    for (const fs::path& f : files) {
        const std::string text = readAll(f);
        // Small and odd sizes, where rows and edges fall between pixels.
        for (auto [w, h] : {std::pair{96, 96}, {37, 211}})
            EXPECT_EQ(compare(text, w, h), "") << f << " at " << w << "x" << h;
    }
    // The pictures that fill a phone's screen, at its size.
    for (const char* big : {"map/00.svg", "map/03.svg", "story/1.svg", "story/frame.svg", "ground/00.svg"}) {
        const fs::path f = fs::path(ORVEL_SOURCE_DIR) / "assets/sprites" / big;
        EXPECT_EQ(compare(readAll(f), 412, 892), "") << f;
    }
}

TEST(Svg, EdgeCasesOfShapesAgainstTheRowsTheySkip) {
    // Shapes above, below and across the picture, one in a single row, an empty one and a
    // half-transparent one over another.
    const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect x="10" y="-50" width="30" height="40" fill="#ff0000"/>
        <rect x="10" y="130" width="30" height="40" fill="#00ff00"/>
        <rect x="-20" y="-20" width="140" height="140" fill="#102030" opacity="0.5"/>
        <rect x="5" y="50.3" width="90" height="0.4" fill="#ffffff"/>
        <rect x="5" y="60" width="0" height="10" fill="#ffffff"/>
        <circle cx="50" cy="80" r="15" fill="#abcdef" fill-opacity="0.7"/>
        <path d="M 0 99.9 L 100 99.9 L 100 100 Z" fill="#123456"/></svg>)";
    for (auto [w, h] : {std::pair{100, 100}, {7, 3}, {1, 1}, {333, 333}}) EXPECT_EQ(compare(text, w, h), "");
}

TEST(Svg, APictureDrawnAShapeAtATimeIsThePictureDrawnAtOnce) {
    const fs::path f = fs::path(ORVEL_SOURCE_DIR) / "assets/sprites/story/1.svg";
    const std::string text = readAll(f);
    svg::Drawing d(text.data(), text.size(), 206, 258);
    int steps = 0;
    while (!d.step(0.0)) {
        EXPECT_EQ(d.take(), nullptr);  // nothing to hand over while not whole
        ++steps;
    }
    EXPECT_GT(steps, 10);  // one shape a step at no time to spare
    SDL_Surface* stepped = d.take();
    SDL_Surface* whole = svg::draw(text.data(), text.size(), 206, 258);
    ASSERT_TRUE(stepped && whole);
    EXPECT_EQ(difference(stepped, whole), "");
    SDL_FreeSurface(stepped);
    SDL_FreeSurface(whole);
    // A picture with no shapes is whole at once, and clear.
    const std::string empty = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)";
    svg::Drawing e(empty.data(), empty.size(), 4, 4);
    EXPECT_TRUE(e.step(0.0));
    SDL_Surface* clear = e.take();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(static_cast<const Uint32*>(clear->pixels)[5], 0u);
    SDL_FreeSurface(clear);
}

TEST(Svg, WhatIsNotAPictureIsRefusedWithAReason) {
    for (const std::string& text : {std::string(), std::string("not a picture"), std::string("<svg width=\"0\"/>")}) {
        SDL_ClearError();
        EXPECT_EQ(svg::draw(text.data(), text.size(), 10, 10), nullptr) << text;
        EXPECT_STRNE(SDL_GetError(), "") << text;
    }
    EXPECT_EQ(svg::drawFile("/no/such/picture.svg", 10, 10), nullptr);
}

}  // namespace
