#pragma once
// The map's difficulty controls: a selector in the style of the language selector, a hint after
// a lost battle ("Too hard? Try Relaxed", until the player changes the setting or wins), and the
// one-time question that asks a player who has not chosen yet, once the map itself is showing.
#include "platform/Object.h"
#include "platform/UI.h"
#include "settings/Settings.h"

class DifficultyChooser : public ComponentT<DifficultyChooser> {
public:
    Dropdown* selector = nullptr;  // option 0 Classic, 1 Relaxed
    GameObject* hintObject = nullptr;
    TextLabel* hintText = nullptr;
    GameObject* questionPanel = nullptr;  // covers the map while it is shown
    TextLabel* questionTitle = nullptr;
    TextLabel* relaxedName = nullptr;
    TextLabel* relaxedDescription = nullptr;
    TextLabel* classicName = nullptr;
    TextLabel* classicDescription = nullptr;

    DifficultyChooser() = default;
    DifficultyChooser(const DifficultyChooser& other) = default;

    void onStarted() override;
    void frameUpdate() override;

    // The player's answer to the question, or a choice in the selector.
    void choose(Difficulty difficulty);
    // Opens the selector's list (a tap on the hint).
    void openSelector();
    // Texts and visibility from the settings and the language.
    void updateTexts();

private:
    bool _questionAsked = false;
};
