#pragma once
// What the next wave brings to each edge, read off the scheduler's place in the wave table and
// the hit-point table the enemies will be given: for a regular wave the monsters of each level
// and their count per edge, for a boss wave the boss with its escorts. Reading it spawns
// nothing and draws nothing at random. WavePreviewView shows it on the pause alerts.
#include <array>
#include <string>
#include <vector>

#include "platform/UI.h"

class AttackWaves;
class CommonData;

namespace preview {

struct Entry {
    std::string sprite;  // the enemy atlas's picture
    int level = 0;       // 0-3 regular, 10 mini-boss, 100 final boss
    int count = 0;
    int hp = 0;  // hit points of each
};

struct Edge {
    bool coming = false;         // the next wave sends something from this edge
    bool boss = false;           // a boss wave: entries[0] is the boss
    std::vector<Entry> entries;  // the boss first, then monsters by level
};

// Edge 0 is the top (the upper alert), 1 the bottom.
std::array<Edge, 2> nextWave(const AttackWaves& waves, const CommonData& data);
// The next wave of an endless battle past its table (nextWave gives it there).
std::array<Edge, 2> nextWaveBeyondTable(const AttackWaves& waves, const CommonData& data);

}  // namespace preview

// Fills the preview strips that hang from the two pause alerts while a pause runs.
class WavePreviewView : public ComponentT<WavePreviewView> {
public:
    static constexpr int kSlots = 4;

    struct Slot {
        GameObject* root = nullptr;
        Image* picture = nullptr;
        TextLabel* count = nullptr;  // "×20", or "Boss!"
        TextLabel* hp = nullptr;     // "♥ 165"
    };
    struct Strip {
        GameObject* root = nullptr;
        std::array<Slot, kSlots> slots{};
    };

    // Scene settings.
    AttackWaves* waves = nullptr;
    std::array<Strip, 2> strips{};  // under the upper alert, over the lower one

    void frameUpdate() override;
    // Writes a preview into the strips (the frame update does it when the next wave changes).
    void show(const std::array<preview::Edge, 2>& edges);

private:
    std::array<int, 6> _shownFor{-1, -1, -1, -1, -1, -1};  // the scheduler's place last shown
};

namespace previewText {
std::string boss();
std::string count(int n);
std::string hp(int hp);
}  // namespace previewText
