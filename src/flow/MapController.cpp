/*
 * Runs the map screen and the story told over it. Creation publishes the instance, through which
 * SaveAndLoad may start the story; the start then reads progress from GameParams and dresses the
 * map, leaving the villages hidden while the story is up. Each accepted press performs the step in
 * storyStep and moves it on, while the frame update runs the fade a press has started and counts
 * down the save notice. The end of the story zeroes the progress and, on the first run, has
 * SaveAndLoad save it and start the tutorial battle.
 */
#include "flow/MapController.h"

#include <cstdlib>

#include "battle/GameParams.h"
#include "flow/GameAnalitics.h"
#include "flow/Language.h"
#include "flow/SaveAndLoad.h"
#include "platform/Files.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace {
// Events are dropped when no logger is alive, so the story runs the same without one.
void logEvent(const char* name) {
    if (GameAnalitics::instance) GameAnalitics::instance->LogEvent(name);
}
// Sources are wired by the scene and may be null; this helper and the two below make that a no-op,
// so callers need no checks.
void play(AudioSource* a) {
    if (a) a->play();
}
void stop(AudioSource* a) {
    if (a) a->stop();
}
void setActive(GameObject* o, bool active) {
    if (o) o->setActive(active);
}
constexpr int kTopLayerOrder = 7;
constexpr int kLowerLayerOrder = 6;
// A press at step 14 reaches the default branch of turnToNextStoryStep, so a change here must go
// with its cases and with those of updateStoryText.
constexpr int kStorySteps = 14;  // steps 0 to 13; step 14 ends the story
constexpr int kLastStoryPicture = 13;

// The two layers take turns, so the picture a layer shows next is two after the one it shows:
// drawn ahead, so that turning the page does not stop a frame to draw it.
void drawNextAhead(SpriteRenderer* layer, SpriteAtlas* atlas, int shown) {
    if (!layer) return;
    layer->ahead.clear();
    // Picture 11 readies 13; 12 and 13 have nothing two further on. The test for above 0 also
    // drops a name that is not a number, which atoi turns into 0.
    if (atlas && shown > 0 && shown + 2 <= kLastStoryPicture)
        if (Sprite* next = atlas->getSprite(std::to_string(shown + 2))) layer->ahead.push_back(next);
}
}  // namespace

// If a newer controller has registered by now, its pointer survives the end of this one.
MapController::~MapController() {
    if (instance == this) instance = nullptr;
}

// SaveAndLoad::onCreated looks for this pointer to start the story, so it has to be set by then: a
// null one leaves the story out.
void MapController::onCreated() { instance = this; }

void MapController::onStarted() {
    cameraOfMap = scene() ? scene()->mainCamera : nullptr;
    if (cameraOfMap) topBorderForMouseClickDetection = cameraOfMap->orthographicSize * 2.0f - 15.0f;

    _spriteRenderer = gameObject()->getComponent<SpriteRenderer>();
    // The picture's name is the two progress numbers run together: location 0 with sub-location 2
    // gives "02".
    if (_spriteRenderer && mapAtlas)
        _spriteRenderer->sprite = mapAtlas->getSprite(std::to_string(GameParams::achievedLocationStatic) +
                                                      std::to_string(GameParams::achievedSubLocationStatic));

    if (languageDropdown) languageDropdown->setValueWithoutNotify(GameParams::language);
    if (mapNameText) mapNameText->text = getMapName();

    // The story covers the villages: they come out when it ends.
    if (!storyShown()) showVillagePoints();
    const int achieved = GameParams::achievedSubLocationStatic;
    // Progress 3 means all three villages are won. The endless entry takes precedence, so only one
    // of the two is switched on here.
    if (achieved >= 3 && endlessEntry) {
        setActive(endlessEntry, true);
    } else if (achieved >= 3) {
        if (comingSoonText) comingSoonText->text = getComingSoonText();
        setActive(comingSoonTextObject, true);
    }

    // SaveAndLoad::onQuit skips saving progress while this flag is set, so it has to be cleared
    // once the player is back on the map.
    GameParams::isTutor = false;
    // Before the first story has ended the music stays off here; endStory starts it.
    if (GameParams::firstEverLoadIsDone) play(gameMapBackgroundMusic);
    showSaveNotice();
}

bool MapController::storyShown() const { return StoryPicture1 && StoryPicture1->activeSelf(); }

