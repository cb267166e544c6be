// The map's way to the settings: a round button at the top left, beside the two selectors, and
// the settings panel over the map. A language chosen there is the map selector's choice.
#include "battle/GameParams.h"
#include "flow/MapController.h"
#include "scenes/MapParts.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingsPanelParts.h"
#include "settings/DifficultyChooser.h"
#include "settings/SettingsPanel.h"

namespace scenes {

void buildMapSettings(Scene& scene, GameObject* gameCanvas, MapController* map, DifficultyChooser* difficulty) {
    SettingsPanel* panel = buildSettingsPanel(scene, 4);
    panel->closesOnEscape = true;
    panel->onLanguageChanged = [map, difficulty](int) {
        if (map->languageDropdown) map->languageDropdown->setValueWithoutNotify(GameParams::language);
        map->updateMenuText();
        if (difficulty) difficulty->updateTexts();
    };
    Button* open = uiButton(gameCanvas, "settingsButton", "button_round", kTopLeft, {0, 1}, {36, -322}, {150, 150},
                            [panel] { panel->open(); });
    uiImage(open->gameObject(), "Icon", "icon_settings", kCenter, kCenter, {0, 2}, {96, 96});
}

}  // namespace scenes
