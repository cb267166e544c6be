// The codex's Records tab: a page per village, its stars and records on both difficulties, read
// from the records of this run (the file as it was read, with every battle since).
#include <string>

#include "codex/Codex.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"
#include "report/ReportTexts.h"
#include "settings/SettingsTexts.h"

namespace {
// Labels the scene has not set are skipped.
void set(TextLabel* t, const std::string& text) {
    if (t) t->text = text;
}
// Always kMaxStars characters long: with 2 stars the first two are filled and the rest hollow.
std::string starsText(int stars) {
    std::string s;
    for (int k = 0; k < records::kMaxStars; ++k) s += k < stars ? "\u2605" : "\u2606";
    return s;
}
}  // namespace

// Fills a village's page from records::book() rather than from _data, one column per difficulty.
// The page has two columns, so kDifficulties must not exceed that.
void Codex::showRecords(int sub) {
    set(recordsPage.village, reportText::villageName(sub));
    // Names and values are matched by position alone, so a new or moved record must take the same
    // place in both arrays.
    const std::string names[kRecordRows] = {recordsText::stars(),           recordsText::fastestWin(),
                                            recordsText::fewestManaSpent(), recordsText::highestMergeLevel(),
                                            recordsText::mostDestroyed(),   recordsText::endlessBest()};
    for (int row = 0; row < kRecordRows; ++row) set(recordsPage.names[static_cast<size_t>(row)], names[row]);
    const records::Book& book = records::book();
    for (int d = 0; d < records::kDifficulties; ++d) {
        const auto difficulty = static_cast<Difficulty>(d);
        set(recordsPage.difficultyHeads[static_cast<size_t>(d)], settingsText::difficultyName(difficulty));
        const records::Entry& e = book.at(sub, difficulty);
        const std::string none = recordsText::none();
        // Each record has its own mark for "none yet". A fastest win of 0 or less means no win,
        // while the others use a negative number, so 0 mana spent or 0 destroyed is shown as a
        // real result.
        const std::string values[kRecordRows] = {starsText(e.stars),
                                                 e.fastestWin > 0.0 ? reportText::clock(e.fastestWin) : none,
                                                 e.fewestManaSpent >= 0 ? std::to_string(e.fewestManaSpent) : none,
                                                 e.highestMergeLevel >= 0 ? std::to_string(e.highestMergeLevel) : none,
                                                 e.mostDestroyed >= 0 ? std::to_string(e.mostDestroyed) : none,
                                                 e.endlessBest >= 0 ? std::to_string(e.endlessBest) : none};
        for (int row = 0; row < kRecordRows; ++row)
            set(recordsPage.cells[static_cast<size_t>(row)][static_cast<size_t>(d)], values[row]);
    }
}
