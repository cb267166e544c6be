// Every panel of the map and the battle, drawn by the real renderer in each language at the
// smallest window and at the default one: each label's lines stay inside its box and inside the
// pictures it stands on (a scroll's border, not just its edge), are drawn at the size they were
// given rather than squeezed to fit, keep clear of each other and of the pictures drawn into the
// selectors, and a scroll's buttons stay on the parchment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "daily/DailyFile.h"
#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "checkpoint/CheckpointFile.h"
#include "codex/Codex.h"
#include "enemies/AttackWaves.h"
#include "enemies/EnemyUnit.h"
#include "feedback/Counters.h"
#include "support/MapSession.h"
#include "lab/Lab.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayList.h"
#include "replay/ReplayStore.h"
#include "report/BattleReport.h"
#include "settings/DifficultyChooser.h"
#include "settings/Settings.h"

namespace {

using support::DataDir;

// The smallest window the game allows (an eighth of the reference size) and the default one on
// a 1920 x 1080 desktop.
struct Window {
    const char* name;
    int w, h;
};
constexpr Window kWindows[] = {{"smallest", 135, 292}, {"default", 448, 972}, {"phone", 412, 892}};
// A phone's screen in CSS pixels, where a text under 12 px is hard to read.
constexpr Window kPhone{"phone", 412, 892};
constexpr float kSmallestPhonePx = 12.0f;

// Where a picture's own drawing leaves room, as fractions of it (x from the left, y from the
// bottom): the scroll's ornamental border, and the pictures drawn into the map's selectors.
struct Inset {
    float left, bottom, right, top;
};
const std::map<std::string, Inset> kInsideOf = {
    {"message_panel", {96.0f / 900, 78.0f / 520, 804.0f / 900, 442.0f / 520}},
    {"hint_bubble", {6.0f / 620, 8.0f / 230, 612.0f / 620, 196.0f / 230}},
};
const std::map<std::string, Inset> kKeepOut = {
    // The picture with a little air on its left.
    {"map_dropdown", {204.0f / 330, 0.0f, 254.0f / 330, 1.0f}},
    {"map_dropdown_difficulty", {204.0f / 330, 0.0f, 254.0f / 330, 1.0f}},
};
// What a button on a scroll must not pass: the parchment between its rollers.
const Inset kParchment{50.0f / 900, 64.0f / 520, 850.0f / 900, 456.0f / 520};

Rect part(const Rect& r, const Inset& f) {
    return {r.x + r.w * f.left, r.y + r.h * f.bottom, r.w * (f.right - f.left), r.h * (f.top - f.bottom)};
}
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool inside(const Rect& in, const Rect& out, float tol) {
    return in.x >= out.x - tol && in.y >= out.y - tol && in.x + in.w <= out.x + out.w + tol &&
           in.y + in.h <= out.y + out.h + tol;
}
std::string str(const Rect& r) {
    std::ostringstream o;
    o << "(" << std::lround(r.x) << ", " << std::lround(r.y) << " " << std::lround(r.w) << " x " << std::lround(r.h)
      << ")";
    return o.str();
}
std::string path(const GameObject* o) {
    std::string p = o->name;
    for (const GameObject* up = o->parent(); up; up = up->parent()) p = up->name + "/" + p;
    return p;
}
const GameObject* canvasOf(const GameObject* o) {
    while (o && !o->getComponent<Canvas>()) o = o->parent();
    return o;
}
const std::string spriteName(const GameObject* o) {
    const auto* img = o ? o->getComponent<Image>() : nullptr;
    return img && img->sprite ? img->sprite->name() : "";
}

// A panel on the screen: how to reach it from a fresh program on a data folder.
struct Panel {
    const char* name;
    std::function<std::unique_ptr<lab::Session>(const DataDir&, int language)> open;
};

std::unique_ptr<lab::Session> map(const DataDir& dir, int language, const std::string& difficulty = "classic") {
    support::writeData(dir, 0, 2, true);
    support::writePref(dir, language);
    auto s = support::startProgram(dir, 3, difficulty);
    s->run(2);
    return s;
}

DifficultyChooser* chooser(lab::Session& s) {
    GameObject* o = s.scene()->findObject("DifficultyChooser");
    return o ? o->getComponent<DifficultyChooser>() : nullptr;
}

std::unique_ptr<lab::Session> battle(const DataDir& dir, int language) {
    support::writePref(dir, language);
    lab::Options o;
    o.sub = 1;
    o.seed = 5;
    o.language = language;
    o.dataDir = dir.path.string();
    auto s = std::make_unique<lab::Session>(o);
    s->run(2);
    return s;
}

// A map with a saved battle on offer: the first wave of a battle beaten, its checkpoint kept.
std::unique_ptr<lab::Session> mapWithSavedBattle(const DataDir& dir, int language) {
    {
        auto b = battle(dir, language);
        for (int i = 0; i < 120 && !files::exists(checkpoint::filePath()); ++i) {
            const std::vector<EnemyUnit*> enemies = CommonData::instance->enemyUnitsAll;
            for (EnemyUnit* e : enemies) e->reduceHP(e->HP);
            b->run(1);
        }
        EXPECT_TRUE(files::exists(checkpoint::filePath()));
    }
    return map(dir, language);
}

void press(lab::Session& s, const std::string& name) {
    EXPECT_TRUE(s.press(name)) << name;
    s.run(2);
}

const Panel kPanels[] = {
    {"story",
     [](const DataDir& d, int l) {
         support::writePref(d, l);
         auto s = support::startProgram(d, 3, "classic");
         for (int i = 0; i < 6; ++i) s->tap({540, 1170}, false), s->run(40);
         return s;
     }},
    {"tutorial",
     [](const DataDir& d, int l) {
         support::writePref(d, l);
         lab::Options o;
         o.tutor = true;
         o.language = l;
         o.dataDir = d.path.string();
         auto s = std::make_unique<lab::Session>(o);
         s->run(2);
         press(*s, "tutorProcessor");
         return s;
     }},
    {"checkpointNotice",
     [](const DataDir& d, int l) {
         support::writeRaw(d.file(checkpoint::kFileName), "{\"cut");
         return map(d, l);
     }},
    {"loading",
     [](const DataDir& d, int l) {
         support::writePref(d, l);
         lab::Options o;
         o.scene = "loading";
         o.language = l;
         o.dataDir = d.path.string();
         auto s = std::make_unique<lab::Session>(o);
         s->run(2);
         return s;
     }},
    {"map",
     [](const DataDir& d, int l) {
         auto s = map(d, l);
         // After a lost battle: the hint under the selectors.
         Settings::values.showDifficultyHint = true;
         chooser(*s)->updateTexts();
         return s;
     }},
    {"mapRelaxed", [](const DataDir& d, int l) { return map(d, l, "relaxed"); }},
    {"mapSettings",
     [](const DataDir& d, int l) {
         auto s = map(d, l);
         press(*s, "settingsButton");
         return s;
     }},
    {"difficultyQuestion", [](const DataDir& d, int l) { return map(d, l, ""); }},
    {"codexHeroes",
     [](const DataDir& d, int l) {
         auto s = map(d, l);
         press(*s, "codexButton");
         return s;
     }},
    {"codexMonsters",
     [](const DataDir& d, int l) {
         auto s = map(d, l);
         press(*s, "codexButton");
         press(*s, "codexTabMonsters");
         return s;
     }},
    {"codexMonstersVillage3",
     [](const DataDir& d, int l) {
         auto s = map(d, l);
         press(*s, "codexButton");
         press(*s, "codexTabMonsters");
         press(*s, "codexNext");
         press(*s, "codexNext");
         return s;
     }},
    {"codexBosses",
     [](const DataDir& d, int l) {
         auto s = map(d, l);
         press(*s, "codexButton");
         press(*s, "codexTabBosses");
         press(*s, "codexNext");
         return s;
     }},
    {"replaysList",
     [](const DataDir& d, int l) {
         auto s = map(d, l);
         // The longest rows: endless, Relaxed, left at a high wave after an hour; and the longest
         // notice, the one past the bound of stars.
         replay::ReplayData r;
         r.gameVersion = replay::thisGameVersion();
         r.subLocation = 2;
         r.difficulty = Difficulty::Relaxed;
         r.endless = true;
         r.waveReached = 188;
         r.wavesInBattle = 22;
         r.frames = 60 * 60 * 59 + 59 * 60;
         for (int i = 0; i <= replay::store::kMaxStarred; ++i) {
             r.startedAt = 1798848000 + i;
             const std::string saved = replay::store::save(r);
             if (i > 0) replay::store::setStarred(saved, true);
         }
         press(*s, "replaysButton");
         ReplayList::instance->scrollTo(1000);
         ReplayList::instance->toggleStar(ReplayList::instance->firstShown() + ReplayList::kRowsShown - 1);
         s->run(1);
         return s;
     }},
    {"continueCard", [](const DataDir& d, int l) { return mapWithSavedBattle(d, l); }},
    {"abandonQuestion",
     [](const DataDir& d, int l) {
         auto s = mapWithSavedBattle(d, l);
         press(*s, "abandonBattleButton");
         return s;
     }},
    {"battle", [](const DataDir& d, int l) { return battle(d, l); }},
    {"megaAttackBubble",
     [](const DataDir& d, int l) {
         auto s = battle(d, l);
         for (const auto& root : s->scene()->roots())
             if (auto* hint = root->getComponent<MegaAttackHint>()) hint->show();
         s->run(1);
         return s;
     }},
    {"pausePanel",
     [](const DataDir& d, int l) {
         auto s = battle(d, l);
         press(*s, "pauseButton");
         return s;
     }},
    {"restartQuestion",
     [](const DataDir& d, int l) {
         auto s = battle(d, l);
         press(*s, "pauseButton");
         press(*s, "restartButton");
         return s;
     }},
    {"battleSettings",
     [](const DataDir& d, int l) {
         auto s = battle(d, l);
         press(*s, "pauseButton");
         press(*s, "settingsButton");
         return s;
     }},
    {"report",
     [](const DataDir& d, int l) {
         auto s = battle(d, l);
         GameController::instance->EndGame(false);
         s->run(150);
         return s;
     }},
    {"dailyReport",
     [](const DataDir& d, int l) {
         // The longest date of the year beside an earlier day, the day's best a win.
         files::setPersistentDataPath(d.path.string());
         daily::Book book;
         daily::apply(book, "2027-09-29", {true, 22, 22, 5999000, 10});
         daily::apply(book, "2027-09-30", {false, 188, 222, 5999000, 10});
         daily::write(book);
         support::writePref(d, l);
         lab::Options o;
         o.language = l;
         o.dataDir = d.path.string();
         o.date = "2027-09-30";
         o.daily = true;
         auto s = std::make_unique<lab::Session>(o);
         s->run(2);
         GameController::instance->EndGame(false);
         s->run(150);
         return s;
     }},
};

struct Case {
    int language;
    Window window;
};

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, EveryPanelsLabelsKeepInsideTheirBoxesAtTheirOwnSize) {
    const Case& c = GetParam();
    // One screen pixel in canvas pixels: what rounding may move a line by.
    const float px = 1080.0f / static_cast<float>(c.window.w);
    for (const Panel& panel : kPanels) {
        SCOPED_TRACE(panel.name);
        DataDir dir;
        auto s = panel.open(dir, c.language);
        ASSERT_NE(s->scene(), nullptr);
        std::unique_ptr<Renderer> r = Renderer::openOffscreen(c.window.w, c.window.h);
        ASSERT_NE(r, nullptr);
        r->recordTexts(true);
        r->draw(*s->scene());
        std::vector<DrawnText> texts;
        for (const DrawnText& t : r->drawnTexts())
            if (t.object && t.text != "\u25BC" && t.text != "\u25B2") texts.push_back(t);  // not the selectors' arrows
        EXPECT_FALSE(texts.empty());
        std::vector<Image*> images;
        for (const auto& root : s->scene()->roots()) root->getComponentsInChildren(images);

        for (const DrawnText& t : texts) {
            const std::string who = path(t.object) + " \"" + t.text + "\" ink " + str(t.ink);
            EXPECT_TRUE(inside(t.ink, t.box, px)) << who << " leaves its box " << str(t.box);
            EXPECT_GE(t.narrowed, 0.9f) << who << " squeezed to fit";
            // Inside every picture it stands on, and within a scroll's border.
            for (const GameObject* up = t.object; up; up = up->parent()) {
                const auto* img = up->getComponent<Image>();
                if (!img || !img->sprite || !up->getComponent<UIRect>()) continue;
                Rect room = up->getComponent<UIRect>()->rect();
                if (auto it = kInsideOf.find(spriteName(up)); it != kInsideOf.end()) room = part(room, it->second);
                EXPECT_TRUE(inside(t.ink, room, px)) << who << " passes " << path(up) << " " << str(room);
            }
            for (const Image* img : images) {
                if (!img->gameObject()->activeInHierarchy()) continue;
                // A table's row stripe holds a row's texts whole, or none of them.
                if (spriteName(img->gameObject()) == "table_band" &&
                    canvasOf(img->gameObject()) == canvasOf(t.object)) {
                    const Rect band = img->gameObject()->getComponent<UIRect>()->rect();
                    EXPECT_TRUE(!overlap(t.ink, band) || inside(t.ink, band, px))
                        << who << " crosses the row stripe " << path(img->gameObject()) << " " << str(band);
                }
                auto it = kKeepOut.find(spriteName(img->gameObject()));
                if (it == kKeepOut.end() || canvasOf(img->gameObject()) != canvasOf(t.object)) continue;
                const Rect keep = part(img->gameObject()->getComponent<UIRect>()->rect(), it->second);
                EXPECT_FALSE(overlap(t.ink, keep)) << who << " runs over the picture of " << path(img->gameObject());
            }
        }
        // Texts of one canvas never run into each other.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (canvasOf(texts[i].object) == canvasOf(texts[j].object)) {
                    EXPECT_FALSE(overlap(texts[i].ink, texts[j].ink))
                        << path(texts[i].object) << " \"" << texts[i].text << "\" " << str(texts[i].ink)
                        << " runs into " << path(texts[j].object) << " \"" << texts[j].text << "\" "
                        << str(texts[j].ink);
                }
        // A scroll's buttons stay on its parchment.
        std::vector<Button*> buttons;
        for (const auto& root : s->scene()->roots()) root->getComponentsInChildren(buttons);
        for (const Button* b : buttons) {
            const GameObject* o = b->gameObject();
            if (!o->activeInHierarchy()) continue;
            for (const GameObject* up = o->parent(); up; up = up->parent())
                if (spriteName(up) == "message_panel") {
                    const Rect parchment = part(up->getComponent<UIRect>()->rect(), kParchment);
                    EXPECT_TRUE(inside(o->getComponent<UIRect>()->rect(), parchment, 0.0f))
                        << path(o) << " " << str(o->getComponent<UIRect>()->rect()) << " sticks out of " << path(up)
                        << " " << str(parchment);
                }
        }
    }
}

