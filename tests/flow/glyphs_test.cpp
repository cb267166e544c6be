// The one font must draw every character the game shows, in every language: SDL2_ttf has no
// fallback, so a missing glyph would be an empty box on the player's screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/CommonData.h"
#include "battle/GameParams.h"
#include "checkpoint/CheckpointTexts.h"
#include "daily/DailyTexts.h"
#include "replay/ReplayFiles.h"
#include "replay/ReplayTexts.h"
#include "codex/CodexTexts.h"
#include "feedback/Counters.h"
#include "tips/TipsTexts.h"
#include "flow/LoaderCallback.h"
#include "flow/MapController.h"
#include "flow/SaveNotices.h"
#include "pause/PauseTexts.h"
#include "platform/Text.h"
#include "records/RecordsTexts.h"
#include "report/ReportTexts.h"
#include "settings/SettingsTexts.h"

namespace {

// Every text getter's text in each language, named for failure messages.
std::vector<std::pair<std::string, std::string>> everyGameText() {
    // Kept because the local CommonData below can change this static pointer; it is put back once
    // that object is gone.
    CommonData* const battleInstance = CommonData::instance;
    std::vector<std::pair<std::string, std::string>> out;
    {
        // The getters are member functions and need an object to be called on. These three serve
        // only for that and die at the end of the inner block.
        CommonData battle;
        MapController map;
        LoaderCallback loader;
        using BattleText = std::string (CommonData::*)() const;
        using MapText = std::string (MapController::*)() const;
        // This table and the next are kept by hand: a new getter is not checked until it is added
        // here, and it must be const, take nothing and return std::string to fit the pointer type.
        const std::pair<const char*, BattleText> battleTexts[] = {
            {"getTheyAreComingText", &CommonData::getTheyAreComingText},
            {"getWinText", &CommonData::getWinText},
            {"getLoseText", &CommonData::getLoseText},
            {"getAvailableManaText", &CommonData::getAvailableManaText},
            {"getAddHeroesText", &CommonData::getAddHeroesText},
            {"getAddTowerText", &CommonData::getAddTowerText},
            {"getEvilIsCloseAddHeroesText", &CommonData::getEvilIsCloseAddHeroesText},
            {"getTimeTilNextWaveText", &CommonData::getTimeTilNextWaveText},
            {"getPowerUpText", &CommonData::getPowerUpText},
            {"getSuperAttackText", &CommonData::getSuperAttackText},
            {"getMergeText", &CommonData::getMergeText},
            {"getTutorFinishTextText", &CommonData::getTutorFinishTextText},
        };
        const std::pair<const char*, MapText> mapTexts[] = {
            {"getMapName", &MapController::getMapName},
            {"getComingSoonText", &MapController::getComingSoonText},
            {"getStory0StepText", &MapController::getStory0StepText},
            {"getStory1StepText", &MapController::getStory1StepText},
            {"getStory2StepText", &MapController::getStory2StepText},
            {"getStory4StepText", &MapController::getStory4StepText},
            {"getStory6StepText", &MapController::getStory6StepText},
            {"getStory7StepText", &MapController::getStory7StepText},
            {"getStory11StepText", &MapController::getStory11StepText},
            {"getStory12StepText", &MapController::getStory12StepText},
            {"getStory13StepText", &MapController::getStory13StepText},
        };
        // The language is global to the whole test program, so it is restored after the loop for
        // the tests that follow.
        const int saved = GameParams::language;
        // 0 is English, 1 Russian and 2 Spanish. A further language needs its index here, or its
        // characters go unchecked.
        for (int language : {0, 1, 2}) {
            GameParams::language = language;
            // Added to each name so that a failure tells the language too, as in "getWinText
            // (language 1)".
            const std::string in = " (language " + std::to_string(language) + ")";
            // Getters are called after the language is set, and their strings are stored by value,
            // so the next pass cannot alter what this one gathered.
            for (const auto& [name, getter] : battleTexts) out.emplace_back(name + in, (battle.*getter)());
            for (const auto& [name, getter] : mapTexts) out.emplace_back(name + in, (map.*getter)());
            out.emplace_back("getLoadingText" + in, loader.getLoadingText());
            // Each all() is asked again on every pass for the same reason. These lists bring their
            // own names, so an entry added to one of them is checked with no change here.
            for (const auto& [name, text] : settingsText::all()) out.emplace_back(name + in, text);
            for (const auto& [name, text] : pauseText::all()) out.emplace_back(name + in, text);
            for (const auto& [name, text] : reportText::all()) out.emplace_back(name + in, text);
            for (const auto& [name, text] : codexText::all()) out.emplace_back(name + in, text);
            for (const auto& [name, text] : countersText::all()) out.emplace_back(name + in, text);
            for (const auto& [name, text] : tipsText::all()) out.emplace_back(name + in, text);
            // Notices are reached through kAll, so one left out of it would not be checked.
            for (SaveNotice n : SaveNotices::kAll)
                out.emplace_back(std::string("save notice ") + SaveNotices::name(n) + in, SaveNotices::text(n));
            out.emplace_back("alreadyRunningText" + in, SaveNotices::alreadyRunningText());
            for (const auto& [name, text] : checkpointText::all()) out.emplace_back(name + in, text);
            for (const auto& [name, text] : replayText::all()) out.emplace_back(name + in, text);
            for (const auto& [name, text] : replayFileText::all()) out.emplace_back(name + in, text);
            for (const auto& [name, text] : recordsText::all()) out.emplace_back(name + in, text);
            for (const auto& [name, text] : dailyText::all()) out.emplace_back(name + in, text);
        }
        GameParams::language = saved;
    }
    // Must come after the inner block closes: restored any earlier, the pointer could still be
    // changed as the local battle is destroyed.
    CommonData::instance = battleInstance;
    // Shown in every language: prices and counts, the word on a bought-out power-up button,
    // and the arrows the renderer draws on a dropdown.
    out.emplace_back("digits", "0123456789");
    // Written out by hand, as are the arrows and the language names: if the game shows something
    // else there, these lines must follow.
    out.emplace_back("power-up button", "Max");
    out.emplace_back("dropdown arrows", "\u25B2\u25BC");
    // Each language is named in its own script, so Cyrillic letters and the Spanish ñ are needed
    // even when the game is in English.
    out.emplace_back("language names", "English Русский Español");
    return out;
}

TEST(TextTest, DejaVuSansDrawsEveryCharacterOfEveryTextTheGameShows) {
    const auto texts = everyGameText();
    // Guards against lists that come back empty. The getters named one by one give 12 + 11 + 1 + 1
    // = 25 texts a language, 75 in three, and the shared ones add 4: 79 falls short of 84, so the
    // lists must supply the rest.
    ASSERT_GE(texts.size(), 3u * 28u);
    for (const auto& [name, text] : texts) {
        // An empty text has no glyph to miss and would pass both checks below.
        EXPECT_FALSE(text.empty()) << name;
        // Comparing the description with an empty string, not just a count with zero, makes a
        // failure print the missing characters. EXPECT lets the loop go on, so one run reports
        // every bad text.
        EXPECT_EQ(fonts::describe(fonts::missingGlyphs(text)), "") << name << ": " << text;
        // Bold is asked about separately, since a character found in the regular face may be
        // absent from the bold one.
        EXPECT_EQ(fonts::describe(fonts::missingGlyphs(text, true)), "") << name << " in bold: " << text;
    }
}

}  // namespace
