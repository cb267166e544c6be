#pragma once
// The settings panel: a dimmed screen with a list of rows, each a label and its control (a
// volume slider, the language, ...), and a button back. The map opens it from its settings
// button, the battle from its pause panel. The scene builds the rows (scenes/SettingsPanelParts)
// and lists them here; the panel lays them out from the top, sets every row's control from the
// settings when it opens and every label again when the language changes, and writes the
// settings file when it closes. A new setting is one more row.
#include <functional>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/UI.h"

class SettingsPanel : public ComponentT<SettingsPanel> {
public:
    struct Row {
        GameObject* object = nullptr;  // the row's label and control, laid out here
        TextLabel* label = nullptr;
        std::function<std::string()> text;  // the label in the current language
        std::function<void()> show;         // sets the control from the current value
    };

    GameObject* panel = nullptr;  // the dim and the panel; inactive while closed
    UIRect* rowsArea = nullptr;   // rows are stacked from its top
    float rowHeight = 170.0f;
    TextLabel* title = nullptr;
    TextLabel* backLabel = nullptr;
    std::vector<Row> rows;
    bool closesOnEscape = false;  // the map's panel; the battle's Escape is the pause's
    // After the panel closed (the battle's pause panel shows again), and after the player chose
    // a language (the scene sets its own texts again; it is told the language they were in).
    std::function<void()> onClosed;
    std::function<void(int previousLanguage)> onLanguageChanged;

    void onStarted() override;
    void frameUpdate() override;

    void open();
    void close();
    bool isOpen() const;
    void addRow(Row row);
    void updateTexts();

    // The rows' handlers.
    static void setMusicVolume(float percent);
    static void setEffectsVolume(float percent);
    void chooseLanguage(int language);
};
