#pragma once
// Replays in and out of the page: a replay of the folder offered as a download, and a replay the
// player picks from their own files, read by the same reader as the folder's and watched. A
// file refused says why in the player's words and is never played. Only where the engine can
// hand files over (the page, or a stand-in in tests and the lab); the desktop shows the folder.
#include <string>
#include <utility>
#include <vector>

#include "platform/FileExchange.h"
#include "replay/ReplayCodec.h"
#include "platform/UI.h"

namespace replay::files {

bool available();
// Offers the replay file at `path` as a download under its own name; false when it cannot be
// read (or nothing can be offered here).
bool download(const std::string& path);
// Asks the player for a replay file; once chosen it is checked and watched, or refused.
bool chooseAndWatch();
// A chosen file: watched when the reader takes it (true), else refused with a notice.
bool watchChosen(const exchange::Chosen& file);
// What the last choice has to tell the player (why a file was refused); empty when nothing.
const std::string& notice();
void clearNotice();

}  // namespace replay::files

namespace replayFileText {
std::string download();    // the button that saves a replay
std::string openReplay();  // the button that opens one of the player's files
// Why a chosen file is not played, from the reader's reason.
std::string refused(replay::Refusal kind);
std::vector<std::pair<std::string, std::string>> all();
}  // namespace replayFileText

// The labels of the page's replay buttons and the line under them, kept in the player's
// language, the line showing what the last choice had to say.
class ReplayFileButtons : public ComponentT<ReplayFileButtons> {
public:
    TextLabel* downloadLabel = nullptr;
    TextLabel* openLabel = nullptr;
    TextLabel* noticeText = nullptr;
    Button* downloadButton = nullptr;

    ReplayFileButtons() { updatesWhilePaused = true; }
    ReplayFileButtons(const ReplayFileButtons&) = default;
    // A list opened again starts without the last refusal.
    void onEnabled() override { replay::files::clearNotice(); }
    void onStarted() override { frameUpdate(); }
    void frameUpdate() override;
};
