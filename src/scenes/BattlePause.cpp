// The battle's time control as an editor would have set it up. The pause and speed buttons sit
// in the top bar between the waves-left counter and the mega attack's slider, above the upper
// wave alert; the pause panel dims the battle on a canvas of its own, the settings above it.
#include "battle/GameController.h"
#include "enemies/AttackWaves.h"
#include "feedback/Counters.h"
#include "input/DragController.h"
#include "music/BattleMusic.h"
#include "pause/PauseController.h"
#include "scenes/BattleParts.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingsPanelParts.h"
#include "settings/DifficultyBadge.h"
#include "settings/SettingsPanel.h"

namespace scenes {
namespace {
const Color kTitle{1.0f, 0.93f, 0.72f, 1.0f};
const Color kInk{0.24f, 0.15f, 0.09f, 1.0f};

// A wide button of the pause panel: an icon at its left, its label in the middle.
TextLabel* panelButton(GameObject* panel, const std::string& name, const std::string& face, const std::string& icon,
                       float y, std::function<void()> click) {
    // y runs from the panel's top edge to the button's centre, so it is negative. The callers step
    // by 190, from -370 to -940, which leaves 40 between buttons 150 tall.
    Button* b = uiButton(panel, name, face, kTop, {0.5f, 0.5f}, {0, y}, {600, 150}, std::move(click));
    uiImage(b->gameObject(), "Icon", icon, kLeft, kCenter, {92, 4}, {96, 96});
    // The icon spans 44 to 140 of the button's 600, and the shift of 52 starts the label's box at
    // 152, just clear of it. The text is left empty and the label returned for the controller to
    // hold.
    TextLabel* label = uiText(b->gameObject(), "Label", "", 54, kCenter, kCenter, {52, 6}, {400, 110}, kTitle);
    label->bold = true;
    return label;
}

// An answer of the restart question: an icon at its left, its label beside it.
TextLabel* answerButton(GameObject* card, const std::string& name, const std::string& face, const std::string& icon,
                        float bottom, std::function<void()> click) {
    Button* b = uiButton(card, name, face, kBottom, {0.5f, 0.0f}, {0, bottom}, {560, 120}, std::move(click));
    uiImage(b->gameObject(), "Icon", icon, kLeft, kCenter, {80, 4}, {84, 84});
    TextLabel* label = uiText(b->gameObject(), "Label", "", 42, kCenter, kCenter, {50, 6}, {400, 96}, kTitle);
    label->bold = true;
    return label;
}

template <class T>
T* rootComponent(Scene& scene, const std::string& name) {
    // A missing object gives null instead of a crash here, so the field that takes the result may
    // be null.
    GameObject* o = scene.findObject(name);
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

void buildPauseControls(BattleBuild& b) {
    GameController* gc = b.controller;
    auto* pc = b.scene.createObject("PauseController")->addComponent<PauseController>();
    pc->battleMessagePanel = gc->messagePanel;
    pc->tutorMessageText = gc->tutorMessageText;
    pc->drag = rootComponent<DragController>(b.scene, "DragController");
    pc->waves = rootComponent<AttackWaves>(b.scene, "AttackWaves");
    if (GameObject* badge = b.canvas->find("DifficultyBadge")) pc->badge = badge->getComponent<DifficultyBadge>();
    if (GameObject* plate = b.canvas->find("WaveOfAll")) pc->waveCounter = plate->getComponent<WaveCounter>();

    pc->pauseButton = uiButton(b.canvas, "pauseButton", "button_small", kTopLeft, {0, 1}, {326, -14}, {112, 112},
                               [pc] { pc->pause(); });
    uiImage(pc->pauseButton->gameObject(), "Icon", "icon_pause", kCenter, kCenter, {0, 2}, {70, 70});
    pc->speedButton = uiButton(b.canvas, "speedButton", "button_small", kTopLeft, {0, 1}, {448, -14}, {112, 112},
                               [pc] { pc->cycleSpeed(); });
    pc->speedText =
        uiText(pc->speedButton->gameObject(), "SpeedText", "", 50, kCenter, kCenter, {0, 2}, {100, 80}, kTitle);
    pc->speedText->bold = true;

    GameObject* canvas = makeCanvas(b.scene, "pauseCanvas", 5);
    Image* dim = uiImage(canvas, "pausePanel", "", kCenter, kCenter, {0, 0}, {1080, 2340}, {0.0f, 0.0f, 0.0f, 0.55f});
    dim->raycastTarget = true;
    pc->pausePanel = dim->gameObject();
    Image* frame = uiImage(dim->gameObject(), "PauseFrame", "panel_tall", kCenter, kCenter, {0, 40}, {880, 1200});
    frame->raycastTarget = true;
    GameObject* f = frame->gameObject();
    pc->titleText = uiText(f, "PauseTitle", "", 84, kTop, {0.5f, 1.0f}, {0, -80}, {700, 120}, kInk);
    pc->titleText->bold = true;
    pc->titleText->outline = false;
    pc->resumeText = panelButton(f, "resumeButton", "button_wide", "icon_resume", -370, [pc] { pc->resume(); });
    pc->restartText =
        panelButton(f, "restartButton", "button_wide_wood", "icon_restart", -560, [pc] { pc->askRestart(); });
    pc->mapText = panelButton(f, "mapButton", "button_wide_wood", "icon_map", -750, [pc] { pc->toMap(); });
    pc->settingsText =
        panelButton(f, "settingsButton", "button_wide_wood", "icon_settings", -940, [pc] { pc->openSettings(); });
    pc->pausePanel->setActive(false);

    // The question before a restart, in place of the panel; the scroll's rollers and its border
    // keep the top and bottom sixth, the text and both answers sit inside.
    Image* askDim =
        uiImage(canvas, "restartQuestion", "", kCenter, kCenter, {0, 0}, {1080, 2340}, {0.0f, 0.0f, 0.0f, 0.55f});
    askDim->raycastTarget = true;
    pc->restartQuestion = askDim->gameObject();
    Image* card =
        uiImage(askDim->gameObject(), "restartQuestionCard", "message_panel", kCenter, kCenter, {0, 40}, {920, 820});
    card->raycastTarget = true;
    pc->restartQuestionText =
        uiText(card->gameObject(), "restartQuestionText", "", 46, kTop, {0.5f, 1.0f}, {0, -140}, {700, 240}, kInk);
    pc->restartQuestionText->bold = true;
    pc->restartQuestionText->outline = false;
    pc->restartYesText = answerButton(card->gameObject(), "restartYesButton", "button_wide_red", "icon_restart", 300,
                                      [pc] { pc->restart(); });
    pc->restartNoText = answerButton(card->gameObject(), "restartNoButton", "button_wide", "icon_resume", 160,
                                     [pc] { pc->keepPlaying(); });
    pc->restartQuestion->setActive(false);

    pc->settingsPanel = buildSettingsPanel(b.scene, 6);

    GameObject* music = gc->gameObject()->addChild("Music");
    auto* bm = music->addComponent<BattleMusic>();
    bm->calm = addAudio(music, "battleMusic", 0.0f, true);
    bm->calm->music = true;
    bm->boss = addAudio(music, "bossBattleMusic", 0.0f, true);
    bm->boss->music = true;
    bm->battleMessagePanel = gc->messagePanel;
}

}  // namespace scenes
