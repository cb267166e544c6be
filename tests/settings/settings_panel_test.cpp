// The settings panel as a player uses it: opened from the map's settings button and from the
// battle's pause panel, its sliders dragged with a finger, its language chosen from its list.
// The volumes reach the mixer at once and outlive the program in Settings.art; a bad file means
// full volume; the language is the map selector's choice, kept in the preference file.
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameParams.h"
#include "support/MapSession.h"
#include "flow/MapController.h"
#include "lab/Lab.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "settings/Settings.h"
#include "settings/SettingsPanel.h"

namespace {

using support::DataDir;

SettingsPanel* panelOf(lab::Session& s) {
    for (const auto& r : s.scene()->roots())
        if (auto* p = r->getComponent<SettingsPanel>()) return p;
    return nullptr;
}

Slider* slider(lab::Session& s, const std::string& name) {
    GameObject* o = panelOf(s)->rowsArea->gameObject()->find(name + "/" + name + "Slider");
    return o ? o->getComponent<Slider>() : nullptr;
}

// A finger put down on a slider and lifted at `percent` of its length.
void drag(lab::Session& s, Slider* sl, float percent) {
    const auto* r = sl->gameObject()->getComponent<UIRect>();
    const Rect box = r->rect();
    const CanvasScaler* scaler = ui::scalerOf(sl->gameObject());
    lab::FingerPath p;
    const int f = s.frame() + 1;
    p.points = {{f, ui::canvasToScreen(box.center(), scaler)},
                {f + 4, ui::canvasToScreen({box.x + box.w * percent / 100.0f, box.center().y}, scaler)}};
    s.scheduleFinger(p);
    s.run(6);
}

// A finger put down at `at` (canvas pixels) and moved to the slider's middle before it is lifted.
void dragFrom(lab::Session& s, Slider* sl, Vec2 at) {
    const CanvasScaler* scaler = ui::scalerOf(sl->gameObject());
    const Rect box = sl->gameObject()->getComponent<UIRect>()->rect();
    lab::FingerPath p;
    const int f = s.frame() + 1;
    p.points = {{f, ui::canvasToScreen(at, scaler)}, {f + 4, ui::canvasToScreen(box.center(), scaler)}};
    s.scheduleFinger(p);
    s.run(6);
}

// A mixer volume (0 to 128) for a source's own volume under a player's volume in per cent.
int mixed(float own, int percent) {
    return static_cast<int>(own * static_cast<float>(percent) / 100.0f * 128.0f + 0.5f);
}

class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A mixer that plays nothing, so the tests read what reaches it.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio::open());
    }
    void TearDown() override {
        session.reset();
        audio::close();
        Settings::resetForNewRun();
    }
    void startMap() {
        audio::open();  // each program run opens the mixer again
        session = support::startProgram(dir, 3, "");
        session->run(2);
    }
    DataDir dir;
    std::unique_ptr<lab::Session> session;
};

TEST_F(SettingsPanelTest, TheVolumesReachTheMixerAtOnceAndOutliveTheProgram) {
    support::writeData(dir, 0, 1, true);
    startMap();
    AudioSource* music = support::map().gameMapBackgroundMusic;
    ASSERT_EQ(music->mixerVolume(), mixed(music->volume, 100));
    ASSERT_TRUE(session->press("settingsButton"));
    session->run(1);
    ASSERT_TRUE(panelOf(*session)->isOpen());
    drag(*session, slider(*session, "musicVolume"), 40.0f);
    EXPECT_EQ(Settings::values.musicVolume, 40);
    EXPECT_EQ(music->mixerVolume(), mixed(music->volume, 40)) << "heard at once, while the panel is open";
    drag(*session, slider(*session, "effectsVolume"), 25.0f);
    EXPECT_EQ(Settings::values.effectsVolume, 25);
    EXPECT_FLOAT_EQ(audio::effectsVolume(), 0.25f);
    EXPECT_EQ(session->state()["settings"]["musicVolume"], 40);
    ASSERT_TRUE(session->press("settingsBackButton"));
    session->run(1);
    EXPECT_FALSE(panelOf(*session)->isOpen());
    const auto records = support::records(dir.file("Settings.art"));
    EXPECT_NE(std::find(records.begin(), records.end(), "musicVolume 40"), records.end());
    EXPECT_NE(std::find(records.begin(), records.end(), "effectsVolume 25"), records.end());

    session.reset();
    audio::close();
    Settings::resetForNewRun();
    ASSERT_EQ(audio::musicVolume(), 1.0f);
    startMap();  // the program again
    EXPECT_EQ(Settings::values.musicVolume, 40);
    EXPECT_EQ(Settings::values.effectsVolume, 25);
    music = support::map().gameMapBackgroundMusic;
    EXPECT_EQ(music->mixerVolume(), mixed(music->volume, 40));
    session->press("settingsButton");
    session->run(1);
    EXPECT_EQ(slider(*session, "musicVolume")->value(), 40.0f) << "the panel shows what is set";
}

