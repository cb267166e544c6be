// The world map as an editor would have set it up: the camera over a 24 x 52 picture whose lower
// edge is y = 0 (so the story ignores presses in the top 15 units, where its selector sits), the
// map controller with its picture and music, three village points, the map's interface, the
// story's layers, interface and particles, the save-file notice over both, and the save
// component last: its creation may start the story, which switches objects created before it.
#include "flow/GameAnalitics.h"
#include "flow/MapController.h"
#include "flow/SaveAndLoad.h"
#include "flow/StoryPicture.h"
#include "flow/VillageIcon.h"
#include "platform/Physics.h"
#include "scenes/BattleParts.h"
#include "scenes/DailyParts.h"
#include "flow/MapLayout.h"
#include "scenes/MapParts.h"
#include "scenes/Particles.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingsPanelParts.h"
#include "scenes/Scenes.h"
#include "settings/DifficultyChooser.h"
#include "settings/Settings.h"

namespace scenes {
namespace {

const Color kTitle{1.0f, 0.93f, 0.72f, 1.0f};
const Color kStoryLine{1.0f, 0.97f, 0.9f, 1.0f};
const Color kNoticeLine{1.0f, 0.86f, 0.62f, 1.0f};
// Makes one switched-off point per village, pushed in the order of kVillages, so the index in
// subLocationPointsOnMap equals the icon's subLocation. Child order matters as well: halo, arrow,
// then icon.
void buildPoints(Scene& scene, MapController* mc) {
    for (int sub = 0; sub < static_cast<int>(map::kVillages.size()); ++sub) {
        const Vec2 at = map::kVillages[static_cast<size_t>(sub)];
        GameObject* point = scene.createObject("SubLocationPoint" + std::to_string(sub));
        point->transform.setPosition(at);
        // The first two children mark the next village to play.
        GameObject* halo = point->addChild("NextHalo");
        // Sorting orders stack the point: halo 2, icon 3, arrow 5, over the map picture at 0.
        addSprite(halo, "map", "halo", 2);
        auto* pulse = halo->addComponent<Animator>();
        pulse->motion = Animator::Motion::Pulse;
        pulse->amplitude = 0.08f;
        pulse->frequency = 1.2f;
        pulse->alwaysOn = true;
        halo->setActive(false);

        GameObject* arrow = point->addChild("NextArrow");
        // The icon's press box reaches 2.0 above the point, so a height of 3.4 leaves room for the
        // arrow's bob of 0.35.
        arrow->transform.setLocalPosition({0.0f, 3.4f});
        addSprite(arrow, "map", "arrow", 5);
        auto* bob = arrow->addComponent<Animator>();
        bob->motion = Animator::Motion::Bob;
        bob->amplitude = 0.35f;
        bob->frequency = 1.5f;
        bob->alwaysOn = true;
        arrow->setActive(false);

        GameObject* iconObj = point->addChild("VillageIcon");
        // The sprite name comes from the index, village0 to village2, so a new entry in kVillages
        // also needs a picture in the map atlas.
        addSprite(iconObj, "map", "village" + std::to_string(sub), 3);
        iconObj->addComponent<BoxCollider2D>()->size = {4.4f, 4.0f};
        auto* icon = iconObj->addComponent<VillageIcon>();
        icon->location = 0;
        icon->subLocation = sub;
        icon->isTutor = false;

        // The halo and arrow have been switched off on their own as well, so activating the point
        // brings up just the village icon.
        point->setActive(false);
        mc->subLocationPointsOnMap.push_back(point);
    }
}

void buildGameCanvas(Scene& scene, MapController* mc) {
    GameObject* canvas = makeCanvas(scene, "gameCanvas", 1);
    mc->gameCanvas = canvas;

    Image* banner = uiImage(canvas, "TitleBanner", "map_title", kTop, {0.5f, 1.0f}, {0, -30}, {1040, 300});
    mc->mapNameText =
        uiText(banner->gameObject(), "mapNameText", "", 56, kCenter, kCenter, {0, 22}, {760, 170}, kTitle);
    mc->mapNameText->bold = true;

    mc->languageDropdown = languageSelector(canvas, "languageDropdown", kTopRight, {1, 1}, {-36, -350});
    DifficultyChooser* difficulty = buildDifficultyControls(scene, canvas);
    mc->languageDropdown->onValueChanged = [mc, difficulty](int) {
        mc->updateMenuText();
        difficulty->updateTexts();
    };
    buildMapSettings(scene, canvas, mc, difficulty);

    Image* soon = uiImage(canvas, "comingSoonTextObject", "map_plate", kCenter, kCenter, {0, 560}, {800, 150});
    mc->comingSoonTextObject = soon->gameObject();
    mc->comingSoonText =
        uiText(soon->gameObject(), "comingSoonText", "", 56, kCenter, kCenter, {0, 0}, {720, 130}, kTitle);
    mc->comingSoonTextObject->setActive(false);

    Button* tutor = uiButton(canvas, "tutorButton", "button_round", kBottomLeft, {0, 0}, {36, 36}, {210, 210}, nullptr);
    uiImage(tutor->gameObject(), "Icon", "icon_tutor", kCenter, kCenter, {0, 4}, {130, 130});
    auto* tutorIcon = tutor->gameObject()->addComponent<VillageIcon>();
    tutorIcon->location = 0;
    tutorIcon->subLocation = 0;
    tutorIcon->isTutor = true;
    tutor->onClick = [tutorIcon] { tutorIcon->tutorButtonPush(); };

    Button* chat = uiButton(canvas, "discordButton", "button_round", kBottomRight, {1, 0}, {-36, 36}, {210, 210},
                            [mc] { mc->discordButton(); });
    uiImage(chat->gameObject(), "Icon", "icon_chat", kCenter, kCenter, {0, 4}, {130, 130});
    // A build without an address has nowhere to send the player.
    chat->gameObject()->setActive(!MapController::communityChatLink.empty());
}

void buildStory(Scene& scene, MapController* mc) {
    auto layer = [&](const std::string& name, const std::string& picture, int order) {
        GameObject* o = scene.createObject(name);
        o->transform.setPosition(map::kStoryPictureCentre);
        SpriteRenderer* r = addSprite(o, "story", picture, order);
        // Presses anywhere on the screen; the controller drops those in the top band.
        auto* box = o->addComponent<BoxCollider2D>();
        box->size = {map::kWidth, map::kHeight};
        box->offset = Vec2{0.0f, map::kHeight * 0.5f} - map::kStoryPictureCentre;
        o->addComponent<StoryPicture>();
        return std::pair{o, r};
    };
    auto [picture1, renderer1] = layer("StoryPicture1", "1", 7);
    auto [picture2, renderer2] = layer("StoryPicture2", "2", 6);
    // The frame around the pictures covers the map while the story runs.
    GameObject* frame = picture1->addChild("StoryFrame");
    frame->transform.setLocalPosition(Vec2{0.0f, map::kHeight * 0.5f} - map::kStoryPictureCentre);
    addSprite(frame, "story", "frame", 5);
    mc->StoryPicture1 = picture1;
    mc->StoryPicture2 = picture2;
    mc->StorySpriteRenderer1 = renderer1;
    mc->StorySpriteRenderer2 = renderer2;
    picture1->setActive(false);
    picture2->setActive(false);

    GameObject* particles = scene.createObject("StoryParticles");
    particles->transform.setPosition(map::kStoryPictureCentre);
    particles->addComponent<ParticleEffect>()->settings = particles::storyStars();
    mc->StoryParticles = particles;
    particles->setActive(false);

    GameObject* canvas = makeCanvas(scene, "storyCanvas", 2);
    mc->storyCanvas = canvas;
    Image* plate = uiImage(canvas, "StoryTextPlate", "story_plate", kBottom, {0.5f, 0.0f}, {0, 14}, {1056, 300});
    mc->storyText = uiText(plate->gameObject(), "storyText", "", 54, kCenter, kCenter, {0, 0}, {940, 250}, kStoryLine);
    mc->storylanguageDropdown = languageSelector(canvas, "storylanguageDropdown", kTopRight, {1, 1}, {-36, -40});
    mc->storylanguageDropdown->onValueChanged = [mc](int) { mc->updateStoryText(true); };
    canvas->setActive(false);
}

// A plate above the lower buttons and the story's line, clear of the villages; it lets presses
// through to the map.
void buildSaveNotice(Scene& scene, MapController* mc) {
    GameObject* canvas = makeCanvas(scene, "saveNoticeCanvas", 3);
    Image* plate = uiImage(canvas, "saveNotice", "map_plate", kBottom, {0.5f, 0.0f}, {0, 254}, {1000, 170});
    mc->saveNoticeObject = plate->gameObject();
    mc->saveNoticeText =
        uiText(plate->gameObject(), "saveNoticeText", "", 42, kCenter, kCenter, {0, 0}, {900, 140}, kNoticeLine);
    mc->saveNoticeObject->setActive(false);
}

}  // namespace

void buildMap(Scene& scene) {
    // The logger lives from the first scene on; a second copy removes itself.
    scene.createObject("GameAnalitics")->addComponent<GameAnalitics>();
    // The settings first: the map's controls read them when they are created.
    scene.createObject("Settings")->addComponent<Settings>();

    GameObject* cam = scene.createObject("Main Camera");
    cam->transform.setPosition({0.0f, map::kHeight * 0.5f});
    auto* camera = cam->addComponent<Camera>();
    camera->orthographicSize = map::kHeight * 0.5f;
    camera->background = {0.07f, 0.08f, 0.1f, 1.0f};
    scene.mainCamera = camera;

    GameObject* mapObj = scene.createObject("MapController");
    mapObj->transform.setPosition({0.0f, map::kHeight * 0.5f});
    addSprite(mapObj, "map", "00", 0);
    auto* mc = mapObj->addComponent<MapController>();
    mc->mapAtlas = Assets::atlas("map");
    mc->storySpritesAtlas = Assets::atlas("story");
    GameObject* audio = mapObj->addChild("Audio");
    mc->gameMapBackgroundMusic = addAudio(audio, "gameMapBackgroundMusic", 0.55f, true);
    mc->prosperStoryMusic = addAudio(audio, "prosperStoryMusic", 0.6f, true);
    mc->evilStoryMusic = addAudio(audio, "evilStoryMusic", 0.6f, true);
    mc->peopleScreamStoryMusic = addAudio(audio, "peopleScreamStoryMusic", 0.45f, true);
    mc->mostersScreamStoryMusic = addAudio(audio, "mostersScreamStoryMusic", 0.45f, true);
    for (AudioSource* m : {mc->gameMapBackgroundMusic, mc->prosperStoryMusic, mc->evilStoryMusic,
                           mc->peopleScreamStoryMusic, mc->mostersScreamStoryMusic})
        m->music = true;

    buildPoints(scene, mc);
    buildGameCanvas(scene, mc);
    buildCodex(scene, mc->gameCanvas);
    buildContinueOffer(scene, mc->gameCanvas);
    buildRecordsOnMap(scene, mc);
    buildReplayList(scene, mc);
    buildDailyOnMap(scene, mc);
    buildStory(scene, mc);
    buildSaveNotice(scene, mc);

    scene.createObject("SaveAndLoad")->addComponent<SaveAndLoad>();
}

}  // namespace scenes
