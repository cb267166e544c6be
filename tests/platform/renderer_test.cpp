// What the renderer puts on the screen, read back from an offscreen screenshot, and sprites
// looked up by atlas and name.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "support/HeadlessApp.h"
#include "support/ScratchDir.h"
#include "platform/Renderer.h"
#include "platform/Graphics.h"
#include "platform/UI.h"

namespace fs = std::filesystem;

namespace {

// A folder of assets of our own: flat squares whose colour is easy to find on the screen.
class RendererTest : public ::testing::Test {
protected:
    // The pictures are written before the app is made. Between them they give their size in three
    // ways: plain numbers, numbers with px, and a viewBox alone.
    void SetUp() override {
        square("red", "#ff0000", R"(width="200" height="200")");
        square("green", "#00ff00", R"(width="200px" height="200px")");
        square("wide", "#ffffff", R"(viewBox="0 0 400 100")");
        app = support::headlessApp();
    }
    void TearDown() override { app.reset(); }
    // The rectangle is 400 x 400 whatever the picture's own size, so it covers the 200 x 200
    // squares and the 400 x 100 one to their edges and leaves no clear border.
    void square(const std::string& name, const std::string& fill, const std::string& size) {
        assets.flat(name, R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size +
                              R"(><rect x="0" y="0" width="400" height="400" fill=")" + fill + R"("/></svg>)");
    }
    void load(std::function<void(Scene&)> build) { support::openScene(*app, "render", std::move(build)); }

    // Declared before root, which is initialised from it, and before app, so that it is also
    // destroyed after both.
    support::OwnAssets assets;
    fs::path root = assets.root();
    std::unique_ptr<App> app;
};

// The pixels of a PNG, top row first.
struct Picture {
    int w = 0, h = 0;
    // Row by row from the top, w * h values of the form 0xAARRGGBB; empty when the file could not
    // be read.
    std::vector<Uint32> argb;
    SDL_Color at(int x, int y) const {
        // The point is not checked against the picture's size, so callers must stay within w and
        // h.
        const Uint32 p = argb[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p),
                static_cast<Uint8>(p >> 24)};
    }
    // A screen point (pixels, y up) of the 1080 x 2340 view.
    SDL_Color atScreen(Vec2 s) const { return at(static_cast<int>(s.x), h - 1 - static_cast<int>(s.y)); }
};

// A file that does not load gives a picture of 0 x 0, so a test should check the size before it
// asks for pixels.
Picture readPng(const std::string& path) {
    Picture pic;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return pic;
    // A PNG may load in another pixel layout; at() takes its channels out by shifts that fit
    // ARGB8888 only.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    pic.w = s->w;
    pic.h = s->h;
    pic.argb.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    // Copied a row at a time because a surface's pitch may be larger than its width * 4, while
    // argb has no padding between rows.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&pic.argb[static_cast<size_t>(y) * static_cast<size_t>(s->w)],
                    static_cast<Uint8*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return pic;
}