// The open codex covers the map whole: between and beside its tabs nothing of the map's title or
// selectors shows through.
TEST(CodexOverTheMap, HidesEveryTextOfTheMap) {
    DataDir dir;
    auto s = map(dir, 1);
    press(*s, "codexButton");
    std::unique_ptr<Renderer> r = Renderer::openOffscreen(448, 972);
    ASSERT_NE(r, nullptr);
    r->recordTexts(true);
    r->draw(*s->scene());
    const GameObject* codexCanvas = s->scene()->findObject("codexCanvas");
    ASSERT_NE(codexCanvas, nullptr);
    std::vector<Image*> covers;
    codexCanvas->getComponentsInChildren(covers);
    std::erase_if(
        covers, [](const Image* i) { return !i->gameObject()->activeInHierarchy() || i->sprite || i->color.a < 1.0f; });
    int mapTexts = 0;
    for (const DrawnText& t : r->drawnTexts()) {
        if (!t.object || canvasOf(t.object) != s->scene()->findObject("gameCanvas")) continue;
        ++mapTexts;
        bool hidden = false;
        for (const Image* c : covers)
            hidden = hidden || inside(t.ink, c->gameObject()->getComponent<UIRect>()->rect(), 0);
        EXPECT_TRUE(hidden) << path(t.object) << " \"" << t.text << "\" shows through the codex";
    }
    EXPECT_GT(mapTexts, 0);
}

