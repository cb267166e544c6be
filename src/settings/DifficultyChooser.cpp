/*
 * Keeps the map's difficulty selector, hint and first-time question in step with Settings::values.
 * The settings hold the choice and updateTexts copies it to the widgets, so it has to run after a
 * change. Widgets are optional: each is checked for null before use.
 */
#include "settings/DifficultyChooser.h"

#include "battle/GameParams.h"
#include "flow/MapController.h"
#include "settings/SettingsTexts.h"

namespace {
// The story covers the map on the first run; the question waits until the map itself shows.
bool storyIsShowing() {
    const MapController* mc = MapController::instance;
    return mc && mc->storyCanvas && mc->storyCanvas->activeSelf();
}
}  // namespace

void DifficultyChooser::onStarted() {
    if (questionPanel) questionPanel->setActive(false);
    updateTexts();
}

void DifficultyChooser::frameUpdate() {
    // Checked every frame, since the first load and the end of the story come at their own time.
    // The flag is tested first, so this component asks at most once.
    if (_questionAsked || Settings::values.difficultyChosen || !GameParams::firstEverLoadIsDone || storyIsShowing())
        return;
    _questionAsked = true;
    updateTexts();
    if (questionPanel) questionPanel->setActive(true);
}

void DifficultyChooser::choose(Difficulty difficulty) {
    Settings::chooseDifficulty(difficulty);
    if (questionPanel) questionPanel->setActive(false);
    updateTexts();
}

void DifficultyChooser::openSelector() {
    // A selector hidden by itself or by a parent is left closed.
    if (!selector || !selector->gameObject()->activeInHierarchy()) return;
    if (Scene* s = scene()) ui::closeDropdownsExcept(*s, selector);
    selector->setOpen(true);
}

void DifficultyChooser::updateTexts() {
    const SettingsValues& v = Settings::values;
    if (selector) {
        selector->options = {settingsText::difficultyName(Difficulty::Classic),
                             settingsText::difficultyName(Difficulty::Relaxed)};
        // The option's index is the enum's value, so the options above must keep that order.
        selector->setValueWithoutNotify(static_cast<int>(v.difficulty));
    }
    if (hintText) hintText->text = settingsText::difficultyHint();
    // The hint suggests Relaxed, so it stays hidden for a player already on it.
    if (hintObject) hintObject->setActive(v.showDifficultyHint && v.difficulty == Difficulty::Classic);
    if (questionTitle) questionTitle->text = settingsText::chooseDifficulty();
    if (relaxedName) relaxedName->text = settingsText::difficultyName(Difficulty::Relaxed);
    if (relaxedDescription) relaxedDescription->text = settingsText::difficultyDescription(Difficulty::Relaxed);
    if (classicName) classicName->text = settingsText::difficultyName(Difficulty::Classic);
    if (classicDescription) classicDescription->text = settingsText::difficultyDescription(Difficulty::Classic);
}
