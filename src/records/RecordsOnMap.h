#pragma once
// The map's part of the records: three stars under each village for the difficulty chosen (the
// best earned there, gold, the rest hollow), and once the third village is won the Endless entry
// with its village choice, each village's best endless score beside it. Follows the difficulty
// and the language as they change on the map.
#include <array>

#include "platform/Graphics.h"
#include "platform/UI.h"
#include "records/Records.h"

class RecordsOnMap : public ComponentT<RecordsOnMap> {
public:
    // Scene settings.
    std::array<std::array<SpriteRenderer*, records::kMaxStars>, records::kVillages> stars{};
    Sprite* fullStar = nullptr;
    Sprite* emptyStar = nullptr;
    GameObject* endlessEntry = nullptr;  // the map controller shows it in place of "Update soon..."
    TextLabel* endlessLabel = nullptr;
    GameObject* chooser = nullptr;  // inactive until the entry is pressed
    TextLabel* chooserTitle = nullptr;
    TextLabel* chooserHint = nullptr;
    std::array<TextLabel*, records::kVillages> villageNames{};
    std::array<TextLabel*, records::kVillages> villageBests{};
    TextLabel* closeLabel = nullptr;

    void onStarted() override;
    void frameUpdate() override;

    void openChooser();
    void closeChooser();
    // Starts an endless battle in the village (sub-location 0 to 2).
    void playEndless(int village);
    void refresh();

    // Stars shown under a village now (the lab and the tests read them).
    int starsShown(int village) const;

private:
    int _difficulty = -1;
    int _language = -1;
};
