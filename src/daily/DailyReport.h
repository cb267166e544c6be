#pragma once
// The daily battle's part of the battle: it counts the battle's end into the day's results, and
// on the report it shows, in place of the harm bars, the day's best beside the player's earlier
// days and a button that writes the share card (the result, the date and the code of the
// replay) as a PNG in the data folder's Cards folder, saying where.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleWatch.h"
#include "daily/DailyFile.h"
#include "platform/UI.h"

class BattleReport;

namespace daily {
// What a share card shows.
struct Card {
    std::string date;
    int village = 0;
    Result result;
    std::string code;
};
// Where the card of a battle goes: Cards/daily-DATE-CODE.png in the data folder (empty without one).
std::string cardPath(const Card& card);
}  // namespace daily

class DailyReport : public ComponentT<DailyReport>, public BattleWatcher {
public:
    static constexpr int kEarlierRows = 3;

    // Scene settings.
    BattleReport* report = nullptr;
    GameObject* section = nullptr;            // inactive unless the battle is the day's
    std::vector<GameObject*> hiddenForDaily;  // the harm bars it stands in for
    TextLabel* title = nullptr;               // "Daily battle"
    TextLabel* dateText = nullptr;            // "2 January 2027", beside it
    TextLabel* bestCaption = nullptr;
    TextLabel* bestLine = nullptr;
    TextLabel* earlierCaption = nullptr;
    std::array<TextLabel*, kEarlierRows> earlierDates{};
    std::array<TextLabel*, kEarlierRows> earlierResults{};
    Button* shareButton = nullptr;
    TextLabel* shareLabel = nullptr;
    TextLabel* savedText = nullptr;
    // Draws and writes the card; false (with the reason) when it could not be written.
    std::function<bool(const daily::Card&, const std::string&, std::string*)> writeCard;

    void onCreated() override;
    void onStarted() override;
    void frameUpdate() override;
    void battleEnded(bool win) override;

    // Writes the card of this battle; the path written, or empty.
    std::string share();
    bool sectionShown() const { return section && section->activeInHierarchy(); }
    const std::string& cardWritten() const { return _cardPath; }
    std::optional<daily::Card> card() const;

private:
    void fill();
    bool _filled = false;
    bool _counted = false;
    std::string _cardPath;
    std::string _cardProblem;
};