void MapController::showVillagePoints() {
    const int achieved = GameParams::achievedSubLocationStatic;
    // Progress 1 brings out points 0 and 1 and marks point 1; progress 3 brings out all and marks
    // none; a negative one brings out none.
    for (int i = 0; i < static_cast<int>(subLocationPointsOnMap.size()); ++i)
        setActive(subLocationPointsOnMap[static_cast<size_t>(i)], achieved > 2 || i <= achieved);
    // The next sub-location to play is marked; a negative progress has no point to mark.
    if (achieved < 0 || achieved > 2 || achieved >= static_cast<int>(subLocationPointsOnMap.size())) return;
    GameObject* next = subLocationPointsOnMap[static_cast<size_t>(achieved)];
    // The mark is the point's first two children, so their order in the scene matters; a point
    // with fewer is left unmarked.
    if (next && next->children().size() >= 2) {
        next->children()[0]->setActive(true);
        next->children()[1]->setActive(true);
    }
}

void MapController::frameUpdate() {
    if (isStoryPictureChangeOn) picturetTransparencyProcess();
    // The time runs only while a notice is up. When it is used up the plate is hidden first,
    // because showSaveNotice does nothing while a notice still counts as shown.
    if (_saveNoticeShown && (_saveNoticeLeft -= Time::deltaTime()) <= 0.0f) {
        hideSaveNotice();
        showSaveNotice();
    }
}

void MapController::showSaveNotice() {
    // Without a plate no notice is taken, so none is used up unseen.
    if (_saveNoticeShown || !saveNoticeObject) return;
    _saveNoticeShown = SaveNotices::take();
    if (!_saveNoticeShown) return;
    if (saveNoticeText) saveNoticeText->text = SaveNotices::text(*_saveNoticeShown);
    _saveNoticeLeft = kSaveNoticeSeconds;
    setActive(saveNoticeObject, true);
}

void MapController::hideSaveNotice() {
    _saveNoticeShown.reset();
    setActive(saveNoticeObject, false);
}

void MapController::activateStoryPictures() {
    // Nothing under the pictures takes a press meanwhile: the village icons would start a battle.
    for (GameObject* point : subLocationPointsOnMap) setActive(point, false);
    setActive(StoryPicture1, true);
    setActive(StoryPicture2, true);
    setActive(gameCanvas, false);
    setActive(storyCanvas, true);
    isStoryPictureChangeOn = false;
    // The step is reset before updateStoryText, which picks the line by it.
    storyStep = 0;
    updateStoryText(false);
    // The layers start with pictures 1 and 2, so 3 and 4 are readied here for steps 1 and 2.
    drawNextAhead(StorySpriteRenderer1, storySpritesAtlas, 1);
    drawNextAhead(StorySpriteRenderer2, storySpritesAtlas, 2);
    play(prosperStoryMusic);
    setActive(StoryParticles, true);
    logEvent("Story_Started");
}

void MapController::showStoryPicture(SpriteRenderer* layer, const std::string& name) {
    if (layer && storySpritesAtlas) layer->sprite = storySpritesAtlas->getSprite(name);
    drawNextAhead(layer, storySpritesAtlas, std::atoi(name.c_str()));
    // The layer given the new picture is expected to be the faded-out one on top. The swap puts it
    // below, where it turns opaque again, and the old picture, now on top, fades away to uncover
    // it. The steps therefore have to alternate the two layers.
    changeStoryPictureSortingOrder();
    if (layer) layer->color = {1.0f, 1.0f, 1.0f, 1.0f};
    isStoryPictureChangeOn = true;
}

