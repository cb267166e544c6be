// The share card as an editor would have set it up, in a scene of its own that is drawn once into
// a picture: the card's art in the middle of the reference canvas, the title on its ribbon, the
// date and the village, the result (with the stars of a win), the time and the fire tiles' lives,
// and the replay's code on its plate. Only the card's part of the canvas is written.
#include <string>

#include "daily/DailyReport.h"
#include "daily/DailyTexts.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "records/Records.h"
#include "report/ReportTexts.h"
#include "scenes/DailyParts.h"
#include "scenes/SceneKit.h"
#include "settings/SettingsTexts.h"

namespace scenes {
namespace {
const Color kInk{0.27f, 0.16f, 0.08f, 1.0f};
const Color kInkSoft{0.42f, 0.28f, 0.16f, 1.0f};
const Color kLight{1.0f, 0.97f, 0.88f, 1.0f};
const Color kWin{0.22f, 0.5f, 0.16f, 1.0f};
const Color kLoss{0.66f, 0.18f, 0.12f, 1.0f};
const Color kGold{1.0f, 0.86f, 0.35f, 1.0f};

TextLabel* line(GameObject* parent, const std::string& name, const std::string& text, float size, float y, Color c,
                bool bold, bool outline = false) {
    TextLabel* t = uiText(parent, name, text, size, kTop, kCenter, {0, y}, {900, size * 1.4f}, c);
    t->bold = bold;
    t->outline = outline;
    return t;
}

void buildCard(Scene& scene, const daily::Card& card) {
    GameObject* cam = scene.createObject("Main Camera");
    auto* camera = cam->addComponent<Camera>();
    camera->background = {0.16f, 0.1f, 0.06f, 1.0f};
    scene.mainCamera = camera;
    GameObject* canvas = makeCanvas(scene, "CardCanvas", 0);
    Image* art = uiImage(canvas, "ShareCard", "share_card", kCenter, kCenter, {0, 0},
                         {static_cast<float>(kCardW), static_cast<float>(kCardH)});
    GameObject* c = art->gameObject();
    line(c, "title", dailyText::dailyBattle(), 62, -290, kLight, true, true);
    line(c, "date", dailyText::date(card.date), 50, -410, kInk, true);
    line(c, "village",
         reportText::villageName(card.village) + " \u00B7 " + settingsText::difficultyName(Difficulty::Classic), 40,
         -480, kInkSoft, false);
    const daily::Result& r = card.result;
    const std::string outcome = r.won ? dailyText::victory() : dailyText::waveOf(r.waveReached, r.wavesInBattle);
    line(c, "outcome", outcome, 104, -640, r.won ? kWin : kLoss, true);
    const int stars = records::starsFor(r.won, r.fireLives);
    for (int k = 0; k < records::kMaxStars && r.won; ++k) {
        Image* s = uiImage(c, "star" + std::to_string(k), k < stars ? "star_full" : "star_empty", kTop, kCenter,
                           {150.0f * static_cast<float>(k - 1), k == 1 ? -770.0f : -750.0f}, {120, 120});
        s->preserveAspect = true;
    }
    line(c, "timeAndLives", dailyText::clock(r.timeMs) + "   \u2665 " + std::to_string(r.fireLives), 60,
         r.won ? -860 : -800, kInk, true);
    line(c, "codeCaption", dailyText::replayCode(), 34, -1030, kGold, true);
    TextLabel* code = line(c, "code", card.code, 92, -1115, kLight, true, true);
    code->fontSize = 92;
    line(c, "game", "Orvel", 40, -1232, kInkSoft, true);
}
}  // namespace

bool writeShareCard(const daily::Card& card, const std::string& path, std::string* problem) {
    Scene scene(-1, "ShareCard");
    buildCard(scene, card);
    scene.start();
    const Rect part{0.0f, (2340.0f - kCardH) * 0.5f, static_cast<float>(kCardW), static_cast<float>(kCardH)};
    return writeScenePicture(scene, part, path, problem);
}

}  // namespace scenes
