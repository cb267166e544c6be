#pragma once
// The battle's time control: the pause (its button, Space or P, Escape, and by itself when the
// window loses the focus or the app goes to the background), the pause panel with Resume,
// Restart, Map and the settings, and the game speed (x1, x2, x3). It only sets the scene's pause
// and speed, which the engine's loop honours: the battle's own classes never learn of either,
// so a paused or a faster battle is the same battle. Once the battle's message panel is shown
// the controls step aside; that panel is the way out.
#include "platform/Object.h"
#include "platform/UI.h"

class AttackWaves;
class DifficultyBadge;
class WaveCounter;
class DragController;
class SettingsPanel;

class PauseController : public ComponentT<PauseController> {
public:
    // The live controller; cleared only when it goes away with its scene.
    static inline PauseController* instance = nullptr;
    static constexpr int kMaxSpeed = 3;

    Button* pauseButton = nullptr;
    Button* speedButton = nullptr;
    TextLabel* speedText = nullptr;
    GameObject* pausePanel = nullptr;  // the dim and the panel; inactive while running
    TextLabel* titleText = nullptr;
    TextLabel* resumeText = nullptr;
    TextLabel* restartText = nullptr;
    TextLabel* mapText = nullptr;
    TextLabel* settingsText = nullptr;
    // Asked before Restart throws the battle away; inactive otherwise.
    GameObject* restartQuestion = nullptr;
    TextLabel* restartQuestionText = nullptr;
    TextLabel* restartYesText = nullptr;
    TextLabel* restartNoText = nullptr;
    SettingsPanel* settingsPanel = nullptr;
    GameObject* battleMessagePanel = nullptr;  // the end of the battle's panel
    DragController* drag = nullptr;
    AttackWaves* waves = nullptr;  // its alerts' texts follow the language
    DifficultyBadge* badge = nullptr;
    WaveCounter* waveCounter = nullptr;
    TextLabel* tutorMessageText = nullptr;

    PauseController() { updatesWhilePaused = true; }
    PauseController(const PauseController&) = default;
    ~PauseController() override;

    void onCreated() override;
    void onStarted() override;
    void frameUpdate() override;  // keys and the window's focus, paused or not

    bool isPaused() const;
    int speed() const;
    // False once the battle's message panel is shown.
    bool available() const;

    void pause();
    void resume();
    void askRestart();   // the pause panel's Restart: asks first
    void keepPlaying();  // the question's No: back to the pause panel
    void restart();      // the same sub-location from its start, through the loading screen
    bool askingRestart() const;
    void toMap();  // leaves as the battle's back-to-map button does
    void openSettings();
    void closeSettings();  // back to the pause panel
    void setSpeed(int framesPerDrawnFrame);
    void cycleSpeed();
    // Every label in the current language, and the battle's texts that are on screen: the alerts,
    // the badge, and a tutorial message shown in `previousLanguage` (-1: none to redo).
    void updateTexts(int previousLanguage = -1);
};
