// The report's stars as an editor would have set them up: three stars astride the sheet's top
// edge, "New best!" on the backdrop above them (or an endless battle's waves beaten in their
// place), and a small rosette left of each row's value that can set a record.
#include <string>

#include "records/ReportStars.h"
#include "report/BattleReport.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {
const Color kGold{1.0f, 0.86f, 0.35f, 1.0f};
const Color kLight{1.0f, 0.97f, 0.88f, 1.0f};

// Rows of the report (as BattleReport fills them): where each sits on the sheet.
constexpr float kFirstRowY = -380.0f;
constexpr float kRowStep = 66.0f;
Image* markOfRow(GameObject* sheet, int row) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(row);
    Image* mark =
        uiImage(sheet, "recordMark" + std::to_string(row), "record_mark", kTopRight, {1, 0.5f}, {-310, y}, {58, 58});
    mark->preserveAspect = true;
    mark->gameObject()->setActive(false);
    return mark;
}
}  // namespace

ReportStars* buildReportStars(Scene& scene, BattleReport* report, GameObject* sheet) {
    auto* view = scene.createObject("ReportStars")->addComponent<ReportStars>();
    view->report = report;
    view->fullStar = Assets::sprite("ui", "star_full");
    view->emptyStar = Assets::sprite("ui", "star_empty");
    for (int k = 0; k < records::kMaxStars; ++k) {
        const float x = 175.0f * static_cast<float>(k - 1);
        Image* star = uiImage(sheet, "reportStar" + std::to_string(k), "star_empty", kTop, kCenter,
                              {x, k == 1 ? 36.0f : 10.0f}, {ReportStars::kStarSize, ReportStars::kStarSize});
        star->preserveAspect = true;
        star->gameObject()->setActive(false);
        view->stars[static_cast<size_t>(k)] = star;
    }
    view->newBest = uiText(sheet, "newBestText", "", 60, kTop, kCenter, {0, 150}, {800, 80}, kGold);
    view->newBest->bold = true;
    view->newBest->gameObject()->setActive(false);
    view->endlessLine = uiText(sheet, "endlessScoreText", "", 62, kTop, kCenter, {0, 40}, {900, 90}, kLight);
    view->endlessLine->bold = true;
    view->endlessLine->gameObject()->setActive(false);
    view->markTime = markOfRow(sheet, 0);
    view->markWave = markOfRow(sheet, 1);
    view->markDestroyed = markOfRow(sheet, 2);
    view->markManaSpent = markOfRow(sheet, 4);
    view->markMergeLevel = markOfRow(sheet, 6);
    return view;
}

}  // namespace scenes
