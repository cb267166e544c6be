// Drawing only what shows gives the picture drawn the straightforward way: a battle with shots
// in flight, life bars and hit numbers drawn frame after frame without clearing, tints from
// pictures tinted once and turned shots as triangles, against the same frame drawn with a clear,
// the background fill, colour modulation and SDL's turned copies.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "lab/Lab.h"
#include "platform/DrawList.h"
#include "platform/Graphics.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"

namespace {

struct Difference {
    double meanPercent = 0.0;       // mean of |a - b| over every channel, % of full scale
    double farPixelsPercent = 0.0;  // pixels with a channel more than 32 levels off, % of all
};

Difference compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    Difference d;
    if (a.size() != b.size() || a.empty()) return {100.0, 100.0};
    double sum = 0.0;
    size_t far = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16}) {
            const int x = static_cast<int>((a[i] >> shift) & 0xFF), y = static_cast<int>((b[i] >> shift) & 0xFF);
            sum += std::abs(x - y);
            worst = std::max(worst, std::abs(x - y));
        }
        far += worst > 32;
    }
    d.meanPercent = 100.0 * sum / (3.0 * 255.0 * static_cast<double>(a.size()));
    d.farPixelsPercent = 100.0 * static_cast<double>(far) / static_cast<double>(a.size());
    return d;
}

struct Counts {
    int turnedCopies = 0, triangles = 0, fullFills = 0, modulatedPictures = 0;
};

Counts countCalls(const DrawList& list) {
    Counts n;
    for (const DrawList::Command& c : list.commands()) {
        if (c.kind == DrawList::Kind::CopyEx && std::fmod(c.angle, 360.0) != 0.0) ++n.turnedCopies;
        if (c.kind == DrawList::Kind::Geometry && c.texture) ++n.triangles;
        if (c.kind == DrawList::Kind::Fill && c.dst[2] >= 1080.0f && c.dst[3] >= 2340.0f) ++n.fullFills;
        const bool white = c.color[0] == 255 && c.color[1] == 255 && c.color[2] == 255;
        if ((c.kind == DrawList::Kind::CopyEx) && !white && c.color[3] == 255) ++n.modulatedPictures;
    }
    return n;
}

int turnedSprites(const Scene& scene) {
    int n = 0;
    for (const Component* c : scene.allComponents())
        if (c && c->drawn() == Component::Drawn::Sprite && c->gameObject()->activeInHierarchy() &&
            std::fmod(c->transform().rotation(), 360.0f) != 0.0f)
            ++n;
    return n;
}

TEST(LeanDrawingTest, ABattleDrawnOnlyWhereItShowsLooksAsDrawnStraight) {
    lab::Options o;
    o.sub = 2;
    o.seed = 3;
    o.extraEnergy = 5000;
    lab::Session session(o);
    session.step();
    for (int i = 0; i < 12; ++i) session.press("addUnitButton");
    session.run(1500);  // the first wave at the heroes: shots in flight, life bars, numbers
    // On to a moment with a few shots turned in flight.
    for (int i = 0; i < 900 && turnedSprites(*session.scene()) < 4; ++i) session.step();
    ASSERT_GE(turnedSprites(*session.scene()), 4);

    std::unique_ptr<Renderer> r = Renderer::openOffscreen(540, 1170);
    ASSERT_NE(r, nullptr);
    // Frames drawn the lean way in a row: each lies on the last one's pixels, never cleared, and
    // tints asked for frame after frame get their pictures.
    for (int i = 0; i < 8; ++i) {
        session.step();
        r->draw(*session.scene());
        r->present();
    }
    std::vector<uint32_t> lean, straight;
    int w = 0, h = 0;
    ASSERT_TRUE(r->readTarget(lean, w, h));
    const Counts leanCalls = countCalls(r->shownFrame());

    r->setStraightDrawing(true);  // the same frame again, drawn whole the first way
    r->draw(*session.scene());
    r->present();
    ASSERT_TRUE(r->readTarget(straight, w, h));
    const Counts straightCalls = countCalls(r->shownFrame());

    // The frame holds what the lean way draws differently, and the lean way drew it so.
    EXPECT_GT(straightCalls.turnedCopies, 0) << "no turned shot in the frame";
    EXPECT_GT(straightCalls.modulatedPictures, 0) << "no tinted life bar in the frame";
    EXPECT_EQ(straightCalls.fullFills, 1);
    EXPECT_EQ(leanCalls.turnedCopies, 0);
    EXPECT_GE(leanCalls.triangles, straightCalls.triangles + straightCalls.turnedCopies);
    EXPECT_EQ(leanCalls.modulatedPictures, 0);
    EXPECT_EQ(leanCalls.fullFills, 0);

    const Difference d = compare(lean, straight);
    // Triangles sample a turned picture a little differently from SDL's turned copy, and a
    // picture tinted once rounds its blend a level apart now and then; nothing else may differ.
    EXPECT_LT(d.meanPercent, 0.04) << "mean difference";
    EXPECT_LT(d.farPixelsPercent, 0.15) << "pixels more than 32 levels apart";
}

}  // namespace
