#pragma once
// The battle scene's controller: start-up and field layout, the energy economy and summoning,
// power-ups and the mega attack, the end of the battle, and the tutorial script. Its operations
// live in one source file per concern (GameController_*.cpp).
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Object.h"
#include "platform/UI.h"
#include "pools/Pool.h"

class PlayerUnit;

class GameController : public ComponentT<GameController> {
public:
    static inline GameController* instance = nullptr;
    // A pointer to a finished scene's GameController would dangle; the next one replaces it anyway.
    ~GameController() override {
        if (instance == this) instance = nullptr;
    }

    GameObject* groundTile = nullptr;  // template
    SpriteAtlas* groundSpritesAtlas = nullptr;
    bool gameIsOn = false;
    UIRect* lowerPanelRect = nullptr;
    CanvasScaler* canvasScaler = nullptr;
    float bottomShotLine = 0.0f;
    float topShotLine = 0.0f;
    GameObject* ObjectPulled = nullptr;
    Pool* ObjectPulledList = nullptr;
    TextLabel* energyText = nullptr;
    Button* addUnitButton = nullptr;
    Button* addCastleTileButton = nullptr;
    Button* bonusHitButton = nullptr;
    Image* bonusHitButtonImage = nullptr;
    Slider* bonusFillSlider = nullptr;
    TextLabel* bonusHitsAvailableTMP = nullptr;
    int bonusHitSliderMaxValue = 0;
    int bonusHitSliderMaxValueBase = 0;
    int bonusHitSliderMinValueMultiplier = 0;
    int bounsHitsAvailable = 0;
    TextLabel* energyToNextUnitAddTxt = nullptr;
    int energyToNextUnitAdd = 0;
    TextLabel* energyToNextCastleTileAddTxt = nullptr;
    int energyToNextCastleTileAdd = 0;
    std::vector<Button*> powerUpButtonsList;
    std::vector<Image*> powerUpButtonsListImg;
    std::vector<TextLabel*> powerUpButtonTextsList;
    std::vector<int> energyToNextPowerUpList;
    int indexOfNextMegaHitUnit = 0;
    float unitYShift = 0.0f;
    GameObject* messagePanel = nullptr;
    TextLabel* messagePanleText = nullptr;
    SpriteAtlas* enemyAtlas = nullptr;
    SpriteAtlas* playerSpriteAtlases = nullptr;
    SpriteAtlas* playerRangeSpriteAtlases = nullptr;
    SpriteAtlas* castleTileSpriteAtlases = nullptr;
    SpriteAtlas* enemyWallSpriteAtlases = nullptr;
    bool victory = false;

    // Tutorial objects and counters.
    GameObject* tutorPointerDownRight = nullptr;
    GameObject* tutorPointerDownLeft = nullptr;
    GameObject* tutorPointerUp = nullptr;
    GameObject* tutorPointerDownCenter = nullptr;
    UIRect* tutorPointerDownLeftRawImage = nullptr;
    UIRect* tutorPointerDownRightRawImage = nullptr;
    UIRect* tutorPointerUPRawImage = nullptr;
    UIRect* tutorPointerDownCenterRawImage = nullptr;
    GameObject* tutorMessageGO = nullptr;
    UIRect* tutorMessageRawImage = nullptr;
    TextLabel* tutorMessageText = nullptr;
    GameObject* tutorMessageOkButton = nullptr;
    int tutorStep = 0;
    int tutorAddUnitCount = 0;
    int tutorAddTowerCount = 0;
    int tutorPowerUpCount = 0;
    GameObject* MergeTutorPanel = nullptr;

    // Audio sources.
    AudioSource* unitShot = nullptr;
    AudioSource* attackHorn = nullptr;
    AudioSource* victoryHorn = nullptr;
    AudioSource* unitPut = nullptr;
    AudioSource* towerPut = nullptr;
    AudioSource* towerDamage = nullptr;
    AudioSource* cityDamage = nullptr;
    AudioSource* powerUp = nullptr;
    AudioSource* FrostWizardMega = nullptr;
    AudioSource* FrostWizardMegaScream = nullptr;
    AudioSource* FrostElfMega = nullptr;
    AudioSource* FireWizardMega = nullptr;
    AudioSource* FireWizardMegaScream = nullptr;
    AudioSource* FireElfMega = nullptr;
    AudioSource* CommonMega = nullptr;
    std::vector<AudioSource*> regularMonsterSound;
    std::vector<AudioSource*> MiniBossSound;
    std::vector<AudioSource*> FinalBossSound;
    AudioSource* BossDeath = nullptr;
    AudioSource* MiddleMonsterDeath = nullptr;
    AudioSource* LittleMonsterDeath = nullptr;

    // Start-up and field layout (GameController_startup.cpp).
    void onCreated() override;
    void onStarted() override;
    void addGroundTilesOnStart();
    void addPlatformTilesOnStart();
    void addInitialCastleTiles();
    void addNewCastleTile(bool start);

    // Energy and summoning (GameController_energy.cpp).
    void incrementEnergy(int amount);
    void consumeTheEnergy(int consumeAmount);
    void updateEneryText();
    void updateEneryToNextUnitAddText();
    void updateEneryToNextCastleTileAddText();
    void incrementEnergyNeedToNextUnitAdd();
    void incrementEnergyNeedToNextCatleTileAdd();
    bool emptyCastleTilesLeft() const;
    bool emptyPlatformTilesLeft() const;
    void updateUnitsAndCastleTileAddButtonsUI();
    void addNewUnit();
    void getAndSetTileToUnit(Vec2 position, PlayerUnit* unit);

    // Power-ups and the mega attack (GameController_power.cpp).
    void setStartPowerUpSettings();
    void poweUpUnits(int index);
    void incrementEnergyNeedToNextPowerUp(int index);
    // The price on a power-up button, or "Max" once the type has every level.
    void updatePowerUpButtonText(int index);
    void updatePowerUpButtonsUI();
    void updateBonusSliderFill(int energy);
    void updateBonusHitButton();
    void updateBonusHitsAvailable();
    void bonusHit();
    void setNextSuperHit();

    // End of the battle (GameController_end.cpp) and the way back to the map (GameController_menu.cpp).
    void EndGame(bool win);
    void showMessage(const std::string& message, Color colorOfMessage);
    void backToMenu();
    // What the battle keeps, whatever comes next: a victory's progress, saved outside the
    // tutorial. Once per battle: at its end, or when it is left before its end.
    void keepOutcome();
    // The summon, build and power-up buttons go dull for good and sell nothing.
    void lockLowerPanel();

    // Tutorial script (tutorial/GameController_tutor.cpp).
    void tutorProcessor();
    void megaAttackTutor();

private:
    // Sets a button's state only when it changes; a button of a locked lower panel stays dull.
    void setInteractable(Button* button, bool value);
    bool inLowerPanel(const Button* button) const;

    bool _outcomeKept = false;
    bool _lowerPanelLocked = false;  // the battle is over: nothing more is sold
};
