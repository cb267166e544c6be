// The renderer's caches are bounded: pictures not drawn for a while go once all of them take more
// than the budget, a picture drawn much smaller than it was made for is made again smaller, and
// fonts of sizes no longer drawn close, so that a window that has had many sizes does not keep
// what each of them needed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "support/HeadlessApp.h"
#include "support/ScratchDir.h"
#include "platform/Graphics.h"
#include "platform/Renderer.h"
#include "platform/UI.h"

namespace fs = std::filesystem;

namespace {

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kSprites; ++i)
            assets.flat("s" + std::to_string(i),
                        std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" )") +
                            R"(height="400"><rect x="0" y="0" width="400" height="400" )" + "fill=\"#" +
                            (i % 2 ? "ff0000" : "00ff00") + "\"/></svg>");
        app = support::headlessApp();
        support::openScene(*app, "rasters", [this](Scene& s) {
            s.createObject("camera")->addComponent<Camera>()->orthographicSize = 3.0f;  // sprites of ~800 px
            for (int i = 0; i < kSprites; ++i) {
                GameObject* g = s.createObject("s" + std::to_string(i));
                auto* r = g->addComponent<SpriteRenderer>();
                r->sprite = Assets::sprite("flat", "s" + std::to_string(i));
                shown.push_back(r);
            }
        });
        renderer = Renderer::openOffscreen(540, 1170);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        renderer.reset();
        app.reset();
    }
    // Only sprite `i` shows, at `scale`.
    void show(int i, float scale = 1.0f) {
        for (int k = 0; k < kSprites; ++k) {
            shown[static_cast<size_t>(k)]->gameObject()->setActive(k == i);
            shown[static_cast<size_t>(k)]->visualScale = scale;
        }
    }
    void draw(int frames) {
        for (int f = 0; f < frames; ++f) renderer->draw(*app->scenes().activeScene());
    }

    // Many shapes, each over the whole picture: more than one frame's share to draw.
    Sprite* slowSprite() {
        std::string many = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400">)";
        for (int i = 0; i < 16; ++i)
            many += "<rect x=\"0\" y=\"0\" width=\"400\" height=\"400\" fill=\"#" +
                    std::string(i % 2 ? "ff0000" : "0000ff") + "\" opacity=\"0.3\"/>";
        assets.flat("many", many + "</svg>");
        Assets::setRoot(std::string(Assets::root()));  // the folder read again, with it
        return Assets::sprite("flat", "many");
    }
    std::vector<uint32_t> screen() {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->readTarget(px, w, h));
        return px;
    }

    static constexpr int kSprites = 8;
    support::OwnAssets assets;
    std::unique_ptr<App> app;
    std::unique_ptr<Renderer> renderer;
    std::vector<SpriteRenderer*> shown;
};

TEST_F(RasterCacheTest, APictureShownNextIsMadeAheadAndShowingItDrawsNothingMore) {
    show(0);
    Sprite* next = shown[1]->sprite;
    shown[0]->ahead = {next};
    for (int f = 0; f < 100 && !next->texture; ++f) draw(1);
    ASSERT_NE(next->texture, nullptr) << "made ahead while sprite 0 shows";
    EXPECT_FLOAT_EQ(next->textureScale, shown[0]->sprite->textureScale);
    const void* made = next->texture.get();
    shown[0]->sprite = next;  // the page turns
    draw(1);
    EXPECT_EQ(next->texture.get(), made) << "drawn again when shown";
    // Faded out, a layer still makes its next picture ahead.
    shown[0]->color.a = 0.0f;
    shown[0]->ahead = {shown[2]->sprite};
    for (int f = 0; f < 100 && !shown[2]->sprite->texture; ++f) draw(1);
    EXPECT_NE(shown[2]->sprite->texture, nullptr);
}

