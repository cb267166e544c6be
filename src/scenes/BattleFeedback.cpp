// The battle's record and its hit feedback: the damage numbers live on a canvas of their own
// under the battle's canvas, so the panel, the alerts and the messages are drawn over them.
#include <string>

#include "feedback/HitFeedback.h"
#include "report/BattleRecord.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {
constexpr int kNumberLabels = 40;  // numbers on screen at most; more hits merge into them
}

void buildFeedback(BattleBuild& b) {
    auto* record = b.scene.createObject("BattleRecord")->addComponent<BattleRecord>();
    record->waves = b.waves;
    b.record = record;

    GameObject* canvas = makeCanvas(b.scene, "DamageNumbersCanvas", -1);
    b.damageNumbers = canvas;
    auto* feedback = b.scene.createObject("HitFeedback")->addComponent<HitFeedback>();
    feedback->canvasScaler = canvas->getComponent<CanvasScaler>();
    for (int i = 0; i < kNumberLabels; ++i) {
        TextLabel* label =
            uiText(canvas, "DamageNumber" + std::to_string(i), "", 44, kBottomLeft, kCenter, {0, 0}, {240, 64});
        label->bold = true;
        label->gameObject()->setActive(false);
        feedback->numberLabels.push_back(label);
    }
}

}  // namespace scenes
