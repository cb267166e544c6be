// The battle's tips: a canvas of their own under the report's, a small plate with the tip's
// words and a close button, a pointer at what the tip names; and on the report, the plate that
// suggests a tip after losses.
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"
#include "tips/BattleTips.h"

namespace scenes {

namespace {
const Color kInk{0.27f, 0.16f, 0.08f, 1.0f};

TextLabel* tipText(GameObject* plate, Vec2 at, Vec2 box, float size) {
    TextLabel* t = uiText(plate, "Text", "", size, kLeft, {0, 0.5f}, at, box, kInk);
    t->outline = false;
    t->bold = true;
    t->align = TextLabel::Align::Left;
    return t;
}
}  // namespace

void buildTips(BattleBuild& b) {
    // Under the report (4) and the pause panel (5): a tip never shows with either.
    GameObject* canvas = makeCanvas(b.scene, "TipsCanvas", 3);
    auto* tips = canvas->addComponent<BattleTips>();
    tips->waves = b.waves;

    GameObject* root = uiObject(canvas, "Tip", kBottomLeft, kBottomLeft, {0, 0}, {1080, 2340});
    tips->plate = root;
    Image* plate = uiImage(root, "TipPlate", "tip_plate", kBottomLeft, kCenter, {540, 1170}, {900, 300});
    plate->raycastTarget = true;
    tips->plateRect = plate->gameObject()->getComponent<UIRect>();
    tips->text = tipText(plate->gameObject(), {180, 0}, {620, 250}, 40);
    uiButton(plate->gameObject(), "tipCloseButton", "button_close", kTopRight, kCenter, {-20, -20}, {110, 110},
             [tips] { tips->close(); });
    tips->pointer = uiImage(root, "TipPointer", "tip_pointer", kBottomLeft, {0.5f, 0.0f}, {0, 0}, {90, 120})
                        ->gameObject()
                        ->getComponent<UIRect>();

    // On the report, below its sheet.
    if (GameObject* report = b.scene.findObject("ReportCanvas/BattleReport")) {
        Image* line = uiImage(report, "reportTip", "tip_plate", kBottom, {0.5f, 0.0f}, {0, 40}, {900, 280});
        tips->reportTip = line->gameObject();
        tips->reportTipText = tipText(line->gameObject(), {180, 0}, {660, 250}, 36);
    }
}

}  // namespace scenes