TEST_F(RasterCacheTest, APictureShownBeforeItIsWholeIsFinishedInThatFrameWithTheSamePixels) {
    Sprite* slow = slowSprite();
    show(0);
    shown[0]->ahead = {slow};
    draw(1);
    ASSERT_EQ(slow->texture, nullptr) << "not yet whole after one frame";
    std::vector<uint32_t> ahead, direct;
    int w = 0, h = 0;
    shown[0]->sprite = slow;
    draw(1);
    ASSERT_NE(slow->texture, nullptr);
    renderer->present();
    ASSERT_TRUE(renderer->readTarget(ahead, w, h));
    // The same picture made at once, in a renderer of its own.
    renderer.reset();
    slow->texture.reset();
    renderer = Renderer::openOffscreen(540, 1170);
    shown[0]->ahead.clear();
    draw(1);
    renderer->present();
    ASSERT_TRUE(renderer->readTarget(direct, w, h));
    EXPECT_EQ(ahead, direct);
}

TEST_F(RasterCacheTest, WithAPictureTimeAFrameWithoutItsPicturesKeepsTheScreenUntilTheyAreMade) {
    show(0);
    draw(1);
    renderer->present();
    const std::vector<uint32_t> before = screen();
    Sprite* slow = slowSprite();
    renderer->setPictureTime(1e-9);  // no frame has time for a picture
    shown[0]->sprite = slow;
    draw(1);
    renderer->present();
    EXPECT_FALSE(renderer->shownWhole());
    EXPECT_EQ(slow->texture, nullptr);
    EXPECT_EQ(screen(), before) << "the screen is kept while the picture is made";
    int frames = 1;
    for (; !renderer->shownWhole() && frames < 1000; ++frames) {
        draw(1);
        renderer->present();
    }
    ASSERT_TRUE(renderer->shownWhole());
    EXPECT_GT(frames, 2) << "made over several frames";
    const std::vector<uint32_t> whole = screen();
    EXPECT_NE(whole, before);
    // The same as the frame drawn at once.
    renderer.reset();
    slow->texture.reset();
    renderer = Renderer::openOffscreen(540, 1170);
    draw(1);
    renderer->present();
    EXPECT_TRUE(renderer->shownWhole());
    EXPECT_EQ(screen(), whole);
}

TEST_F(RasterCacheTest, PicturesNotDrawnForAWhileGoOnceAllOfThemTakeMoreThanTheBudget) {
    show(0);
    draw(1);
    const size_t one = renderer->rasterBytes();
    ASSERT_GT(one, 100000u);
    const size_t budget = one * 5 / 2;
    renderer->setRasterBudget(budget);
    for (int i = 1; i < kSprites; ++i) {
        show(i);
        draw(130);  // the pictures drawn in the last two seconds always stay
        EXPECT_LE(renderer->rasterBytes(), budget + one) << "after sprite " << i;
    }
    EXPECT_GE(renderer->rasterBytes(), one);
    // A picture that went is made again when it is drawn again.
    show(0);
    draw(1);
    EXPECT_LE(renderer->rasterBytes(), budget + one);
    EXPECT_GE(renderer->rasterBytes(), one);
}

TEST_F(RasterCacheTest, PicturesDrawnTogetherStayEvenWhenTheyTakeMoreThanTheBudget) {
    renderer->setRasterBudget(1);
    for (SpriteRenderer* r : shown) r->gameObject()->setActive(true);
    draw(1);
    const size_t all = renderer->rasterBytes();
    draw(300);
    EXPECT_EQ(renderer->rasterBytes(), all);  // none made again frame after frame
}

TEST_F(RasterCacheTest, APictureDrawnMuchSmallerForAFewSecondsIsMadeAgainSmaller) {
    show(0, 1.0f);
    draw(10);
    const size_t large = renderer->rasterBytes();
    show(0, 0.25f);
    draw(370);  // three to six seconds
    EXPECT_LT(renderer->rasterBytes(), large / 8);
    show(0, 1.0f);
    draw(1);
    EXPECT_EQ(renderer->rasterBytes(), large);
}

