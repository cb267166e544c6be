#pragma once
// Files handed between the player and the game outside the data folder: a download the browser
// keeps where the player keeps downloads, and a file the player picks to open. Only the page
// has them (the desktop shows its data folder instead); tests and the lab put a stand-in in the
// browser's place. A chosen file arrives between two frames, never inside one.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace exchange {

struct Chosen {
    std::string name;
    std::string bytes;      // empty when tooLarge
    bool tooLarge = false;  // larger than the reader's cap: not read at all
};

// The page offers downloads and files to open (or a stand-in does).
bool available();
// Offers `bytes` as a download named `name`; false where that is not available.
bool offerDownload(const std::string& name, const std::string& bytes);
// Asks the player for a file whose name ends in `extension` (the browser's own chooser). A file
// chosen reaches `chosen` later; a cancelled choice never does. False where not available.
bool chooseFile(const std::string& extension, size_t maxBytes, std::function<void(const Chosen&)> chosen);

// What stands in for the browser: where downloads go, and the file the player would choose
// (none: the player cancels).
struct StandIn {
    std::function<void(const std::string& name, const std::string& bytes)> download;
    std::function<std::optional<Chosen>(const std::string& extension, size_t maxBytes)> choose;
};
// Set for tests and the lab; std::nullopt takes it away.
void setStandIn(std::optional<StandIn> standIn);
// A stand-in's chosen file, delivered as the browser would: after the frame that asked.
void deliverPending();

}  // namespace exchange
