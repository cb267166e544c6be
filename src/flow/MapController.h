#pragma once
// The world map and the first-run story. The map shows a picture by progress, the village points
// that may be played (the next one marked), the title, a language selector, the tutorial and
// community-chat buttons, and "Update soon..." once every sub-location is won. The story is
// fourteen steps of two cross-fading picture layers and a text line; its fifteenth press starts
// the tutorial battle. Over both, a plate tells the player about the save files (SaveNotices).
#include <optional>
#include <string>
#include <vector>

#include "flow/SaveNotices.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/UI.h"

class MapController : public ComponentT<MapController> {
public:
    // The live controller; cleared only when that controller goes away with its scene.
    static inline MapController* instance = nullptr;

    // The community chat's address, set when the game is built (ORVEL_COMMUNITY_URL); empty:
    // the map shows no chat button. A test may set another before the map is built.
    static std::string communityChatLink;

    float topBorderForMouseClickDetection = 0.0f;
    Camera* cameraOfMap = nullptr;
    SpriteAtlas* mapAtlas = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;
    Dropdown* languageDropdown = nullptr;
    Dropdown* storylanguageDropdown = nullptr;
    std::vector<GameObject*> subLocationPointsOnMap;  // index = sub-location
    TextLabel* mapNameText = nullptr;
    TextLabel* comingSoonText = nullptr;
    GameObject* comingSoonTextObject = nullptr;
    // Shown instead of "Update soon..." once every village is won, when the map has one.
    GameObject* endlessEntry = nullptr;
    GameObject* gameCanvas = nullptr;
    GameObject* storyCanvas = nullptr;
    TextLabel* storyText = nullptr;
    GameObject* StoryPicture1 = nullptr;
    GameObject* StoryPicture2 = nullptr;
    GameObject* StoryParticles = nullptr;
    SpriteRenderer* StorySpriteRenderer1 = nullptr;
    SpriteRenderer* StorySpriteRenderer2 = nullptr;
    SpriteAtlas* storySpritesAtlas = nullptr;
    bool isStoryPictureChangeOn = false;  // a cross-fade runs; story presses are ignored meanwhile
    int storyStep = 0;                    // the next story step, 0 to 14
    AudioSource* gameMapBackgroundMusic = nullptr;
    AudioSource* prosperStoryMusic = nullptr;
    AudioSource* evilStoryMusic = nullptr;
    AudioSource* peopleScreamStoryMusic = nullptr;
    AudioSource* mostersScreamStoryMusic = nullptr;
    // The save-file notice: its plate (over the map and the story) and its line.
    GameObject* saveNoticeObject = nullptr;
    TextLabel* saveNoticeText = nullptr;
    static constexpr float kSaveNoticeSeconds = 8.0f;  // game seconds each notice stays

    MapController() = default;
    MapController(const MapController& other) = default;
    ~MapController() override;

    void onCreated() override;
    void onStarted() override;
    void frameUpdate() override;

    void activateStoryPictures();
    bool storyShown() const;
    void turnToNextStoryStep();
    void picturetTransparencyProcess();
    void changeStoryPictureSortingOrder();
    void updateMenuText();
    void updateStoryText(bool languageChange);
    void discordButton();
    // Shows the next notice waiting, unless one is shown; the next follows when it goes.
    void showSaveNotice();
    std::optional<SaveNotice> saveNoticeShown() const { return _saveNoticeShown; }

    std::string getMapName() const;
    std::string getComingSoonText() const;
    std::string getStory0StepText() const;
    std::string getStory1StepText() const;
    std::string getStory2StepText() const;
    std::string getStory4StepText() const;
    std::string getStory6StepText() const;
    std::string getStory7StepText() const;
    std::string getStory11StepText() const;
    std::string getStory12StepText() const;
    std::string getStory13StepText() const;

private:
    // Sets picture `name` on a layer, swaps the layers' orders and starts the fade of the top one.
    void showStoryPicture(SpriteRenderer* layer, const std::string& name);
    void endStory();
    // The village points that progress opens, the next one marked.
    void showVillagePoints();
    void hideSaveNotice();

    std::optional<SaveNotice> _saveNoticeShown;
    float _saveNoticeLeft = 0.0f;
};
