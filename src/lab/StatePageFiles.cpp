// The page's replay files in the lab: with --downloads or --choose-file the report and the
// Replays list show Download and Open a replay as the page does; a download is written into a folder, and the file chooser
// picks the one file given (none: the player cancels). Their state, with the replay watched.
#include <filesystem>

#include "lab/Lab.h"
#include "platform/Files.h"
#include "replay/Player.h"
#include "replay/ReplayFiles.h"
#include "replay/Watch.h"

namespace lab {

namespace {
std::vector<std::string> g_downloads;
}  // namespace

void usePageFiles(const std::string& downloadsDir, const std::string& chooseFile) {
    g_downloads.clear();
    exchange::StandIn standIn;
    standIn.download = [downloadsDir](const std::string& name, const std::string& bytes) {
        const std::string path = files::join(downloadsDir.empty() ? files::persistentDataPath() : downloadsDir, name);
        if (files::writeBytes(path, bytes)) g_downloads.push_back(path);
    };
    standIn.choose = [chooseFile](const std::string&, size_t maxBytes) -> std::optional<exchange::Chosen> {
        if (chooseFile.empty()) return std::nullopt;
        std::error_code ec;
        const auto size = std::filesystem::file_size(chooseFile, ec);
        const std::string name = std::filesystem::path(chooseFile).filename().string();
        if (!ec && size > maxBytes) return exchange::Chosen{name, {}, true};
        const files::BytesResult raw = files::readFileBytes(chooseFile, maxBytes);
        if (raw.status != files::ReadStatus::Read) return std::nullopt;
        return exchange::Chosen{name, raw.data, false};
    };
    exchange::setStandIn(standIn);
}

void addPageFilesState(nlohmann::json& out) {
    nlohmann::json r;
    r["available"] = replay::files::available();
    r["notice"] = replay::files::notice();
    r["downloads"] = g_downloads;
    nlohmann::json w;
    w["active"] = replay::Watch::active();
    if (const replay::Player* p = replay::Watch::player(); p && replay::Watch::data()) {
        w["frame"] = p->frame();
        w["frames"] = replay::Watch::data()->frames;
        w["village"] = replay::Watch::data()->subLocation + 1;
    }
    w["verdict"] = replay::Watch::verdict();
    r["watch"] = w;
    out["replayFiles"] = r;
}

}  // namespace lab
