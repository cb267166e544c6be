#pragma once
// Counters that read at a glance: the wave being played of all the battle's waves beside the
// waves-left plate, four pips on each power-up button for the levels bought, and a bubble that
// says what the mega attack does on its first press in a run or on a long press.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/UI.h"

class AttackWaves;

// "Wave 5 / 16" under the waves-left plate.
class WaveCounter : public ComponentT<WaveCounter> {
public:
    AttackWaves* waves = nullptr;  // scene settings
    TextLabel* label = nullptr;

    void frameUpdate() override;
    // Writes the label again now (a language chosen in a pause, while no frame runs).
    void relabel();

private:
    int _shown = -1;
    int _language = -1;  // the language the label was last written in
};

// The bought power-up levels of the five hero slots, four pips a button.
class PowerUpPips : public ComponentT<PowerUpPips> {
public:
    static constexpr int kPips = 4;
    std::array<std::array<Image*, kPips>, 5> pips{};  // scene settings, by slot
    Sprite* lit = nullptr;
    Sprite* unlit = nullptr;

    void frameUpdate() override;

private:
    std::array<int, 5> _shown{-1, -1, -1, -1, -1};
};

// The mega-attack button explains itself: on its first press of the program's run, or when a
// finger stays on it, a bubble names the hero type it fires and what that does. The press
// itself works as always.
class MegaAttackHint : public ComponentT<MegaAttackHint> {
public:
    static constexpr float kLongPress = 0.45f;  // seconds
    static constexpr float kShowTime = 4.0f;

    // Scene settings.
    UIRect* button = nullptr;  // the mega-attack button's rectangle
    const CanvasScaler* canvasScaler = nullptr;
    GameObject* bubble = nullptr;  // inactive until shown
    TextLabel* title = nullptr;
    TextLabel* body = nullptr;
    GameObject* upperAlert = nullptr;  // the bubble stands below it while it is shown
    UIRect* bubbleRect = nullptr;

    // A run's first press shows the bubble; later ones need a long press.
    static inline bool shownThisRun = false;

    void frameUpdate() override;
    // Explains the type the button shows now.
    void show();
    void show(int heroType);
    bool showing() const { return _left > 0.0f; }

private:
    void place();
    long _finger = -1;  // the finger held on the button, -1 none
    // The type the button showed when the finger came down: the one a completed press fires,
    // though by the time the bubble opens the button already shows the next.
    int _typeAtPress = -1;
    float _held = 0.0f;
    bool _longShown = false;
    float _left = 0.0f;
};

namespace countersText {
std::string wave(int number, int of);
std::string megaTitle();
// The settings panel's switch.
std::string damageNumbers();
// What the mega attack does with the type it shows.
std::string megaBody(int heroType);
// Every text of the counters and of the wave preview in the current language, named, for the
// font check.
std::vector<std::pair<std::string, std::string>> all();
}  // namespace countersText
