#pragma once
// The settings panel as an editor would have set it up, shared by the map and the battle: a
// canvas of its own over the scene's, the dim, the panel with its title, the rows (music and
// effects volume, language) and the button back.
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/UI.h"

class SettingsPanel;

namespace scenes {
// Languages in option order: 0 English, 1 Russian, 2 Spanish (the map's selectors share it).
extern const std::vector<std::string> kLanguageNames;
// The panel on a canvas of `sortingOrder`, closed.
SettingsPanel* buildSettingsPanel(Scene& scene, int sortingOrder);
// A dropdown's open list in the interface's style: parchment boxes, the chosen one marked.
void styleOpenList(Dropdown& dropdown);
// A language selector in the interface's style: its box and its open list.
// The map's selectors have a picture at their right: the caption stays clear of it.
void keepCaptionOffPicture(Dropdown& dd);
// The "Tips" row (SettingsTipsRow.cpp): its switch and the button that shows them again.
void tipsRow(SettingsPanel* panel, float width);
Dropdown* languageSelector(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position);
}  // namespace scenes
