// The daily battle's section of the report as an editor would have set it up: on the sheet, over
// the harm bars, a lighter inset with the day's title, its best result, the earlier days in rows
// and the share card's button with the line that says where the card went.
#include <string>

#include "daily/DailyReport.h"
#include "report/BattleReport.h"
#include "scenes/BattleParts.h"
#include "scenes/DailyParts.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {
const Color kInk{0.27f, 0.16f, 0.08f, 1.0f};
const Color kInkSoft{0.42f, 0.28f, 0.16f, 1.0f};
const Color kLight{1.0f, 0.97f, 0.88f, 1.0f};

TextLabel* ink(GameObject* parent, const std::string& name, float size, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 box,
               TextLabel::Align align, Color color = kInk) {
    TextLabel* t = uiText(parent, name, "", size, anchor, pivot, at, box, color);
    t->outline = false;
    t->align = align;
    return t;
}
}  // namespace

DailyReport* buildDailyReport(BattleBuild& b) {
    GameObject* canvas = b.scene.findObject("ReportCanvas");
    GameObject* sheet = b.scene.findObject("ReportCanvas/BattleReport/Sheet");
    if (!canvas || !sheet) return nullptr;
    auto* view = b.scene.createObject("DailyReport")->addComponent<DailyReport>();
    view->report = canvas->getComponent<BattleReport>();
    for (const auto& child : sheet->children()) {
        const std::string& n = child->name;
        if (n.rfind("harm", 0) == 0 || n.rfind("heroPicture", 0) == 0) view->hiddenForDaily.push_back(child.get());
    }
    Image* plate = uiImage(sheet, "DailySection", "daily_plate", kTop, {0.5f, 1.0f}, {0, -900}, {860, 596});
    GameObject* p = plate->gameObject();
    view->section = p;
    view->title = ink(p, "dailyTitle", 38, kTopLeft, {0, 1}, {40, -18}, {300, 54}, TextLabel::Align::Left);
    view->title->bold = true;
    view->dateText =
        ink(p, "dailyDate", 32, kTopLeft, {1, 1}, {736, -22}, {396, 48}, TextLabel::Align::Right, kInkSoft);
    view->bestCaption =
        ink(p, "dailyBestCaption", 32, kTop, {0.5f, 1.0f}, {0, -80}, {780, 44}, TextLabel::Align::Left, kInkSoft);
    view->bestLine = ink(p, "dailyBest", 44, kTop, {0.5f, 1.0f}, {0, -124}, {780, 58}, TextLabel::Align::Left);
    view->bestLine->bold = true;
    view->earlierCaption =
        ink(p, "dailyEarlierCaption", 32, kTop, {0.5f, 1.0f}, {0, -198}, {780, 44}, TextLabel::Align::Left, kInkSoft);
    for (int i = 0; i < DailyReport::kEarlierRows; ++i) {
        const float y = -244.0f - 42.0f * static_cast<float>(i);
        view->earlierDates[static_cast<size_t>(i)] = ink(p, "dailyEarlierDate" + std::to_string(i), 32, kTopLeft,
                                                         {0, 1}, {40, y}, {370, 42}, TextLabel::Align::Left);
        view->earlierResults[static_cast<size_t>(i)] = ink(p, "dailyEarlierResult" + std::to_string(i), 32, kTopRight,
                                                           {1, 1}, {-40, y}, {410, 42}, TextLabel::Align::Right);
    }
    Button* share = uiButton(p, "shareCardButton", "button_wide", kTopLeft, kCenter, {210, -426}, {340, 92},
                             [view] { view->share(); });
    uiImage(share->gameObject(), "Icon", "icon_share", kLeft, kCenter, {56, 4}, {66, 66});
    view->shareButton = share;
    view->shareLabel = uiText(share->gameObject(), "Label", "", 34, kCenter, kCenter, {34, 4}, {210, 60}, kLight);
    view->shareLabel->bold = true;
    // Under the button, the whole width: a path takes up to three lines.
    view->savedText =
        ink(p, "cardSavedText", 32, kTopLeft, {0, 1}, {40, -476}, {780, 114}, TextLabel::Align::Left, kInkSoft);
    view->writeCard = writeShareCard;
    share->gameObject()->setActive(false);
    p->setActive(false);
    return view;
}

}  // namespace scenes