// Allows each channel to be off by 24 and ignores alpha: (231, 0, 0) still passes for pure red,
// (230, 0, 0) does not.
bool near(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) <= 24 && std::abs(c.g - g) <= 24 && std::abs(c.b - b) <= 24;
}
std::string str(SDL_Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST_F(RendererTest, AScreenshotShowsSpritesInTheirOrderTheFillPropertyParticlesAndText) {
    Camera* cam = nullptr;
    load([&](Scene& s) {
        cam = s.createObject("camera")->addComponent<Camera>();
        cam->background = {0, 0, 1, 1};
        // The name serves both the object and its picture in the "flat" atlas. The renderer
        // component is returned so that the caller can change it further.
        auto sprite = [&s](const std::string& name, Vec2 at, int order) {
            GameObject* o = s.createObject(name);
            o->transform.setPosition(at);
            auto* r = o->addComponent<SpriteRenderer>();
            r->sprite = Assets::sprite("flat", name);
            r->sortingOrder = order;
            return r;
        };
        // The sprite is 2 units wide, so it covers x -7 to -5; the probe at -4.5 falls just
        // outside it.
        sprite("red", {-6, 10}, 0);
        SpriteRenderer* half = sprite("green", {6, 10}, 0);
        MaterialPropertyBlock block;
        // The green sprite covers x 5 to 7. Half filled, it shows from 5 to 6, which is why the
        // probes are at 5.5 and 6.5.
        block.setFloat("_Fill", 0.5f);
        half->setPropertyBlock(block);
        // Overlapping: the higher sorting order is drawn on top, whatever the creation order.
        sprite("red", {0, 0}, 5);
        // Green covers x -0.5 to 1.5 and red -1 to 1, so 0.6 lies in both and 1.3 in green alone.
        // Green is created later but has the lower order, so drawing in creation order would fail
        // the test.
        sprite("green", {0.5f, 0}, 2);
        GameObject* sparks = s.createObject("sparks");
        sparks->transform.setPosition({0, 20});
        auto* fx = sparks->addComponent<ParticleEffect>();
        fx->settings.spriteFolder = "flat";
        fx->settings.spriteName = "red";
        // With no speed and a constant size the particles stay around the emitter, so the probe at
        // its position finds them.
        fx->settings.speedMin = fx->settings.speedMax = 0.0f;
        fx->settings.sizeStart = fx->settings.sizeEnd = 1.0f;
        fx->settings.burstCount = 5;
        fx->play();

        GameObject* canvas = s.createObject("canvas");
        canvas->addComponent<CanvasScaler>();
        canvas->addComponent<Canvas>();
        GameObject* label = canvas->addChild("label");
        auto* rect = label->addComponent<UIRect>();
        // Measured from the canvas centre (540, 1170): the centre of the label is at y 570, and
        // half of 600 x 200 to each side gives the rectangle checked below.
        rect->anchoredPosition = {0, -600};
        rect->size = {600, 200};
        auto* text = label->addComponent<TextLabel>();
        text->text = "Победа!";
        text->fontSize = 120;
        text->outline = false;
        text->color = {1, 1, 1, 1};
        GameObject* bar = canvas->addChild("bar");
        auto* barRect = bar->addComponent<UIRect>();
        // Anchor and pivot both at the lower left corner put the bar along the bottom edge. A
        // quarter of 1080 is 270, so x 100 is filled and x 400 shows the background.
        barRect->anchor = {0, 0};
        barRect->pivot = {0, 0};
        barRect->size = {1080, 100};
        auto* barImage = bar->addComponent<Image>();
        barImage->color = {1, 1, 0, 1};
        barImage->fillMethod = Image::Fill::Horizontal;
        barImage->setFillAmount(0.25f);
    });
    const std::string png = (root / "shot.png").string();
    ASSERT_TRUE(app->saveScreenshot(png));
    const Picture pic = readPng(png);
    // These stop the test when the screenshot was not read or has another size, since the probes
    // below are positions in a 1080 x 2340 picture.
    ASSERT_EQ(pic.w, 1080);
    ASSERT_EQ(pic.h, 2340);

    struct Spot {
        const char* what;
        Vec2 world;
        int r, g, b;
    };
    // A 2 x 2 sprite is 90 pixels wide at 45 pixels per world unit.
    const Spot spots[] = {
        {"red sprite", {-6, 10}, 255, 0, 0},
        {"beside it, the camera's background", {-4.5f, 10}, 0, 0, 255},
        {"left half of the half-filled sprite", {5.5f, 10}, 0, 255, 0},
        {"its right half is not drawn", {6.5f, 10}, 0, 0, 255},
        {"the overlap, drawn in sorting order", {0.6f, 0}, 255, 0, 0},
        {"the lower sprite where it sticks out", {1.3f, 0}, 0, 255, 0},
        {"the particles", {0, 20}, 255, 0, 0},
    };
    for (const Spot& s : spots) {
        // The same camera that drew the scene turns the world point into screen pixels, and
        // atScreen() then flips y, because the picture's rows run downwards.
        const SDL_Color c = pic.atScreen(cam->worldToScreen(s.world));
        EXPECT_TRUE(near(c, s.r, s.g, s.b)) << s.what << ": " << str(c);
    }
    // The bar is filled a quarter from the left.
    EXPECT_TRUE(near(pic.atScreen({100, 50}), 255, 255, 0)) << str(pic.atScreen({100, 50}));
    EXPECT_TRUE(near(pic.atScreen({400, 50}), 0, 0, 255)) << str(pic.atScreen({400, 50}));

    // The label's rectangle (canvas 240..840 x 470..670) holds white letters, the area above none.
    auto whiteIn = [&pic](int x0, int x1, int y0, int y1) {
        // Both ranges leave out their upper end, so the label's area is 600 x 200 = 120000 pixels,
        // and the letters must whiten more than 3000 of them.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (near(pic.atScreen({static_cast<float>(x), static_cast<float>(y)}), 255, 255, 255)) ++n;
        return n;
    };
    EXPECT_GT(whiteIn(240, 840, 470, 670), 3000);
    EXPECT_EQ(whiteIn(240, 840, 700, 900), 0);
}

// Canvas interface widgets centred at `at` from the canvas centre.
GameObject* widget(GameObject* canvas, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* o = canvas->addChild(name);
    auto* r = o->addComponent<UIRect>();
    r->anchoredPosition = at;
    r->size = size;
    return o;
}

TEST_F(RendererTest, ATextBreaksIntoTheSameLinesInEveryWindowSizeAndKeepsInsideItsRectangle) {
    load([&](Scene& s) {
        s.createObject("camera")->addComponent<Camera>()->background = {0, 0, 0, 1};
        GameObject* canvas = s.createObject("canvas");
        canvas->addComponent<CanvasScaler>();
        canvas->addComponent<Canvas>();
        // The map's title: at the reference size its second line nearly fills the width.
        auto* t = widget(canvas, "title", {0, 0}, {760, 170})->addComponent<TextLabel>();
        t->text = "Villages on the border of the Kingdom of Orvel";
        t->fontSize = 56;
        t->bold = true;
        t->outline = false;
        t->color = {1, 1, 1, 1};
    });
    Scene& scene = *app->scenes().activeScene();
    for (int w : {1080, 720, 540, 500, 432, 400, 360, 333, 300, 270, 250}) {
        // The reference proportions, rounded down to a whole pixel: a width of 333 gives 721.
        const int h = w * 2340 / 1080;
        // Each size gets a renderer of its own, while the scene and its label stay the same, so
        // lines that break differently can only come from the window's size.
        std::unique_ptr<Renderer> r = Renderer::openOffscreen(w, h);
        ASSERT_NE(r, nullptr);
        r->draw(scene);
        const std::string png = (root / ("title" + std::to_string(w) + ".png")).string();
        ASSERT_TRUE(r->saveScreenshot(png));
        const Picture pic = readPng(png);
        // Picture pixels per canvas unit. At a width of 540 it is 0.5: rows 500 to 669 are
        // searched, and the letters must stay between columns 79 and 461.
        const float k = static_cast<float>(pic.w) / 1080.0f;
        // Rows of letters between canvas y 1000 and 1340, bands of them, and the widest reach.
        int bands = 0, left = pic.w, right = 0;
        bool inBand = false;
        // The title's rectangle covers y 1085 to 1255. The search goes 85 units further on both
        // sides, so a line pushed out of the rectangle is counted too. The rectangle is centred,
        // so it makes no difference that rows count from the top.
        for (int y = static_cast<int>(1000 * k); y < static_cast<int>(1340 * k); ++y) {
            bool any = false;
            for (int x = 0; x < pic.w; ++x) {
                // White letters on black make one channel enough; the fainter pixels at the
                // letters' edges are not counted.
                if (pic.at(x, y).r < 128) continue;
                any = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            // A band starts at a row with letters after one without, so two lines count as two
            // only if an empty row parts them.
            if (any && !inBand) ++bands;
            inBand = any;
        }
        // This is also the check that catches a blank picture: with no letters found, left and
        // right keep their starting values and pass the limits below.
        EXPECT_EQ(bands, 2) << "window " << w << " x " << h;
        EXPECT_GE(static_cast<float>(left), 160 * k - 1.0f) << "window " << w;
        EXPECT_LE(static_cast<float>(right), 920 * k + 1.0f) << "window " << w;
    }
}

TEST_F(RendererTest, AnOpenListShowsItsOptionsOnTheirPictures) {
    load([&](Scene& s) {
        s.createObject("camera")->addComponent<Camera>()->background = {0, 0, 1, 1};
        GameObject* canvas = s.createObject("canvas");
        canvas->addComponent<CanvasScaler>();
        canvas->addComponent<Canvas>();
        GameObject* box = widget(canvas, "dropdown", {0, 400}, {400, 100});
        box->addComponent<Image>()->sprite = Assets::sprite("flat", "wide");
        auto* d = box->addComponent<Dropdown>();
        d->options = {"a", "b", "c"};
        // Options count from zero, so this is "b", the second row of the list, and the one that
        // must show the chosen picture.
        d->choose(1);
        d->optionSprite = Assets::sprite("flat", "green");
        d->chosenSprite = Assets::sprite("flat", "red");
        d->setOpen(true);
    });
    const std::string png = (root / "list.png").string();
    ASSERT_TRUE(app->saveScreenshot(png));
    // The box is centred at (540, 1570) and covers x 340 to 740, so x 400 is inside it. The first
    // option covers y 1420 to 1520 with its middle at 1470, and each next one is 100 lower; 1170
    // is where a fourth would be.
    const Picture pic = readPng(png);
    // The box spans canvas y 1520..1620; the options lie below it, one box height each.
    const SDL_Color first = pic.atScreen({400, 1470}), chosen = pic.atScreen({400, 1370}),
                    third = pic.atScreen({400, 1270});
    EXPECT_TRUE(near(first, 0, 255, 0)) << str(first);
    EXPECT_TRUE(near(chosen, 255, 0, 0)) << str(chosen);
    EXPECT_TRUE(near(third, 0, 255, 0)) << str(third);
    EXPECT_TRUE(near(pic.atScreen({400, 1170}), 0, 0, 255)) << "nothing below the list";
}

TEST_F(RendererTest, SpritesAreFoundByAtlasAndNameAndAMissingOneIsReportedWithItsFile) {
    SpriteAtlas* flat = Assets::atlas("flat");
    ASSERT_NE(flat, nullptr);
    // The names come in alphabetical order, not in the order SetUp writes the files.
    EXPECT_EQ(flat->names(), (std::vector<std::string>{"green", "red", "wide"}));
    ASSERT_NE(flat->getSprite("red"), nullptr);
    EXPECT_EQ(flat->getSprite("red")->size(), Vec2(2, 2)) << "100 pixels per world unit";
    EXPECT_EQ(flat->getSprite("green")->size(), Vec2(2, 2));
    EXPECT_EQ(flat->getSprite("wide")->size(), Vec2(4, 1)) << "from the viewBox when there is no width";
    EXPECT_EQ(Assets::sprite("flat", "red"), flat->getSprite("red"));
    // Compares pointers: asking again must give the same atlas object, not an equal one.
    EXPECT_EQ(Assets::atlas("flat"), flat) << "read once";

    // SDL takes a plain function pointer, so the lambda below can capture nothing and reaches the
    // test's vector through this static pointer.
    static std::vector<std::string>* messages = nullptr;
    std::vector<std::string> got;
    messages = &got;
    SDL_LogOutputFunction savedFn = nullptr;
    void* savedData = nullptr;
    SDL_LogGetOutputFunction(&savedFn, &savedData);
    // Up to the restore only EXPECTs are used. An ASSERT that failed there would leave the test
    // with SDL still logging into a vector that no longer exists.
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* m) { messages->push_back(m); }, nullptr);
    EXPECT_EQ(flat->getSprite("blue"), nullptr);
    // Asked a second time on purpose: the miss must give null again but add no second message.
    EXPECT_EQ(flat->getSprite("blue"), nullptr);
    // An atlas whose folder is missing is an empty object rather than null, so its names can be
    // asked for at once.
    SpriteAtlas* none = Assets::atlas("nowhere");
    EXPECT_TRUE(none->names().empty());
    SDL_LogSetOutputFunction(savedFn, savedData);
    messages = nullptr;

    // One message for "blue" and one for "nowhere", in the order they were asked for. It is an
    // ASSERT because the lines below index both.
    ASSERT_EQ(got.size(), 2u) << "each miss once";
    EXPECT_NE(got[0].find("\"flat\""), std::string::npos) << got[0];
    EXPECT_NE(got[0].find("\"blue\""), std::string::npos) << got[0];
    EXPECT_NE(got[0].find((root / "sprites" / "flat").string() + "/blue.svg"), std::string::npos) << got[0];
    EXPECT_NE(got[1].find((root / "sprites" / "nowhere").string()), std::string::npos) << got[1];
}

}  // namespace