void MapController::turnToNextStoryStep() {
    // A press during a fade would replace the picture of a layer that is still partly in view, so
    // it is dropped.
    if (isStoryPictureChangeOn || storyStep < 0 || storyStep > kStorySteps) return;
    SpriteRenderer* layer1 = StorySpriteRenderer1;
    SpriteRenderer* layer2 = StorySpriteRenderer2;
    switch (storyStep) {
    // The first press only fades the top picture away; the layer below already holds the next one,
    // and the line stays.
    case 0: isStoryPictureChangeOn = true; break;
    case 1:
        showStoryPicture(layer1, "3");
        updateStoryText(false);
        break;
    case 2:
        showStoryPicture(layer2, "4");
        updateStoryText(false);
        break;
    // Steps that do not touch the line share it with the step before: updateStoryText gives 3 the
    // text of 2, 5 that of 4, and 8 to 10 that of 7.
    case 3: showStoryPicture(layer1, "5"); break;
    case 4:
        showStoryPicture(layer2, "6");
        updateStoryText(false);
        break;
    case 5: showStoryPicture(layer1, "7"); break;
    case 6:
        showStoryPicture(layer2, "8");
        updateStoryText(false);
        stop(prosperStoryMusic);
        play(evilStoryMusic);
        play(peopleScreamStoryMusic);
        play(mostersScreamStoryMusic);
        break;
    case 7:
        showStoryPicture(layer1, "9");
        updateStoryText(false);
        break;
    case 8: showStoryPicture(layer2, "10"); break;
    case 9: showStoryPicture(layer1, "11"); break;
    case 10: showStoryPicture(layer2, "12"); break;
    case 11:
        showStoryPicture(layer1, "13");
        updateStoryText(false);
        stop(peopleScreamStoryMusic);
        stop(mostersScreamStoryMusic);
        break;
    // The last two steps change only the line and start no fade.
    case 12:
    case 13: updateStoryText(false); break;
    default: endStory(); return;
    }
    // Moved on only after the step is done, because updateStoryText reads storyStep for the
    // current line. The end of the story returns before this, leaving the step at 0.
    ++storyStep;
}

void MapController::endStory() {
    setActive(StoryPicture1, false);
    setActive(StoryPicture2, false);
    setActive(gameCanvas, true);
    setActive(storyCanvas, false);
    isStoryPictureChangeOn = false;
    storyStep = 0;
    stop(evilStoryMusic);
    play(gameMapBackgroundMusic);
    logEvent("Story_Finished");
    setActive(StoryParticles, false);

    // Only the first run shows the story; a story shown with the flag already set would leave the
    // zeroed progress for the next save.
    GameParams::achievedLocationStatic = 0;
    GameParams::achievedSubLocationStatic = 0;
    showVillagePoints();
    if (!GameParams::firstEverLoadIsDone) {
        // Set before saving, so that the file holds it as true together with the zeroed progress.
        GameParams::firstEverLoadIsDone = true;
        if (SaveAndLoad* save = SaveAndLoad::instance) {
            save->saveGameData();
            save->loadTutorGameInFirstEverLoad();
        }
    }
}

void MapController::picturetTransparencyProcess() {
    SpriteRenderer* top = StorySpriteRenderer2;
    if (StorySpriteRenderer1 && StorySpriteRenderer2 &&
        StorySpriteRenderer1->sortingOrder > StorySpriteRenderer2->sortingOrder)
        top = StorySpriteRenderer1;
    // With no layer to fade the flag has to drop, or turnToNextStoryStep would ignore the presses
    // that follow.
    if (!top) {
        isStoryPictureChangeOn = false;
        return;
    }
    Color& c = top->color;
    // Each frame covers a tenth of the way that is left: the alpha goes from 1 to 0.9, 0.81 and so
    // on, and falls below 0.1 at the 22nd frame. The rest is cut short by setting it to 0, which
    // leaves the lower picture fully uncovered.
    c.r += (1.0f - c.r) * 0.1f;
    c.g += (1.0f - c.g) * 0.1f;
    c.b += (1.0f - c.b) * 0.1f;
    c.a += (0.0f - c.a) * 0.1f;
    if (c.a < 0.1f) {
        c = {1.0f, 1.0f, 1.0f, 0.0f};
        isStoryPictureChangeOn = false;
    }
}

void MapController::changeStoryPictureSortingOrder() {
    if (!StorySpriteRenderer1 || !StorySpriteRenderer2) return;
    // Whatever orders the scene gave them, the layers end up at 7 and 6: layer 1 goes on top
    // unless it is at 7 already.
    if (StorySpriteRenderer1->sortingOrder == kTopLayerOrder) {
        StorySpriteRenderer1->sortingOrder = kLowerLayerOrder;
        StorySpriteRenderer2->sortingOrder = kTopLayerOrder;
    } else {
        StorySpriteRenderer1->sortingOrder = kTopLayerOrder;
        StorySpriteRenderer2->sortingOrder = kLowerLayerOrder;
    }
}

void MapController::updateMenuText() {
    // The language is taken first, as the texts below and the saved file read it from GameParams.
    if (languageDropdown) GameParams::language = languageDropdown->value();
    // Set even while hidden, so it is in the new language when it shows.
    if (comingSoonText) comingSoonText->text = getComingSoonText();
    if (mapNameText) mapNameText->text = getMapName();
    if (_saveNoticeShown && saveNoticeText) saveNoticeText->text = SaveNotices::text(*_saveNoticeShown);
    if (SaveAndLoad::instance) SaveAndLoad::instance->savePlayerPrefs();
}

