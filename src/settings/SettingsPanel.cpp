/*
 * Opens, fills and closes a panel whose rows bring their own callbacks. Opening sets the controls
 * and texts before the panel becomes visible; closing hides it, saves the settings and only then
 * calls onClosed. The volume handlers write to the shared Settings, while the language goes to
 * GameParams and is saved at once.
 */
#include "settings/SettingsPanel.h"

#include <cmath>

#include "battle/GameParams.h"
#include "flow/SaveAndLoad.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "settings/Settings.h"
#include "settings/SettingsTexts.h"

void SettingsPanel::onStarted() { updateTexts(); }

void SettingsPanel::frameUpdate() {
    if (closesOnEscape && isOpen() && Input::keyPressed(Key::Escape)) close();
}

bool SettingsPanel::isOpen() const { return panel && panel->activeSelf(); }

void SettingsPanel::open() {
    for (const Row& r : rows)
        if (r.show) r.show();
    updateTexts();
    if (panel) panel->setActive(true);
}

void SettingsPanel::close() {
    // Without this check a second call would save again and repeat onClosed.
    if (!isOpen()) return;
    if (Scene* s = scene()) ui::closeDropdownsExcept(*s, nullptr);  // a list left open shows no more
    panel->setActive(false);
    Settings::save();
    if (onClosed) onClosed();
}

void SettingsPanel::addRow(Row row) {
    if (row.object) {
        if (auto* r = row.object->getComponent<UIRect>()) {
            r->anchor = {0.5f, 1.0f};
            r->pivot = {0.5f, 1.0f};
            // The size is read before the push: with a rowHeight of 170 the first row sits at 0,
            // the third at -340.
            r->anchoredPosition = {0.0f, -rowHeight * static_cast<float>(rows.size())};
        }
    }
    rows.push_back(std::move(row));
}

void SettingsPanel::updateTexts() {
    if (title) title->text = settingsText::settingsTitle();
    if (backLabel) backLabel->text = settingsText::back();
    for (const Row& r : rows)
        if (r.label && r.text) r.label->text = r.text();
}

void SettingsPanel::setMusicVolume(float percent) {
    // Both volumes are set together, so the other one is passed back unchanged.
    Settings::setVolumes(static_cast<int>(std::lround(percent)), Settings::values.effectsVolume);
}

void SettingsPanel::setEffectsVolume(float percent) {
    Settings::setVolumes(Settings::values.musicVolume, static_cast<int>(std::lround(percent)));
}

void SettingsPanel::chooseLanguage(int language) {
    // Read before the assignment, which would lose it for onLanguageChanged.
    const int previous = GameParams::language;
    GameParams::language = language;
    // Kept as the story's selector keeps it: written at once.
    if (SaveAndLoad::instance) SaveAndLoad::instance->savePlayerPrefs();
    updateTexts();
    if (onLanguageChanged) onLanguageChanged(previous);
}
