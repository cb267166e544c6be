// The desktop window's placement is one more setting: a program run that opened a window leaves
// its rectangle and full-screen state in Settings.art beside the other records, the next run reads
// them back, and a record that is missing or out of range means no saved placement at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/MapSession.h"
#include "settings/Settings.h"

namespace {

using support::DataDir;

// Saved window placements are checked from both sides: one test lets a run write the records and a
// second run read them, the other feeds hand-made files to a single run. Plain records are
// scrambled one per line, the form in which the file holds them. The results are compared as whole
// WindowPlacement values, so one wrong field is enough to fail.
std::string lines(std::initializer_list<const char*> plain) {
    std::string out;
    for (const char* p : plain) out += support::scramble(p) + "\n";
    return out;
}

TEST(WindowSettings, ARunKeepsThePlacementAndTheNextRunReadsItBack) {
    DataDir dir;
    support::writeData(dir, 0, 0, true);
    {
        // The block ends the first session before the file is examined and before the second one
        // starts on the same folder.
        auto s = support::startProgram(dir, 3, "");
        s->run(2);
        // Without a placement the state reports null, not a rectangle of zeros.
        EXPECT_EQ(s->state()["settings"]["window"], nullptr);
        // Set by hand in place of a real window. The negative x is deliberate: a window on a
        // screen left of the main one has such a position, so the sign must survive the file.
        Settings::values.window = {true, -1200, 35, 480, 1040, true};
        s->app().quit();
    }
    const auto records = support::records(dir.file("Settings.art"));
    // The difficultyChosen record is looked for as well, since saving the window must not push out
    // the other settings.
    for (const char* r : {"windowX -1200", "windowY 35", "windowWidth 480", "windowHeight 1040",
                          "windowFullScreen True", "difficultyChosen False"})
        EXPECT_NE(std::find(records.begin(), records.end(), r), records.end()) << r;

    auto s = support::startProgram(dir, 3, "");
    s->run(1);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(Settings::values.window, (WindowPlacement{true, -1200, 35, 480, 1040, true}));
    EXPECT_EQ(s->state()["settings"]["window"],
              (nlohmann::json{{"x", -1200}, {"y", 35}, {"width", 480}, {"height", 1040}, {"fullScreen", true}}));
}

// One file and the placement it must give. An expected value of {} is a default WindowPlacement,
// and `what` names the case when it fails.
struct Records {
    const char* what;
    std::string file;
    WindowPlacement expected;
};

class WindowRecords : public ::testing::TestWithParam<Records> {};

TEST_P(WindowRecords, AreTakenWholeOrNotAtAll) {
    DataDir dir;
    support::writeData(dir, 0, 0, true);
    support::writeRaw(dir.file("Settings.art"), GetParam().file);
    auto s = support::startProgram(dir, 3, "");
    s->run(1);
    EXPECT_EQ(Settings::values.window, GetParam().expected) << GetParam().what;
}

// Position, width and height stand or fall together, while the full-screen record may be absent
// and then counts as False. With x 10, y 20 and width 300 but no height, the result is the default
// placement, not a partly filled one, even though full screen is True.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowRecords,
    ::testing::Values(
        Records{"all five",
                lines({"windowX 10", "windowY 20", "windowWidth 300", "windowHeight 650", "windowFullScreen False"}),
                {true, 10, 20, 300, 650, false}},
        Records{"no full-screen record: windowed",
                lines({"windowX 10", "windowY 20", "windowWidth 300", "windowHeight 650"}),
                {true, 10, 20, 300, 650, false}},
        Records{
            "a height missing", lines({"windowX 10", "windowY 20", "windowWidth 300", "windowFullScreen True"}), {}},
        Records{"a width of nothing", lines({"windowX 10", "windowY 20", "windowWidth 0", "windowHeight 650"}), {}},
        Records{"a side beyond any screen",
                lines({"windowX 10", "windowY 20", "windowWidth 300", "windowHeight 9999999"}),
                {}},
        Records{"a position that is no number",
                lines({"windowX left", "windowY 20", "windowWidth 300", "windowHeight 650"}),
                {}},
        Records{"no file", std::string(), {}}));

}  // namespace
