#pragma once
// The battle scene is assembled from parts, one per subsystem, each filling the templates and
// settings its classes need. buildBattle (BattleScene.cpp) creates the shared objects first and
// then calls the parts in this order.
#include <string>

#include "platform/Graphics.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "scenes/BattleLayers.h"

class BattleReport;
class ReportStars;
class GameController;
class ObjectPuller;
class EnemyPull;
class CommonData;
class AttackWaves;
class BattleRecord;

namespace scenes {

struct BattleBuild {
    Scene& scene;
    GameController* controller = nullptr;
    ObjectPuller* puller = nullptr;
    EnemyPull* enemyPull = nullptr;
    GameObject* worldRoot = nullptr;      // nothing; objects of the field are roots
    GameObject* canvas = nullptr;         // the battle's canvas (1080 x 2340 reference)
    AttackWaves* waves = nullptr;         // the wave scheduler, once buildEnemies has made it
    GameObject* alerts = nullptr;         // holder of the two pause alerts (buildEnemies)
    BattleRecord* record = nullptr;       // the battle's record (buildFeedback)
    GameObject* damageNumbers = nullptr;  // the damage numbers' canvas (buildFeedback)
};

// Sorting orders of the field, bottom to top. Castle tiles use 2..8 by row (their own rule).
namespace sorting {
constexpr int kGround = -10;
constexpr int kPlatform = -5;
constexpr int kFireTile = 5;
constexpr int kField = 9;   // fire and frost fields, spike pits
constexpr int kHero = 10;   // + badge 11
constexpr int kEnemy = 12;  // + life bar 13
constexpr int kWall = 14;
constexpr int kShot = 16;
constexpr int kEffect = 20;
constexpr int kAim = 30;
}  // namespace sorting

// A sprite renderer for a sprite of assets/sprites/<folder>/<name>.svg.
SpriteRenderer* addSprite(GameObject* o, const std::string& folder, const std::string& name, int sortingOrder);

// Castle: castle-tile and platform-tile templates, the castle destroy effect, the fire tiles.
void buildCastle(BattleBuild& b);
// Heroes: the ten hero templates, shot templates (slots 0-7), super-hit templates (slots 0-5).
void buildHeroes(BattleBuild& b);
// Enemies: regular-enemy template, destroy effects, mini-boss and final-boss templates, boss
// shot and wall, the wave scheduler with its alerts and waves-left label.
void buildEnemies(BattleBuild& b);
// Input: the drag controller and the aim marker.
void buildInput(BattleBuild& b);
// Time control: the pause and speed buttons in the top bar, the pause panel over a dimmed
// battle and the settings panel it opens; the battle's music.
void buildPauseControls(BattleBuild& b);
// What the player is shown of the battle beyond the rules: the battle's record, the hit
// feedback with its damage numbers (BattleFeedback.cpp).
void buildFeedback(BattleBuild& b);
// The wave of all the waves, the power-up pips, the mega attack's bubble (BattleCounters.cpp).
void buildCounters(BattleBuild& b);
// The wave preview on the pause alerts (BattlePreview.cpp).
void buildPreview(BattleBuild& b);
// The report panel after the end message (BattleReportPanel.cpp).
void buildReport(BattleBuild& b);
// The tips' plate and pointer, and the report's suggestion (BattleTipsPanel.cpp); after the report.
void buildTips(BattleBuild& b);
// The report's Watch replay button; while a replay is watched, its controls over the battle.
void buildReplayParts(BattleBuild& b);
// The page's Download on the report (BattleReplayFiles.cpp).
void buildReplayFileButtons(BattleBuild& b);
// The report's stars, "New best!" and record marks on its sheet (ReportStarsPanel.cpp).
ReportStars* buildReportStars(Scene& scene, BattleReport* report, GameObject* sheet);

}  // namespace scenes
