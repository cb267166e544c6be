#pragma once
// What the player is told about the save files: a file there that could not be read, no data
// folder, a data folder whose lock could not be taken, a save that failed, a file that held
// nothing usable (kept beside as <name>.bad), a records or daily results file refused and kept aside, a browser
// that keeps no data for the page. Each is raised at most once per program run and waits until a
// map shows it (MapController, a few seconds each, in the player's language); the log on stderr
// is the caller's.
#include <iterator>
#include <optional>
#include <string>
#include <vector>

enum class SaveNotice {
    Unreadable,
    NotSaving,
    SaveFailed,
    NotLocked,
    Damaged,
    RecordsRefused,
    NoBrowserStorage,
    DailyRefused
};

class SaveNotices {
public:
    static constexpr SaveNotice kAll[] = {
        SaveNotice::Unreadable, SaveNotice::NotSaving,      SaveNotice::SaveFailed,       SaveNotice::NotLocked,
        SaveNotice::Damaged,    SaveNotice::RecordsRefused, SaveNotice::NoBrowserStorage, SaveNotice::DailyRefused};

    // True the first time this run; the live map shows it at once when it can.
    static bool raise(SaveNotice notice);
    static bool raised(SaveNotice notice);
    // The oldest notice raised and not yet shown, taken off the queue.
    static std::optional<SaveNotice> take();
    static bool pending() { return !_pending.empty(); }

    static std::string text(SaveNotice notice);
    // The message box of a second copy of the program started on the same data folder.
    static std::string alreadyRunningText();
    static const char* name(SaveNotice notice);

    // Back to a fresh program start (tests and the lab start several runs in one process).
    static void resetForNewRun();

private:
    static inline bool _raised[std::size(kAll)] = {};
    static inline std::vector<SaveNotice> _pending;
};
