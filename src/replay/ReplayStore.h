#pragma once
// The Replays folder of the data folder: one file per battle, written with the file layer's
// atomic write. It keeps the last kKeep battles and every replay the player stars (a star is a
// rename, so it survives a crash whole), and never more than kMaxStarred starred or kMaxTotalBytes
// on disk. A file that cannot be trusted is never played: it is moved aside as NAME.bad.
#include <string>
#include <vector>

#include "replay/ReplayData.h"

namespace replay::store {

constexpr const char* kFolderName = "Replays";
constexpr const char* kExtension = ".orvr";
constexpr int kKeep = 20;
constexpr int kMaxStarred = 30;
constexpr size_t kMaxTotalBytes = 16u << 20;

std::string folder();

struct Entry {
    std::string path;
    std::string name;  // the file's name
    bool starred = false;
};
// Newest first.
std::vector<Entry> list();

// Writes the replay as a new file and prunes the folder; the path written, or empty.
std::string save(const ReplayData& data, std::string* problem = nullptr);

enum class Status { Missing, Loaded, Refused };
struct ReadResult {
    Status status = Status::Missing;
    ReplayData data;
    std::string problem;
};
// Any path: a file of the folder or one the player chose.
ReadResult read(const std::string& path);

// Stars or unstars a replay of the folder; the path it has now (empty when that failed, for
// instance at kMaxStarred starred).
std::string setStarred(const std::string& path, bool starred);
// The last kKeep unstarred replays and every starred one stay; then the oldest go until the
// folder holds at most kMaxTotalBytes.
void prune();
// Moves a refused file aside (over an earlier one).
bool moveAside(const std::string& path);

}  // namespace replay::store
