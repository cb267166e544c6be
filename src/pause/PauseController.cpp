/*
 * Turns keys, a lost focus and calls from outside into changes of the scene's pause flag and game
 * speed, and keeps the panels in step with them. The scene alone holds both values: isPaused() and
 * speed() ask it each time, so there is no second copy to fall out of step. The settings and the
 * restart question open only during a pause and take the pause panel's place; closing either one
 * brings it back if the battle is still paused. Texts are written at the start and again whenever
 * the settings report a new language.
 */
#include "pause/PauseController.h"

#include "battle/CommonData.h"
#include "battle/GameController.h"
#include "battle/GameParams.h"
#include "enemies/AttackWaves.h"
#include "feedback/Counters.h"
#include "flow/Loader.h"
#include "input/DragController.h"
#include "pause/PauseTexts.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "flow/SceneIndex.h"
#include "settings/DifficultyBadge.h"
#include "settings/SettingsPanel.h"
#include "settings/SettingsTexts.h"

namespace {
void show(GameObject* o, bool on) {
    // Accepts null, and calls setActive only on a real change, so frameUpdate() can use it every
    // frame.
    if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

PauseController::~PauseController() {
    // If another controller has registered itself meanwhile, its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void PauseController::onCreated() { instance = this; }

void PauseController::onStarted() {
    if (settingsPanel) {
        // The pause check keeps the panel from appearing over a running battle when the settings
        // close.
        settingsPanel->onClosed = [this] {
            if (isPaused()) show(pausePanel, true);
        };
        settingsPanel->onLanguageChanged = [this](int previous) { updateTexts(previous); };
    }
    show(pausePanel, false);
    show(restartQuestion, false);
    setSpeed(1);
    updateTexts();
}

void PauseController::frameUpdate() {
    const bool on = available();
    if (pauseButton) show(pauseButton->gameObject(), on);
    if (!on) return;
    // This can only pause, never toggle: pause() returns at once if the scene is already paused.
    if (Input::focusLost()) pause();
    if (Input::keyPressed(Key::Space) || Input::keyPressed(Key::P)) {
        if (isPaused()) resume();
        else pause();
    }
    // Escape undoes the topmost layer first: settings, then the restart question, then the pause
    // itself. With none of them up, it pauses.
    if (Input::keyPressed(Key::Escape)) {
        if (settingsPanel && settingsPanel->isOpen()) closeSettings();
        else if (askingRestart()) keepPlaying();
        else if (isPaused()) resume();
        else pause();
    }
    if (Input::keyPressed(Key::Digit1)) setSpeed(1);
    if (Input::keyPressed(Key::Digit2)) setSpeed(2);
    if (Input::keyPressed(Key::Digit3)) setSpeed(3);
}

bool PauseController::isPaused() const { return scene() && scene()->paused(); }

int PauseController::speed() const { return scene() ? scene()->gameSpeed() : 1; }

// With no message panel assigned the controls stay available. A panel under an inactive parent
// does not count as shown.
bool PauseController::available() const { return !(battleMessagePanel && battleMessagePanel->activeInHierarchy()); }

void PauseController::pause() {
    Scene* s = scene();
    if (!s || s->paused() || !available()) return;
    // A held hero is let go: it glides back to its tile once the battle runs again.
    if (drag) drag->cancel();
    s->setPaused(true);
    show(pausePanel, true);
}

void PauseController::resume() {
    Scene* s = scene();
    if (!s || !s->paused()) return;
    // Settings close before the pause panel is hidden, because their onClosed callback shows that
    // panel while the scene is still paused. In the other order it could stay up over the running
    // battle.
    if (settingsPanel) settingsPanel->close();
    show(restartQuestion, false);
    show(pausePanel, false);
    s->setPaused(false);
}

void PauseController::askRestart() {
    if (!isPaused()) return;
    // Without a question object to show, the restart happens at once.
    if (!restartQuestion) {
        restart();
        return;
    }
    show(pausePanel, false);
    show(restartQuestion, true);
}

void PauseController::keepPlaying() {
    if (!askingRestart()) return;
    show(restartQuestion, false);
    if (isPaused()) show(pausePanel, true);
}

bool PauseController::askingRestart() const { return restartQuestion && restartQuestion->activeSelf(); }

void PauseController::restart() { Loader::Load(scenes::kBattle); }

void PauseController::toMap() {
    if (GameController::instance) GameController::instance->backToMenu();
}

void PauseController::openSettings() {
    if (!isPaused() || !settingsPanel) return;
    show(pausePanel, false);
    settingsPanel->open();
}

void PauseController::closeSettings() {
    if (settingsPanel) settingsPanel->close();
}

void PauseController::setSpeed(int framesPerDrawnFrame) {
    // Clamped to 1..kMaxSpeed: 0 becomes 1 and 5 becomes 3. The label shows the clamped value.
    const int k = framesPerDrawnFrame < 1 ? 1 : (framesPerDrawnFrame > kMaxSpeed ? kMaxSpeed : framesPerDrawnFrame);
    if (Scene* s = scene()) s->setGameSpeed(k);
    if (speedText) speedText->text = pauseText::speed(k);
}

// Steps 1 to 2 to 3 and back to 1: at 3, 3 % 3 + 1 gives 1.
void PauseController::cycleSpeed() { setSpeed(speed() % kMaxSpeed + 1); }

namespace {
// A message the battle set from one of its getters: said again in the current language.
void translate(TextLabel* label, int from) {
    const CommonData* cd = CommonData::instance;
    if (!label || !cd || label->text.empty()) return;
    using Getter = std::string (CommonData::*)() const;
    static constexpr Getter kGetters[] = {&CommonData::getAvailableManaText,   &CommonData::getAddHeroesText,
                                          &CommonData::getAddTowerText,        &CommonData::getEvilIsCloseAddHeroesText,
                                          &CommonData::getTimeTilNextWaveText, &CommonData::getPowerUpText,
                                          &CommonData::getSuperAttackText,     &CommonData::getMergeText};
    const int now = GameParams::language;
    // The label does not record which getter filled it, so each one is run in the old language and
    // compared with the text. The current language is put back before the comparison, so both ways
    // out leave the global as it was. A text that matches no getter stays unchanged.
    for (Getter g : kGetters) {
        GameParams::language = from;
        const std::string before = (cd->*g)();
        GameParams::language = now;
        if (before == label->text) {
            label->text = (cd->*g)();
            return;
        }
    }
}
}  // namespace

void PauseController::updateTexts(int previousLanguage) {
    if (titleText) titleText->text = pauseText::paused();
    if (resumeText) resumeText->text = pauseText::resume();
    if (restartText) restartText->text = pauseText::restart();
    if (restartQuestionText) restartQuestionText->text = pauseText::restartQuestion();
    if (restartYesText) restartYesText->text = pauseText::restartYes();
    if (restartNoText) restartNoText->text = pauseText::restartNo();
    if (mapText) mapText->text = pauseText::toMap();
    if (settingsText) settingsText->text = settingsText::settingsTitle();
    // The battle's own texts on screen that do not wait for their next moment.
    if (badge) badge->updateText();
    if (waveCounter) waveCounter->relabel();
    if (waves && CommonData::instance) {
        const std::string coming = CommonData::instance->getTheyAreComingText();
        if (waves->pauseAlertMessageUp) waves->pauseAlertMessageUp->text = coming;
        if (waves->pauseAlertMessageDown) waves->pauseAlertMessageDown->text = coming;
    }
    // The default of -1 skips this step, as in onStarted(). GameParams::language must already hold
    // the new language here.
    if (previousLanguage >= 0 && previousLanguage != GameParams::language) {
        translate(tutorMessageText, previousLanguage);
    }
}
