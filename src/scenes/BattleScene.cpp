// The battle scene as an editor would have set it up: camera, shared state, controller, pools,
// the canvas with the lower panel, the message panel and the tutorial objects, and the
// controller's audio sources. The subsystems add their templates (BattleParts.h).
#include "battle/CommonData.h"
#include "flow/GameAnalitics.h"
#include "battle/GameController.h"
#include "checkpoint/BattleCheckpoint.h"
#include "daily/DailyBattle.h"
#include "records/BattleOutcome.h"
#include "settings/DifficultyHint.h"
#include "settings/Settings.h"
#include "enemies/AttackWaves.h"
#include "pools/EnemyPull.h"
#include "pools/ObjectPuller.h"
#include "scenes/BattleParts.h"
#include "scenes/DailyParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "tutorial/TutorPointerBob.h"

namespace scenes {
namespace {

// The lower panel: 300 canvas px tall at the bottom edge. Its top edge sets the shot lines at
// about y = ±19.3 world units (26 − 300 / 2340 × 52).
constexpr float kPanelHeight = 300.0f;
const Color kLabel{1.0f, 0.97f, 0.88f, 1.0f};
const Color kCost{0.62f, 0.86f, 1.0f, 1.0f};

void buildLowerPanel(BattleBuild& b, GameController* gc) {
    Image* panel = uiImage(b.canvas, "LowerPanel", "panel", kBottom, {0.5f, 0.0f}, {0, 0}, {1080, kPanelHeight});
    panel->raycastTarget = true;
    gc->lowerPanelRect = panel->gameObject()->getComponent<UIRect>();
    GameObject* p = panel->gameObject();

    // Mana: the energy counter, left.
    GameObject* mana = uiObject(p, "Mana", kBottomLeft, {0.5f, 0.5f}, {95, 150}, {170, 200});
    uiImage(mana, "Plate", "label_plate", kCenter, kCenter, {0, -40}, {170, 64});
    uiImage(mana, "Icon", "icon_mana", kCenter, kCenter, {0, 40}, {100, 100});
    gc->energyText = uiText(mana, "EnergyText", "0", 46, kCenter, kCenter, {0, -40}, {170, 64}, kCost);

    // Summon and build: a face, an icon and the cost label inside.
    auto costButton = [&](const std::string& name, const std::string& icon, float x, std::function<void()> click) {
        Button* btn = uiButton(p, name, "button", kBottomLeft, {0.5f, 0.5f}, {x, 150}, {128, 150}, std::move(click));
        uiImage(btn->gameObject(), "Icon", icon, kCenter, kCenter, {0, 22}, {92, 92});
        uiText(btn->gameObject(), "Cost", "0", 40, kCenter, kCenter, {0, -46}, {128, 50}, kCost);
        return btn;
    };
    gc->addUnitButton = costButton("addUnitButton", "icon_summon", 255, [gc] { gc->addNewUnit(); });
    gc->addCastleTileButton =
        costButton("addCastleTileButton", "icon_build", 385, [gc] { gc->addNewCastleTile(false); });

    // Five power-up buttons, one per hero slot, right.
    for (int slot = 0; slot < 5; ++slot) {
        const float x = 521.0f + 122.0f * static_cast<float>(slot);
        Button* btn = uiButton(p, "powerUpButton" + std::to_string(slot), "button", kBottomLeft, {0.5f, 0.5f}, {x, 150},
                               {116, 150}, [gc, slot] { gc->poweUpUnits(slot); });
        Image* pic = uiImage(btn->gameObject(), "Picture", "", kCenter, kCenter, {0, 18}, {100, 100});
        TextLabel* cost = uiText(btn->gameObject(), "Cost", "100", 36, kCenter, kCenter, {0, -48}, {116, 44}, kCost);
        gc->powerUpButtonsList.push_back(btn);
        gc->powerUpButtonsListImg.push_back(pic);
        gc->powerUpButtonTextsList.push_back(cost);
    }
}

void buildMegaAttack(BattleBuild& b, GameController* gc) {
    // Top-right corner: the mega-attack button showing the hero type it fires, its charge slider
    // and the number of attacks ready.
    GameObject* holder = uiObject(b.canvas, "MegaAttack", kTopRight, {1, 1}, {-10, -10}, {520, 200});
    uiImage(holder, "Frame", "button_round", kRight, {1, 0.5f}, {0, 0}, {190, 190});
    Button* mega =
        uiButton(holder, "bonusHitButton", "", kRight, {1, 0.5f}, {-28, 0}, {134, 134}, [gc] { gc->bonusHit(); });
    gc->bonusHitButton = mega;
    mega->setInteractable(false);

    GameObject* sliderObj = uiObject(holder, "bonusFillSlider", kRight, {1, 0.5f}, {-200, -10}, {300, 40});
    uiImage(sliderObj, "Background", "slider_back", kCenter, kCenter, {0, 0}, {300, 40});
    Image* fill =
        uiImage(sliderObj, "Fill", "slider_fill", kLeft, {0, 0.5f}, {0, 0}, {300, 40}, {1.0f, 0.78f, 0.25f, 1.0f});
    auto* slider = sliderObj->addComponent<Slider>();
    slider->fillImage = fill;
    gc->bonusFillSlider = slider;

    uiImage(holder, "ReadyPlate", "label_plate", kRight, {1, 0.5f}, {-10, -70}, {90, 56});
    gc->bonusHitsAvailableTMP =
        uiText(holder, "bonusHitsAvailableTMP", "0", 38, kRight, {1, 0.5f}, {-10, -70}, {90, 56}, kLabel);
}

void buildMessagePanel(BattleBuild& b, GameController* gc) {
    Image* panel = uiImage(b.canvas, "messagePanel", "message_panel", kCenter, kCenter, {0, 120}, {900, 520});
    panel->raycastTarget = true;
    gc->messagePanel = panel->gameObject();
    gc->messagePanleText =
        uiText(panel->gameObject(), "messagePanleText", "", 86, kCenter, kCenter, {0, 70}, {820, 220});
    gc->messagePanleText->bold = true;
    Button* back = uiButton(panel->gameObject(), "backToMenuButton", "button_wide", kBottom, {0.5f, 0.5f}, {0, 145},
                            {420, 140}, [gc] { gc->backToMenu(); });
    uiImage(back->gameObject(), "Icon", "icon_map", kCenter, kCenter, {0, 0}, {90, 90});
    gc->messagePanel->setActive(false);
}

void buildTutorialObjects(BattleBuild& b, GameController* gc) {
    // The script gives each pointer a few fixed positions. Each pointer hangs from a frame pinned
    // near the controls it shows, so that those positions put its tip on our buttons: the mana
    // counter, summon and build (down-left), the lower wave alert (down), the last power-up
    // (down-right) and the mega-attack ring (up). The pivot is the tip, the frame taps with it.
    auto pointer = [&](const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 frameOffset, Vec2 tip,
                       Vec2 direction, GameObject*& go, UIRect*& rect) {
        GameObject* frame = uiObject(b.canvas, name + "Frame", anchor, anchor, frameOffset, {0, 0});
        frame->addComponent<TutorPointerBob>()->direction = direction;
        Image* img = uiImage(frame, name, sprite, anchor, tip, {0, 0}, {150, 150});
        go = img->gameObject();
        rect = go->getComponent<UIRect>();
        go->setActive(false);
    };
    const float diag = 0.7071f;
    pointer("tutorPointerDownLeft", "pointer_down_left", kBottomLeft, {42, 60}, {0, 0}, {-diag, -diag},
            gc->tutorPointerDownLeft, gc->tutorPointerDownLeftRawImage);
    pointer("tutorPointerDownRight", "pointer_down_right", kBottomRight, {22, 36}, {1, 0}, {diag, -diag},
            gc->tutorPointerDownRight, gc->tutorPointerDownRightRawImage);
    pointer("tutorPointerUp", "pointer_up", kTopRight, {16, -27}, {0.5f, 1}, {0, 1}, gc->tutorPointerUp,
            gc->tutorPointerUPRawImage);
    pointer("tutorPointerDownCenter", "pointer_down", kBottomLeft, {204, 120}, {0.5f, 0}, {0, -1},
            gc->tutorPointerDownCenter, gc->tutorPointerDownCenterRawImage);

    // The message box sits in the free strip between the lower panel and the lower castle row,
    // in both of the script's positions; its OK button hangs from its lower edge.
    GameObject* messageFrame = uiObject(b.canvas, "tutorMessageFrame", kCenter, kCenter, {0, -189}, {0, 0});
    Image* box = uiImage(messageFrame, "tutorMessageGO", "message_box", kCenter, kCenter, {0, -350}, {860, 200});
    box->raycastTarget = true;
    gc->tutorMessageGO = box->gameObject();
    gc->tutorMessageRawImage = box->gameObject()->getComponent<UIRect>();
    gc->tutorMessageText = uiText(box->gameObject(), "tutorMessageText", "", 52, kCenter, kCenter, {0, 10}, {790, 150});
    Button* ok = uiButton(box->gameObject(), "tutorMessageOkButton", "button_ok", kBottom, {0.5f, 0.5f}, {0, 0},
                          {220, 110}, [gc] { gc->tutorProcessor(); });
    gc->tutorMessageOkButton = ok->gameObject();
    gc->tutorMessageGO->setActive(false);

    // Above the upper castle row, clear of the heroes being merged and of the upper alert.
    Image* merge = uiImage(b.canvas, "MergeTutorPanel", "merge_panel", kCenter, kCenter, {0, 530}, {700, 300});
    gc->MergeTutorPanel = merge->gameObject();
    gc->MergeTutorPanel->setActive(false);
}

void buildAudio(GameController* gc) {
    GameObject* a = gc->gameObject()->addChild("Audio");
    gc->unitShot = addAudio(a, "unitShot", 0.35f);
    gc->attackHorn = addAudio(a, "attackHorn", 0.8f);
    gc->victoryHorn = addAudio(a, "victoryHorn", 0.9f);
    gc->unitPut = addAudio(a, "unitPut");
    gc->towerPut = addAudio(a, "towerPut");
    gc->towerDamage = addAudio(a, "towerDamage", 0.7f);
    gc->cityDamage = addAudio(a, "cityDamage");
    gc->powerUp = addAudio(a, "powerUp");
    gc->FrostWizardMega = addAudio(a, "FrostWizardMega");
    gc->FrostWizardMegaScream = addAudio(a, "FrostWizardMegaScream");
    gc->FrostElfMega = addAudio(a, "FrostElfMega");
    gc->FireWizardMega = addAudio(a, "FireWizardMega");
    gc->FireWizardMegaScream = addAudio(a, "FireWizardMegaScream");
    gc->FireElfMega = addAudio(a, "FireElfMega");
    gc->CommonMega = addAudio(a, "CommonMega");
    for (int i = 0; i < 4; ++i)
        gc->regularMonsterSound.push_back(addAudio(a, "regularMonsterSound" + std::to_string(i), 0.6f));
    for (int i = 0; i < 2; ++i) gc->MiniBossSound.push_back(addAudio(a, "MiniBossSound" + std::to_string(i), 0.8f));
    for (int i = 0; i < 3; ++i) gc->FinalBossSound.push_back(addAudio(a, "FinalBossSound" + std::to_string(i)));
    gc->BossDeath = addAudio(a, "BossDeath");
    gc->MiddleMonsterDeath = addAudio(a, "MiddleMonsterDeath", 0.6f);
    gc->LittleMonsterDeath = addAudio(a, "LittleMonsterDeath", 0.5f);
}

}  // namespace

void buildBattle(Scene& scene) {
    GameObject* cam = scene.createObject("Main Camera");
    auto* camera = cam->addComponent<Camera>();
    camera->orthographicSize = 26.0f;
    camera->background = {0.16f, 0.22f, 0.13f, 1.0f};
    scene.mainCamera = camera;

    // The logger normally arrives with the map; a battle opened directly brings its own (a second
    // copy removes itself).
    scene.createObject("GameAnalitics")->addComponent<GameAnalitics>();
    // CommonData first: its onCreated must run before the pools' onEnabled reads the battle.
    scene.physics().setLayerMasks(battleLayerMasks());
    auto* cd = scene.createObject("CommonData")->addComponent<CommonData>();
    // The battle the map or the lab chose to continue, else a fresh one at the player's difficulty.
    if (BattleCheckpoint::continuing()) cd->start = {true, BattleCheckpoint::pending->difficulty};
    else cd->start = {false, Settings::battleOverride.value_or(Settings::values.difficulty)};
    GameObject* controllerObj = scene.createObject("GameController");
    auto* gc = controllerObj->addComponent<GameController>();

    BattleBuild b{scene};
    b.controller = gc;
    b.canvas = makeCanvas(scene, "Canvas", 0);
    gc->canvasScaler = b.canvas->getComponent<CanvasScaler>();

    gc->groundSpritesAtlas = Assets::atlas("ground");
    gc->enemyAtlas = Assets::atlas("enemies");
    gc->playerSpriteAtlases = Assets::atlas("heroes");
    gc->playerRangeSpriteAtlases = Assets::atlas("badges");
    gc->castleTileSpriteAtlases = Assets::atlas("castle");
    gc->enemyWallSpriteAtlases = Assets::atlas("walls");

    GameObject* ground = scene.createTemplate("GroundTile");
    addSprite(ground, "ground", "00", sorting::kGround);
    gc->groundTile = ground;

    b.puller = scene.createObject("ObjectPuller")->addComponent<ObjectPuller>();
    b.enemyPull = scene.createObject("EnemyPull")->addComponent<EnemyPull>();

    buildLowerPanel(b, gc);
    buildMegaAttack(b, gc);
    buildCastle(b);
    buildHeroes(b);
    buildEnemies(b);
    buildPreview(b);
    buildCounters(b);
    buildInput(b);
    buildFeedback(b);
    buildMessagePanel(b, gc);
    buildTutorialObjects(b, gc);
    buildPauseControls(b);
    buildReport(b);
    buildDailyReport(b);
    scene.createObject("BattleOutcomeWatch")->addComponent<BattleOutcomeWatch>();
    scene.createObject("DifficultyHint")->addComponent<DifficultyHint>();
    buildTips(b);
    buildReplayParts(b);
    buildReplayFileButtons(b);
    buildAudio(gc);

    // Last, so that it starts after everything it rebuilds a continued battle over and sees each
    // frame's end of the wave scheduler.
    auto* checkpoint = scene.createObject("BattleCheckpoint")->addComponent<BattleCheckpoint>();
    if (GameObject* waves = scene.findObject("AttackWaves")) checkpoint->waves = waves->getComponent<AttackWaves>();
    // The day's battle starts from the day's random state, whatever the build drew before.
    daily::seedBattleScene();
}

}  // namespace scenes
