// The first-run story as a player sees it: fourteen steps of cross-fading pictures and a text
// line, one per press on the pictures, the music turning from prosperous to evil, the story's
// own language selector, and the fifteenth press starting the tutorial battle.
#include <gtest/gtest.h>

#include "support/MapSession.h"
#include "platform/Audio.h"
#include "platform/Files.h"

namespace {

using namespace support;

const Vec2 kOnThePictures{0.0f, 20.0f};

// Members are destroyed in reverse order, so the session `s` goes before the `dir` it was started
// on. `dir` also outlives a restart inside a test, which lets a second run read what the first one
// saved.
class Story : public ::testing::Test {
protected:
    void SetUp() override { s = startProgram(dir); }
    // One press on the pictures, then frames until its fade is over.
    void pressAndWait(Vec2 at = kOnThePictures) {
        tapWorld(*s, at);
        // Thirty frames outlast the fade of twenty-two, so the press after this one is not
        // ignored.
        s->run(30);
    }
    // The picture the player sees: the top layer unless it has faded out.
    static std::string shownPicture() {
        SpriteRenderer* l1 = map().StorySpriteRenderer1;
        SpriteRenderer* l2 = map().StorySpriteRenderer2;
        SpriteRenderer* top = l1->sortingOrder > l2->sortingOrder ? l1 : l2;
        SpriteRenderer* below = top == l1 ? l2 : l1;
        // A finished fade can leave the top layer at alpha 0, and then the picture is the one on
        // the layer below. With the cut at 0.5 the answer flips halfway through a running fade, so
        // ask once the fade is over.
        SpriteRenderer* seen = top->color.a > 0.5f ? top : below;
        return seen->sprite ? seen->sprite->name() : "";
    }
    DataDir dir;
    std::unique_ptr<lab::Session> s;
};

TEST_F(Story, TheFirstRunOpensOnTheStoryOverTheMapWithoutTheMapMusic) {
    MapController& m = map();
    EXPECT_TRUE(m.storyCanvas->activeInHierarchy());
    EXPECT_FALSE(m.gameCanvas->activeInHierarchy());
    EXPECT_TRUE(m.StoryPicture1->activeInHierarchy());
    EXPECT_TRUE(m.StoryPicture2->activeInHierarchy());
    EXPECT_TRUE(m.StoryParticles->activeInHierarchy());
    EXPECT_EQ(m.StorySpriteRenderer1->sortingOrder, 7);
    EXPECT_EQ(m.StorySpriteRenderer2->sortingOrder, 6);
    EXPECT_EQ(shownPicture(), "1");
    EXPECT_EQ(m.storyText->text, "Kingdom of Orvel! \r\nA truly mighty was it!");
    EXPECT_TRUE(m.prosperStoryMusic->isPlaying());
    EXPECT_FALSE(m.gameMapBackgroundMusic->isPlaying());
    EXPECT_EQ(s->events(), std::vector<std::string>{"Story_Started"});
    EXPECT_FALSE(files::exists(dir.data()));
}

struct StepCase {
    // Presses made so far in one continuous run, not presses to make for this row. The loop
    // presses once per row, so the rows must count up from 1 without gaps.
    int presses;
    const char* picture;
    const char* line;
};

TEST_F(Story, EachPressCrossFadesToTheNextPictureAndLine) {
    // The number in a name is the step, counted from 0, that performs the line, one less than the
    // presses made: l4 first shows after press 5. A missing number such as 3 or 5 is a step that
    // changes the picture and keeps the line.
    const char* l0 = "Kingdom of Orvel! \r\nA truly mighty was it!";
    const char* l1 = "Prospering from green territories of midland...";
    const char* l2 = "...to fairy lands of south ...";
    const char* l4 = "...and to magic lands of north";
    const char* l6 = "Suddenly darkness came to the lands of the Kingdom...";
    const char* l7 = "...and devastated them";
    const char* l11 = "The King of Orvel asked for help from the hero defenders";
    const char* l12 = "You are the leader of heroes the only one how can save the Realm";
    const char* l13 = "People and The King believe in you! Good luck!";
    const std::vector<StepCase> steps{{1, "2", l0},   {2, "3", l1},    {3, "4", l2},    {4, "5", l2},   {5, "6", l4},
                                      {6, "7", l4},   {7, "8", l6},    {8, "9", l7},    {9, "10", l7},  {10, "11", l7},
                                      {11, "12", l7}, {12, "13", l11}, {13, "13", l12}, {14, "13", l13}};
    for (const StepCase& c : steps) {
        pressAndWait();
        EXPECT_EQ(map().storyStep, c.presses) << "after press " << c.presses;
        EXPECT_EQ(shownPicture(), c.picture) << "after press " << c.presses;
        EXPECT_EQ(map().storyText->text, c.line) << "after press " << c.presses;
        // A fade still running here would swallow the next row's press and shift the rest of the
        // table.
        EXPECT_FALSE(map().isStoryPictureChangeOn);
    }
    EXPECT_EQ(sceneIndex(*s), scenes::kMap);
}

TEST_F(Story, TheFadeTakesTwentyTwoFramesAndPressesMeanwhileAreIgnored) {
    pressAndWait();
    s->tap(kOnThePictures, true);
    s->run(1);
    ASSERT_EQ(map().storyStep, 2);
    // The frame that took the press counts as the first of the twenty-two. The cap of 100 in the
    // loop turns a flag that stays up into a failure instead of a hang.
    int frames = 1;
    bool pressedDuringFade = false;
    while (map().isStoryPictureChangeOn && frames < 100) {
        if (frames == 5) {
            s->tap(kOnThePictures, true);
            pressedDuringFade = true;
        }
        s->run(1);
        ++frames;
    }
    // A fade shorter than five frames would skip the extra press, and the step check below would
    // then prove nothing.
    EXPECT_TRUE(pressedDuringFade);
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(map().storyStep, 2);
    // The layer that faded ends exactly transparent white.
    SpriteRenderer* faded = map().StorySpriteRenderer2;
    // Layer 1 starts on top and goes in the first fade, so the second press fades layer 2.
    EXPECT_EQ(faded->color, (Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(map().StorySpriteRenderer1->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(Story, PressesInTheTopBandNeverAdvanceIt) {
    ASSERT_FLOAT_EQ(map().topBorderForMouseClickDetection, 37.0f);
    for (float y : {37.5f, 45.0f, 51.5f}) pressAndWait({0.0f, y});
    EXPECT_EQ(map().storyStep, 0);
    // Half a unit under the border of 37, and well off the centre, the press counts: the height
    // decides.
    pressAndWait({-10.0f, 36.5f});
    EXPECT_EQ(map().storyStep, 1);
    pressAndWait({10.0f, 1.0f});
    EXPECT_EQ(map().storyStep, 2);
}

TEST_F(Story, TheMusicTurnsEvilAtTheSeventhPictureAndCalmsAtTheKing) {
    MapController& m = map();
    // Six presses perform steps 0 to 5 and bring up picture 7; the turn comes with the press after
    // that.
    for (int i = 0; i < 6; ++i) pressAndWait();
    EXPECT_TRUE(m.prosperStoryMusic->isPlaying());
    EXPECT_FALSE(m.evilStoryMusic->isPlaying());
    pressAndWait();  // step 6
    EXPECT_FALSE(m.prosperStoryMusic->isPlaying());
    EXPECT_TRUE(m.evilStoryMusic->isPlaying());
    EXPECT_TRUE(m.peopleScreamStoryMusic->isPlaying());
    EXPECT_TRUE(m.mostersScreamStoryMusic->isPlaying());
    for (int i = 0; i < 5; ++i) pressAndWait();  // steps 7 to 11
    // Twelve presses in total have reached the King's line. The screams have ended by now while
    // the evil music goes on.
    EXPECT_TRUE(m.evilStoryMusic->isPlaying());
    EXPECT_FALSE(m.peopleScreamStoryMusic->isPlaying());
    EXPECT_FALSE(m.mostersScreamStoryMusic->isPlaying());
    EXPECT_FALSE(m.gameMapBackgroundMusic->isPlaying());
}

TEST_F(Story, ItsSelectorRewritesTheLineOnScreenInTheNewLanguage) {
    pressAndWait();
    pressAndWait();  // step 1 performed: its sentence is on screen
    map().storylanguageDropdown->choose(1);
    EXPECT_EQ(GameParams::language, 1);
    EXPECT_EQ(map().storyText->text, "Процветавшее от зеленых просторов средних земель...");
    EXPECT_EQ(records(dir.pref()), std::vector<std::string>{"language 1"});
    pressAndWait();
    pressAndWait();  // step 3 keeps the line of step 2
    // The newest step has no line of its own, so the selector has to translate the line still on
    // screen, that of step 2.
    map().storylanguageDropdown->choose(2);
    EXPECT_EQ(map().storyText->text, "...a las tierras de hadas del sur...");
    pressAndWait();
    EXPECT_EQ(map().storyText->text, "...y a las tierras mágicas del norte");
    EXPECT_EQ(records(dir.pref()), std::vector<std::string>{"language 2"});
}

// The village icons lie under the pictures: a press on one of them is a press on the story,
// never the start of a battle that would skip the story and the tutorial for good.
TEST_F(Story, NothingUnderThePicturesTakesAPress) {
    for (int sub = 0; sub < 3; ++sub) {
        pressAndWait(villageAt(sub));
        EXPECT_EQ(sceneIndex(*s), scenes::kMap);
        EXPECT_EQ(map().storyStep, sub + 1);
    }
    EXPECT_FALSE(GameParams::firstEverLoadIsDone);
    EXPECT_EQ(s->events(), std::vector<std::string>{"Story_Started"});
    // Three presses were made above; twelve more, i from 3 to 14, reach the fifteenth that ends
    // the story.
    for (int i = 3; i < 15; ++i) pressAndWait(villageAt(0));
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle));
    EXPECT_TRUE(GameParams::isTutor);
}

TEST_F(Story, TheFifteenthPressStartsTheTutorialBattleThroughTheLoadingScreen) {
    for (int i = 0; i < 14; ++i) pressAndWait();
    EXPECT_FALSE(GameParams::firstEverLoadIsDone);
    // No 30-frame wait here: the flags and the saved records are checked right after the press,
    // before the battle scene is reached.
    tapWorld(*s, kOnThePictures);
    EXPECT_TRUE(GameParams::firstEverLoadIsDone);
    EXPECT_TRUE(GameParams::isTutor);
    EXPECT_EQ(records(dir.data()), (std::vector<std::string>{"achievedLocationStatic 0", "achievedSubLocationStatic 0",
                                                             "firstEverLoadIsDone True"}));
    std::vector<int> passed;
    ASSERT_TRUE(runUntilScene(*s, scenes::kBattle, &passed));
    EXPECT_EQ(passed, (std::vector<int>{scenes::kLoading, scenes::kBattle}));
    EXPECT_TRUE(GameParams::isTutor);
    EXPECT_EQ(GameParams::subLocationStatic, 0);
    EXPECT_EQ(GameParams::locationStatic, 0);
    EXPECT_EQ(s->events(), (std::vector<std::string>{"Story_Started", "Story_Finished", "Tutor_Is_Started_First"}));
    EXPECT_FALSE(files::exists(dir.pref()));

    // The next run starts on the map, without the story.
    s.reset();
    // The old session is already gone; assigning without the reset would start the second while
    // the first was still alive. The same `dir` carries firstEverLoadIsDone over.
    s = startProgram(dir);
    EXPECT_FALSE(map().storyCanvas->activeInHierarchy());
    EXPECT_TRUE(map().gameMapBackgroundMusic->isPlaying());
    EXPECT_TRUE(s->events().empty());
}

}  // namespace
