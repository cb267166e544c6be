// State of the app flow: the values that outlive scenes, the map and the story, the loading
// screen, and the two save files as the game would read them.
#include "battle/GameParams.h"
#include "checkpoint/BattleCheckpoint.h"
#include "checkpoint/CheckpointFile.h"
#include "checkpoint/ContinueOffer.h"
#include "flow/Loader.h"
#include "flow/LoaderCallback.h"
#include "flow/MapController.h"
#include "flow/SaveAndLoad.h"
#include "flow/SaveNotices.h"
#include "lab/Lab.h"
#include "platform/Files.h"
#include "platform/Scene.h"
#include "settings/Settings.h"

namespace lab {

namespace {
// The three readers below accept null pointers, so a scene that lacks a part still gives a whole
// report: a missing renderer, or one without a sprite, reads as an empty name.
std::string spriteName(const SpriteRenderer* r) { return r && r->sprite ? r->sprite->name() : std::string(); }
// A null pointer reads as inactive, so the JSON does not tell an absent object from a hidden one.
bool active(const GameObject* o) { return o && o->activeInHierarchy(); }
std::string textOf(const TextLabel* t) { return t ? t->text : std::string(); }

// Object and renderer are tested apart: without a renderer the entry keeps only "active" and an
// empty "sprite", and the keys sortingOrder and color are left out.
nlohmann::json layer(const GameObject* o, const SpriteRenderer* r) {
    nlohmann::json j = {{"active", active(o)}, {"sprite", spriteName(r)}};
    if (r) {
        j["sortingOrder"] = r->sortingOrder;
        j["color"] = {r->color.r, r->color.g, r->color.b, r->color.a};
    }
    return j;
}

// A missing source gives JSON null, which stays distinct from a source that is there but has not
// played (plays 0).
nlohmann::json music(const AudioSource* a) {
    if (!a) return nullptr;
    return {{"playing", a->isPlaying()}, {"plays", a->playCount()}};
}

// Needs a live controller, while its fields may be null. Map values go straight into m; the
// story's values are gathered in s and hung below it.
nlohmann::json mapState(const MapController& mc) {
    nlohmann::json m;
    m["picture"] = spriteName(mc._spriteRenderer);
    m["title"] = textOf(mc.mapNameText);
    m["gameCanvas"] = active(mc.gameCanvas);
    // -1 marks a missing dropdown, so that it is not mistaken for the first choice, 0. The story's
    // dropdown below follows the same rule.
    m["languageDropdown"] = mc.languageDropdown ? mc.languageDropdown->value() : -1;
    m["topBorderForMouseClickDetection"] = mc.topBorderForMouseClickDetection;
    auto points = nlohmann::json::array();
    // A null point still gets an entry, holding just "active": false, so an index in the JSON
    // array is the same index in subLocationPointsOnMap.
    for (const GameObject* p : mc.subLocationPointsOnMap) {
        nlohmann::json j = {{"active", active(p)}};
        if (p) {
            const Vec2 at = p->transform.position();
            j["x"] = at.x;
            j["y"] = at.y;
            auto children = nlohmann::json::array();
            // Children report activeSelf, their own switch, where the point reports
            // activeInHierarchy. A child can therefore read active while its point does not.
            for (const auto& ch : p->children()) children.push_back({{"name", ch->name}, {"active", ch->activeSelf()}});
            j["children"] = children;
        }
        points.push_back(j);
    }
    m["subLocationPointsOnMap"] = points;
    m["comingSoon"] = {{"active", active(mc.comingSoonTextObject)}, {"text", textOf(mc.comingSoonText)}};
    // "notice" is empty when none is shown. The text is read only while the object is active, so
    // words left in a hidden label do not appear; comingSoon above gives its text either way.
    m["saveNotice"] = {{"active", active(mc.saveNoticeObject)},
                       {"notice", mc.saveNoticeShown() ? SaveNotices::name(*mc.saveNoticeShown()) : ""},
                       {"text", active(mc.saveNoticeObject) ? textOf(mc.saveNoticeText) : std::string()}};

    nlohmann::json s;
    s["storyCanvas"] = active(mc.storyCanvas);
    s["storyStep"] = mc.storyStep;
    s["isStoryPictureChangeOn"] = mc.isStoryPictureChangeOn;
    s["storyText"] = textOf(mc.storyText);
    s["storylanguageDropdown"] = mc.storylanguageDropdown ? mc.storylanguageDropdown->value() : -1;
    s["StoryPicture1"] = layer(mc.StoryPicture1, mc.StorySpriteRenderer1);
    s["StoryPicture2"] = layer(mc.StoryPicture2, mc.StorySpriteRenderer2);
    s["StoryParticles"] = active(mc.StoryParticles);
    // The assignment copies s, so a story value set on s after this line would not reach the
    // output.
    m["story"] = s;

    m["music"] = {{"gameMapBackgroundMusic", music(mc.gameMapBackgroundMusic)},
                  {"prosperStoryMusic", music(mc.prosperStoryMusic)},
                  {"evilStoryMusic", music(mc.evilStoryMusic)},
                  {"peopleScreamStoryMusic", music(mc.peopleScreamStoryMusic)},
                  {"mostersScreamStoryMusic", music(mc.mostersScreamStoryMusic)}};
    return m;
}

// The checkpoint file as the map would read it, what the map offers for it, and what the battle
// did with checkpoints.
nlohmann::json checkpointState(Scene& scene) {
    // Reads the file anew on each call, so the values are those on disk at this moment and not
    // those of a running battle.
    const checkpoint::ReadResult r = checkpoint::read();
    // Whatever is neither Loaded nor Refused reads "missing", so a status added to the enum needs
    // a branch here.
    const char* status = r.status == checkpoint::Status::Loaded    ? "loaded"
                         : r.status == checkpoint::Status::Refused ? "refused"
                                                                   : "missing";
    // Named, not pathed: two sessions of one battle in different folders show the same state.
    nlohmann::json c = {{"file", checkpoint::kFileName},
                        {"exists", r.status != checkpoint::Status::Missing},
                        {"status", status},
                        {"asideExists", files::exists(checkpoint::asidePath())}};
    // r.data is used for a loaded file alone. A refused one shows exists true, status "refused"
    // and its problem, but no village, wave or energy.
    if (r.status == checkpoint::Status::Loaded) {
        const checkpoint::WaveOfBattle at = checkpoint::waveOf(r.data);
        c["subLocation"] = r.data.subLocation;
        c["difficulty"] = Settings::difficultyName(r.data.difficulty);
        c["village"] = at.village;
        c["wave"] = at.wave;
        c["of"] = at.of;
        c["energy"] = r.data.energy;
        c["heroes"] = r.data.heroes.size();
        c["castleTiles"] = r.data.castleTiles.size();
    }
    if (r.status == checkpoint::Status::Refused) c["problem"] = r.problem;
    c["pendingContinue"] = BattleCheckpoint::continuing();
    // Each root is asked for both components and there is no early exit, as the offer and the
    // battle's checkpoint may sit on different roots. A scene without one of them simply lacks
    // "map" or "battle".
    for (const auto& root : scene.roots()) {
        if (const auto* offer = root->getComponent<ContinueOffer>()) {
            c["map"] = {{"panel", active(offer->panel)},
                        {"battleText", textOf(offer->battleText)},
                        {"continueText", textOf(offer->continueText)},
                        {"question", active(offer->question)},
                        {"notice", active(offer->notice)},
                        {"noticeText", textOf(offer->noticeText)},
                        {"refusedBecause", offer->refusedBecause()}};
        }
        if (const auto* battle = root->getComponent<BattleCheckpoint>())
            c["battle"] = {{"continued", battle->continued()}, {"written", battle->written()}};
    }
    return c;
}

// The unscrambled records of a save file, as the game reads them (blank lines skipped), what a
// read finds there now, and whether the game leaves the file alone this run.
nlohmann::json saveFile(const std::string& path, bool kept) {
    // The file is read twice: here for the status and the problem, and below through the game's
    // own readLines, so that the records are split into lines as the game splits them.
    const files::ReadResult file = files::readTextFile(path);
    nlohmann::json j = {
        {"path", path}, {"exists", files::exists(path)}, {"read", files::toString(file.status)}, {"kept", kept}};
    if (!file.problem.empty()) j["problem"] = file.problem;
    auto records = nlohmann::json::array();
    // Blank lines are dropped before Crypt, so positions in "records" count the lines with
    // content: a record, a blank line and a record give two entries, 0 and 1.
    for (const std::string& raw : SaveAndLoad::readLines(path))
        if (raw.find_first_not_of(" \t\r\n\v\f") != std::string::npos) records.push_back(SaveAndLoad::Crypt(raw));
    j["records"] = records;
    return j;
}
}  // namespace

// Writes what needs no scene first (params, pendingLoad, settings) and returns early without one,
// so map, loading, saveFiles, saveNotices and checkpoint are then absent. Assigning out["params"]
// replaces the whole object: addRecordsState adds isEndless to it, so it must run after this
// function or its key is lost.
void addFlowState(const Session& session, nlohmann::json& out) {
    out["params"] = {{"achievedLocationStatic", GameParams::achievedLocationStatic},
                     {"achievedSubLocationStatic", GameParams::achievedSubLocationStatic},
                     {"firstEverLoadIsDone", GameParams::firstEverLoadIsDone},
                     {"locationStatic", GameParams::locationStatic},
                     {"subLocationStatic", GameParams::subLocationStatic},
                     {"isTutor", GameParams::isTutor},
                     {"language", GameParams::language}};
    // Only tells whether a callback is set; it is not called here, so asking for the state starts
    // no load.
    out["pendingLoad"] = static_cast<bool>(Loader::onLoaderCallback);
    out["settings"] = {{"difficulty", Settings::difficultyName(Settings::values.difficulty)},
                       {"difficultyChosen", Settings::values.difficultyChosen},
                       {"difficultyHint", Settings::values.showDifficultyHint},
                       {"musicVolume", Settings::values.musicVolume},
                       {"effectsVolume", Settings::values.effectsVolume},
                       {"damageNumbers", Settings::values.damageNumbers},
                       {"tips", Settings::values.tips},
                       {"tipsSeen", Settings::values.tipsSeen},
                       {"relaxedLossesInARow", Settings::values.relaxedLossesInARow},
                       {"loaded", Settings::loaded},
                       {"kept", Settings::keepFile}};
    // Comes after out["settings"] was assigned, since that assignment would wipe the window. An
    // unknown placement is written as null, which keeps it apart from a real window at 0, 0.
    if (const WindowPlacement& w = Settings::values.window; w.known)
        out["settings"]["window"] = {
            {"x", w.x}, {"y", w.y}, {"width", w.w}, {"height", w.h}, {"fullScreen", w.fullscreen}};
    else out["settings"]["window"] = nullptr;

    // The cast is there to reach scene() from a const session; the code below only reads from the
    // scene.
    Scene* scene = const_cast<Session&>(session).scene();
    if (!scene) return;
    // The instance is static and not tied to this session, so its scene is compared first. In
    // another scene the "map" key is left out.
    if (MapController* mc = MapController::instance; mc && mc->scene() == scene) out["map"] = mapState(*mc);
    // The first root with a LoaderCallback ends the search.
    for (const auto& root : scene->roots())
        if (auto* lc = root->getComponent<LoaderCallback>()) {
            out["loading"] = {{"loadingTxt", textOf(lc->loadingTxt)},
                              {"background", spriteName(lc->backgroundRenderer)},
                              {"isFirstUpdateUfterStartTheScene", lc->isFirstUpdateUfterStartTheScene}};
            break;
        }
    // Made only to ask for the two file paths; nothing is loaded or saved through it.
    const SaveAndLoad names;
    out["saveFiles"] = {{"data", saveFile(names.dataFilePath(), SaveAndLoad::keepDataFile)},
                        {"pref", saveFile(names.prefFilePath(), SaveAndLoad::keepPrefFile)},
                        {"folder", files::persistentDataPath()},
                        {"folderProblem", files::dataFolderProblem()},
                        {"writesRefused", files::writesRefused()}};
    // Listed in the order of kAll, not in the order the notices were raised; the array is there,
    // empty, when none is.
    auto raised = nlohmann::json::array();
    for (SaveNotice n : SaveNotices::kAll)
        if (SaveNotices::raised(n)) raised.push_back(SaveNotices::name(n));
    out["saveNotices"] = {{"raised", raised}, {"waiting", SaveNotices::pending()}};
    out["checkpoint"] = checkpointState(*scene);
}

}  // namespace lab