// Every text of every panel, in each language, stands at 12 CSS px or more on the phone. Prints
// each panel's smallest text: the figure to watch when a panel changes.
class PhoneTexts : public ::testing::TestWithParam<int> {};

TEST_P(PhoneTexts, EveryTextIsAtLeastTwelvePixelsHigh) {
    const int language = GetParam();
    const float cssPerCanvas = std::min(kPhone.w / 1080.0f, kPhone.h / 2340.0f);
    for (const Panel& panel : kPanels) {
        SCOPED_TRACE(panel.name);
        DataDir dir;
        auto s = panel.open(dir, language);
        ASSERT_NE(s->scene(), nullptr);
        std::unique_ptr<Renderer> r = Renderer::openOffscreen(kPhone.w, kPhone.h);
        ASSERT_NE(r, nullptr);
        r->recordTexts(true);
        r->draw(*s->scene());
        const DrawnText* smallest = nullptr;
        for (const DrawnText& t : r->drawnTexts()) {
            if (!t.object || !t.object->activeInHierarchy()) continue;
            const float px = t.emCanvas * cssPerCanvas;
            EXPECT_GE(px, kSmallestPhonePx - 0.05f) << path(t.object) << " \"" << t.text << "\" at " << px << " px";
            if (!smallest || t.emCanvas < smallest->emCanvas) smallest = &t;
        }
        ASSERT_NE(smallest, nullptr);
        std::printf("%-22s %.1f px  %s \"%s\"\n", panel.name, smallest->emCanvas * cssPerCanvas,
                    path(smallest->object).c_str(), smallest->text.substr(0, 40).c_str());
    }
}

std::string languageName(const ::testing::TestParamInfo<int>& info) {
    const char* languages[] = {"English", "Russian", "Spanish"};
    return languages[info.param];
}

INSTANTIATE_TEST_SUITE_P(Languages, PhoneTexts, ::testing::Values(0, 1, 2), languageName);

std::vector<Case> everyCase() {
    std::vector<Case> out;
    for (int language : {0, 1, 2})
        for (const Window& w : kWindows) out.push_back({language, w});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const char* languages[] = {"English", "Russian", "Spanish"};
    return std::string(languages[info.param.language]) + "_" + info.param.window.name;
}

INSTANTIATE_TEST_SUITE_P(Panels, Layout, ::testing::ValuesIn(everyCase()), caseName);

}  // namespace
