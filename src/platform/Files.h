#pragma once
// The persistent data folder and small text files; the lock that keeps one game per folder; the
// system browser. Reads never block and never follow a link; a write goes to a temporary file of
// its own that replaces the file only when complete, so a file is always one writer's whole file.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace files {

// The persistent data folder, made when missing: the folder set, else SDL's pref path. Empty
// when it cannot be made (dataFolderProblem() says why): then nothing is written anywhere, in
// particular not into the folder the program was started from.
std::string persistentDataPath();
std::string dataFolderProblem();
// Tests and the lab pass their own folder; "" goes back to SDL's pref path.
void setPersistentDataPath(std::string dir);
std::string join(const std::string& dir, const std::string& name);
// A data folder whose lock could not be taken may be another copy's: it is read but never
// written (no file written, removed or renamed through this layer; the event log appends on its
// own) until setPersistentDataPath or refuseWrites("").
void refuseWrites(std::string why);
// Why writes are refused; empty when they are not.
const std::string& writesRefused();
// Anything is at the path, a dangling link included.
bool exists(const std::string& path);

// Save, preference and settings files are a few lines; a larger file is not read at all.
constexpr size_t kMaxReadBytes = 1 << 20;

enum class ReadStatus {
    Missing,     // nothing there (or a folder on the way is missing)
    Read,        // a regular file of at most kMaxReadBytes, read whole
    Unreadable,  // something is there that was not read: no permission, too large, not a
                 // regular file (a folder, a fifo, a device, a link)
};
const char* toString(ReadStatus status);

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    // Read: the lines without their ends (LF, or CR LF); a leading UTF-8 byte-order mark is
    // skipped. Empty otherwise.
    std::vector<std::string> lines;
    std::string problem;  // Unreadable: why, for the log
};
ReadResult readTextFile(const std::string& path);
// The lines joined by line feeds, as the file held them; joining stops once past `maxBytes`, so
// a file too large for its reader stays too large without being copied whole.
std::string joinLines(const std::vector<std::string>& lines, size_t maxBytes);
// A small file of the game's own as one text, joined and capped as above: `missing` when nothing
// is there, else the text, or why it cannot be taken ("unreadable (...)", "empty").
struct SmallText {
    bool missing = true;
    std::string text;
    std::string problem;  // set when the file is there but gives no text
};
SmallText readSmallText(const std::string& path, size_t maxBytes);
// Any file of at most `maxBytes`, read whole as bytes (Missing, Read or Unreadable as above).
struct BytesResult {
    ReadStatus status = ReadStatus::Missing;
    std::string data;
    std::string problem;
};
BytesResult readFileBytes(const std::string& path, size_t maxBytes);
// The lines of a file that could be read; empty otherwise.
std::vector<std::string> readAllLines(const std::string& path);

// Writes refused (refuseWrites) fail every write, removal and rename below, with that reason.
// Writes the lines to a temporary file beside `path` (a fresh name, created exclusively, never
// through a link), flushes and syncs it, renames it over `path` and syncs the folder: the old
// file stays whole until the new one is complete. Temporary files that writers killed mid-save
// left behind are removed. On failure `problem` gets the reason (strerror) and nothing changed.
bool writeAllLines(const std::string& path, const std::vector<std::string>& lines, std::string* problem = nullptr);
// The same for bytes as they are.
bool writeBytes(const std::string& path, const std::string& data, std::string* problem = nullptr);
// A regular file's bytes (read as readTextFile reads, capped, never through a link) written to
// `to` as writeBytes writes.
bool copyFile(const std::string& from, const std::string& to, std::string* problem = nullptr);
// A folder of the data folder (made when missing; true when it stands there as a folder).
bool makeFolder(const std::string& path);
// The names of the regular files in a folder, sorted; empty when it cannot be read.
std::vector<std::string> listFiles(const std::string& folder);
// Removes a file (nothing there counts as done) and syncs its folder.
bool removeFile(const std::string& path);
// Renames a file over `to` and syncs the folder: a file the game will not read is kept aside.
bool renameFile(const std::string& from, const std::string& to);

// A lock file in the data folder, held while the player's program runs, so a second copy on the
// same folder can tell and stop. The kernel drops the lock when its holder dies, so the file a
// killed copy leaves never blocks the next one. Tests and the lab do not take it.
class FolderLock {
public:
    enum class Result { Taken, HeldByAnother, Failed };
    static constexpr const char* kFileName = "orvel.lock";

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Failed: the lock file could not be opened or locked for another reason (`problem()`): a
    // folder, a fifo, a link (never followed, a fifo never opened), no permission. Whether
    // another copy plays on the folder is then unknown.
    Result acquire(const std::string& folder);
    void release();
    bool held() const { return _fd >= 0; }
    const std::string& path() const { return _path; }
    const std::string& problem() const { return _problem; }

private:
    int _fd = -1;
    std::string _path;
    std::string _problem;
};

}  // namespace files

namespace browser {
bool openURL(const std::string& url);
// Tests and the lab catch links instead of starting a browser.
void setHandler(std::function<bool(const std::string&)> handler);
}  // namespace browser
