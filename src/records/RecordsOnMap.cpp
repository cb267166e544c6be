/*
 * Fills the map's star sprites and Endless labels from the records book, and starts an endless
 * battle from the village choice. The first refresh happens when the map starts; after that, each
 * frame compares the difficulty and language last drawn with the current ones and redraws only on
 * a change. Nothing is stored here but that pair, so the book stays the only source of what is
 * shown.
 */
#include "records/RecordsOnMap.h"

#include "battle/GameParams.h"
#include "flow/GameAnalitics.h"
#include "flow/Loader.h"
#include "records/RecordsFile.h"
#include "records/RecordsTexts.h"
#include "report/ReportTexts.h"
#include "flow/SceneIndex.h"
#include "settings/Settings.h"

namespace {
void set(TextLabel* t, const std::string& text) {
    if (t) t->text = text;
}
}  // namespace

void RecordsOnMap::onStarted() {
    // Read now, so a refused file is told about on this map.
    records::book();
    refresh();
}

void RecordsOnMap::frameUpdate() {
    // Both remembered values start at -1 and are set by refresh, so one change causes one redraw,
    // not one per frame.
    if (_difficulty != static_cast<int>(Settings::values.difficulty) || _language != GameParams::language) refresh();
}

void RecordsOnMap::refresh() {
    _difficulty = static_cast<int>(Settings::values.difficulty);
    _language = GameParams::language;
    const records::Book& book = records::book();
    for (int v = 0; v < records::kVillages; ++v) {
        const records::Entry& e = book.at(v, Settings::values.difficulty);
        // With 2 stars earned, k = 0 and 1 get the full sprite and k = 2 the empty one.
        for (int k = 0; k < records::kMaxStars; ++k)
            if (SpriteRenderer* r = stars[static_cast<size_t>(v)][static_cast<size_t>(k)])
                r->sprite = k < e.stars ? fullStar : emptyStar;
        set(villageNames[static_cast<size_t>(v)], reportText::villageName(v));
        set(villageBests[static_cast<size_t>(v)],
            e.endlessBest >= 0 ? recordsText::bestWaves(e.endlessBest) : recordsText::noScoreYet());
    }
    set(endlessLabel, recordsText::endless());
    set(chooserTitle, recordsText::endlessTitle());
    set(chooserHint, recordsText::chooseVillage());
    set(closeLabel, recordsText::close());
}

// Counts what is really drawn, not the book's number: a star under an inactive parent does not
// count.
int RecordsOnMap::starsShown(int village) const {
    if (village < 0 || village >= records::kVillages) return 0;
    int n = 0;
    for (SpriteRenderer* r : stars[static_cast<size_t>(village)])
        if (r && r->sprite == fullStar && r->gameObject()->activeInHierarchy()) ++n;
    return n;
}

void RecordsOnMap::openChooser() {
    refresh();
    if (chooser) chooser->setActive(true);
}

void RecordsOnMap::closeChooser() {
    if (chooser) chooser->setActive(false);
}

void RecordsOnMap::playEndless(int village) {
    // The choice is refused until the third village is won, even if the chooser was opened some
    // other way. The parameters must be set before the load, as the battle scene starts from them.
    if (village < 0 || village >= records::kVillages || GameParams::achievedSubLocationStatic < 3) return;
    GameParams::subLocationStatic = village;
    GameParams::locationStatic = 0;
    GameParams::isTutor = false;
    GameParams::isEndless = true;
    if (GameAnalitics::instance) GameAnalitics::instance->LogEvent("Endless_Started");
    Loader::Load(scenes::kBattle);
}