TEST_F(RasterCacheTest, APictureDrawnAtTwoSizesStaysAtTheLargerOne) {
    show(0, 1.0f);
    draw(1);
    const size_t large = renderer->rasterBytes();
    for (int f = 0; f < 700; ++f) {
        show(0, f % 2 ? 0.25f : 1.0f);
        draw(1);
        ASSERT_EQ(renderer->rasterBytes(), large) << "frame " << f;
    }
}

// A picture asked at its full size only now and then within the shrink window is still needed at
// that size: the rule judges the largest size asked over the whole window, not the last frame's.
TEST_F(RasterCacheTest, APictureAskedLargeOnceInAWhileIsNotMadeSmaller) {
    show(0, 1.0f);
    draw(1);
    const size_t large = renderer->rasterBytes();
    for (int f = 0; f < 900; ++f) {
        show(0, f % 97 == 0 ? 1.0f : 0.25f);  // out of step with any window's edges
        draw(1);
        ASSERT_EQ(renderer->rasterBytes(), large) << "frame " << f;
    }
}

// The cache's count of bytes is what its pictures hold: once every picture and its greyed copy
// have been made and given back, the count is where it was.
TEST_F(RasterCacheTest, PicturesAndTheirGreyCopiesGiveBackEveryByteTheyTook) {
    show(0);
    draw(1);
    const size_t one = renderer->rasterBytes();
    ASSERT_GT(one, 0u);
    Scene& scene = *app->scenes().activeScene();
    GameObject* canvas = scene.createObject("canvas");
    canvas->addComponent<CanvasScaler>();
    canvas->addComponent<Canvas>();
    for (int i = 1; i < kSprites; ++i) {
        GameObject* o = canvas->addChild("button" + std::to_string(i));
        o->addComponent<UIRect>()->size = {300, 300};
        auto* image = o->addComponent<Image>();
        image->sprite = Assets::sprite("flat", "s" + std::to_string(i));
        auto* button = o->addComponent<Button>();
        button->targetImage = image;
        button->setInteractable(false);  // drawn greyed
    }
    draw(3);
    EXPECT_GT(renderer->rasterBytes(), one);
    // Only the first sprite shows; a picture made again after the keep window (the last button's
    // sprite, now drawn at the first one's size) lets every idle one go.
    canvas->setActive(false);
    renderer->setRasterBudget(1);
    draw(140);
    shown[kSprites - 1]->gameObject()->setActive(true);
    draw(1);
    EXPECT_EQ(renderer->rasterBytes(), 2 * one) << "the two sprites' pictures, nothing else";
}

// Every pixel size of a text is a font of its own; a window resized again and again draws its
// labels at ever new sizes, and the fonts of sizes no longer drawn close.
TEST_F(RasterCacheTest, FontsOfSizesNoLongerDrawnAreClosed) {
    show(-1);
    Scene& scene = *app->scenes().activeScene();
    GameObject* canvas = scene.createObject("canvas");
    canvas->addComponent<CanvasScaler>();
    canvas->addComponent<Canvas>();
    GameObject* label = canvas->addChild("label");
    auto* rect = label->addComponent<UIRect>();
    rect->size = {900, 300};
    auto* text = label->addComponent<TextLabel>();
    text->text = "Wave 5 / 16";
    for (int size = 30; size < 110; ++size) {  // forty pixel sizes at half the reference size
        text->fontSize = static_cast<float>(size);
        draw(2);
    }
    EXPECT_GE(renderer->openFonts(), 40u);
    draw(730);                             // ten seconds and more at the last size
    EXPECT_LE(renderer->openFonts(), 3u);  // the last size, and the one every text is measured at
    text->fontSize = 30.0f;
    draw(1);
    EXPECT_LE(renderer->openFonts(), 4u);
}

}  // namespace
