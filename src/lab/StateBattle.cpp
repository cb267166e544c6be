// State of the battle core: energy, costs and their labels, platform maps, shot lines, outcome.
#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "lab/Lab.h"
#include "settings/Settings.h"

namespace lab {

namespace {
// The map's key is a position, which JSON cannot use as an object key, so each entry becomes a
// record: a tile at (1, 2) with value 1 gives {"x":1,"y":2,"value":1}. Starting from array() makes
// an empty map print as [] and not null.
nlohmann::json platformMap(const PlatformMap& m) {
    auto out = nlohmann::json::array();
    for (const auto& [pos, value] : m) out.push_back({{"x", pos.x}, {"y", pos.y}, {"value", value}});
    return out;
}
// A null label gives an empty string, so in the output it looks the same as a label with no text.
std::string textOf(const TextLabel* t) { return t ? t->text : std::string(); }
bool interactable(const Button* b) { return b && b->interactable(); }
}  // namespace

// Writes its keys straight into `out` beside whatever is already there. When no battle belongs to
// the session it adds nothing, so a reader must expect the keys to be absent.
void addBattleState(const Session& session, nlohmann::json& out) {
    CommonData* cd = CommonData::instance;
    GameController* gc = GameController::instance;
    Scene* scene = const_cast<Session&>(session).scene();
    // The two instances are global, so being non-null is not enough: both must belong to the scene
    // this session shows, or the state of another scene would be reported as this one's.
    if (!cd || !gc || !scene || cd->scene() != scene || gc->scene() != scene) return;
    out["energy"] = cd->energy;
    out["energyText"] = textOf(gc->energyText);
    out["energyToNextUnitAdd"] = gc->energyToNextUnitAdd;
    out["energyToNextUnitAddTxt"] = textOf(gc->energyToNextUnitAddTxt);
    out["energyToNextCastleTileAdd"] = gc->energyToNextCastleTileAdd;
    out["energyToNextCastleTileAddTxt"] = textOf(gc->energyToNextCastleTileAddTxt);
    out["platformTilesUp"] = platformMap(cd->platformTilesUp);
    out["platformTilesDown"] = platformMap(cd->platformTilesDown);
    auto pts = nlohmann::json::array();
    for (Vec2 p : cd->castlePointsWithNoUnits) pts.push_back({{"x", p.x}, {"y", p.y}});
    out["castlePointsWithNoUnits"] = pts;
    out["topShotLine"] = gc->topShotLine;
    out["bottomShotLine"] = gc->bottomShotLine;
    out["vertScreenSize"] = cd->vertScreenSize;
    out["horisScreenSize"] = cd->horisScreenSize;
    out["gameIsOn"] = gc->gameIsOn;
    out["victory"] = gc->victory;
    out["subLocation"] = cd->subLocation;
    out["difficulty"] = Settings::difficultyName(cd->difficulty);
    out["location"] = cd->location;
    out["playerUnitTypesOnScene"] = cd->playerUnitTypesOnScene;
    out["playerUnitTypesOnScenePowerUpLevel"] = cd->playerUnitTypesOnScenePowerUpLevel;

    nlohmann::json buttons;
    buttons["addUnitButton"] = interactable(gc->addUnitButton);
    buttons["addCastleTileButton"] = interactable(gc->addCastleTileButton);
    buttons["bonusHitButton"] = interactable(gc->bonusHitButton);
    // One entry per button in list order. A null button is kept as false, so the later positions
    // do not shift.
    auto pu = nlohmann::json::array();
    for (const Button* b : gc->powerUpButtonsList) pu.push_back(interactable(b));
    buttons["powerUpButtonsList"] = pu;
    out["interactable"] = buttons;
    out["energyToNextPowerUpList"] = gc->energyToNextPowerUpList;
    auto puText = nlohmann::json::array();
    for (const TextLabel* t : gc->powerUpButtonTextsList) puText.push_back(textOf(t));
    out["powerUpButtonTextsList"] = puText;
    out["bounsHitsAvailable"] = gc->bounsHitsAvailable;
    out["bonusHitsAvailableTMP"] = textOf(gc->bonusHitsAvailableTMP);
    // Without a slider the key is left out altogether, unlike the labels, which fall back to an
    // empty string.
    if (gc->bonusFillSlider)
        out["bonusFillSlider"] = {{"value", gc->bonusFillSlider->value()},
                                  {"maxValue", gc->bonusFillSlider->maxValue()}};
    out["bonusHitSliderMaxValue"] = gc->bonusHitSliderMaxValue;
    out["indexOfNextMegaHitUnit"] = gc->indexOfNextMegaHitUnit;
    // `active` is true only when the panel and its parents are active. The colour is four floats
    // in the order r, g, b, a, or an empty array without a label; both branches build a vector
    // because the conditional needs one common type.
    out["messagePanel"] = {
        {"active", gc->messagePanel && gc->messagePanel->activeInHierarchy()},
        {"text", textOf(gc->messagePanleText)},
        {"color", gc->messagePanleText
                      ? std::vector<float>{gc->messagePanleText->color.r, gc->messagePanleText->color.g,
                                           gc->messagePanleText->color.b, gc->messagePanleText->color.a}
                      : std::vector<float>{}}};
    out["tutorStep"] = gc->tutorStep;
}

// Gives a null JSON value, not an empty object, when there is no battle data or it belongs to
// another scene. Unlike addBattleState it needs no GameController.
nlohmann::json tables(const Session& session) {
    nlohmann::json t;
    CommonData* cd = CommonData::instance;
    if (!cd || cd->scene() != const_cast<Session&>(session).scene()) return t;
    t["indexesForEnemy"] = cd->indexesForEnemy;
    t["speedIndexesForEnemy"] = cd->speedIndexesForEnemy;
    t["indexesForPlayerUnits"] = cd->indexesForPlayerUnits;
    t["indexesSuperHitForPlayerUnits"] = cd->indexesSuperHitForPlayerUnits;
    t["regularEnemyHPBase"] = cd->regularEnemyHPBase;
    t["regularEnemyHPForAllLocations"] = cd->regularEnemyHPForAllLocations;
    t["regularEnemySpeed"] = cd->regularEnemySpeed;
    t["regularEnemyEnergy"] = cd->regularEnemyEnergy;
    t["energyToNextUnitAddStep"] = cd->energyToNextUnitAddStep;
    t["playerUnitTypesOnScene"] = cd->playerUnitTypesOnScene;
    // JSON object keys must be strings, so the numeric wave key is converted: 3 becomes "3". The
    // library's default object sorts keys as text, which puts "10" before "2", so a reader should
    // look waves up by key and not rely on their order. An empty table stays {}.
    auto waves = [](const WaveTable& w) {
        nlohmann::json j = nlohmann::json::object();
        for (const auto& [key, records] : w) j[std::to_string(key)] = records;
        return j;
    };
    t["attackWavesForLocation00"] = waves(cd->attackWavesForLocation00);
    t["attackWavesForLocation01"] = waves(cd->attackWavesForLocation01);
    t["attackWavesForLocation02"] = waves(cd->attackWavesForLocation02);
    return t;
}

}  // namespace lab
