// Pictures drawn from SVG are kept in a folder between runs and read back on a later start; a
// kept picture that does not read back whole (cut, damaged, emptied) is drawn again and kept
// again, an SVG that changed gets a picture of its own, and other builds' pictures go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "support/HeadlessApp.h"
#include "support/ScratchDir.h"
#include "platform/Graphics.h"
#include "platform/RasterCache.h"
#include "platform/Renderer.h"

namespace fs = std::filesystem;

namespace {

// Draws a two-coloured SVG offscreen and compares the screen's pixels with and without a folder of
// kept pictures. paint() writes the SVG, which must exist before SetUp builds the scene that shows
// it. Each start() sets the folder and opens a new renderer, standing for a fresh run of the
// program, while app and scene stay loaded. keptFiles() then shows what was stored. The folder
// setting is static and outlives a test, so TearDown clears it.
class KeptPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        paint("#ff0000", "#0000ff");
        app = support::headlessApp();
        support::openScene(*app, "kept", [](Scene& s) {
            s.createObject("camera")->addComponent<Camera>()->orthographicSize = 3.0f;
            s.createObject("picture")->addComponent<SpriteRenderer>()->sprite = Assets::sprite("flat", "halves");
        });
    }
    void TearDown() override {
        RasterCache::keepPicturesIn("");
        app.reset();
    }
    // Each colour fills one half, 200 of the 400 units wide. Other colours change the SVG's text
    // and the pixels but not its name or size.
    void paint(const char* left, const char* right) {
        assets.flat("halves", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400">)") +
                                  R"(<rect x="0" y="0" width="200" height="400" fill=")" + left + R"("/>)" +
                                  R"(<rect x="200" y="0" width="200" height="400" fill=")" + right + R"("/></svg>)");
    }
    // A start: a renderer of its own (so nothing of the last one's pictures is reused) draws
    // the picture; what is on its screen.
    std::vector<uint32_t> start(bool keep) {
        RasterCache::keepPicturesIn(keep ? kept.string() : "");
        std::unique_ptr<Renderer> r = Renderer::openOffscreen(270, 585);
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        // Without a renderer the result is empty, and two empty results would compare equal; the
        // first test therefore checks that its reference has pixels.
        if (!r) return px;
        r->draw(*app->scenes().activeScene());
        r->present();
        r->readTarget(px, w, h);
        return px;
    }
    std::vector<fs::path> keptFiles() const {
        std::vector<fs::path> out;
        std::error_code ec;
        // With the error code, a folder that was never created gives an empty list instead of an
        // exception.
        for (const auto& e : fs::recursive_directory_iterator(kept, ec))
            if (e.is_regular_file()) out.push_back(e.path());
        return out;
    }

    support::OwnAssets assets;
    // Lies under the root of `assets`, so it has to be declared after it.
    fs::path kept = assets.root() / "PictureCache";
    std::unique_ptr<App> app;
};

TEST_F(KeptPicturesTest, ALaterStartShowsTheKeptPictureAsDrawn) {
    // Drawn with keeping off, this is the reference for both later starts.
    const std::vector<uint32_t> drawn = start(false);
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(keptFiles().empty()) << "kept though not asked to";
    EXPECT_EQ(start(true), drawn);  // a first start: drawn from SVG, and kept
    const std::vector<fs::path> files = keptFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string bytes = support::readRaw(files[0]);
    // Equal bytes would not reveal a picture that was drawn and stored a second time, so the write
    // time is compared too.
    const auto written = fs::last_write_time(files[0]);
    EXPECT_EQ(start(true), drawn);  // a later start: read back
    EXPECT_EQ(fs::last_write_time(files[0]), written) << "kept again though it read back whole";
    EXPECT_EQ(support::readRaw(files[0]), bytes);
}

// One way to spoil a file's bytes in place. The lambdas capture nothing, which is what lets them
// convert to this plain function pointer.
struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);
};

class DamagedPictureTest : public KeptPicturesTest, public ::testing::WithParamInterface<Damage> {};

// Stores a good picture, overwrites its file with spoiled bytes and starts again. The screen must
// look as before, and the same single file must hold the original bytes again, so the damaged copy
// is replaced and not left beside a new one.
TEST_P(DamagedPictureTest, IsDrawnAgainAndKeptAgain) {
    const std::vector<uint32_t> drawn = start(true);
    std::vector<fs::path> files = keptFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::string good = support::readRaw(files[0]);
    std::string bad = good;
    GetParam().apply(bad);
    std::ofstream(files[0], std::ios::binary | std::ios::trunc) << bad;
    EXPECT_EQ(start(true), drawn);
    files = keptFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(support::readRaw(files[0]), good);
}

// Two of the cases flip a single bit and leave the length as it was, so comparing lengths would
// not catch them; "longer" keeps all the good bytes and only adds four at the end.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedPictureTest,
                         ::testing::Values(Damage{"cut", [](std::string& b) { b.resize(b.size() / 2); }},
                                           Damage{"emptied", [](std::string& b) { b.clear(); }},
                                           Damage{"a_pixel_changed", [](std::string& b) { b[b.size() - 7] ^= 0x40; }},
                                           Damage{"another_size_in_the_header", [](std::string& b) { b[8] ^= 1; }},
                                           Damage{"longer", [](std::string& b) { b += "more"; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptPicturesTest, AChangedPictureIsDrawnAnewAndOtherBuildsPicturesGo) {
    fs::create_directories(kept / "0000000000000000");
    std::ofstream(kept / "0000000000000000" / "old.pic") << "a picture of another build";
    const std::vector<uint32_t> before = start(true);
    // One start with keeping on is enough to clear the other build's folder.
    EXPECT_FALSE(fs::exists(kept / "0000000000000000"));
    paint("#00ff00", "#0000ff");
    const std::vector<uint32_t> after = start(true);
    EXPECT_NE(after, before);
    // Compared with a drawing made without kept pictures, which shows that the new colours are
    // right and not merely different.
    EXPECT_EQ(after, start(false));
    // The pictures of the old and the new SVG are both there: a changed SVG does not remove its
    // earlier picture.
    EXPECT_EQ(keptFiles().size(), 2u);
}

}  // namespace