TEST_F(SettingsPanelTest, TheBattlesPanelSetsTheVolumesOfItsMusicAndEffectsAtOnce) {
    lab::Options o;
    o.sub = 1;
    o.musicVolume = 80;
    session = std::make_unique<lab::Session>(o);
    session->run(30);
    AudioSource* calm = session->scene()->findObject("GameController/Music/battleMusic")->getComponent<AudioSource>();
    ASSERT_TRUE(calm->isPlaying());
    EXPECT_EQ(calm->mixerVolume(), mixed(calm->volume, 80));
    ASSERT_TRUE(session->press("pauseButton"));
    ASSERT_TRUE(session->press("settingsButton"));
    session->run(1);
    drag(*session, slider(*session, "musicVolume"), 0.0f);
    EXPECT_EQ(calm->mixerVolume(), 0);
    EXPECT_TRUE(calm->isPlaying()) << "the music plays on through the pause";
    drag(*session, slider(*session, "effectsVolume"), 50.0f);
    EXPECT_FLOAT_EQ(audio::effectsVolume(), 0.5f);
}

// At full volume the knob stands half past the bar's right end: its centre and its right half
// take the finger as its left half does.
TEST_F(SettingsPanelTest, AFingerOnAnyPartOfTheKnobAtFullVolumeMovesIt) {
    support::writeData(dir, 0, 1, true);
    startMap();
    ASSERT_TRUE(session->press("settingsButton"));
    session->run(1);
    for (const float across : {0.1f, 0.5f, 0.9f}) {
        Slider* music = slider(*session, "musicVolume");
        drag(*session, music, 100.0f);
        ASSERT_EQ(Settings::values.musicVolume, 100);
        ASSERT_NE(music->handle, nullptr);
        const Rect knob = music->handle->rect();
        dragFrom(*session, music, {knob.x + knob.w * across, knob.center().y});
        EXPECT_EQ(Settings::values.musicVolume, 50) << "a finger at " << across << " of the knob's width";
    }
}

TEST_F(SettingsPanelTest, TheLanguageChosenThereIsTheMapSelectorsChoiceKeptInThePreferenceFile) {
    support::writeData(dir, 0, 1, true);
    support::writePref(dir, 0);
    startMap();
    session->press("settingsButton");
    session->run(1);
    Dropdown* dd = panelOf(*session)
                       ->rowsArea->gameObject()
                       ->find("languageRow/settingsLanguageDropdown")
                       ->getComponent<Dropdown>();
    dd->choose(2);  // as a press on its list does
    session->run(1);
    EXPECT_EQ(GameParams::language, 2);
    EXPECT_EQ(support::map().languageDropdown->value(), 2);
    EXPECT_EQ(support::map().mapNameText->text, support::map().getMapName());
    EXPECT_EQ(panelOf(*session)->title->text, "Ajustes");
    EXPECT_EQ(support::records(dir.pref()), std::vector<std::string>{"language 2"});
    // Escape closes the panel on the map, and does nothing else there.
    session->scheduleKey(Key::Escape);
    session->run(1);
    EXPECT_FALSE(panelOf(*session)->isOpen());
    session->scheduleKey(Key::Escape);
    session->run(2);
    EXPECT_EQ(support::sceneIndex(*session), 0);
    EXPECT_TRUE(support::map().gameCanvas->activeInHierarchy());
}

// ---- A bad settings file --------------------------------------------------------------------

class BadVolumes : public ::testing::TestWithParam<std::string> {};

TEST_P(BadVolumes, MeanFullVolume) {
    DataDir dir;
    support::writeData(dir, 0, 1, true);
    support::writeRaw(dir.file("Settings.art"), GetParam());
    auto s = support::startProgram(dir, 3, "");
    s->run(1);
    EXPECT_EQ(Settings::values.musicVolume, 100);
    EXPECT_EQ(Settings::values.effectsVolume, 100);
    EXPECT_EQ(audio::musicVolume(), 1.0f);
    EXPECT_EQ(audio::effectsVolume(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, BadVolumes,
    ::testing::Values(std::string(), std::string("musicVolume 30\neffectsVolume 30\n"),  // not scrambled
                      support::scramble("musicVolume 101") + "\n" + support::scramble("effectsVolume -1") + "\n",
                      support::scramble("musicVolume half") + "\n" + support::scramble("effectsVolume") + "\n",
                      support::scramble("musicVolume 99999999999") + "\n", std::string("\xff\xfe\x00garbage", 10)));

TEST(GoodVolumes, AreReadFromTheFileEvenAtTheirEnds) {
    DataDir dir;
    support::writeData(dir, 0, 1, true);
    support::writeRaw(dir.file("Settings.art"),
                      support::scramble("musicVolume 0") + "\n" + support::scramble("effectsVolume 100") + "\n");
    auto s = support::startProgram(dir, 3, "");
    s->run(1);
    EXPECT_EQ(Settings::values.musicVolume, 0);
    EXPECT_EQ(Settings::values.effectsVolume, 100);
    EXPECT_EQ(audio::musicVolume(), 0.0f);
    Settings::resetForNewRun();
}

}  // namespace