void MapController::updateStoryText(bool languageChange) {
    int step = storyStep;
    // After step 4 storyStep is 5, and a language change has to rewrite the line of 4; before the
    // first press it stays at 0.
    if (languageChange) {
        if (storylanguageDropdown) GameParams::language = storylanguageDropdown->value();
        if (_saveNoticeShown && saveNoticeText) saveNoticeText->text = SaveNotices::text(*_saveNoticeShown);
        if (SaveAndLoad::instance) SaveAndLoad::instance->savePlayerPrefs();
        // The line on screen is the one of the step performed last.
        step = storyStep > 0 ? storyStep - 1 : 0;
    }
    std::string text;
    switch (step) {
    case 0: text = getStory0StepText(); break;
    case 1: text = getStory1StepText(); break;
    case 2:
    case 3: text = getStory2StepText(); break;
    case 4:
    case 5: text = getStory4StepText(); break;
    case 6: text = getStory6StepText(); break;
    case 7:
    case 8:
    case 9:
    case 10: text = getStory7StepText(); break;
    case 11: text = getStory11StepText(); break;
    case 12: text = getStory12StepText(); break;
    case 13: text = getStory13StepText(); break;
    default: return;
    }
    if (storyText) storyText->text = text;
}

#ifndef ORVEL_COMMUNITY_URL
#define ORVEL_COMMUNITY_URL ""
#endif
std::string MapController::communityChatLink = ORVEL_COMMUNITY_URL;

void MapController::discordButton() {
    // An empty address neither opens a page nor logs the event.
    if (communityChatLink.empty()) return;
    browser::openURL(communityChatLink);
    logEvent("Discord_Pushed");
}

// ---- Texts ----------------------------------------------------------------------------------

std::string MapController::getMapName() const {
    // The getters read the language when called, so a label keeps its old words until its text is
    // set again; updateMenuText and updateStoryText do that.
    return flow::inLanguage("Villages on the border of the Kingdom of Orvel", "Деревни на границе королевства Орвел",
                            "Pueblos en la frontera del Reino de Orvel");
}

std::string MapController::getComingSoonText() const {
    return flow::inLanguage("Update soon...", "Обновление скоро...", "Actualizar pronto...");
}

// A further story line needs a getter like these, a case in updateStoryText and a call from the
// step that shows it.
std::string MapController::getStory0StepText() const {
    return flow::inLanguage("Kingdom of Orvel! \r\nA truly mighty was it!",
                            "Королевство Орвел! \r\nОно было воистину великим!",
                            "Reino de Orvel!  \r\nUn verdaderamente poderoso fue!");
}

std::string MapController::getStory1StepText() const {
    return flow::inLanguage("Prospering from green territories of midland...",
                            "Процветавшее от зеленых просторов средних земель...",
                            "Próspera con las extensiones verdes de tierras medias...");
}

std::string MapController::getStory2StepText() const {
    return flow::inLanguage("...to fairy lands of south ...", "...до сказочных земель юга...",
                            "...a las tierras de hadas del sur...");
}

std::string MapController::getStory4StepText() const {
    return flow::inLanguage("...and to magic lands of north", "...и магических земель севера",
                            "...y a las tierras mágicas del norte");
}

std::string MapController::getStory6StepText() const {
    return flow::inLanguage("Suddenly darkness came to the lands of the Kingdom...",
                            "Внезапно тьма пришла на земли Королевства...",
                            "De repente, la oscuridad llegó a las tierras del Reino...");
}

std::string MapController::getStory7StepText() const {
    return flow::inLanguage("...and devastated them", "...и опустошила их", "...y los devastó");
}

std::string MapController::getStory11StepText() const {
    return flow::inLanguage("The King of Orvel asked for help from the hero defenders",
                            "Король Орвела попросил помощи у героев защитников",
                            "El rey de Orvel pidió ayuda a los héroes defensores");
}

std::string MapController::getStory12StepText() const {
    return flow::inLanguage("You are the leader of heroes the only one how can save the Realm",
                            "Вы – лидер героев, единственный, кто может спасти Королевство",
                            "Eres el líder de los héroes, el único que puede salvar el Reino");
}

std::string MapController::getStory13StepText() const {
    // The last line of the story: the press after it runs step 14.
    return flow::inLanguage("People and The King believe in you! Good luck!",
                            "Народ и Король верят в Вас! Успехов Вам!",
                            "El pueblo y el Rey creen en TI! Buena suerte!");
}
